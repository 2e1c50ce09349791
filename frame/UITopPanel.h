#pragma once
// The menu's top bar: hearts with the countdown to the next one, level, experience, coins and
// gems, all from the player record of the session's latest profile reply. Between replies it
// regenerates hearts on the server's clock, and other screens report what they granted or spent
// through it, so the bar follows at once without a new request.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "net/ResourceEntity.h"

namespace hexfeast {

class retPlayerProfileResponse;
struct PlayerEntity;

class UITopPanel : public engine::Component {
  public:
    static constexpr int MaxHearts = 5;
    static constexpr float CountSeconds = 0.5f;

    // The bar of the loaded scene, found on first use; null outside the menu.
    static UITopPanel* Instance();

    engine::Ref<engine::UILabel> levelLabel;
    engine::Ref<engine::UIProgressBar> expBar;
    engine::Ref<engine::UILabel> heartLabel;
    engine::Ref<engine::UILabel> heartTimeLabel;
    engine::Ref<engine::UILabel> coinLabel;
    engine::Ref<engine::UILabel> gemLabel;

    // Takes the session's current profile reply when it is not the one shown.
    void updatePlayerProfile();
    // Adds the rewards (hearts, coins, gems) less the cost to the session's player record and
    // counts the shown coins and gems to the new totals.
    void updateValueByResourceEntity(const std::vector<ResourceEntity>& rewards, const ResourceEntity* cost);
    void updateValueByResourceEntity(const ResourceEntity& entity);
    void updateCoin(int64_t value);
    void updateCoin(int64_t value, float duration);

    int Heart() const { return heart_; }
    void setHeart(int value);
    int64_t Heart_time() const { return heartTime_; }
    void setHeart_time(int64_t seconds);
    int Coin() const { return coin_; }
    void setCoin(int value);
    int Gem() const { return gem_; }
    void setGem(int value);

    const std::shared_ptr<retPlayerProfileResponse>& shownProfile() const { return shownProfile_; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void RefreshFromPlayer();
    PlayerEntity* player() const;
    // The session's current player record; null without a profile reply.
    static PlayerEntity* SessionPlayer();
    void CountTo(int64_t coins, int64_t gems, float duration);

    std::shared_ptr<retPlayerProfileResponse> shownProfile_;
    int lastRegenerated_ = 0;
    int heart_ = 0;
    int64_t heartTime_ = 0;
    int coin_ = 0;
    int gem_ = 0;
    std::shared_ptr<engine::Tween> coinCount_;
    std::shared_ptr<engine::Tween> gemCount_;
};

}  // namespace hexfeast
