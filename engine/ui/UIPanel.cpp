/*
 * Keeps the registry of enabled panels and works out each one's place in the drawing order and the
 * area it lets show. Enabling and disabling move a panel in and out of the registry, while its
 * visible rect starts in local space and goes through the root's screen map to become screen
 * pixels. Layer names live in one shared table, and a panel's layer is looked up by name whenever
 * its sort key is built.
 */
#include "engine/ui/UIPanel.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/UIRoot.h"

namespace engine {

namespace {
std::vector<std::string>& LayerNames() {
    static std::vector<std::string> names{"Default"};
    return names;
}
}  // namespace

UIList<UIPanel>& UIPanel::registry() {
    static UIList<UIPanel> list;
    return list;
}

UIPanel::~UIPanel() {
    // Does nothing when OnDisable has already taken the panel out, since its slot then holds no
    // index.
    registry().Remove(this);
}

void UIPanel::setAlpha(float value) {
    alpha_ = std::clamp(value, 0.f, 1.f);
}

Rect UIPanel::localViewRect() const {
    // ConstrainButDontClip also takes this branch: it has a region, yet adds nothing to
    // screenClip.
    if (clipping != UIClipping::None) return Rect::FromCenter(clipCenter + clipOffset, clipSize);
    // Without clipping the panel sees the whole screen.
    UIScreenMap map = UIRoot::MapFor(gameObject());
    Vec2 size = map.screenSize / map.pixelsPerUnit;
    Vec3 centre = gameObject()
                      ? gameObject()->transform().InverseTransformPoint(map.ToWorld(map.screenSize * 0.5f))
                      : Vec3{};
    return Rect::FromCenter(centre.xy(), size);
}

std::array<Vec3, 4> UIPanel::localCorners() const {
    Rect r = localViewRect();
    return {Vec3{r.x, r.y}, Vec3{r.x, r.yMax()}, Vec3{r.xMax(), r.yMax()}, Vec3{r.xMax(), r.y}};
}

std::optional<Rect> UIPanel::screenClip() const {
    std::optional<Rect> clip;
    bool any = false;
    // Only SoftClip panels count. Clips spanning x 0 to 100 and x 60 to 200 leave 60 to 100.
    for (const UIPanel* p = this; p; p = p->parentPanel()) {
        if (!p->clipsChildren()) continue;
        UIScreenMap map = UIRoot::MapFor(p->gameObject());
        auto corners = p->worldCorners();
        // The smallest and largest of all four corners are taken because screen y runs down and a
        // panel may be rotated; the result is the box around it.
        Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
        for (Vec3 c : corners) {
            Vec2 s = map.ToScreen(c);
            lo = {std::min(lo.x, s.x), std::min(lo.y, s.y)};
            hi = {std::max(hi.x, s.x), std::max(hi.y, s.y)};
        }
        Rect r = Rect::FromMinMax(lo, hi);
        if (!any) {
            clip = r;
            any = true;
        } else if (clip) {
            // Clips that do not meet give a rect of zero size, not an absent one, which would mean
            // that nothing clips.
            auto both = clip->Intersect(r);
            clip = both ? *both : Rect(lo.x, lo.y, 0.f, 0.f);
        }
    }
    return clip;
}

bool UIPanel::IsVisible(Vec2 screenPoint) const {
    auto clip = screenClip();
    return !clip || clip->Contains(screenPoint);
}

UIPanel* UIPanel::parentPanel() const {
    SceneObject* o = gameObject();
    for (SceneObject* p = o ? o->parent() : nullptr; p; p = p->parent())
        if (auto* panel = p->GetComponent<UIPanel>()) return panel;
    return nullptr;
}

UIPanel::SortKey UIPanel::sortKey() const {
    // Compared member by member in this order. Each enabling gives a new serial, so among
    // otherwise equal panels the last enabled is on top. Building the key can add an unknown layer
    // name to the table.
    return {SortingLayerIndex(sortingLayerName), sortingOrder, depth, uiSlot_.serial};
}

void UIPanel::SetSortingLayers(const std::vector<std::string>& names) {
    LayerNames() = names;
    // A list without "Default" gets it at index 0; one that has it keeps it where it stands.
    if (std::find(names.begin(), names.end(), "Default") == names.end())
        LayerNames().insert(LayerNames().begin(), "Default");
}

int UIPanel::SortingLayerIndex(const std::string& name) {
    auto& names = LayerNames();
    auto it = std::find(names.begin(), names.end(), name);
    if (it != names.end()) return static_cast<int>(it - names.begin());
    // A layer first named by a panel is drawn above the layers named before it.
    names.push_back(name);
    return static_cast<int>(names.size() - 1);
}

const std::vector<UIPanel*>& UIPanel::list() {
    return registry().items();
}

void UIPanel::OnEnable() {
    registry().Add(this);
}

void UIPanel::OnDisable() {
    registry().Remove(this);
}

}  // namespace engine
