/*
 * Builds the draw's dialogs in code and registers each builder as a prefab. A builder starts from
 * a shared yes/no or one-button template, finds the template's children by name ("Board",
 * "Content", "Button"), adjusts them and adds its own, then returns the finished root to its
 * caller. It also fills the popup's references, such as currencyIcon, which the popup's own code
 * needs later to change what is shown.
 */
#include "profile/DrawPopups.h"

#include <string>

#include "engine/core/Resources.h"
#include "engine/ui/UIFont.h"
#include "engine/ui/UILabel.h"
#include "frame/ui/PopupManager.h"
#include "frame/ui/PopupTemplates.h"
#include "net/RetryRequestPopup.h"
#include "profile/CollectionReplies.h"
#include "profile/ConfirmGachaPopup.h"
#include "profile/ConfirmPassToStoragePopup.h"
#include "profile/ConfirmSkipEatDessertPopup.h"
#include "profile/GetMascotPopup.h"

namespace hexfeast {

namespace {

using engine::SceneObject;
using PT = PopupTemplates;
const engine::Color kWhite = engine::Color::White();

// The prefab name is the template path followed by the class name, so each popup class needs a
// ClassName of its own.
void Register(const std::string& className, engine::Prefab::Builder builder) {
    engine::Resources::RegisterPrefab(std::string(PopupManager::PopupTemplatePath) + className,
                                      std::move(builder));
}

// A title line at the top of a dialog's board.
void AddTitle(SceneObject* board, const char* key, const char* english, float y) {
    engine::UILabel* title = PT::AddLabel(board, "Title", english, 36, 500, 90, 4, PT::kInk);
    // A translation too long for the 500 by 90 box shrinks instead of running over the board.
    title->setOverflow(engine::UILabel::Overflow::ShrinkContent);
    title->setFont(engine::UIFont::Of(engine::UIFont::Role::Title));
    title->gameObject()->transform().setLocalPosition({0.f, y, 0.f});
    PT::Localize(title, key);
}

// The template's content label becomes the price here, because ConfirmGachaPopup::SetContent
// writes the amount into it. The question therefore needs a title line of its own.
std::unique_ptr<SceneObject> ConfirmGachaTemplate() {
    auto root = PT::YesNo<ConfirmGachaPopup>();
    auto* popup = root->GetComponent<ConfirmGachaPopup>();
    SceneObject* board = root->Find("Board");
    AddTitle(board, "txt_confirm_gacha", "Draw a dessert for this price?", 110.f);
    // The price sits beside its currency's icon.
    SceneObject* icon = PT::AddChild(board, "CurrencyIcon", -100.f, 10.f);
    // The coin and its 98 by 98 size are only the starting picture; SetContent replaces both to
    // suit the currency, and it can do so only through this reference.
    popup->currencyIcon = PT::AddSprite(icon, "icon_coin_glow01", 98, 98, 4, kWhite);
    SceneObject* content = board->Find("Content");
    content->transform().setLocalPosition({80.f, 10.f, 0.f});
    auto* price = content->GetComponent<engine::UILabel>();
    price->setFontSize(48);
    price->SetDimensions(220, 80);
    // Left alignment keeps the first digit at the same distance from the icon, whether the price
    // is 5 or 1,000.
    price->alignment = engine::HorizontalAlign::Left;
    return root;
}

std::unique_ptr<SceneObject> SkipTemplate() {
    auto root = PT::YesNo<ConfirmSkipEatDessertPopup>();
    PT::Localize(root.get(), "Board/Content", "txt_confirm_skip_eat_dessert");
    root->Find("Board/Content")->GetComponent<engine::UILabel>()->setText("Skip to the end of this dessert?");
    return root;
}

std::unique_ptr<SceneObject> StorageNoticeTemplate() {
    auto root = PT::Confirm<ConfirmPassToStoragePopup>();
    auto* text = root->Find("Board/Content")->GetComponent<engine::UILabel>();
    text->setText("Your dessert waits for you in the storage.");
    PT::Localize(text, "txt_pass_to_storage");
    return root;
}

// Enlarges the one-button dialog to make room for a picture, a quantity and a line of text, and
// moves the template's button and content down to match.
std::unique_ptr<SceneObject> GetMascotTemplate() {
    auto root = PT::Confirm<GetMascotPopup>();
    auto* popup = root->GetComponent<GetMascotPopup>();
    SceneObject* board = root->Find("Board");
    board->GetComponent<engine::UISprite>()->SetDimensions(600, 640);
    board->Find("Button")->transform().setLocalPosition({0.f, -240.f, 0.f});
    AddTitle(board, "txt_get_mascot", "You caught a mascot!", 250.f);
    // One picture per mascot; the popup shows the caught one.
    SceneObject* pictures = PT::AddChild(board, "MascotPictures", 0.f, 70.f);
    // The glow's depth of 3 puts it behind the mascots at 4, and the quantity label at 5 lies in
    // front of both.
    PT::AddSprite(PT::AddChild(pictures, "Glow"), "circle", 260, 260, 3,
                  engine::Color{1.f, 0.93f, 0.6f, 0.9f});
    // The same string, "mascot_1" to "mascot_4", names both the object and its sprite, so a
    // picture can be found by its id. All four start hidden, while the glow stays on.
    for (int i = 1; i <= 4; ++i) {
        const std::string id = "mascot_" + std::to_string(i);
        PT::AddSprite(PT::AddChild(pictures, id), id, 200, 220, 4, kWhite)->gameObject()->SetActive(false);
    }
    popup->mascotPictures = pictures;
    popup->quantityLabel = PT::AddLabel(board, "Quantity", "x1", 40, 200, 60, 5, PT::kInk);
    popup->quantityLabel->gameObject()->transform().setLocalPosition({150.f, -40.f, 0.f});
    SceneObject* content = board->Find("Content");
    content->transform().setLocalPosition({0.f, -120.f, 0.f});
    content->GetComponent<engine::UILabel>()->SetDimensions(520, 90);
    return root;
}

// Sparkles around a mascot that just appeared. The mascot's own scale (a dessert's, some
// hundred times) applies, so the effect is laid out in hundredths.
std::unique_ptr<SceneObject> CatchEffectTemplate() {
    auto root = SceneObject::Create("MascotCatchEffect");
    // For example, the star at x 70 lies 0.7 from the centre after this scale, and under a mascot
    // scaled by 100 it is back at 70.
    root->transform().setLocalScale({0.01f, 0.01f, 1.f});
    const struct {
        float x, y;
        int size;
    } stars[] = {{70.f, 62.f, 44}, {-78.f, 38.f, 32}, {62.f, -50.f, 28}};
    for (const auto& s : stars) {
        SceneObject* star = PT::AddChild(root.get(), "Sparkle", s.x, s.y);
        PT::AddSprite(star, "icon_star", s.size, s.size, 4, kWhite);
    }
    return root;
}

}  // namespace

void DrawPopups::RegisterAll() {
    Register(ConfirmGachaPopup::ClassName, ConfirmGachaTemplate);
    Register(ConfirmSkipEatDessertPopup::ClassName, SkipTemplate);
    Register(ConfirmPassToStoragePopup::ClassName, StorageNoticeTemplate);
    Register(GetMascotPopup::ClassName, GetMascotTemplate);
    // The effect is no popup, so it is registered under its full path and not through Register.
    engine::Resources::RegisterPrefab("Prefabs/Dessert/MascotCatchEffect", CatchEffectTemplate);
}

void DrawPopups::ShowRetry(int64_t code) {
    // The popup may be null, in which case only the button effects below are applied.
    if (RetryRequestPopup* popup = PopupManager::Instance()->Add<RetryRequestPopup>())
        popup->SetLocalize(std::to_string(code));
    CollectionReplies::ApplyButtonEffects();
}

bool DrawPopups::AnyPopupOpen() {
    // AnyInstance is asked first, so Instance is not called when there is no manager to ask.
    return PopupManager::AnyInstance() && PopupManager::Instance()->GetToppestPopup() != nullptr;
}

}  // namespace hexfeast
