#include "game/RoundStarter.h"

#include "game/JewelController.h"

namespace hexfeast {

void RoundStarter::Start() {
    JewelController* controller = m_jewelController.get();
    if (!controller) return;
    controller->setGameState(GameState::Playing);
    controller->BuildBoard();
}

}  // namespace hexfeast
