#pragma once
// The prize draw screen: the price of one draw in coins and in gems (with the event discount as
// "N% OFF"), a confirmation that keeps the price it showed, the draw itself on the server, and the
// drawn dessert handed to the reveal. A price that changed while the confirmation was open is
// not paid: the player is told and the pools are fetched again.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "frame/Notification.h"
#include "net/GachaPoolEntity.h"
#include "profile/CurrencyType.h"

namespace hexfeast {

class GachaDessertController;
class retGachaPoolResponse;

class GachaController : public engine::Component {
  public:
    static constexpr const char* NOTIFICATION_UPDATE_GACHA_POOL = "NOTIFICATION_UPDATE_GACHA_POOL";
    static constexpr const char* GeneralPoolId = "gacha_general";
    static constexpr const char* PriceChangedKey = "27005";

    int32_t coinPrice = 250;
    int32_t gemPrice = 25;
    engine::Ref<engine::UILabel> coinPriceLabel, coinDiscountLabel, gemPriceLabel, gemDiscountLabel;
    // The currency bar, lifted above the confirmation while it is open.
    engine::Ref<engine::UIPanel> topPanel;
    engine::Ref<GachaDessertController> dessertReveal;
    std::string savedSortingLayer = "Default";
    std::string popupSortingLayer = "Default";
    int savedDepth = 3;
    int raisedDepth = -1;
    int savedSortingOrder = 1;
    std::vector<GachaPoolEntity> poolList;

    // N of "N% OFF": the discount's share of the list price, rounded up, in single precision.
    static int32_t DiscountPercent(int32_t listPrice, int64_t eventDiscount);

    void Init();
    void OnClickCoinGacha();
    void OnClickGemGacha();
    void TutorialRedirect();
    void ResetTopPanelIndex();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

  private:
    void OnUpdateGachaPool(const Notification& notification);
    void OnGachaPoolResponse(const Notification& notification);
    void OnConfirmGachaPopupCallback(const Notification& notification);
    void OnGachaDrawResponse(const Notification& notification);
    void OpenConfirmation(CurrencyType currency, int32_t price);
    void Draw(CurrencyType currency);
    void ShowPrices();
    // Price and label of the first combo of that currency in the pool.
    void PriceOf(const GachaPoolEntity& pool, CurrencyType currency, int32_t& price,
                 engine::UILabel* discountLabel);
    void OpenReveal();
    void Observe(bool on);

    // The cached pool reply whose list is shown.
    std::shared_ptr<retGachaPoolResponse> shownPools_;
};

}  // namespace hexfeast
