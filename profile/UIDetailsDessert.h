#pragma once
// The album's dessert tab: every dessert of the dictionary in album-number order, discovered ones
// with their picture and the others with their locked picture; the panel shows the selected
// dessert's number, name and large picture.
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "profile/UIDetailsTab.h"

namespace hexfeast {

class UIDetailsDessert : public UIDetailsTab {
  public:
    engine::Ref<engine::UILabel> numberLabel;
    engine::Ref<engine::UILabel> nameLabel;
    engine::Ref<engine::UITexture> pictureTexture;

    void ShowSelected() override;

  protected:
    bool IsNewList(const retPlayerDictionaryResponse& reply) const override;
    void Init(const retPlayerDictionaryResponse& reply) override;
    engine::UIGrid::Arrangement PageArrangement() const override {
        return engine::UIGrid::Arrangement::Vertical;
    }
    int CellsPerLine() const override { return 2; }
};

}  // namespace hexfeast
