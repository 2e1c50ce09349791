// The pack builder as a content author meets it: the same sources make the same pack, a mistake
// fails with the pack, the asset and the reason, and the index groups content and language packs.
#include "tools/PackBuilder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/bundle/Parcel.h"
#include "tests/PackFixture.h"
#include "tests/TestFolder.h"

namespace hexfeast::testing {
namespace {

namespace fs = std::filesystem;
using hexfeast::tools::PackBuilder;
using ::testing::HasSubstr;

class PackBuilderTest : public ::testing::Test {
  protected:
    // Removing the folder beforehand as well keeps files left by an interrupted run out of the
    // packs; removing a folder that does not exist is no error.
    void SetUp() override { fs::remove_all(folder); }
    void TearDown() override { fs::remove_all(folder); }
    const fs::path folder = ProcessFolder("packbuilder");
};

TEST_F(PackBuilderTest, SameSourcesGiveTheSamePackAndAChangeShows) {
    const std::string first = BuildPack(folder, "sample", SampleSources());
    const std::string again = BuildPack(folder, "sample", SampleSources());
    // A failed build gives an empty string, so two failures would compare equal and pass the next
    // check without this one.
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, again);

    auto changed = SampleSources();
    // Replaces the text of a single source; one changed file must be enough to alter the pack's
    // bytes.
    changed["catalogue.json"] = R"([{"id": "cake", "number": 2}])";
    EXPECT_NE(BuildPack(folder, "sample", changed), first);

    // Taken along: the atlas's texture and sprite pictures and the skeleton's own pictures, not
    // the renderer's.
    auto pack = engine::Parcel::FromBytes(first, "sample");
    ASSERT_TRUE(pack);
    std::vector<std::string> paths;
    for (const auto& f : pack->manifest().files) paths.push_back(f.path);
    // ElementsAre checks the order as well as the contents. The paths are in byte order:
    // "art/cake.svg" precedes "art/cake_bitten.svg" because '.' sorts before '_'. The pack.json
    // that lists the assets is not itself among the files.
    EXPECT_THAT(paths, ::testing::ElementsAre("art/cake.svg", "art/cake_bitten.svg", "art/frame.svg",
                                              "art/icons.svg", "art/photo.svg", "bite.wav", "cake.skel.json",
                                              "cake.template.json", "catalogue.json", "icons.atlas.json"));
}

// Each case lays one mistake over sources that otherwise build, so the reason reported can come
// only from that change.
TEST_F(PackBuilderTest, AuthorMistakesFailNamingTheAssetAndTheReason) {
    struct Case {
        const char* name;
        // An entry for pack.json replaces the whole asset list, while an entry for another file
        // leaves the sample list in place, so the mistake is met through the asset that names the
        // file. Replacing icons.atlas.json, for example, is reported under the asset "icons".
        PackFiles change;  // over the sample sources
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"file missing",
         {{"pack.json", R"({"assets": [{"name": "a", "kind": "text", "file": "nothere.txt"}]})"}},
         "asset \"a\": \"nothere.txt\" does not exist"},
        {"path leaves the folder",
         {{"pack.json", R"({"assets": [{"name": "a", "kind": "text", "file": "../x"}]})"}},
         "\"../x\" is not a plain relative path"},
        {"unknown kind",
         {{"pack.json", R"({"assets": [{"name": "a", "kind": "movie", "file": "a"}]})"}},
         "kind is not text, template"},
        {"name twice",
         {{"pack.json", R"({"assets": [{"name": "a", "kind": "text", "file": "catalogue.json"},
                                        {"name": "a", "kind": "text", "file": "catalogue.json"}]})"}},
         "asset \"a\" is listed twice"},
        {"bad name",
         {{"pack.json", R"({"assets": [{"name": "a b", "kind": "text", "file": "catalogue.json"}]})"}},
         "without a good name"},
        {"no asset list", {{"pack.json", R"({"files": []})"}}, "needs an \"assets\" list"},
        {"skeleton does not read",
         {{"cake.skel.json", R"({"animations": {"S_1": {"duration": -1}}})"}},
         "asset \"cake_skeleton\": animation \"S_1\" has a negative duration"},
        {"template names an unlisted asset",
         {{"cake.template.json",
           R"({"name": "cake", "components": [{"type": "UITexture", "texture": {"asset": "nope"}}]})"}},
         "asset \"cake\": it names \"nope\""},
        {"template without a name",
         {{"cake.template.json", R"({"components": []})"}},
         "an object without a name"},
        {"atlas texture missing",
         {{"icons.atlas.json", R"({"texture": "art/gone.svg", "frames": {}})"}},
         "asset \"icons\": \"art/gone.svg\" does not exist"},
        {"atlas frame malformed",
         {{"icons.atlas.json", R"({"texture": "art/icons.svg", "frames": {"coin": [1, 2]}})"}},
         "frame \"coin\" is not [x, y, width, height]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy for each case, so that one mistake does not carry over into the next.
        auto sources = SampleSources();
        // Overwrites the sample file of that path, or adds it if the sample has none.
        for (const auto& [path, bytes] : c.change) sources[path] = bytes;
        std::string error;
        EXPECT_EQ(BuildPack(folder, "sample", sources, &error), "");
        // The error names the pack's own pack.json even when the mistake sits in another file,
        // such as the skeleton or the atlas.
        EXPECT_THAT(error, HasSubstr("sample/pack.json"));
        EXPECT_THAT(error, HasSubstr(c.reason));
    }
    std::string error;
    // The sources are good here, so the space in the folder's name is the only thing to refuse.
    EXPECT_EQ(BuildPack(folder, "bad name", SampleSources(), &error), "");
    EXPECT_THAT(error, HasSubstr("the folder's name is not a pack name"));
}

// No parcel is built: the index is made from the builds file and each folder's pack.json, and a
// file's name is the folder's name with ".parcel" added. A pack that gives a language goes under
// that language, and dessertData, which gives none, goes under content.
TEST_F(PackBuilderTest, IndexAnnouncesContentAndEachLanguageWithTheirBuilds) {
    WriteFiles(folder, {{"builds.json", R"({"content": 4, "lang": 2})"},
                        {"dessertData/pack.json", R"({"assets": []})"},
                        {"ui_localization_en/pack.json", R"({"language": "en", "assets": []})"},
                        {"main_game_ui_localization_en/pack.json", R"({"language": "en", "assets": []})"},
                        {"ui_localization_jp/pack.json", R"({"language": "jp", "assets": []})"}});
    std::string error;
    const auto text =
        PackBuilder::Index(folder / "builds.json",
                           {folder / "dessertData", folder / "ui_localization_en",
                            folder / "main_game_ui_localization_en", folder / "ui_localization_jp"},
                           &error);
    ASSERT_TRUE(text) << error;
    // Comparing parsed JSON ignores the order of keys but not that of arrays. The English files
    // must therefore stand in the order the folders were passed, with ui_localization_en before
    // main_game_ui_localization_en, which is not alphabetical. Both languages carry the one "lang"
    // build, 2.
    EXPECT_EQ(nlohmann::json::parse(*text), nlohmann::json::parse(R"({
        "content": {"build": 4, "files": ["dessertData.parcel"]},
        "lang": {"en": {"build": 2, "files": ["ui_localization_en.parcel", "main_game_ui_localization_en.parcel"]},
                 "jp": {"build": 2, "files": ["ui_localization_jp.parcel"]}}})"));

    // Zero is the value just below the lowest build number allowed; the index then comes back
    // empty and the reason names the key.
    WriteFiles(folder, {{"builds.json", R"({"content": 0, "lang": 2})"}});
    EXPECT_FALSE(PackBuilder::Index(folder / "builds.json", {folder / "dessertData"}, &error));
    EXPECT_THAT(error, HasSubstr("\"content\" must be a build number from 1"));
}

}  // namespace
}  // namespace hexfeast::testing
