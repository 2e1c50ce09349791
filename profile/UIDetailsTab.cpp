/*
 * Rebuilds an album tab when it is enabled with a new list, and tracks which cell is selected.
 * OnEnable asks the subclass through IsNewList, clears the old pages and calls Init, which uses
 * BuildPages to add pages and cells. A tap travels from the cell's event trigger through
 * UIDetailsCell to OnSelect, which ends in the subclass's ShowSelected.
 */
#include "profile/UIDetailsTab.h"

#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventTrigger.h"
#include "engine/ui/UIWidget.h"
#include "frame/Utilities.h"
#include "frame/ui/ButtonEffectSetter.h"
#include "net/NetworkController.h"

namespace hexfeast {

void UIDetailsTab::OnEnable() {
    NetworkController* session = NetworkController::Instance();
    if (!session || !session->playerDictionaryResponse) return;
    const auto& reply = session->playerDictionaryResponse;
    if (!IsNewList(*reply)) return;
    rendered_ = reply;
    // The old cells go at once, so the old selection no longer counts.
    if (engine::SceneObject* container = pagesContainer.get())
        Utilities::destroyAllChildByGameObject(container);
    // BuildPages picks an initial cell only while selectedCell is empty, so both must be cleared
    // before Init.
    previousCell.reset();
    selectedCell.reset();
    Init(*reply);
    if (engine::SceneObject* container = pagesContainer.get()) {
        // Comes after Init because the button effects are added to the cells it has just built.
        if (ButtonEffectSetter* effects = ButtonEffectSetter::Instance())
            effects->AddButtonEffectByTag(container);
        if (auto* grid = container->GetComponent<engine::UIGrid>()) grid->Reposition();
    }
}

engine::SceneObject* UIDetailsTab::AddPage() {
    // A null page makes BuildPages stop, so a missing template yields no pages at all.
    if (!pagesContainer || !pageTemplate || !cellTemplate) return nullptr;
    engine::SceneObject* page = engine::Instantiate(pageTemplate, pagesContainer.get());
    if (auto* grid = page->GetComponent<engine::UIGrid>()) {
        grid->arrangement = PageArrangement();
        grid->maxPerLine = CellsPerLine();
        // The cell's own size and its margins on each side.
        const std::unique_ptr<engine::SceneObject> probe = cellTemplate->Build();
        if (auto* widget = probe->GetComponent<engine::UIWidget>()) {
            grid->cellWidth = static_cast<float>(widget->width()) + 2.f * cellMarginX;
            grid->cellHeight = static_cast<float>(widget->height()) + 2.f * cellMarginY;
        }
    }
    return page;
}

void UIDetailsTab::MakeSelectable(engine::SceneObject* cell) {
    auto* tap = cell->AddComponent<UIDetailsCell>();
    tap->tab = this;
    auto* trigger = cell->GetComponent<engine::UIEventTrigger>();
    if (!trigger) trigger = cell->AddComponent<engine::UIEventTrigger>();
    engine::UIEventDelegate::Add(trigger->onClick,
                                 engine::UIEventDelegate(engine::Callback<>(tap, &UIDetailsCell::OnClick)));
}

void UIDetailsTab::OnSelect(ObjectContainer* cell) {
    // Tapping the selected cell again makes previousCell and selectedCell the same.
    previousCell = selectedCell;
    selectedCell = cell;
    ShowSelected();
}

void UIDetailsCell::OnClick() {
    if (UIDetailsTab* t = tab.get()) t->OnSelect(GetComponent<ObjectContainer>());
}

}  // namespace hexfeast
