/*
 * Shows the player record held in the session's profile reply and writes changes back into that
 * same record. updatePlayerProfile takes in a new reply and redraws the bar, after which Update
 * works out the heart count again from the record and the elapsed time. Grants, costs and coin
 * totals go first into the session's record; then shownProfile_ is pointed at that reply and the
 * numbers move. The coin and gem members hold the number on display, which trails the record while
 * a count runs.
 */
#include "frame/UITopPanel.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/Manager.h"
#include "frame/SoundController.h"
#include "frame/Utilities.h"
#include "net/NetworkController.h"
#include "net/ServerDate.h"
#include "net/retPlayerProfile.h"

namespace hexfeast {
namespace {

// Gives the address of the controller's own pointer, so callers test two levels: null means no
// controller, and a null pointer inside means no reply yet.
const std::shared_ptr<retPlayerProfileResponse>* SessionProfile() {
    NetworkController* session = NetworkController::Instance();
    return session ? &session->playerProfileResponse : nullptr;
}

void SetText(const engine::Ref<engine::UILabel>& label, const std::string& text) {
    if (label) label->setText(text);
}

// The record counts in 64 bits and the labels in int. Nothing is clamped here, so the value has to
// fit 32 bits.
int32_t Narrow(int64_t value) {
    return static_cast<int32_t>(value);
}

}  // namespace

UITopPanel* UITopPanel::Instance() {
    return engine::Manager<UITopPanel>::Find();
}

void UITopPanel::Awake() {
    engine::Manager<UITopPanel>::Remember(this);
}

void UITopPanel::OnDestroy() {
    // The counts write to this panel's labels, so they are stopped before it goes.
    for (auto* count : {&coinCount_, &gemCount_})
        if (*count) (*count)->Kill();
    engine::Manager<UITopPanel>::Forget(this);
}

void UITopPanel::OnEnable() {
    if (SoundController* sound = SoundController::Instance()) sound->playBgm("Sound/bgm/mainmenu", 0.f);
    updatePlayerProfile();
}

// Properties: writing one also writes its label.

void UITopPanel::setHeart(int value) {
    heart_ = value;
    SetText(heartLabel, std::to_string(value));
}

// Minutes are not split into hours: 3725 seconds show as "62:05". The buffer has room for two full
// 64-bit numbers.
void UITopPanel::setHeart_time(int64_t seconds) {
    heartTime_ = seconds;
    char text[48];
    std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(seconds / 60),
                  static_cast<long long>(seconds % 60));
    SetText(heartTimeLabel, text);
}

void UITopPanel::setCoin(int value) {
    coin_ = value;
    SetText(coinLabel, Utilities::AddCommaToInt(value));
}

void UITopPanel::setGem(int value) {
    gem_ = value;
    SetText(gemLabel, Utilities::AddCommaToInt(value));
}

// Points into the reply that shownProfile_ keeps alive, so the result must not be held across a
// change of shownProfile_.
PlayerEntity* UITopPanel::player() const {
    return shownProfile_ && shownProfile_->playerEntity ? &*shownProfile_->playerEntity : nullptr;
}

PlayerEntity* UITopPanel::SessionPlayer() {
    const auto* profile = SessionProfile();
    return profile && *profile && (*profile)->playerEntity ? &*(*profile)->playerEntity : nullptr;
}

void UITopPanel::updatePlayerProfile() {
    const auto* profile = SessionProfile();
    // Compares the pointers, not the contents: a record edited in place does not count as new, and
    // the methods that edit it update the numbers themselves.
    if (!profile || !*profile || *profile == shownProfile_) return;
    shownProfile_ = *profile;
    RefreshFromPlayer();
}

void UITopPanel::RefreshFromPlayer() {
    const PlayerEntity* p = player();
    if (!p) return;
    if (p->isUnlimitedHeart) {
        SetText(heartLabel, "99+");
        SetText(heartTimeLabel, "MAX");
    } else {
        setHeart(Narrow(p->heart));
    }
    // With no earlier count, the next Update sees all hearts regenerated since usageDate as one
    // jump.
    lastRegenerated_ = 0;
    SetText(levelLabel, std::to_string(p->level));
    // A level that needs no experience shows a full bar rather than a division by zero.
    if (expBar)
        expBar->setValue(p->expTotal == 0 ? 1.f
                                          : static_cast<float>(p->exp) / static_cast<float>(p->expTotal));
    setCoin(Narrow(p->gold));
    setGem(Narrow(p->gem));
}

void UITopPanel::Update() {
    PlayerEntity* p = player();
    // A record without a recovery time has nothing to count: it shows as full.
    if (!p || p->usageDate == ServerDate::MinValue() || p->heartCoverTime <= 0) {
        SetText(heartTimeLabel, "MAX");
        return;
    }
    const auto* session = SessionProfile();
    const DateTime localDate = session && *session ? (*session)->localDate : shownProfile_->localDate;
    // The time since usageDate on the server's clock; a clock set back counts as no time.
    auto elapsed = (ServerDate::UtcNow() - localDate) + (shownProfile_->serverDate - p->usageDate);
    // A negative span would floor to a negative count and take hearts away.
    if (elapsed.count() < 0) elapsed = elapsed.zero();
    const double seconds = std::chrono::duration<double>(elapsed).count();
    const int regenerated =
        static_cast<int>(std::floor(static_cast<float>(seconds) / static_cast<float>(p->heartCoverTime)));
    // The sum goes to the label only. The record keeps its base count, or the same hearts would be
    // added again on the next frame.
    setHeart(Narrow(p->heart) + regenerated);
    // Cuts a jump of two or more since the last pass: 2 hearts plus 5 regenerated make 7, shown as
    // 5. A count lifted over the limit by a reward brings no such jump and stays.
    if (Heart() >= MaxHearts && regenerated - lastRegenerated_ >= 2) setHeart(MaxHearts);
    if (Heart() >= MaxHearts) {
        // Full: regeneration stops, and the record keeps the count it reached.
        p->usageDate = ServerDate::MinValue();
        // Storing the sum works only together with the cleared usageDate, which makes later passes
        // return early instead of adding the regenerated hearts a second time.
        p->heart = Heart();
    } else {
        const int64_t whole = static_cast<int64_t>(seconds);
        // With 600 seconds a heart and 1500 elapsed, 600 - 300 leaves 300, shown as "05:00". On an
        // exact multiple the full 600 shows, never zero.
        setHeart_time(p->heartCoverTime - whole % p->heartCoverTime);
    }
    lastRegenerated_ = regenerated;
}

void UITopPanel::updateValueByResourceEntity(const ResourceEntity& entity) {
    updateValueByResourceEntity(std::vector<ResourceEntity>{entity}, nullptr);
}

void UITopPanel::updateValueByResourceEntity(const std::vector<ResourceEntity>& rewards,
                                             const ResourceEntity* cost) {
    int64_t sums[3] = {0, 0, 0};  // hearts, coins, gems
    // Resource types other than these three have no slot and are skipped.
    auto slot = [&](ResourceEntity::ResourceType type) -> int64_t* {
        switch (type) {
            case ResourceEntity::ResourceType::Heart:
                return &sums[0];
            case ResourceEntity::ResourceType::Coin:
                return &sums[1];
            case ResourceEntity::ResourceType::Gem:
                return &sums[2];
            default:
                return nullptr;
        }
    };
    for (const ResourceEntity& reward : rewards)
        if (int64_t* sum = slot(reward.resourceType)) *sum += reward.resourceQuantity;
    // Rewards of 50 and 20 coins with a cost of 30 coins leave a change of +40.
    if (cost)
        if (int64_t* sum = slot(cost->resourceType)) *sum -= cost->resourceQuantity;
    PlayerEntity* session = SessionPlayer();
    if (!session) return;
    session->heart += sums[0];
    session->gold += sums[1];
    session->gem += sums[2];
    // Has to be read before shownProfile_ is replaced below, since player() looks through it.
    const PlayerEntity* before = player();
    const bool regenerating = before && before->usageDate != ServerDate::MinValue();
    shownProfile_ = *SessionProfile();
    // While hearts regenerate the next frame shows the new count; otherwise it shows now.
    if (!regenerating) setHeart(Heart() + Narrow(sums[0]));
    CountTo(session->gold, session->gem, CountSeconds);
}

void UITopPanel::updateCoin(int64_t value) {
    PlayerEntity* session = SessionPlayer();
    if (!session) return;
    session->gold = value;
    shownProfile_ = *SessionProfile();
    setCoin(Narrow(value));
}

void UITopPanel::updateCoin(int64_t value, float duration) {
    PlayerEntity* session = SessionPlayer();
    if (!session) return;
    session->gold = value;
    shownProfile_ = *SessionProfile();
    CountTo(value, Gem(), duration);
}

void UITopPanel::CountTo(int64_t coins, int64_t gems, float duration) {
    engine::Ref<UITopPanel> self(this);
    auto count = [&](std::shared_ptr<engine::Tween>& running, int from, int64_t to,
                     void (UITopPanel::*set)(int)) {
        // The old count stops first, so two never write the same label. The new one starts from
        // the number on display, not from the old goal.
        if (running) running->Kill();
        if (from == Narrow(to)) return;
        auto t = engine::Tween::To<int>([from] { return from; },
                                        [self, set](int v) {
                                            if (self) (self.get()->*set)(v);
                                        },
                                        Narrow(to), duration);
        t->SetEase(engine::Ease::OutSine).SetTarget(this);
        running = t;
    };
    count(coinCount_, Coin(), coins, &UITopPanel::setCoin);
    count(gemCount_, Gem(), gems, &UITopPanel::setGem);
}

}  // namespace hexfeast
