#pragma once
// One tab of the album: a paged grid of picture cells beside a detail panel for the selected
// cell. Pages are built when the tab is shown with a new gallery list from the session's cached
// dictionary reply; each page holds exactly itemsPerPage cells (blank ones fill the last page).
// The dessert and mascot tabs differ in what they list, how a page is arranged and what the
// panel shows.
#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIWidget.h"
#include "frame/ObjectContainer.h"
#include "net/retPlayerDictionary.h"

namespace hexfeast {

class UIDetailsTab : public engine::Component {
  public:
    int itemsPerPage = 8;
    engine::Ref<ObjectContainer> previousCell;
    engine::Ref<ObjectContainer> selectedCell;
    engine::Ref<engine::SceneObject> pagesContainer;
    // A page: an interface grid.
    engine::PrefabPtr pageTemplate;
    // A cell: a sprite, with the localised-atlas loader for its picture; shown (alpha 1) once it
    // holds an entry.
    engine::PrefabPtr cellTemplate;
    float cellMarginX = 40.f;
    float cellMarginY = 10.f;

    // Makes the cell the selected one and shows it, as a tap on it does.
    void OnSelect(ObjectContainer* cell);
    virtual void ShowSelected() = 0;

    const std::shared_ptr<retPlayerDictionaryResponse>& rendered() const { return rendered_; }
    void OnEnable() override;

  protected:
    // Whether the reply's list for this tab is not the one built last (a reply without it: no).
    virtual bool IsNewList(const retPlayerDictionaryResponse& reply) const = 0;
    virtual void Init(const retPlayerDictionaryResponse& reply) = 0;
    // The arrangement of a page's grid and its cells per line.
    virtual engine::UIGrid::Arrangement PageArrangement() const = 0;
    virtual int CellsPerLine() const = 0;

    // Pages for `count` entries; `fill` is given each cell and its index (only for indices below
    // count) and returns whether the cell may become the selected one while nothing is.
    template <typename Fill>
    void BuildPages(size_t count, Fill fill);

    std::shared_ptr<retPlayerDictionaryResponse> rendered_;

  private:
    engine::SceneObject* AddPage();
    // Adds the tap trigger of a cell that holds an entry.
    void MakeSelectable(engine::SceneObject* cell);
};

// A cell's tap: selects the cell on its tab.
class UIDetailsCell : public engine::Component {
  public:
    engine::Ref<UIDetailsTab> tab;
    void OnClick();
};

template <typename Fill>
void UIDetailsTab::BuildPages(size_t count, Fill fill) {
    const int perPage = std::max(1, itemsPerPage);
    const int pages = static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(perPage)));
    size_t index = 0;
    for (int p = 0; p < pages; ++p) {
        engine::SceneObject* page = AddPage();
        if (!page) return;
        for (int c = 0; c < perPage; ++c, ++index) {
            engine::SceneObject* cell = engine::Instantiate(cellTemplate, page);
            if (!cell || index >= count) continue;
            auto* container = cell->GetComponent<ObjectContainer>();
            if (!container) container = cell->AddComponent<ObjectContainer>();
            const bool selectable = fill(*container, index);
            if (auto* picture = cell->GetComponent<engine::UIWidget>()) picture->setAlpha(1.f);
            MakeSelectable(cell);
            if (selectable && !selectedCell) OnSelect(container);
        }
        if (auto* grid = page->GetComponent<engine::UIGrid>()) grid->Reposition();
    }
}

}  // namespace hexfeast
