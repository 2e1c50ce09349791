/*
 * Requests the achievements on activation, doing nothing when no controller is found.
 */
#include "net/LBNetworkCall.h"

#include "net/NetworkController.h"

namespace hexfeast {

void LBNetworkCall::OnEnable() {
    if (NetworkController* controller = NetworkController::Instance()) controller->RetAchievement();
}

}  // namespace hexfeast
