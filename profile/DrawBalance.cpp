/*
 * Polls the session's gold and gem every frame and rewrites a label only when its amount differs
 * from the one last seen.
 */
#include "profile/DrawBalance.h"

#include "frame/Utilities.h"
#include "net/NetworkController.h"

namespace hexfeast {

void DrawBalance::OnEnable() {
    // Resetting to -1 makes the Update below write both labels, even if the balance stayed the
    // same while disabled.
    shownCoins_ = shownGems_ = -1;
    Update();
}

void DrawBalance::Update() {
    NetworkController* session = NetworkController::Instance();
    const auto& profile = session ? session->playerProfileResponse : nullptr;
    if (!profile || !profile->playerEntity) return;
    const int64_t coins = profile->playerEntity->gold, gems = profile->playerEntity->gem;
    if (coins != shownCoins_ && coinLabel) coinLabel->setText(Utilities::AddCommaToLong(coins));
    if (gems != shownGems_ && gemLabel) gemLabel->setText(Utilities::AddCommaToLong(gems));
    shownCoins_ = coins;
    shownGems_ = gems;
}

}  // namespace hexfeast
