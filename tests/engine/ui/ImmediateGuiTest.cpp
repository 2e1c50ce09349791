// The immediate-mode interface over the frame: it runs only where there are pixels, and a person's
// clicks and typing reach its buttons and fields through the engine's input.
#include <imgui.h>
#include <imgui_stdlib.h>

#include "engine/render/HeadlessRenderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/FrameDrawer.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/Input.h"
#include "tests/EngineFixture.h"

namespace hexfeast::testing {
namespace {

using engine::ImmediateGui;
using engine::Input;

// A full-screen window with one 200 x 100 button at (50, 50) and a text field below it.
class Panel : public engine::Component {
  public:
    int passes = 0, clicks = 0;
    std::string typed;
    void OnEnable() override { ImmediateGui::AddPass({this, &Panel::OnGUI}); }
    void OnDisable() override { ImmediateGui::RemovePass({this, &Panel::OnGUI}); }

  private:
    void OnGUI() {
        ++passes;
        ImGui::SetNextWindowPos({0, 0});
        ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
        ImGui::Begin("##panel", nullptr, ImGuiWindowFlags_NoDecoration);
        ImGui::SetCursorScreenPos({50, 50});
        if (ImGui::Button("Go", {200, 100})) ++clicks;
        ImGui::SetCursorScreenPos({50, 200});
        ImGui::SetNextItemWidth(300);
        ImGui::InputText("##field", &typed);
        ImGui::End();
    }
};

class ImmediateGuiTest : public EngineTest {
  protected:
    void TearDown() override {
        engine::FrameDrawer::Attach(nullptr);
        EngineTest::TearDown();
    }
    static void Click(engine::Vec2 at) {
        Input::QueuePointerMove(at);
        Step();
        Input::QueuePointerDown(at);
        Step();
        Input::QueuePointerUp(at);
        Step(2);
    }
};

TEST_F(ImmediateGuiTest, HeadlessRunsNoPassAndDrawsNothing) {
    engine::HeadlessRenderer renderer;
    engine::FrameDrawer::Attach(&renderer);
    auto* panel = engine::SceneObject::New("Panel")->AddComponent<Panel>();
    Step(3);
    EXPECT_EQ(panel->passes, 0);
    EXPECT_TRUE(renderer.lastFrame().empty());
}

TEST_F(ImmediateGuiTest, ClicksAndTypingReachTheButtonAndTheField) {
    std::string error;
    auto renderer = engine::SdlRenderer::CreateOffscreen(720, 1280, 0, 0, &error);
    ASSERT_TRUE(renderer) << error;
    engine::FrameDrawer::Attach(renderer.get());
    auto* panel = engine::SceneObject::New("Panel")->AddComponent<Panel>();
    Step();
    EXPECT_EQ(panel->passes, 1);

    Click({150, 100});
    EXPECT_EQ(panel->clicks, 1);
    Click({600, 100});  // beside the button
    EXPECT_EQ(panel->clicks, 1);

    Click({150, 215});
    Input::QueueText("Move");
    Input::QueueText("d");
    Step();
    Input::QueueKeyDown(engine::KeyCode::Backspace);
    Step();
    Input::QueueKeyUp(engine::KeyCode::Backspace);
    Step();
    EXPECT_EQ(panel->typed, "Move");

    // Gone with its component: the pass no longer runs.
    panel->setEnabled(false);
    const int passes = panel->passes;
    Step(2);
    EXPECT_EQ(panel->passes, passes);
    EXPECT_EQ(ImmediateGui::passCount(), 0u);
}

}  // namespace
}  // namespace hexfeast::testing
