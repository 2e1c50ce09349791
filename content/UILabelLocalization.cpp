#include "content/UILabelLocalization.h"

#include "content/LocalizationSetter.h"
#include "engine/ui/Localization.h"

namespace hexfeast {

void UILabelLocalization::Awake() {
    if (!label) label = GetComponent<engine::UILabel>();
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
    if (LocalizationSetter* setter = LocalizationSetter::instance())
        target->setFont(setter->FontOf(setter->gameLanguage()));
    if (!key.empty()) target->setText(engine::Localization::Get(key));
}

}  // namespace hexfeast
