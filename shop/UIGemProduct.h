#pragma once
// One product of the real-money shop: what it gives with the bonuses added, the store's price and
// a buy button. Buying opens the purchase order on the server (the store bridge's waiting popup
// up); an accepted order keeps its receipt token in the profile and hands the product to the store
// bridge ("IAP_BUY_PRODUCT_NOTIFICATION"); a refused one shows the refusal and has the page fetch
// its list anew.
#include "engine/core/Object.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "frame/ObjectContainer.h"
#include "net/IapProductEntity.h"

namespace hexfeast {

class Notification;

class UIGemProduct : public UISetter {
  public:
    engine::Ref<engine::UILabel> currencyCodeLabel;
    engine::Ref<engine::UILabel> priceLabel;
    engine::Ref<engine::UISprite> contentIcon;
    engine::Ref<engine::UILabel> quantityLabel;
    engine::Ref<engine::UILabel> bonusLabel;
    IapProductEntity product;

    void Init() override;
    void OnClickPurchase();
    void OnProductMetadata(const Notification& n);
    void OnIapPurchaseResponse(const Notification& n);

    bool hasProduct() const { return hasProduct_; }

    void Awake() override;
    void OnDestroy() override;

  private:
    void ListenForPrices();
    bool hasProduct_ = false;
    bool listening_ = false;
};

}  // namespace hexfeast
