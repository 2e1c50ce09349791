/*
 * Builds the drop-down as a temporary object tree and tears it down on closing. Open makes a panel
 * holding a catcher, a background and one row per item; a clicked row hands its item to setValue
 * and then closes the list, while the catcher only closes it. The tree is held by a reference that
 * copies of the control do not share.
 */
#include "engine/ui/UIPopupList.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"

namespace engine {

UIPopupList* UIPopupList::current = nullptr;

namespace {

// One row of an open list, or (with an empty choice and `closeOnly`) the catcher behind it.
class PopupListRow : public Component, public UIEventReceiver {
  public:
    Ref<UIPopupList> owner;
    std::string choice;
    bool closeOnly = false;
    void OnClick() override {
        UIPopupList* list = owner.get();
        if (!list) return;
        // The choice is passed on before Close, which destroys the object this row belongs to.
        if (!closeOnly) list->setValue(choice);
        list->Close();
    }
};

}  // namespace

void UIPopupList::setValue(const std::string& v) {
    // Choosing the present item again changes nothing and runs no callbacks, though the row still
    // closes the list.
    if (v == value_) return;
    value_ = v;
    if (UILabel* l = textLabel.get()) l->setText(DisplayText(v));
    // Value and label are already new when the callbacks run. The earlier `current` is put back
    // afterwards, so a callback may set another list's value without losing the outer one.
    UIPopupList* before = current;
    current = this;
    UIEventDelegate::Execute(onChange);
    current = before;
}

std::string UIPopupList::DisplayText(const std::string& item) const {
    return isLocalized ? Localization::Get(item) : item;
}

bool UIPopupList::isOpen() const {
    SceneObject* o = list_.value.get();
    // A list object that was deactivated elsewhere counts as closed, so the next click builds a
    // new one.
    return o && o->activeSelf();
}

void UIPopupList::OnClick() {
    if (isOpen())
        Close();
    else
        Open();
}

void UIPopupList::OnDisable() {
    // The list normally hangs under the interface root, not under this control, so it would stay
    // on screen if the control were disabled.
    Close();
}

void UIPopupList::Close() {
    if (SceneObject* o = list_.value.get()) {
        // Deactivating first takes the rows and the catcher out of play at once, whenever the
        // destruction itself happens.
        o->SetActive(false);
        Destroy(o);
    }
    list_.value.reset();
}

void UIPopupList::Open() {
    // At most one list exists per control. Closing first also keeps the old list's panel from
    // raising the depth worked out below.
    Close();
    if (items.empty() || !gameObject()) return;
    UIRoot* root = gameObject()->GetComponentInParent<UIRoot>();
    SceneObject* parent = root ? root->gameObject() : gameObject()->root();

    // Above every panel there is.
    int depth = 0, order = 0;
    std::string layer = "Default";
    // One more than the greatest depth: panels at 0, 3 and 7 give 8. Negative depths leave it at 0
    // or above.
    for (UIPanel* p : UIPanel::list()) depth = std::max(depth, p->depth + 1);
    if (UIPanel* own = gameObject()->GetComponentInParent<UIPanel>()) {
        layer = own->sortingLayerName;
        order = own->sortingOrder;
        // Takes the highest order within the control's own layer; the greater depth then settles
        // the tie with the panel that has it.
        for (UIPanel* p : UIPanel::list())
            if (p->sortingLayerName == layer) order = std::max(order, p->sortingOrder);
    }
    SceneObject* listObject = SceneObject::New("Drop-down List", parent);
    auto* panel = listObject->AddComponent<UIPanel>();
    panel->depth = depth;
    panel->sortingLayerName = layer;
    panel->sortingOrder = order;
    list_.value = listObject;

    // Catches a click anywhere outside the rows.
    SceneObject* catcher = SceneObject::New("Catcher", listObject);
    auto* catcherWidget = catcher->AddComponent<UIWidget>();
    const Vec2 screen = UIRoot::screenSize();
    // Interface units per pixel. At 2 pixels per unit a 1280 pixel wide screen is 640 units, and
    // the catcher, at four times that, is 2560 wide, which leaves a margin on every side.
    const float units = root ? 1.f / root->screenMap().pixelsPerUnit : 1.f;
    catcherWidget->SetDimensions(static_cast<int>(screen.x * units * 4.f),
                                 static_cast<int>(screen.y * units * 4.f));
    // Depths within the list's panel rise from catcher (-1) through background (0) and row (1) to
    // label (2), so a row lies above the catcher and takes its own clicks.
    catcherWidget->setDepth(-1);
    catcher->AddComponent<UIBoxCollider>();
    auto* catcherRow = catcher->AddComponent<PopupListRow>();
    catcherRow->owner = this;
    catcherRow->closeOnly = true;

    // The list's box: as wide as this control, against its lower (or upper) edge.
    float width = 200.f;
    if (auto* w = GetComponent<UIWidget>()) width = static_cast<float>(w->width());
    // Without a widget there is no edge to line up with, so all four corners fall on the object's
    // position.
    const auto corners = [&]() -> std::array<Vec3, 4> {
        if (auto* w = GetComponent<UIWidget>()) return w->worldCorners();
        Vec3 p = transform().position();
        return {p, p, p, p};
    }();
    const float height = itemHeight * static_cast<float>(items.size());
    const Vec3 topLeft = position == Position::Below
                             ? corners[0]
                             : corners[1] + Vec3{0.f, height, 0.f};  // bottom-left / top-left
    Transform& lt = listObject->transform();
    // The corner is in world space, while the background and rows are placed relative to the list
    // object.
    const Vec3 local = lt.InverseTransformPoint(topLeft);

    auto* background = SceneObject::New("Background", listObject)->AddComponent<UISprite>();
    background->atlas = atlas;
    background->spriteName = backgroundSprite;
    background->setColor(backgroundColor);
    background->setPivot(UIPivot::TopLeft);
    background->SetDimensions(static_cast<int>(width), static_cast<int>(height));
    background->setDepth(0);
    background->gameObject()->transform().setLocalPosition(local);

    for (size_t i = 0; i < items.size(); ++i) {
        SceneObject* row = SceneObject::New(items[i], listObject);
        // Each row stands at the middle of its strip. With width 200 and item height 48, row 0 is
        // at (100, -24) from the top left corner and row 1 at (100, -72).
        row->transform().setLocalPosition(
            local + Vec3{width * 0.5f, -itemHeight * (static_cast<float>(i) + 0.5f), 0.f});
        auto* hit = row->AddComponent<UIWidget>();
        hit->SetDimensions(static_cast<int>(width), static_cast<int>(itemHeight));
        hit->setDepth(1);
        row->AddComponent<UIBoxCollider>();
        auto* r = row->AddComponent<PopupListRow>();
        r->owner = this;
        // The row keeps the raw item, so a localized list still stores the key, not the shown
        // text.
        r->choice = items[i];
        auto* label = SceneObject::New("Label", row)->AddComponent<UILabel>();
        label->setFont(font);
        label->setFontSize(fontSize);
        label->setText(DisplayText(items[i]));
        // Compared by item, so duplicates of the present value are all highlighted. The colour is
        // set once, as the list is built.
        label->setColor(items[i] == value_ ? chosenColor : textColor);
        label->setDepth(2);
    }
}

}  // namespace engine
