#include "engine/ui/UILocalize.h"

#include "engine/ui/Localization.h"
#include "engine/ui/UILabel.h"

namespace engine {

void UILocalize::Listen(bool on) {
    // The same object and method make an equal callback, so removing takes the one added.
    Callback<> cb(this, &UILocalize::Refresh);
    Localization::onLocalize().Remove(cb);
    if (on) Localization::onLocalize().Add(cb);
}

void UILocalize::Refresh() {
    UILabel* label = GetComponent<UILabel>();
    if (!label) return;
    if (key.empty()) key = label->text();
    if (Localization::Exists(key))
        label->setText(Localization::Get(key) + extendText);
    else
        label->setText(keyNotFoundText);
}

void UILocalize::Start() {
    Refresh();
}

void UILocalize::OnEnable() {
    Listen(true);
    if (hasStarted()) Refresh();
}

void UILocalize::OnDisable() {
    Listen(false);
}

void UILocalize::OnDestroy() {
    Listen(false);
}

}  // namespace engine
