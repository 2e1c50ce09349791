#include "profile/UINumOfAchievement.h"

#include <algorithm>

#include "net/NetworkController.h"
#include "net/retPlayerAchievement.h"
#include "profile/CollectionReplies.h"

namespace hexfeast {

void UINumOfAchievement::Awake() {
    CollectionReplies::Observe<UINumOfAchievement>(
        this, true,
        {{retPlayerAchievementRequest::getNotificationName(), &UINumOfAchievement::OnRetPlayerAchievement}});
}

void UINumOfAchievement::OnDestroy() {
    CollectionReplies::Observe<UINumOfAchievement>(
        this, false,
        {{retPlayerAchievementRequest::getNotificationName(), &UINumOfAchievement::OnRetPlayerAchievement}});
}

int UINumOfAchievement::CountPendingRewards(const std::vector<AchievementEntity>& achievements) {
    return static_cast<int>(
        std::count_if(achievements.begin(), achievements.end(),
                      [](const AchievementEntity& a) { return a.complete && !a.accept; }));
}

void UINumOfAchievement::OnRetPlayerAchievement(const Notification&) {
    NetworkController* session = CollectionReplies::Session();
    if (!session || !session->playerAchievementResponse) return;
    const auto& reply = *session->playerAchievementResponse;
    if (reply.hasException()) return;
    ShowOrHideAchievementBubble(
        CountPendingRewards(reply.achieveList.value_or(std::vector<AchievementEntity>{})));
}

void UINumOfAchievement::ShowOrHideAchievementBubble(int count) {
    if (count <= 0)
        HideAchievementBubble();
    else
        ShowAchievementBubble(count);
}

void UINumOfAchievement::ShowAchievementBubble(int count) {
    if (!bubble || !countLabel) return;
    countLabel->setText(std::to_string(count));
    countLabel->setEnabled(true);
    bubble->setEnabled(true);
}

void UINumOfAchievement::HideAchievementBubble() {
    if (!bubble || !countLabel) return;
    countLabel->setEnabled(false);
    bubble->setEnabled(false);
}

}  // namespace hexfeast
