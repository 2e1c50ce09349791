/*
 * Registers a scene that shows a menu screen with the language popup over it. Building the root
 * first ensures that a LocalizationSetter exists, then gives each menu label a key to follow. The
 * LanguageDemo component on the root opens the popup at the start and again whenever the screen's
 * language button is clicked.
 */
#include "content/LanguageDemoScene.h"

#include "content/ContentPopups.h"
#include "content/LanguageSettingPopup.h"
#include "content/LocalizationSetter.h"
#include "content/UILabelLocalization.h"
#include "engine/core/Engine.h"
#include "engine/core/Manager.h"
#include "engine/core/Scene.h"
#include "frame/ui/PopupDemoScenes.h"
#include "frame/ui/PopupManager.h"
#include "frame/ui/PopupTemplates.h"

namespace hexfeast {

namespace {

using engine::SceneObject;
using PT = PopupTemplates;

class LanguageDemo : public engine::Component {
  public:
    void Start() override { OpenPopup(); }
    void OpenPopup() { PopupManager::Instance()->Add<LanguageSettingPopup>(); }
};

// The label must sit on a scene object, since the localisation is added beside it as a component.
void Localized(engine::UILabel* label, const char* key) {
    label->gameObject()->AddComponent<UILabelLocalization>()->key = key;
}

std::unique_ptr<SceneObject> DemoRoot() {
    // The setter lives for the whole run, as the start-up loader would make it; after the title
    // screen, so a change applies to the whole screen.
    engine::Manager<LocalizationSetter>::GetOrCreate("LocalizationSetter")->setIsLogined(true);

    auto root = PopupDemoScenes::ScreenRoot("");
    SceneObject* screen = root->Find("MenuScreen");
    Localized(screen->Find("TopBar/Title")->GetComponent<engine::UILabel>(), "txt_welcome");
    const std::pair<const char*, const char*> tiles[] = {
        {"Play", "txt_play"}, {"Desserts", "txt_desserts"}, {"Album", "txt_album"}, {"Shop", "txt_shop"}};
    // Each tile name gives a child path: "Play" leads to "Play/Label" under the menu screen.
    for (const auto& [tile, key] : tiles)
        Localized(screen->Find(std::string(tile) + "/Label")->GetComponent<engine::UILabel>(), key);
    auto* demo = root->AddComponent<LanguageDemo>();
    // The button starts without a text; its label gets one through the key below.
    SceneObject* button = PT::AddButton(screen, "LanguageButton", 0.f, -420.f, "");
    button->GetComponent<engine::UISprite>()->SetDimensions(320, 90);
    Localized(button->Find("Label")->GetComponent<engine::UILabel>(), "txt_language_setting");
    PT::WireClick(button, engine::Callback<>(demo, &LanguageDemo::OpenPopup));
    return root;
}

}  // namespace

void LanguageDemoScene::Register() {
    // The popup builders are registered before the scene, because its Start already asks for the
    // language popup.
    PopupTemplates::RegisterAll();
    ContentPopups::RegisterAll();
    engine::Engine::Get().scenes().RegisterScene(kName,
                                                 [](engine::Scene& scene) { scene.AddRoot(DemoRoot()); });
}

}  // namespace hexfeast
