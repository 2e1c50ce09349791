// Pictures that follow the language: atlas sprites named by a base and the language suffix from
// the language's atlas, the width clamp, the logo and the language popup's title.
#include <gtest/gtest.h>

#include "content/ResourceManager.h"
#include "content/UILanguagePopupTitle.h"
#include "content/UILogoLocalization.h"
#include "content/UiAtlasLoadBundle.h"
#include "engine/render/TextureAsset.h"
#include "engine/ui/UIAtlas.h"
#include "tests/content/LocalizationFixture.h"

using namespace hexfeast;
using hexfeast::testing::LocalizationTest;

namespace {

// The helpers make the two halves a loader joins: an atlas under a "bundleName/atlasName" key, and
// an object whose loader forms that key from its atlas kind and the language.
class LocalizedPicturesTest : public LocalizationTest {
  protected:
    // An atlas of sprites of these sizes, as a built-in resource under the pack/atlas key.
    static engine::UIAtlasPtr RegisterAtlas(const std::string& key,
                                            const std::map<std::string, std::pair<int, int>>& sprites) {
        engine::SpriteAtlas atlas;
        atlas.texture = "atlas.svg";
        float x = 0.f;
        // The frames lie side by side, each starting where the one before it ended. A map runs in
        // name order, so "a" of 10 by 10 and "b" of 20 by 5 start at x 0 and 10.
        for (const auto& [name, size] : sprites) {
            atlas.frames[name] = engine::SpriteFrame(
                engine::Rect{x, 0.f, static_cast<float>(size.first), static_cast<float>(size.second)});
            x += static_cast<float>(size.first);
        }
        auto asset = std::make_shared<engine::UIAtlas>(atlas);
        engine::Resources::RegisterAsset(key, asset);
        return asset;
    }
    UiAtlasLoadBundle* AddAtlasSprite(const std::string& base, AtlasKind kind) {
        engine::SceneObject* o = engine::SceneObject::New("Picture");
        // Off while it is being built, so that the loader starts at the SetActive(true) below,
        // when its base name, kind and flags are already set.
        o->SetActive(false);
        o->AddComponent<engine::UISprite>();
        auto* loader = o->AddComponent<UiAtlasLoadBundle>();
        loader->spriteName = base;
        loader->localize = true;
        loader->initOnAwake = true;
        loader->atlasKind = kind;
        o->SetActive(true);
        return loader;
    }
};

TEST_F(LocalizedPicturesTest, AnAtlasSpriteFollowsTheLanguage) {
    auto jp = RegisterAtlas("main_game_ui_localization_jp/MainGameLocalization_jp.tpl", {{"B_jp", {10, 10}}});
    auto en = RegisterAtlas("main_game_ui_localization_en/MainGameLocalization_en.tpl", {{"B_en", {10, 10}}});
    // Stored before the setter is made, which then starts in "jp"; the loader picks its bundle,
    // atlas and sprite name from that when it is switched on.
    engine::StoredSettings::SetString(LocalizationSetter::SettingKey, "jp");
    LocalizationSetter* setter = MakeSetter();
    UiAtlasLoadBundle* loader = AddAtlasSprite("B", AtlasKind::MainGame);
    auto* sprite = loader->sprite.get();
    EXPECT_EQ(loader->bundleName, "main_game_ui_localization_jp");
    EXPECT_EQ(loader->atlasName, "MainGameLocalization_jp.tpl");
    EXPECT_EQ(sprite->spriteName, "B_jp");
    EXPECT_EQ(sprite->atlas, jp);

    setter->SetLanguage("en", false, false);
    EXPECT_EQ(sprite->spriteName, "B_en");
    EXPECT_EQ(sprite->atlas, en);
    // The base stays free of a suffix. Were "B_jp" kept instead, the next change would look for
    // "B_jp_en".
    EXPECT_EQ(loader->baseSpriteName, "B");
}

// The last argument decides whether a new base replaces one already set: with false "mascot_2" is
// ignored, with true it becomes the base. The test registers no atlas, so the names are worked out
// even when no picture is found.
TEST_F(LocalizedPicturesTest, ABaseSetBeforeWinsUnlessReplaced) {
    MakeSetter();
    UiAtlasLoadBundle* loader = AddAtlasSprite("mascot_1", AtlasKind::Menu);
    loader->InitLocalizationSetting(false, "mascot_2", false);
    EXPECT_EQ(loader->spriteName, "mascot_1_en");
    loader->InitLocalizationSetting(false, "mascot_2", true);
    EXPECT_EQ(loader->spriteName, "mascot_2_en");
    EXPECT_EQ(loader->baseSpriteName, "mascot_2");
}

// On a miss the loader and its sprite differ: the loader records the name it was asked for, while
// the sprite keeps its old name and gets no atlas.
TEST_F(LocalizedPicturesTest, AMissingAtlasLeavesTheSpriteAsItIs) {
    MakeSetter();
    engine::SceneObject* o = engine::SceneObject::New("Picture");
    auto* sprite = o->AddComponent<engine::UISprite>();
    sprite->spriteName = "old";
    auto* loader = o->AddComponent<UiAtlasLoadBundle>();
    loader->bundleName = "nowhere";
    loader->atlasName = "none.tpl";
    loader->initAtlas("new");
    EXPECT_EQ(sprite->spriteName, "old");
    EXPECT_EQ(sprite->atlas, nullptr);
    EXPECT_EQ(loader->spriteName, "new");
}

// In the first case the aspect is 300 / 100 = 3, so a width of 200 gives a height of 66.67, cut to
// 66. The second is under its limit and takes the frame's own size. In the third clampWidth is on,
// but a limit of 0 leaves the sprite unsized.
TEST_F(LocalizedPicturesTest, TheWidthClamp) {
    const struct {
        int width, height;
        float maxWidth;
        int expectedWidth, expectedHeight;
    } cases[] = {
        {300, 100, 200.f, 200, 66},  // narrowed, the height truncated
        {150, 100, 200.f, 150, 100},
        {300, 100, 0.f, 7, 7},  // no clamp: the size stays as it was
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.maxWidth);
        // Each case registers the same key with another size, so the engine is reset to start
        // without the atlas and objects of the case before.
        engine::Engine::Reset();
        RegisterAtlas("pack/atlas.tpl", {{"pic", {c.width, c.height}}});
        engine::SceneObject* o = engine::SceneObject::New("Picture");
        auto* sprite = o->AddComponent<engine::UISprite>();
        // A size that no case's atlas would give, so 7 by 7 at the end shows that the loader left
        // it alone.
        sprite->SetDimensions(7, 7);
        auto* loader = o->AddComponent<UiAtlasLoadBundle>();
        loader->bundleName = "pack";
        loader->atlasName = "atlas.tpl";
        loader->clampWidth = true;
        loader->maxWidth = c.maxWidth;
        loader->initAtlas("pic");
        EXPECT_EQ(sprite->width(), c.expectedWidth);
        EXPECT_EQ(sprite->height(), c.expectedHeight);
        if (c.maxWidth > 0.f) {
            EXPECT_FLOAT_EQ(loader->aspectRatio, float(c.width) / float(c.height));
        }
    }
}

TEST_F(LocalizedPicturesTest, AnAtlasStoredOnceServesEveryLaterSprite) {
    auto* cache = engine::SceneObject::New("Cache")->AddComponent<ResourceManager>();
    auto atlas = std::make_shared<engine::UIAtlas>();
    // The key is the bundle and atlas name that the loader forms for the menu kind in "en". The
    // object exists only in this cache, so both sprites must have got it from there. It holds no
    // frames, which is enough because just the atlas pointers are compared.
    cache->storeResource("ui_localization_en/Localization_en.tpl", atlas);
    MakeSetter();
    UiAtlasLoadBundle* first = AddAtlasSprite("a", AtlasKind::Menu);
    UiAtlasLoadBundle* second = AddAtlasSprite("b", AtlasKind::Menu);
    EXPECT_EQ(first->sprite->atlas, atlas);
    EXPECT_EQ(second->sprite->atlas, atlas);
}

TEST_F(LocalizedPicturesTest, TheLogoAndThePopupTitleShowTheLanguagesPicture) {
    engine::StoredSettings::SetString(LocalizationSetter::SettingKey, "zh_Hant");
    MakeSetter();
    engine::Resources::RegisterAsset("Textures/logo_zh_Hant",
                                     std::make_shared<engine::TextureAsset>("tw.svg"));
    auto* texture = engine::SceneObject::New("Logo")->AddComponent<engine::UITexture>();
    texture->mainTexture = "kept.svg";
    // The object is already active when the name is set, so the lookup this test relies on is the
    // one made in the Step below.
    texture->gameObject()->AddComponent<UILogoLocalization>()->logoName = "logo";
    auto* missing = engine::SceneObject::New("Other")->AddComponent<engine::UITexture>();
    missing->mainTexture = "kept.svg";
    missing->gameObject()->AddComponent<UILogoLocalization>()->logoName = "nothing";
    Step();
    EXPECT_EQ(texture->mainTexture, "tw.svg");
    EXPECT_EQ(missing->mainTexture, "kept.svg");

    // A frame of 400 by 100 has an aspect of 4, so the title's limit of 300 gives a height of 75.
    RegisterAtlas(UILanguagePopupTitle::AtlasPath, {{"title_zh_Hant", {400, 100}}});
    engine::SceneObject* o = engine::SceneObject::New("Title");
    o->SetActive(false);
    o->AddComponent<engine::UISprite>();
    auto* title = o->AddComponent<UILanguagePopupTitle>();
    title->titleName = "title";
    title->maxWidth = 300.f;
    o->SetActive(true);
    EXPECT_EQ(title->titleSprite->spriteName, "title_zh_Hant");
    EXPECT_EQ(title->titleSprite->width(), 300);
    EXPECT_EQ(title->titleSprite->height(), 75);
}

TEST_F(LocalizedPicturesTest, TheGameCarriesATitleLogoForEveryLanguage) {
    LocalizationSetter* setter = MakeSetter();
    auto* texture = engine::SceneObject::New("Logo")->AddComponent<engine::UITexture>();
    auto* logo = texture->gameObject()->AddComponent<UILogoLocalization>();
    logo->logoName = "title_logo";
    // Going through AllGameLanguages makes a language added to it fail here until it has a logo
    // picture.
    for (GameLanguage language : AllGameLanguages) {
        SCOPED_TRACE(GameLanguageName(language));
        setter->SetLanguage(GameLanguageName(language), false, false);
        logo->SetLogoLocalization();
        const std::string expected = std::string("title_logo_") + GameLanguageName(language) + ".png";
        // Only the file name is compared, whatever the folder; the next check makes sure that the
        // path leads to a real file.
        EXPECT_EQ(std::filesystem::path(texture->mainTexture).filename(), expected);
        EXPECT_TRUE(std::filesystem::exists(texture->mainTexture));
    }
}

}  // namespace
