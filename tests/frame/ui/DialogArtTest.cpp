// Dialogs drawn offscreen in the interface art: a long text wraps inside the frame in English and
// in Traditional Chinese, and the three button looks with their pressed look. The pictures are
// kept under the build tree for a look.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>

#include "engine/render/SdlRenderer.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "frame/ui/YesNoPopup.h"
#include "tests/frame/ui/PopupTestScene.h"

namespace hexfeast::testing {
namespace {

class DialogArtTest : public PopupTest {
  protected:
    void SetUp() override {
        PopupTest::SetUp();
        std::string error;
        offscreen = engine::SdlRenderer::CreateOffscreen(720, 1280, 720, 1280, &error);
        ASSERT_TRUE(offscreen) << error;
    }
    void TearDown() override {
        engine::FrameDrawer::Attach(nullptr);
        engine::Localization::Clear();
        PopupTest::TearDown();
    }
    // Draws one frame offscreen into the named picture and reads it back (the frames before it
    // went to the headless renderer, which is far cheaper).
    SDL_Surface* Capture(const std::string& name) {
        engine::FrameDrawer::Attach(offscreen.get());
        const auto dir = std::filesystem::path(HEXFEAST_BINARY_DIR) / "test-output" / "frame-ui";
        std::filesystem::create_directories(dir);
        const std::string file = (dir / name).string();
        engine::FrameDrawer::CaptureNextFrame(file);
        Step();
        engine::FrameDrawer::Attach(&renderer);
        if (!engine::FrameDrawer::lastCaptureSucceeded()) return nullptr;
        SDL_Surface* loaded = IMG_Load(file.c_str());
        if (!loaded) return nullptr;
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        return rgba;
    }
    static std::array<int, 3> At(SDL_Surface* s, int x, int y) {
        const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
        return {p[0], p[1], p[2]};
    }
    std::unique_ptr<engine::SdlRenderer> offscreen;
};

TEST_F(DialogArtTest, ALongTextWrapsInsideTheFrameInEnglishAndTraditionalChinese) {
    struct Case {
        const char* language;
        const char* text;
        const char* picture;
    };
    const Case cases[] = {
        {"en",
         "Your dessert box is full. Eat a dessert or move one to storage before you open another prize draw.",
         "dialog-long-en.png"},
        {"zh_Hant", "你的甜點盒已經滿了。請先吃掉一個甜點，或把一個甜點移到倉庫，再打開下一次抽獎。",
         "dialog-long-zh-hant.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        engine::Localization::Set(c.language, {});
        engine::Localization::setLanguage(c.language);
        auto* dialog = M().Add<YesNoPopup>();
        dialog->SetContent(c.text, "OK", "Later");
        Wait(0.5f);  // shown
        engine::UILabel* content = dialog->m_content.get();
        ASSERT_NE(content, nullptr);
        const engine::Vec2 printed = content->printedSize();
        // Several lines, none wider than the label, all of them inside its height.
        EXPECT_GT(printed.y, 2.5f * static_cast<float>(content->fontSize()));
        EXPECT_LE(printed.x, static_cast<float>(content->width()));
        EXPECT_LE(printed.y, static_cast<float>(content->height()));
        SDL_Surface* shot = Capture(c.picture);
        ASSERT_NE(shot, nullptr);
        SDL_FreeSurface(shot);
        dialog->DestroyDialogWithoutTween();
        Wait(0.5f);
    }
}

TEST_F(DialogArtTest, EachButtonStyleHasItsColourAndFlattensWhilePressed) {
    using Style = PopupTemplates::ButtonStyle;
    auto* board = PopupTemplates::AddBoard(PopupTemplates::AddChild(uiRoot, "Row"), 680, 420);
    board->AddComponent<engine::UIPanel>();
    struct Case {
        Style style;
        const char* text;
        float x;
        int hue;  // the channel that leads on the button's face: 0 red (orange too), 2 blue
    };
    const Case cases[] = {{Style::Primary, "Play", -220.f, 0},
                          {Style::Secondary, "Later", 0.f, 2},
                          {Style::Warning, "Quit", 220.f, 0}};
    std::vector<engine::SceneObject*> buttons;
    for (const Case& c : cases)
        buttons.push_back(PopupTemplates::AddButton(board, c.text, c.x, 60.f, c.text, c.style));
    // The same row again, pressed.
    for (const Case& c : cases) {
        engine::SceneObject* b = PopupTemplates::AddButton(board, c.text, c.x, -80.f, c.text, c.style);
        b->GetComponent<engine::UIButton>()->SetState(engine::UIButton::State::Pressed, true);
        EXPECT_NE(b->GetComponent<engine::UISprite>()->spriteName.find("_pressed"), std::string::npos);
    }
    Step(2);
    SDL_Surface* shot = Capture("button-row.png");
    ASSERT_NE(shot, nullptr);
    for (size_t i = 0; i < 3; ++i) {
        // A little left of the caption, on the button's face.
        const auto px = At(shot, static_cast<int>(360.f + cases[i].x - 80.f), 640 - 60 + 8);
        SCOPED_TRACE(cases[i].text);
        EXPECT_EQ(std::max_element(px.begin(), px.end()) - px.begin(), cases[i].hue);
    }
    // Orange and red differ in their green.
    EXPECT_GT(At(shot, 360 - 220 - 80, 588)[1], At(shot, 360 + 220 - 80, 588)[1] + 40);
    SDL_FreeSurface(shot);
}

}  // namespace
}  // namespace hexfeast::testing
