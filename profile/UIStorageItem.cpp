#include "profile/UIStorageItem.h"

#include "frame/ui/PopupManager.h"
#include "profile/CollectionReplies.h"
#include "profile/ConfirmEatDessertPopup.h"

namespace hexfeast {

void UIStorageItem::Init() {
    auto* container = GetComponent<ObjectContainer>();
    const DessertInventoryEntity* stored = container ? container->Get<DessertInventoryEntity>() : nullptr;
    if (!stored) return;
    dessert_ = *stored;
    if (engine::UISprite* sprite = picture.get())
        if (auto* loader = sprite->GetComponent<UiAtlasLoadBundle>())
            loader->initAtlas(dessert_.dessertId.value_or(""));
    if (engine::UILabel* label = quantityLabel.get()) label->setText("x" + std::to_string(dessert_.qty));
}

void UIStorageItem::OnClick() {
    if (dessert_.qty <= 0) return;
    if (auto* popup = PopupManager::Instance()->Add<ConfirmEatDessertPopup>()) popup->SetDessert(dessert_);
    CollectionReplies::ApplyButtonEffects();
}

}  // namespace hexfeast
