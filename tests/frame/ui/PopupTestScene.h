#pragma once
// A scene for popup tests: a fresh engine with an interface root (720 x 1280 units on a 720 x 1280
// screen, so interface (0, 0) is screen (360, 640)), the built-in popup templates (the two test
// dialogs of the popup tester among them, with 0.1 s presets) and a dialog with a show preset only.
// Everything the dialogs log is kept.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/ui/FrameDrawer.h"
#include "engine/ui/Input.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "frame/NotificationCenter.h"
#include "frame/ui/BasePopup.h"
#include "frame/ui/PopupManager.h"
#include "frame/ui/PopupTemplates.h"
#include "frame/ui/TestDialogs.h"
#include "frame/ui/TweenComponents.h"
#include "tests/EngineFixture.h"
#include "tests/LogLines.h"

namespace hexfeast::testing {

// A test dialog whose preset has a show part only (0.3 s move and fade).
class ShowOnlyDialog : public LoggingTestDialog<ShowOnlyDialog> {
  public:
    static constexpr const char* ClassName = "ShowOnlyDialog";
};

inline std::unique_ptr<engine::SceneObject> ShowOnlyDialogTemplate() {
    std::unique_ptr<engine::SceneObject> root = engine::SceneObject::Create(ShowOnlyDialog::ClassName);
    root->AddComponent<ShowOnlyDialog>();
    auto* panel = root->AddComponent<engine::UIPanel>();
    auto* preset = root->AddComponent<TweenComponents>();
    preset->duration = 0.3f;
    preset->defaultPosition = {0.f, -300.f, 0.f};
    preset->alphaTarget = engine::AlphaTargetRef(panel);
    preset->alphaDuration = 0.3f;
    return root;
}

class PopupTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        NotificationCenter::defaultCenter().Clear();
        engine::FrameDrawer::Attach(&renderer);
        PopupTemplates::RegisterAll();
        RegisterTestDialogs();
        uiRoot = engine::SceneObject::New("UI Root");
        auto* root = uiRoot->AddComponent<engine::UIRoot>();
        root->scalingStyle = engine::UIRoot::Scaling::Flexible;
        logLines.clear();
        previousSink = KeepLogLines(logLines);
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::Log::SetSink(previousSink);
        NotificationCenter::defaultCenter().Clear();
        engine::FrameDrawer::Attach(nullptr);
    }
    static void RegisterTestDialogs() {
        engine::Resources::RegisterPrefab(std::string(PopupManager::PopupTemplatePath) + "ShowOnlyDialog",
                                          ShowOnlyDialogTemplate);
    }

    static PopupManager& M() { return *PopupManager::Instance(); }
    // Seconds on the virtual clock, at 60 frames a second.
    static void Wait(float seconds) { Step(static_cast<int>(seconds * 60.f + 0.5f)); }
    static void Tap(engine::Vec2 screen) {
        engine::Input::QueuePointerDown(screen);
        engine::Input::QueuePointerUp(screen);
        Step(2);
    }
    // Screen point of an interface point.
    static engine::Vec2 Screen(float x, float y) { return {360.f + x, 640.f - y}; }

    // The stack as text: each listed popup "Name:order", its sub-popup after ">", its queued popup
    // in "+[...]", a closing popup marked "*"; listed popups joined by " | ".
    static std::string Describe() {
        std::string out;
        for (const auto& p : M().popupList()) {
            if (!p) continue;
            if (!out.empty()) out += " | ";
            out += Describe(p.get());
        }
        return out;
    }
    static std::string Describe(BasePopup* p) {
        std::string name = p->gameObject()->name();
        const auto clone = name.find("(Clone)");
        if (clone != std::string::npos) name.erase(clone);
        if (name.rfind("TestDialog", 0) == 0) name = "D" + name.substr(10);
        std::string out = name;
        if (p->gameObject()->activeSelf()) {
            out += ":" + std::to_string(p->Panel()->sortingOrder);
            if (p->Panel()->depth != p->Panel()->sortingOrder)
                out += "/depth " + std::to_string(p->Panel()->depth);
        }
        if (p->isClosing()) out += "*";
        if (BasePopup* q = p->GetQueuePopup()) out += "+[" + Describe(q) + "]";
        if (BasePopup* s = p->GetSubPopup()) out += ">" + Describe(s);
        return out;
    }
    size_t CountLines(const std::string& line) const {
        return static_cast<size_t>(std::count(logLines.begin(), logLines.end(), line));
    }

    engine::HeadlessRenderer renderer{{720.f, 1280.f}};
    engine::SceneObject* uiRoot = nullptr;
    std::vector<std::string> logLines;
    engine::Log::Sink previousSink;
};

}  // namespace hexfeast::testing
