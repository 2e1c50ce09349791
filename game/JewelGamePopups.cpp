#include "game/JewelGamePopups.h"

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "frame/ui/PopupManager.h"
#include "frame/ui/PopupTemplates.h"
#include "frame/ui/TutorGameDialogPopup.h"
#include "frame/ui/TutorialGamePopup.h"
#include "game/MainGamePausePopup.h"

namespace hexfeast {

namespace {

using PT = PopupTemplates;

std::unique_ptr<engine::SceneObject> BuildFrom(const char* baseTemplate, const char* name) {
    engine::PrefabPtr base = BasePopup::LoadTemplate(baseTemplate);
    if (!base) return engine::SceneObject::Create(name);
    std::unique_ptr<engine::SceneObject> root = base->Build();
    root->setName(name);
    return root;
}

// A speech popup of the round: its text, and a tap anywhere that lets it close (in two seconds).
std::unique_ptr<engine::SceneObject> Speech(const char* name, const char* key, const char* text) {
    std::unique_ptr<engine::SceneObject> root = BuildFrom(TutorGameDialogPopup::ClassName, name);
    auto* popup = root->GetComponent<TutorGameDialogPopup>();
    engine::SceneObject* board = root->Find("Board");
    if (!popup || !board) return root;
    if (auto* content = board->Find("Content")) {
        content->transform().setLocalPosition({-20.f, 0.f, 0.f});
        if (auto* label = content->GetComponent<engine::UILabel>()) {
            // Room for the longest speech: two wrapped lines of advice and "Tap to go on.".
            label->SetDimensions(480, 170);
            label->setFontSize(27);
            label->setText(text);
            PT::Localize(label, key);
        }
    }
    // Behind the board, so the whole screen takes the tap; the board takes it too.
    engine::SceneObject* tap = PT::AddBackground(root.get(), 0.2f);
    tap->SetAsFirstSibling();
    for (engine::SceneObject* target : {tap, board}) {
        target->AddComponent<engine::UIButton>();
        PT::WireClick(target, engine::Callback<>(popup, &TutorGameDialogPopup::Finish));
    }
    return root;
}

// A picture popup of the round: the pages of the how-to-play popup that it keeps.
std::unique_ptr<engine::SceneObject> Pictures(const char* name, const std::vector<int>& pages) {
    std::unique_ptr<engine::SceneObject> root = TutorialGamePopup::TemplateOf(pages);
    root->setName(name);
    return root;
}

}  // namespace

void JewelGamePopups::Register() {
    // The finish waits behind the frame's loading popup.
    PopupTemplates::RegisterAll();
    TutorGameDialogPopup::RegisterTemplates();
    TutorialGamePopup::RegisterTemplates();
    MainGamePausePopup::RegisterTemplates();
    const std::string path = PopupManager::PopupTemplatePath;
    engine::Resources::RegisterPrefab(path + kDialog1, [] {
        return Speech(kDialog1, "txt_tutorial_game_dialog_1",
                      "Draw a line across three jewels of one colour to clear them!\nTap to go on.");
    });
    engine::Resources::RegisterPrefab(path + kDialog2, [] {
        return Speech(kDialog2, "txt_tutorial_game_dialog_2",
                      "The last jewel of a chain stays as a combo jewel. Start the next chain beside it!\n"
                      "Tap to go on.");
    });
    engine::Resources::RegisterPrefab(path + kDialog3, [] {
        return Speech(kDialog3, "txt_tutorial_game_dialog_3",
                      "The rainbow jewel joins any two colours. Chain all seven at once!\nTap to go on.");
    });
    engine::Resources::RegisterPrefab(path + kPicture2, [] { return Pictures(kPicture2, {4, 5}); });
    engine::Resources::RegisterPrefab(path + kPicture3, [] { return Pictures(kPicture3, {6}); });
}

}  // namespace hexfeast
