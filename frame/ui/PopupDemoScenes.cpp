/*
 * Each demo scene is built in code as a tree of objects, and Register files a builder for it under
 * the scene's name, so loading the scene makes a fresh tree. All the trees start from ScreenRoot,
 * and each demo hangs its own part on the root. The dialog demos open nothing while building: a
 * small component does it from Start, when the popup manager can find the interface root. The
 * workbench instead wires a list and buttons to a tester component, and the panel demo does
 * without the manager altogether.
 */
#include "frame/ui/PopupDemoScenes.h"

#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIFont.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIPopupList.h"
#include "engine/ui/UIRoot.h"
#include "frame/ui/ConfirmPopup.h"
#include "frame/ui/Demo_Close.h"
#include "frame/ui/Demo_Page.h"
#include "frame/ui/Demo_PanelCollider.h"
#include "frame/ui/PopupManager.h"
#include "frame/ui/PopupManagerTester.h"
#include "frame/ui/PopupManagerTesterWithVar.h"
#include "frame/ui/PopupTemplates.h"
#include "frame/ui/YesNoPopup.h"

namespace hexfeast {

using engine::Color;
using engine::SceneObject;

namespace {

using PT = PopupTemplates;

// Opens its dialog once the scene runs.
class DemoDialogOpener : public engine::Component {
  public:
    // May be empty; Start then does nothing.
    std::function<void()> open;
    // The dialog waits for Start because the popup manager, when it wakes, searches the running
    // scene for a UIRoot to parent popups to. A call made while the tree is still being built
    // would come before that root is in a scene.
    void Start() override {
        if (open) open();
    }
};

void AddOpener(SceneObject* root, std::function<void()> open) {
    root->AddComponent<DemoDialogOpener>()->open = std::move(open);
}

std::unique_ptr<SceneObject> ConfirmDemo() {
    auto root = PopupDemoScenes::ScreenRoot("Hexfeast");
    AddOpener(root.get(), [] {
        // Add gives null when the template is missing, so the text is set only on a popup that was
        // really made.
        if (auto* dialog = PopupManager::Instance()->Add<ConfirmPopup>())
            dialog->SetContent("Your desserts are saved.\nSee you soon!", "OK");
    });
    return root;
}

std::unique_ptr<SceneObject> YesNoDemo() {
    auto root = PopupDemoScenes::ScreenRoot("Hexfeast");
    AddOpener(root.get(), [] {
        if (auto* dialog = PopupManager::Instance()->Add<YesNoPopup>())
            dialog->SetContent("Spend 100 coins on a prize draw?", "Yes", "No");
    });
    return root;
}

std::unique_ptr<SceneObject> ScriptedTester() {
    auto root = PopupDemoScenes::ScreenRoot("Popup tester");
    root->AddComponent<PopupManagerTester>();
    return root;
}

// The built-in template of a popup kind, with a text that says what the kind does.
engine::PrefabPtr WithText(const char* kind, const char* labelPath, std::string text) {
    // The template is looked up once, here, and the prefab returned wraps it. Each Build makes a
    // new tree from the base and then writes the text into that tree, so the registered template
    // keeps its own text. A missing template gives a null prefab. The label path is captured as a
    // bare pointer, so it has to be a string literal or something that lives as long.
    engine::PrefabPtr base = BasePopup::LoadTemplate(kind);
    if (!base) return nullptr;
    return std::make_shared<engine::Prefab>([base, labelPath, text] {
        std::unique_ptr<SceneObject> root = base->Build();
        // When the path or the label is not there, the copy keeps the template's text.
        if (SceneObject* o = root->Find(labelPath))
            if (auto* label = o->GetComponent<engine::UILabel>()) label->setText(text);
        return root;
    });
}

std::unique_ptr<SceneObject> Workbench() {
    auto root = PopupDemoScenes::ScreenRoot("Popup workbench");
    SceneObject* controls = PT::AddChild(root.get(), "Controls");
    // On the popups' own layer and above any stack of them, so that the buttons stay in reach
    // (and in sight) whatever is open, a waiting popup included.
    auto* controlsPanel = controls->AddComponent<engine::UIPanel>();
    controlsPanel->sortingLayerName = PopupManager::DefaultSortingLayer;
    // The manager numbers listed popups 1000, 1100, 1200 and so on, so a popup would reach 1000000
    // only at list index 9990.
    controlsPanel->sortingOrder = controlsPanel->depth = 1000000;
    auto* tester = controls->AddComponent<PopupManagerTesterWithVar>();
    tester->m_classicPopup =
        WithText("ClassicPopup", "Board/Content", "Classic popup.\nTouch outside it to close it.");
    tester->m_confirmPopup = WithText("ConfirmPopup", "Board/Content", "Confirm popup.\nOK closes it.");
    tester->m_yesNoPopup = WithText("YesNoPopup", "Board/Content", "Yes/no popup.\nEither answer closes it.");
    // Its text is its own: "Loading", with dots that come and go.
    tester->m_loadingPopup = BasePopup::LoadTemplate("LoadingPopup");
    tester->m_notificationPopup =
        WithText("NotificationPopup", "Board/Content", "A toast: it goes by itself, or when touched.");
    tester->m_debugPopup = WithText("DebugPopup", "Content", "Debug popup: it closes itself after 3 s.");
    // The kind is chosen in a drop-down list that opens upward over the screen.
    SceneObject* kind = PT::AddChild(controls, "KindList", 0.f, -380.f);
    PT::AddSprite(kind, "button_secondary", 440, 84, 3, Color::White());
    kind->AddComponent<engine::UIBoxCollider>();
    auto* list = kind->AddComponent<engine::UIPopupList>();
    // These strings are compared by value in the tester's SetCurrentSelection. A new kind needs an
    // entry here, a branch there and a template field, or choosing it leaves the previous choice
    // in force.
    list->items = {"ClassicPopup", "ConfirmPopup",      "YesNoPopup",
                   "LoadingPopup", "NotificationPopup", "DebugPopup"};
    list->position = engine::UIPopupList::Position::Above;
    list->atlas = PT::Atlas();
    list->backgroundSprite = "panel";
    list->itemHeight = 60.f;
    list->fontSize = 30;
    list->textColor = PT::kInk;
    list->chosenColor = Color::FromBytes(226, 104, 20);
    list->textLabel = PT::AddLabel(kind, "Label", "", 30, 400, 60, 4, Color::White());
    list->textLabel->setFont(engine::UIFont::Of(engine::UIFont::Role::Title));
    list->textLabel->setEffect(engine::UILabel::Effect::Outline, Color::FromBytes(15, 58, 125), 2);
    list->textLabel->gameObject()->transform().setLocalPosition({0.f, 4.f, 0.f});
    // Set before the callback is attached, so the tester is not told of this first value. Its
    // Awake picks the classic popup by itself, so the front item has to stay the classic one for
    // the list and the tester to agree at the start.
    list->setValue(list->items.front());
    list->onChange.push_back(engine::Callback<>(tester, &PopupManagerTesterWithVar::SetCurrentSelection));
    // The string serves as both the button's object name and its caption.
    const std::pair<const char*, void (PopupManagerTesterWithVar::*)()> actions[] = {
        {"Add", &PopupManagerTesterWithVar::TestAdd},
        {"Sub", &PopupManagerTesterWithVar::TestAddSub},
        {"Queue", &PopupManagerTesterWithVar::TestAddQueue},
        {"Top", &PopupManagerTesterWithVar::TestDestroyToppest},
        {"All", &PopupManagerTesterWithVar::TestDestroyAll},
    };
    // The bound has to equal the number of rows above. The centres fall at x = -276, -138, 0, 138
    // and 276, a step of 138.
    for (int i = 0; i < 5; ++i) {
        SceneObject* button = PT::AddButton(controls, actions[i].first,
                                            -276.f + 138.f * static_cast<float>(i), -570.f, actions[i].first);
        // AddButton makes a button 220 wide, which would overlap its neighbours at this step; 130
        // leaves a gap of 8. The caption's box is narrowed with it.
        button->GetComponent<engine::UISprite>()->SetDimensions(130, 84);
        button->Find("Label")->GetComponent<engine::UILabel>()->SetDimensions(114, 60);
        PT::WireClick(button, engine::Callback<>(tester, actions[i].second));
    }
    return root;
}

// Panels without the popup manager: a dimmed catcher shown while a page of the panel is open, pages
// turned by their "Next" buttons, and on each page a close button that hides it. The pages sit
// beside the catcher, so that it goes when the last page does.
std::unique_ptr<SceneObject> PanelDemo() {
    auto root = PopupDemoScenes::ScreenRoot("Panel demo");
    SceneObject* holder = PT::AddChild(root.get(), "Panels");
    holder->AddComponent<engine::UIPanel>()->depth = 10;
    SceneObject* collider = PT::AddChild(holder, "Collider");
    // At depth 0 the dimmed sheet is drawn under the pages, whose frames are at depth 1 and whose
    // texts and buttons are higher still.
    PT::AddSprite(collider, "white", 4000, 4000, 0, Color{0.f, 0.f, 0.f, 0.55f});
    collider->AddComponent<engine::UIBoxCollider>();
    for (int i = 0; i < 3; ++i) {
        SceneObject* page = PT::AddChild(holder, "Page" + std::to_string(i));
        PT::AddSprite(page, "popup_frame", 520, 600, 1, Color::White());
        PT::AddLabel(page, "Text", "Page " + std::to_string(i + 1) + " of 3", 36, 440, 80, 2, PT::kInk);
        PT::AddButton(page, "Next", 0.f, -220.f, i < 2 ? "Next" : "Done")->AddComponent<Demo_Page>();
        PT::AddCloseButton(page, "Close", 228.f, 268.f)->AddComponent<Demo_Close>();
        // The pages lie on top of each other in the same place, so just the first starts active.
        page->SetActive(i == 0);
    }
    holder->AddComponent<Demo_PanelCollider>();
    return root;
}

}  // namespace

// Positions count from the centre of the screen. With the height fixed at 1280 units the top edge
// is at y = 640, so the bar, 120 high and centred at 580, spans 520 to 640 and touches it.
std::unique_ptr<SceneObject> PopupDemoScenes::ScreenRoot(const std::string& title) {
    auto root = SceneObject::Create("UI Root");
    auto* uiRoot = root->AddComponent<engine::UIRoot>();
    uiRoot->scalingStyle = engine::UIRoot::Scaling::Constrained;
    uiRoot->manualHeight = 1280;
    SceneObject* screen = PT::AddChild(root.get(), "MenuScreen");
    screen->AddComponent<engine::UIPanel>();
    PT::AddSprite(screen, "white", 720, 1280, 0, Color::FromBytes(255, 214, 176));
    SceneObject* bar = PT::AddChild(screen, "TopBar", 0.f, 580.f);
    PT::AddSprite(bar, "white", 720, 120, 1, Color::FromBytes(150, 84, 48));
    engine::UILabel* heading = PT::AddLabel(bar, "Title", title, 44, 660, 80, 2, Color::White());
    heading->setFont(engine::UIFont::Of(engine::UIFont::Role::Title));
    heading->setEffect(engine::UILabel::Effect::Outline, Color::FromBytes(92, 44, 8), 2);
    const char* tiles[] = {"Play", "Desserts", "Album", "Shop"};
    // Even indices go to the left column and the first two to the upper row: tile 2 lands at
    // (-160, -120). At 280 by 260 the tiles leave 40 units between the columns and 60 between the
    // rows.
    for (int i = 0; i < 4; ++i) {
        SceneObject* tile =
            PT::AddChild(screen, tiles[i], i % 2 == 0 ? -160.f : 160.f, i < 2 ? 200.f : -120.f);
        PT::AddSprite(tile, "panel", 280, 260, 1, Color::White());
        PT::AddLabel(tile, "Label", tiles[i], 36, 240, 60, 2, PT::kInk)
            ->setFont(engine::UIFont::Of(engine::UIFont::Role::Title));
    }
    return root;
}

// The templates are registered along with the scenes, because the demos load them by name when
// they are built or started. The trees themselves are built inside the lambdas, not here.
void PopupDemoScenes::Register() {
    PopupTemplates::RegisterAll();
    auto& scenes = engine::Engine::Get().scenes();
    scenes.RegisterScene("PopupConfirmDemo", [](engine::Scene& scene) { scene.AddRoot(ConfirmDemo()); });
    scenes.RegisterScene("PopupYesNoDemo", [](engine::Scene& scene) { scene.AddRoot(YesNoDemo()); });
    scenes.RegisterScene("PopupManagerTester", [](engine::Scene& scene) { scene.AddRoot(ScriptedTester()); });
    scenes.RegisterScene("PopupManagerTesterWithVar",
                         [](engine::Scene& scene) { scene.AddRoot(Workbench()); });
    scenes.RegisterScene("PanelDemo", [](engine::Scene& scene) { scene.AddRoot(PanelDemo()); });
}

}  // namespace hexfeast
