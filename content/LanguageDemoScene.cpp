#include "content/LanguageDemoScene.h"

#include "content/ContentPopups.h"
#include "content/LanguageSettingPopup.h"
#include "content/LocalizationSetter.h"
#include "content/UILabelLocalization.h"
#include "engine/core/Engine.h"
#include "engine/core/Manager.h"
#include "engine/core/Scene.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "frame/ui/PopupManager.h"
#include "frame/ui/PopupTemplates.h"

namespace hexfeast {

namespace {

using engine::Color;
using engine::SceneObject;
using PT = PopupTemplates;

class LanguageDemo : public engine::Component {
  public:
    void Start() override { OpenPopup(); }
    void OpenPopup() { PopupManager::Instance()->Add<LanguageSettingPopup>(); }
};

void Localized(engine::UILabel* label, const char* key) {
    label->gameObject()->AddComponent<UILabelLocalization>()->key = key;
}

std::unique_ptr<SceneObject> DemoRoot() {
    // The setter lives for the whole run, as the start-up loader would make it; after the title
    // screen, so a change applies to the whole screen.
    engine::Manager<LocalizationSetter>::GetOrCreate("LocalizationSetter")->setIsLogined(true);

    auto root = SceneObject::Create("UI Root");
    auto* uiRoot = root->AddComponent<engine::UIRoot>();
    uiRoot->scalingStyle = engine::UIRoot::Scaling::Constrained;
    uiRoot->manualHeight = 1280;
    SceneObject* screen = PT::AddChild(root.get(), "MenuScreen");
    screen->AddComponent<engine::UIPanel>();
    PT::AddSprite(screen, "white", 720, 1280, 0, Color{0.99f, 0.88f, 0.80f, 1.f});
    SceneObject* bar = PT::AddChild(screen, "TopBar", 0.f, 580.f);
    PT::AddSprite(bar, "white", 720, 120, 1, Color{0.91f, 0.45f, 0.55f, 1.f});
    Localized(PT::AddLabel(bar, "Title", "", 40, 660, 80, 2, Color::White()), "txt_welcome");
    const char* tiles[] = {"dessert_1_name", "dessert_7_name", "mascot_1_name", "mascot_3_name"};
    for (int i = 0; i < 4; ++i) {
        SceneObject* tile =
            PT::AddChild(screen, tiles[i], i % 2 == 0 ? -160.f : 160.f, i < 2 ? 260.f : -40.f);
        PT::AddSprite(tile, "round", 280, 220, 1, Color{0.98f, 0.95f, 0.86f, 1.f});
        Localized(PT::AddLabel(tile, "Label", "", 30, 250, 120, 2, PT::kInk), tiles[i]);
    }
    auto* demo = root->AddComponent<LanguageDemo>();
    SceneObject* button = PT::AddButton(screen, "LanguageButton", 0.f, -420.f, "", PT::kYes);
    button->GetComponent<engine::UISprite>()->SetDimensions(320, 90);
    Localized(button->Find("Label")->GetComponent<engine::UILabel>(), "txt_language_setting");
    PT::WireClick(button, engine::Callback<>(demo, &LanguageDemo::OpenPopup));
    return root;
}

}  // namespace

void LanguageDemoScene::Register() {
    PopupTemplates::RegisterAll();
    ContentPopups::RegisterAll();
    engine::Engine::Get().scenes().RegisterScene(kName,
                                                 [](engine::Scene& scene) { scene.AddRoot(DemoRoot()); });
}

}  // namespace hexfeast
