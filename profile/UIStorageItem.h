#pragma once
// One dessert kind in storage: its picture and "x" + the number held. A tap asks whether to eat
// one now.
#include "content/UiAtlasLoadBundle.h"
#include "engine/core/Object.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "frame/ObjectContainer.h"
#include "net/DessertInventoryEntity.h"

namespace hexfeast {

class UIStorageItem : public UISetter {
  public:
    // The sprite name prefix of a dessert not yet discovered.
    static constexpr const char* LockedSpritePrefix = "n_";

    // Its object carries the atlas loader.
    engine::Ref<engine::UISprite> picture;
    engine::Ref<engine::UILabel> quantityLabel;

    const DessertInventoryEntity& dessert() const { return dessert_; }

    void Init() override;
    void OnClick();

  private:
    DessertInventoryEntity dessert_;
};

}  // namespace hexfeast
