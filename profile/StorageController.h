#pragma once
// Dessert storage: one row per dessert kind of the session's cached inventory reply, in album-
// number order. Eating one starts on the server, and the eating screen takes over on the reply.
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIScrollView.h"
#include "net/retPlayerInventory.h"

namespace hexfeast {

class Notification;

class StorageController : public engine::Component {
  public:
    static constexpr const char* NOTIFICATION_EAT_DESSERT = "NOTIFICATION_EAT_DESSERT";

    engine::Ref<engine::UIScrollView> scrollView;
    // The row built for each dessert kind.
    engine::PrefabPtr itemTemplate;
    // Found among the scroll view's children when not set.
    engine::Ref<engine::UIGrid> grid;

    const std::shared_ptr<retPlayerInventoryResponse>& rendered() const { return rendered_; }

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

  private:
    void OnConfirmPopupCallback(const Notification& n);
    void DessertEnjoyStartCallback(const Notification& n);
    void Observe(bool on);
    void Rebuild();

    // The cached reply whose list the rows show; a different cached reply rebuilds them.
    std::shared_ptr<retPlayerInventoryResponse> rendered_;
};

}  // namespace hexfeast
