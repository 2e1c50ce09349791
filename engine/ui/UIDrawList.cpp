#include "engine/ui/UIDrawList.h"

#include <algorithm>
#include <tuple>
#include <unordered_map>

#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"

namespace engine {

namespace {

struct Entry {
    UIWidget* widget;
    UIPanel* panel;
    UIPanel::SortKey panelKey;
    int depth;
    uint64_t serial;
};

std::vector<Entry> Collect() {
    std::vector<Entry> entries;
    const auto& widgets = UIWidget::list();
    entries.reserve(widgets.size());
    for (UIWidget* w : widgets) {
        if (!w->isActiveAndEnabled()) continue;
        UIPanel* p = w->FindPanel();
        entries.push_back({w, p, p ? p->sortKey() : UIPanel::SortKey{}, w->depth(), w->serial()});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return std::tie(a.panelKey, a.depth, a.serial) < std::tie(b.panelKey, b.depth, b.serial);
    });
    return entries;
}

}  // namespace

std::vector<UIWidget*> UIDrawList::Ordered() {
    std::vector<UIWidget*> out;
    for (const Entry& e : Collect()) out.push_back(e.widget);
    return out;
}

void UIDrawList::Build(std::vector<DrawCommand>& out) {
    std::vector<Entry> entries = Collect();
    // Clip and map per panel are the same for all its widgets.
    std::unordered_map<const UIPanel*, std::optional<Rect>> clips;
    for (const Entry& e : entries) {
        UIDrawContext ctx;
        ctx.map = UIRoot::MapFor(e.widget->gameObject());
        if (e.panel) {
            auto it = clips.find(e.panel);
            if (it == clips.end()) it = clips.emplace(e.panel, e.panel->screenClip()).first;
            ctx.clip = it->second;
            // Nothing of a panel clipped to nothing shows.
            if (ctx.clip && ctx.clip->IsEmpty()) continue;
        }
        ctx.alpha = e.widget->finalAlpha();
        if (ctx.alpha <= 0.001f) continue;
        e.widget->Fill(ctx, out);
    }
}

void UIDrawList::Submit(Renderer& renderer) {
    std::vector<DrawCommand> commands;
    Build(commands);
    renderer.Submit(commands);
}

}  // namespace engine
