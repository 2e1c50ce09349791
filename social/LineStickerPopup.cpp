/*
 * Registers a builder that assembles the popup in code, then ties its check box to one date in the
 * profile. The builder leaves the box in dontShowToggle; Start subscribes to it and puts the
 * stored choice on it, and from then on OnCheckBoxChanged writes the player's changes to the
 * profile as they happen. The two share valueSetByCode_, which tells a report caused by Start from
 * one caused by a tap.
 */
#include "social/LineStickerPopup.h"

#include <string>

#include "engine/core/Resources.h"
#include "engine/services/Clock.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventDelegate.h"
#include "frame/ui/PopupManager.h"
#include "frame/ui/PopupTemplates.h"
#include "profile/ProfileManager.h"
#include "shop/AnalyticsRecorder.h"
#include "social/StickerOnClickToUrl.h"

namespace hexfeast {
namespace {

using PT = PopupTemplates;
using engine::Color;
using engine::SceneObject;

// The sticker sheet: the mascots cut out with a white rim, as they look in a chat.
void AddStickerSheet(SceneObject* board) {
    SceneObject* sheet = PT::AddChild(board, "Stickers", 0.f, 150.f);
    PT::AddSprite(sheet, "round", 520, 240, 2, Color::FromBytes(255, 226, 206));
    const struct {
        const char* mascot;
        float x, y, angle;
    } stickers[] = {
        {"mascot_1", -165.f, 0.f, 8.f}, {"mascot_2", 0.f, 12.f, -5.f}, {"mascot_3", 165.f, -4.f, -9.f}};
    for (const auto& s : stickers) {
        SceneObject* sticker = PT::AddChild(sheet, s.mascot, s.x, s.y);
        // The turn is on the parent, so rim and face tilt together.
        sticker->transform().setLocalRotationZ(s.angle);
        // The white disc lies one depth below the face and is larger, which makes the rim: 170
        // against 130 leaves 20 units on either side of the mascot.
        PT::AddSprite(sticker, "circle", 170, 170, 3, Color::White());
        PT::AddSprite(PT::AddChild(sticker, "Face", 0.f, 4.f), s.mascot, 130, 143, 4, Color::White());
    }
}

}  // namespace

void LineStickerPopup::RegisterTemplate() {
    engine::Resources::RegisterPrefab(std::string(PopupManager::PopupTemplatePath) + ClassName, [] {
        auto root = SceneObject::Create(ClassName);
        auto* popup = root->AddComponent<LineStickerPopup>();
        PT::AddBackground(root.get());
        SceneObject* board = PT::AddBoard(root.get(), 620, 820);
        auto* title = PT::AddLabel(board, "Title", "Mascot stickers!", 44, 540, 70, 3, PT::kInk);
        title->gameObject()->transform().setLocalPosition({0.f, 330.f, 0.f});
        title->setFont(engine::UIFont::Of(engine::UIFont::Role::Title));
        PT::Localize(title, "txt_sticker_title");
        AddStickerSheet(board);
        // This label comes with the board from AddBoard and is found by name, so it is moved and
        // resized here rather than added.
        SceneObject* content = board->Find("Content");
        content->transform().setLocalPosition({0.f, -55.f, 0.f});
        auto* text = content->GetComponent<engine::UILabel>();
        text->SetDimensions(540, 100);
        text->setText("Chat with the mascots! Their sticker set is out now.");
        PT::Localize(text, "txt_sticker_content");

        SceneObject* get = PT::AddButton(board, "StickerButton", 0.f, -155.f, "Get the stickers");
        get->GetComponent<engine::UISprite>()->SetDimensions(400, 100);
        get->Find("Label")->GetComponent<engine::UILabel>()->SetDimensions(370, 70);
        auto* banner = get->AddComponent<StickerOnClickToUrl>();
        PT::WireClick(get, engine::Callback<>(banner, &StickerOnClickToUrl::OnClick));
        PT::Localize(get, "Label", "txt_sticker_get");
        popup->dontShowToggle =
            PT::AddCheckBox(board, -210.f, -250.f, "Don't show again today", "txt_sticker_hide_today");
        SceneObject* close = PT::AddButton(board, "Button", 0.f, -335.f, "Close", PT::ButtonStyle::Secondary);
        // Closing uses the inherited handler and stores nothing of this class's own: the box's
        // choice was already written when it changed.
        PT::WireClick(close,
                      engine::Callback<>(static_cast<ConfirmPopup*>(popup), &ConfirmPopup::OnClickButton));
        PT::Localize(close, "Label", "txt_close");
        PT::AddTouchBlocker(root.get());
        PT::AddDialogPanelAndPreset(root.get(), board);
        return root;
    });
}

void LineStickerPopup::Start() {
    ProfileManager* profile = ProfileManager::instance();
    if (profile && !profile->getBool(ProfileKey::StickerBannerShown)) {
        // The flag is set before the recorder is looked up, so a first showing without a recorder
        // also uses up the one report.
        profile->setBool(ProfileKey::StickerBannerShown, true, true);
        if (AnalyticsRecorder* recorder = AnalyticsRecorder::Instance())
            recorder->stickerBannerShowFirstTime(StickerType);
    }
    engine::UIToggle* box = dontShowToggle.get();
    if (!box) return;
    // Subscribed before the stored value is applied, so that report passes through the handler
    // too, and before the profile check, so boxTicked follows the box even without a profile.
    box->onChange.push_back(engine::UIEventDelegate(this, &LineStickerPopup::OnCheckBoxChanged));
    if (!profile) return;
    // A choice stored earlier holds on: the box shows it ticked and the day starts again now.
    const bool stored = profile->getLastReadLineStickerDT() != engine::DateTime::MinValue();
    // The mark stands only while setValue runs. With a stored choice and a clear box, the handler
    // sees true against true and writes nothing; a mark left behind would make it ignore a later
    // tap that gives the same value.
    valueSetByCode_ = stored;
    box->setValue(stored);
    valueSetByCode_.reset();
    // Read back from the box because a value that did not change sends no report to update this
    // field.
    boxTicked = box->value();
    if (stored) profile->setLastReadLineStickerDT(engine::Clock::LocalNow(), true);
}

void LineStickerPopup::OnCheckBoxChanged() {
    // The toggle that is reporting comes first; the popup's own box serves a call made while none
    // is.
    engine::UIToggle* box = engine::UIToggle::current ? engine::UIToggle::current : dontShowToggle.get();
    if (!box) return;
    boxTicked = box->value();
    // Only the report of the value just set above is the popup's own; any other is the player's,
    // the very first one included (a box set to the value it had reports nothing).
    if (valueSetByCode_ && *valueSetByCode_ == boxTicked) {
        changeReported = true;
        return;
    }
    // Clearing the box writes the same minimum date that Start compares with, so the next popup
    // opens unticked.
    if (ProfileManager* profile = ProfileManager::instance())
        profile->setLastReadLineStickerDT(
            boxTicked ? engine::Clock::LocalNow() : engine::DateTime::MinValue(), true);
}

}  // namespace hexfeast
