/*
 * Keeps two different mascot figures beside the board and passes the round's notifications on to
 * them. A prepare or a reset runs RandomEnableMascot, which removes the old pair, creates a new
 * one and fills m_mascots; the help and combo handlers then go through that list. Its references
 * are checked at each use, so a figure that has gone is passed over.
 */
#include "game/InGameMascotController.h"

#include <random>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "frame/NotificationCenter.h"
#include "frame/ObserveTable.h"
#include "game/JewelController.h"

namespace hexfeast {

namespace {
// The figures are drawn apart from the board's own random stream, so that the board's deals do
// not depend on them.
std::mt19937& Dice() {
    // Seeded once, at the first draw; later rounds continue the stream rather than restart it.
    static std::mt19937 dice{std::random_device{}()};
    return dice;
}
}  // namespace

void InGameMascotController::Awake() {
    m_mascots.clear();
    RegisterObservers(true);
}

void InGameMascotController::OnDestroy() {
    m_mascots.clear();
    RegisterObservers(false);
}

void InGameMascotController::RegisterObservers(bool add) {
    using Handler = void (InGameMascotController::*)(const Notification&);
    // One table serves both directions, so what Awake registers is what OnDestroy takes back.
    static const std::pair<const char*, Handler> kObservers[] = {
        {JewelController::GAME_PREPARE_NOTIFICATION, &InGameMascotController::RandomEnableMascot},
        {JewelController::GAME_RESET_NOTIFICATION, &InGameMascotController::RandomEnableMascot},
        {JewelController::GAME_MASCOT_HELP_NOTIFICATION, &InGameMascotController::OnMascotHelp},
        {JewelController::GAME_COMBO_UPDATE_NOTIFICATION, &InGameMascotController::OnComboUpdate},
    };
    ObserveTable(this, kObservers, add);
}

void InGameMascotController::RandomEnableMascot(const Notification&) {
    // The figures of the previous draw go before the new pair comes.
    for (auto& mascot : m_mascots)
        if (InGameMascot* m = mascot.get()) {
            // Hidden first, so that the old figure does not show beside the new one should its
            // destruction come later.
            m->gameObject()->SetActive(false);
            engine::Destroy(m->gameObject());
        }
    m_mascots.clear();
    // Drawn without replacement. If the first slot draws index 1, it gets figure 2 and leaves 1, 3
    // and 4; index 1 in the second slot then gives figure 3.
    std::vector<int> numbers{1, 2, 3, 4};
    for (size_t slot = 0; slot < m_mascotPosX.size(); ++slot) {
        const int index = std::uniform_int_distribution<int>(0, static_cast<int>(numbers.size()) - 1)(Dice());
        const int number = numbers[static_cast<size_t>(index)];
        numbers.erase(numbers.begin() + index);
        const std::string path = kTemplatePrefix + std::to_string(number);
        engine::PrefabPtr figure = JewelController::LoadTemplate(path.c_str());
        // A template that fails to load leaves its slot empty; the other slot is still filled.
        if (!figure) continue;
        engine::SceneObject* o = engine::Instantiate(figure, gameObject());
        // The figure keeps its own height; the slot gives only the horizontal place.
        const float y = o->transform().localPosition().y;
        o->transform().setLocalPosition({m_mascotPosX[slot], y, 0.f});
        o->transform().setLocalScale({kFigureScale, kFigureScale, 1.f});
        if (auto* mascot = o->GetComponent<InGameMascot>()) m_mascots.emplace_back(mascot);
    }
    for (auto& mascot : m_mascots)
        if (InGameMascot* m = mascot.get()) m->PlayIdle();
}

void InGameMascotController::OnMascotHelp(const Notification&) {
    for (auto& mascot : m_mascots)
        if (InGameMascot* m = mascot.get()) m->PlayChangeColor();
}

void InGameMascotController::OnComboUpdate(const Notification&) {
    for (auto& mascot : m_mascots)
        if (InGameMascot* m = mascot.get()) m->PlayCombo();
}

}  // namespace hexfeast
