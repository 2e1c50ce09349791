/*
 * Looks texts up in one dictionary shared by all labels and writes the result to the label on the
 * same object.
 */
#include "frame/ui/LabelLocalize.h"

#include "engine/ui/UILabel.h"

namespace hexfeast {

namespace {

LabelLocalize::Dictionary& CurrentDictionary() {
    static LabelLocalize::Dictionary dictionary;
    return dictionary;
}

}  // namespace

void LabelLocalize::SetDictionary(Dictionary dictionary) {
    // Labels already showing keep their text until their next Refresh.
    CurrentDictionary() = std::move(dictionary);
}

void LabelLocalize::Refresh() {
    auto* label = GetComponent<engine::UILabel>();
    if (!label) return;
    const std::string k = key.empty() ? label->text() : key;
    std::optional<std::string> entry;
    // Calling an empty std::function would throw.
    if (CurrentDictionary()) entry = CurrentDictionary()(k);
    label->setText(entry ? *entry + extendText : keyNotFoundText);
}

void LabelLocalize::Start() {
    Refresh();
}

void LabelLocalize::OnEnable() {
    // Before Start has run, the refresh is left to it.
    if (hasStarted()) Refresh();
}

}  // namespace hexfeast
