#pragma once
// One product of the game-currency shop: the price with its currency's icon, what it gives with
// the bonuses added, and a buy button. Buying asks first (ConfirmPurchasePopup); on yes the
// purchase goes to the server with the waiting popup up, and its reply either credits the top bar
// (the content added, the price taken) or shows the refusal and has the page fetch its list anew.
#include "engine/core/Object.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "frame/ObjectContainer.h"
#include "frame/ui/OwnWaitingPopup.h"
#include "net/GameProductEntity.h"

namespace hexfeast {

class Notification;

class UIGameProduct : public UISetter {
  public:
    engine::Ref<engine::UISprite> costIcon;
    engine::Ref<engine::UILabel> costLabel;
    engine::Ref<engine::UISprite> contentIcon;
    engine::Ref<engine::UILabel> quantityLabel;
    engine::Ref<engine::UILabel> bonusLabel;
    GameProductEntity product;

    void Init() override;
    void OnClickPurchase();
    void OnConfirmPurchaseCallback(const Notification& n);
    void OnProductPurchaseResponse(const Notification& n);

    bool hasProduct() const { return hasProduct_; }

    void OnDestroy() override;

  private:
    bool hasProduct_ = false;
    // The waiting popup this row opened for its purchase; the reply closes that one.
    OwnWaitingPopup waiting_;
};

}  // namespace hexfeast
