/*
 * Remembers the label's original font on waking, then at start and on each refresh applies the
 * setter's font for the language or that original one, followed by the text.
 */
#include "content/UILabelLocalization.h"

#include "content/LocalizationSetter.h"
#include "engine/ui/Localization.h"

namespace hexfeast {

void UILabelLocalization::Awake() {
    if (!label) label = GetComponent<engine::UILabel>();
    if (engine::UILabel* l = label.get()) ownFont = l->font();
}

void UILabelLocalization::Start() {
    if (LocalizationSetter* setter = LocalizationSetter::instance()) setter->RegisterLabel(this);
    ForceUpdateUILocalization();
}

void UILabelLocalization::OnDestroy() {
    if (LocalizationSetter* setter = LocalizationSetter::instance()) setter->UnregisterLabel(this);
}

void UILabelLocalization::ForceUpdateUILocalization() {
    engine::UILabel* target = label.get();
    if (!target) return;
    if (LocalizationSetter* setter = LocalizationSetter::instance()) {
        // A null font falls back to ownFont, which also undoes a font taken for a previous
        // language.
        const engine::UIFontPtr& font = setter->FontOf(setter->gameLanguage());
        target->setFont(font ? font : ownFont);
    }
    if (!key.empty()) target->setText(engine::Localization::Get(key));
}

}  // namespace hexfeast
