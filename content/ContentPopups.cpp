/*
 * Builds three popups on the shared yes/no template and registers their builders under the popup
 * template path plus class name. The two retry popups only receive new texts, while the language
 * popup is laid out anew with a title, a button per language, a drop-down list and hidden sprites
 * holding the two button looks. Its builder also fills the fields of the LanguageSettingPopup
 * component, which that class reads later to mark the current language and to show the picked one.
 * Children are found by name, so these paths must match the template's.
 */
#include "content/ContentPopups.h"

#include "content/LanguageSettingPopup.h"
#include "content/RetryDLCPopup.h"
#include "content/RetryLangPopup.h"
#include "content/UILabelLocalization.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIPopupList.h"
#include "frame/NotificationCenter.h"
#include "frame/ui/PopupManager.h"
#include "frame/ui/PopupTemplates.h"

namespace hexfeast {

namespace {

using engine::SceneObject;
using PT = PopupTemplates;

template <typename T>
void RegisterRetry(const char* key, const char* english) {
    // The lambda keeps the two raw pointers, not copies of the texts, so both must outlive the
    // registration. The callers pass literals and constants, which live for the whole run.
    engine::Resources::RegisterPrefab(
        std::string(PopupManager::PopupTemplatePath) + T::ClassName, [key, english] {
            std::unique_ptr<engine::SceneObject> root = PopupTemplates::YesNo<T>();
            // Each text in the game language, its English where the dictionary lacks it.
            const struct {
                const char* path;
                const char* key;
                const char* english;
            } texts[] = {
                {"Board/Content", key, english},
                {"Board/YesButton/Label", "txt_retry", "Retry"},
                {"Board/NoButton/Label", "txt_later", "Later"},
            };
            // The English goes in before Localize is given the key, so the label already has a
            // text to fall back on. All three paths must exist in the template, because the result
            // of Find is used directly.
            for (const auto& t : texts) {
                engine::UILabel* label = root->Find(t.path)->template GetComponent<engine::UILabel>();
                label->setText(t.english);
                PT::Localize(label, t.key);
            }
            return root;
        });
}

// A label of the language popup: its text and font follow the language at once (in place of
// the template's own localisation).
void FollowLanguage(SceneObject* labelObject, const char* key) {
    PT::KeepText(labelObject->GetComponent<engine::UILabel>());
    labelObject->AddComponent<UILabelLocalization>()->key = key;
}

// Path form of the function above: a missing child is skipped, whereas a child that is found must
// carry a UILabel.
void FollowLanguage(SceneObject* root, const char* path, const char* key) {
    if (SceneObject* o = root->Find(path)) FollowLanguage(o, key);
}

// One language button: its own name in its own script, the same in every language.
engine::UISprite* LanguageButton(SceneObject* board, const char* name, float x, float y, const char* text,
                                 engine::Callback<> click) {
    SceneObject* button = PT::AddButton(board, name, x, y, text, PT::ButtonStyle::Secondary);
    auto* sprite = button->GetComponent<engine::UISprite>();
    // With centred sprites at x = -130 and 130, a width of 240 spans -250 to -10 and 10 to 250: a
    // gap of 20 between the columns, inside the 600 wide board.
    sprite->SetDimensions(240, 84);
    PT::WireClick(button, click);
    return sprite;
}

// The raw pointers taken here stay valid after the return, since only ownership of the root moves,
// not the objects.
std::unique_ptr<SceneObject> LanguageTemplate() {
    auto root = PT::YesNo<LanguageSettingPopup>();
    auto* popup = root->GetComponent<LanguageSettingPopup>();
    SceneObject* board = root->Find("Board");
    board->GetComponent<engine::UISprite>()->SetDimensions(600, 760);

    // The template's message label becomes the title. At y = 300 and 70 high it spans 265 to 335,
    // below the board's top edge at 380.
    SceneObject* title = board->Find("Content");
    title->transform().setLocalPosition({0.f, 300.f, 0.f});
    title->GetComponent<engine::UILabel>()->SetDimensions(540, 70);
    title->GetComponent<engine::UILabel>()->setFontSize(38);
    FollowLanguage(title, "txt_language_setting");

    using L = LanguageSettingPopup;
    popup->zhHantButton = LanguageButton(board, "ZhHantButton", -130.f, 170.f, "繁體中文",
                                         engine::Callback<>(popup, &L::SetLanguageToZhHant));
    popup->zhHansButton = LanguageButton(board, "ZhHansButton", 130.f, 170.f, "简体中文",
                                         engine::Callback<>(popup, &L::SetLanguageToZhHans));
    popup->enButton = LanguageButton(board, "EnButton", -130.f, 60.f, "English",
                                     engine::Callback<>(popup, &L::SetLanguageToEn));
    popup->jpButton = LanguageButton(board, "JpButton", 130.f, 60.f, "日本語",
                                     engine::Callback<>(popup, &L::SetLanguageToJp));

    // The two looks, never shown: the marked button is orange, the others blue.
    SceneObject* looks = PT::AddChild(board, "Looks");
    // TakeLook copies only the sprite name and colour from these two, so their 1 by 1 size has no
    // effect and they can stay inactive.
    looks->SetActive(false);
    popup->selectedLook =
        PT::AddSprite(PT::AddChild(looks, "Selected"), "button_primary", 1, 1, 0, engine::Color::White());
    popup->normalLook =
        PT::AddSprite(PT::AddChild(looks, "Normal"), "button_secondary", 1, 1, 0, engine::Color::White());

    SceneObject* hint = PT::AddChild(board, "ListHint", 0.f, -40.f);
    FollowLanguage(PT::AddLabel(hint, "", "", 26, 540, 50, 2, PT::kInk)->gameObject(), "txt_language_choose");
    SceneObject* listObject = PT::AddChild(board, "LanguageList", 0.f, -110.f);
    PT::AddSprite(listObject, "round", 420, 72, 3, engine::Color{0.93f, 0.86f, 0.74f, 1.f});
    listObject->AddComponent<engine::UIBoxCollider>();
    auto* list = listObject->AddComponent<engine::UIPopupList>();
    // These are dictionary keys, and the picked key itself becomes the selected language.
    // GameLanguageFromText accepts this form too: "txt_jp" and "jp" give the same language.
    list->items = {"txt_zh_Hant", "txt_zh_Hans", "txt_en", "txt_jp"};
    list->isLocalized = true;
    list->textColor = PT::kInk;
    list->atlas = PT::Atlas();
    list->backgroundSprite = "panel";
    list->chosenColor = engine::Color::FromBytes(226, 104, 20);
    list->fontSize = 30;
    list->itemHeight = 60.f;
    popup->languageList = list;
    popup->selectedLabel = PT::AddLabel(listObject, "Label", "", 30, 340, 60, 4, PT::kInk);
    PT::AddLabel(listObject, "Arrow", "\u25BC", 26, 40, 40, 4, PT::kInk)
        ->gameObject()
        ->transform()
        .setLocalPosition({180.f, 0.f, 0.f});
    // A pick in the list is only recorded and shown; it takes effect with the Yes button. The four
    // language buttons apply theirs at once.
    list->onChange.push_back(engine::Callback<>(popup, &L::SetLanguageSelected));

    // Both buttons keep the template's x and move down to y = -280, clear of the list at -110.
    for (const char* name : {"YesButton", "NoButton"}) {
        SceneObject* button = board->Find(name);
        engine::Vec3 p = button->transform().localPosition();
        button->transform().setLocalPosition({p.x, -280.f, 0.f});
    }
    FollowLanguage(root.get(), "Board/YesButton/Label", "txt_ok");
    FollowLanguage(root.get(), "Board/NoButton/Label", "txt_cancel");
    return root;
}

}  // namespace

void ContentPopups::RegisterAll() {
    RegisterRetry<RetryDLCPopup>(RetryDLCTextKey, "The game's content could not\nbe downloaded. Try again?");
    RegisterRetry<RetryLangPopup>(RetryLangTextKey, "The language pack could not\nbe downloaded. Try again?");
    engine::Resources::RegisterPrefab(
        std::string(PopupManager::PopupTemplatePath) + LanguageSettingPopup::ClassName, LanguageTemplate);
}

}  // namespace hexfeast
