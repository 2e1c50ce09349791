#pragma once
// The badge that counts the unexpired rewards waiting in the inbox (tickets too), at most "99".
#include "engine/core/Object.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace hexfeast {

class Notification;

class UINumberOfMail : public engine::Component {
  public:
    static constexpr int MaxShown = 99;

    engine::Ref<engine::UISprite> badge;
    engine::Ref<engine::UILabel> countLabel;

    int count() const { return count_; }
    void ShowMailBadge(int count);
    void HideMailBadge();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void OnRewardAcceptResponse(const Notification& n);
    void OnRewardAcceptAllResponse(const Notification& n);
    void Observe(bool on);
    void Show();

    int count_ = 0;
};

}  // namespace hexfeast
