// Atlas files name SVG sprites, optionally sliced; sprites draw from them at their own size.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/ui/UIAtlas.h"
#include "engine/ui/UISprite.h"
#include "tests/engine/ui/UITestScene.h"

namespace hexfeast::testing {
namespace {

using engine::Insets;
using engine::Vec2;

// Gives each test a resource folder named after it, so the tests here do not read or overwrite one
// another's files.
class SpriteAtlasTest : public UITest {
  protected:
    void SetUp() override {
        UITest::SetUp();
        root_ = std::filesystem::path(HEXFEAST_BINARY_DIR) / "test-output" / "ui" /
                ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::create_directories(root_ / "Art");
        // The temporary stream closes at the end of the statement, so the file is complete before
        // anything reads it. The SVG has no width or height, only a viewBox, so the 96 by 64
        // expected by the tests has to come from there.
        std::ofstream(root_ / "Art" / "panel.svg")
            << "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 96 64'/>";
    }
    std::filesystem::path root_;
};

TEST_F(SpriteAtlasTest, AtlasFileNamesArtAndBorders) {
    // File names are taken relative to the folder given as second argument, and the four border
    // numbers fill Insets in the order in which they are written.
    auto atlas = engine::UIAtlas::Parse(R"({ "sprites": {
        "panel":   { "file": "Art/panel.svg", "border": [20, 16, 20, 24] },
        "icon":    { "file": "Art/panel.svg" },
        "missing": { "file": "Art/none.svg" } } })",
                                        root_);
    ASSERT_TRUE(atlas);
    const engine::SpriteFrame* panel = atlas->Find("panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->file, (root_ / "Art" / "panel.svg").string());
    EXPECT_EQ(panel->rect, (engine::Rect{0, 0, 96, 64}));
    EXPECT_EQ(panel->border, (Insets{20, 16, 20, 24}));
    EXPECT_TRUE(atlas->Find("icon")->border.IsZero());
    // A file that is not there keeps its entry: it draws as a placeholder, logged then.
    ASSERT_NE(atlas->Find("missing"), nullptr);
    EXPECT_TRUE(atlas->Find("missing")->rect.IsEmpty());

    // Loaded by resource path from an .atlas file, its files named from the resource folder.
    std::filesystem::create_directories(root_ / "Atlas");
    std::ofstream(root_ / "Atlas" / "Kit.atlas")
        << R"({ "sprites": { "panel": { "file": "Art/panel.svg" } } })";
    // The root is shared by the whole program, so it is put back before the ASSERT below: a
    // failing ASSERT leaves the function at once, and later tests would then load from this
    // folder.
    const std::filesystem::path previousRoot = engine::Resources::root();
    engine::Resources::SetRoot(root_);
    auto loaded = engine::UIAtlas::Load("Atlas/Kit");
    engine::Resources::SetRoot(previousRoot);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Find("panel")->rect, (engine::Rect{0, 0, 96, 64}));

    struct Bad {
        const char* json;
        const char* why;
    };
    // Each text is paired with a piece of the message it must produce, so being refused for
    // another reason fails too. File names must stay inside the folder, which rules out "../" and
    // absolute paths. A border needs four numbers, none of them negative. Frames need a "texture"
    // and four numbers with no negative size, and one name may not appear under both "frames" and
    // "sprites".
    const Bad bad[] = {
        {"[]", "not a JSON object"},
        {"{ \"sprites\": 3 }", "\"sprites\""},
        {"{ \"sprites\": { \"a\": { \"file\": \"../secret.svg\" } } }", "inside the resource folder"},
        {"{ \"sprites\": { \"a\": { \"file\": \"/etc/passwd\" } } }", "inside the resource folder"},
        {"{ \"sprites\": { \"a\": { } } }", "\"file\": missing"},
        {"{ \"sprites\": { \"a\": { \"file\": \"x.svg\", \"border\": [1, 2, 3] } } }", "border"},
        {"{ \"sprites\": { \"a\": { \"file\": \"x.svg\", \"border\": [1, 2, 3, -4] } } }", "negative"},
        {"{ \"sprites\": { \"a\": { \"file\": \"x.svg\", \"border\": [1, 2, 3, \"4\"] } } }", "border"},
        {"{ \"sprites\": ", "not valid JSON"},
        // Rects of a shared texture, as content packs carry them.
        {"{ \"frames\": { \"a\": [0, 0, 8, 8] } }", "\"texture\""},
        {"{ \"texture\": \"../t.png\", \"frames\": { \"a\": [0, 0, 8, 8] } }", "inside the resource folder"},
        {"{ \"texture\": \"t.png\", \"frames\": { \"a\": [0, 0, 8] } }", "[x, y, width, height]"},
        {"{ \"texture\": \"t.png\", \"frames\": { \"a\": [0, 0, -8, 8] } }", "[x, y, width, height]"},
        {"{ \"texture\": \"t.png\", \"frames\": { \"a\": [0, 0, 8, 8] }, "
         "\"sprites\": { \"a\": { \"file\": \"x.svg\" } } }",
         "both"},
    };
    for (const Bad& b : bad) {
        std::string error;
        EXPECT_FALSE(engine::UIAtlas::Parse(b.json, root_, &error)) << b.json;
        EXPECT_NE(error.find(b.why), std::string::npos) << b.json << ": " << error;
    }
}

// One document may hold both: sprites with their own art, and rects cut from one shared texture.
TEST_F(SpriteAtlasTest, AtlasFileCutsFramesFromItsTextureBesideOwnArt) {
    // The test writes no sheet.png, yet parsing succeeds: a frame's rect comes from the document,
    // so the image is not needed for it.
    auto atlas = engine::UIAtlas::Parse(R"({ "texture": "Art/sheet.png",
        "frames": { "ICON_1": [280, 0, 80, 80] },
        "sprites": { "panel": { "file": "Art/panel.svg", "border": [20, 16, 20, 24] } } })",
                                        root_);
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->texture, (root_ / "Art" / "sheet.png").string());
    const engine::SpriteFrame* icon = atlas->Find("ICON_1");
    ASSERT_NE(icon, nullptr);
    // An empty file name marks a frame cut from the shared texture, and ImageOf then answers with
    // the atlas's texture.
    EXPECT_TRUE(icon->file.empty());
    EXPECT_EQ(atlas->ImageOf(*icon), atlas->texture);
    EXPECT_EQ(icon->rect, (engine::Rect{280, 0, 80, 80}));
    EXPECT_EQ(atlas->Find("panel")->border, (Insets{20, 16, 20, 24}));
}

TEST_F(SpriteAtlasTest, SpritesDrawTheirArtSlicedWithTheirTransform) {
    // Held by a shared pointer because both sprites below use the same atlas.
    auto atlas = std::make_shared<engine::UIAtlas>(*engine::UIAtlas::Parse(
        R"({ "sprites": { "panel": { "file": "Art/panel.svg", "border": [20, 16, 20, 24] },
                                                   "icon": { "file": "Art/panel.svg" } } })",
        root_));
    auto* panelSprite =
        engine::SceneObject::New("Panel", panel->gameObject())->AddComponent<engine::UISprite>();
    panelSprite->atlas = atlas;
    panelSprite->spriteName = "panel";
    panelSprite->SetDimensions(400, 300);
    // Scaled by its parent (a popup's open tween, say): the corners scale with it.
    panelSprite->gameObject()->transform().setLocalScale({0.5f, 0.5f, 1.f});
    auto* icon = engine::SceneObject::New("Icon", panel->gameObject())->AddComponent<engine::UISprite>();
    icon->atlas = atlas;
    icon->spriteName = "icon";
    // Takes the size from the art, so the atlas and the sprite name have to be set before this
    // call.
    icon->MakePixelPerfect();
    EXPECT_EQ(icon->localSize(), (Vec2{96, 64}));
    Step();
    // The panel's command comes first and the icon's second; the reads by index below rely on both
    // being there.
    ASSERT_EQ(renderer.lastFrame().size(), 2u);
    const engine::DrawCommand& sliced = renderer.lastFrame()[0];
    EXPECT_EQ(sliced.kind, engine::DrawKind::Sprite);
    EXPECT_EQ(sliced.texture, (root_ / "Art" / "panel.svg").string());
    // The drawn size has the scale worked in: 400 x 300 times 0.5 is 200 x 150. The slices stay in
    // the art's own units with the scale beside them, so a border of 20 is drawn 10 wide.
    EXPECT_EQ(sliced.size, (Vec2{200, 150}));
    EXPECT_EQ(sliced.slices, (Insets{20, 16, 20, 24}));
    EXPECT_FLOAT_EQ(sliced.sliceScale, 0.5f);
    const engine::DrawCommand& plain = renderer.lastFrame()[1];
    EXPECT_TRUE(plain.slices.IsZero());
    // Without a border there is nothing to slice, and the source rect covers the whole art.
    EXPECT_EQ(plain.source, (engine::Rect{0, 0, 96, 64}));
    // The renderer must find the same size for the file as the atlas did, or the source rect would
    // not match the image it is drawn from.
    EXPECT_EQ(renderer.TextureSize(plain.texture), (Vec2{96, 64}));
}

}  // namespace
}  // namespace hexfeast::testing
