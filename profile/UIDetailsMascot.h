#pragma once
// The album's mascot tab: the discovered mascots in the reply's order; the panel shows the
// selected mascot's model, its name picture in the game's language, its description and detail.
#include "content/UiAtlasLoadBundle.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "profile/UIDetailsTab.h"

namespace hexfeast {

class UIDetailsMascot : public UIDetailsTab {
  public:
    // One child per mascot, named by its id.
    engine::Ref<engine::SceneObject> mascotModels;
    engine::Ref<UiAtlasLoadBundle> namePictureLoader;
    engine::Ref<engine::UISprite> namePicture;
    engine::Ref<engine::UILabel> descriptionLabel;
    engine::Ref<engine::UILabel> detailLabel;

    UIDetailsMascot() { itemsPerPage = 4; }
    void ShowSelected() override;

  protected:
    bool IsNewList(const retPlayerDictionaryResponse& reply) const override;
    void Init(const retPlayerDictionaryResponse& reply) override;
    engine::UIGrid::Arrangement PageArrangement() const override {
        return engine::UIGrid::Arrangement::Horizontal;
    }
    int CellsPerLine() const override { return 0; }
};

}  // namespace hexfeast
