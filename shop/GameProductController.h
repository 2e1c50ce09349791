#pragma once
// The game-currency shop page: hearts, coins and gems sold for another of the game's resources.
// Its rows are the products of the session's cached game-product list that are on sale now, in
// the order of their ids; the server settles every price. The page is built the first time it is
// shown and again whenever the cached list is another than the one it shows; a refused purchase
// makes it ask the server for the list again ("NOTIFICATION_UPDATE_GAME_PRODUCT_LIST").
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Resources.h"
#include "engine/ui/UIGrid.h"
#include "frame/Notification.h"
#include "net/retGameProduct.h"

namespace hexfeast {

class GameProductController : public engine::Component {
  public:
    static constexpr const char* NOTIFICATION_UPDATE_GAME_PRODUCT_LIST =
        "NOTIFICATION_UPDATE_GAME_PRODUCT_LIST";

    // The reply whose product list the page was last built from; none before the first build.
    std::shared_ptr<retGameProductResponse> productList;
    engine::Ref<engine::UIGrid> productGrid;
    // One row, carrying a UIGameProduct.
    engine::PrefabPtr itemTemplate;

    void RebuildProductList();
    void OnUpdateProductList(const Notification& n);
    void OnGameProductListReceived(const Notification& n);

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
};

}  // namespace hexfeast
