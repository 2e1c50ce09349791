#pragma once
// A label that follows the game language: the language's font, and the dictionary text of its
// key (a label with an empty key keeps its text and only takes the font). It registers with the
// localisation setter when it starts and is refreshed on every language change. Where the setter
// has no font of the language, the label keeps the font it was made with, whose face already
// follows the language.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/UILabel.h"

namespace hexfeast {

class UILabelLocalization : public engine::Copyable<UILabelLocalization> {
  public:
    engine::Ref<engine::UILabel> label;
    std::string key;

    // Shows nothing until the next refresh.
    void SetKey(const std::string& newKey) { key = newKey; }
    // Overridable: a label with its own way of writing its text refreshes that way.
    virtual void ForceUpdateUILocalization();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    engine::UIFontPtr ownFont;
};

}  // namespace hexfeast
