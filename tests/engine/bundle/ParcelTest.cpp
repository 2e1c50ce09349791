// Content packs as the game reads them: every kind of asset out of a built pack, and packs that
// do not match their manifest refused with a reason instead of half-opened.
#include "engine/bundle/Parcel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/bundle/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/render/TextureAsset.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/UIAtlas.h"
#include "tests/EngineFixture.h"
#include "tests/LogLines.h"
#include "tests/PackFixture.h"
#include "tests/TestFolder.h"

namespace hexfeast::testing {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// Gives each test an empty folder of its own, points the engine's data folder into it and collects
// warnings in a list. Packs are built and their assets placed on disk below that folder, so
// removing it clears everything a test wrote.
class ParcelTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A run that was stopped half-way may have left files here, and old placed copies could
        // hide a failure to write new ones.
        fs::remove_all(folder);
        engine::DataFolder::SetOverride(folder / "data");
        // The sink fills a member of this fixture, so the earlier sink is kept for TearDown to put
        // back before the member is gone.
        previousSink = KeepWarnings(warnings);
    }
    void TearDown() override {
        engine::Log::SetSink(previousSink);
        // Ends the override before the folder it points into is deleted.
        engine::DataFolder::SetOverride({});
        fs::remove_all(folder);
        EngineTest::TearDown();
    }
    engine::ParcelPtr Sample() {
        std::string error;
        const std::string bytes = BuildPack(folder / "src", "sample", SampleSources(), &error);
        // A non-fatal check, because gtest's ASSERT macros return without a value and cannot stand
        // in a function that returns one. Callers therefore test the pack for null themselves.
        EXPECT_EQ(error, "");
        return engine::Parcel::FromBytes(bytes, "sample");
    }

    const fs::path folder = ProcessFolder("parcel");
    std::vector<std::string> warnings;
    engine::Log::Sink previousSink;
};

TEST_F(ParcelTest, EveryKindLoadsFromABuiltPack) {
    auto pack = Sample();
    ASSERT_TRUE(pack);
    EXPECT_EQ(pack->name(), "sample");

    auto text = pack->Load<engine::TextAsset>("catalogue");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), R"([{"id": "cake", "number": 1}])");
    EXPECT_EQ(text->name(), "catalogue");

    // The skeleton's own pictures are drawn from placed copies; a renderer's name stays as it is.
    auto skeleton = pack->Load<engine::SkeletonDataAsset>("cake_skeleton");
    ASSERT_TRUE(skeleton);
    const auto& data = *skeleton->data();
    ASSERT_EQ(data.animations.size(), 3u);
    // The sample pictures differ just in the number of trailing spaces, so comparing contents also
    // shows which picture was placed, and a mix-up between two of them would be noticed.
    EXPECT_EQ(engine::AtomicFile::Read(data.image), std::string(TinySvg));
    EXPECT_EQ(engine::AtomicFile::Read(data.animations[1].image), std::string(TinySvg) + " ");
    EXPECT_EQ(data.animations[2].image, "Desserts/elsewhere.png");
    // bundleCache lies in the overridden data folder, so the placed copies stay inside this test's
    // folder.
    EXPECT_EQ(fs::path(data.image).parent_path(), engine::DataFolder::Path() / "bundleCache");

    auto atlas = pack->Load<engine::UIAtlas>("icons");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->Find("coin")->rect.width, 32.f);
    EXPECT_EQ(engine::AtomicFile::Read(atlas->atlas().texture), std::string(TinySvg) + "  ");
    // A sprite with its own sliced picture, as built-in atlases have them, from a placed copy.
    const engine::SpriteFrame* frame = atlas->Find("frame");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->border, (engine::Insets{4, 4, 4, 4}));
    EXPECT_EQ(engine::AtomicFile::Read(frame->file), std::string(TinySvg) + "    ");

    auto texture = pack->Load<engine::TextureAsset>("photo");
    ASSERT_TRUE(texture);
    // Compares the extension alone, which leaves the naming of placed copies free to change.
    EXPECT_EQ(fs::path(texture->file()).extension(), ".svg");

    auto clip = pack->Load<engine::AudioClip>("bite");
    ASSERT_TRUE(clip);
    EXPECT_EQ(engine::AtomicFile::Read(clip->file()), TinyWav());
    // The streamed part is evaluated just when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

TEST_F(ParcelTest, TemplateBuildsAFreshTreeWithThePacksSkeletonEachTime) {
    auto pack = Sample();
    ASSERT_TRUE(pack);
    auto prefab = pack->Load<engine::Prefab>("cake");
    ASSERT_TRUE(prefab);
    // Comes before the first Instantiate on purpose: the prefab must be able to build its trees,
    // skeleton included, without the pack's help.
    pack->Unload();  // objects already loaded stay valid

    engine::SceneObject* first = engine::Instantiate(prefab);
    engine::SceneObject* second = engine::Instantiate(prefab);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->name(), "cake(Clone)");
    EXPECT_EQ(first->transform().localScale().x, 100.f);
    ASSERT_EQ(first->children().size(), 1u);
    EXPECT_EQ(first->children()[0]->name(), "mascot_1");
    EXPECT_EQ(first->children()[0]->transform().localPosition().y, 20.f);
    auto* a = first->GetComponent<engine::SkeletonAnimation>();
    auto* b = second->GetComponent<engine::SkeletonAnimation>();
    ASSERT_TRUE(a && b);
    // Each copy has a component of its own, so changing one mascot leaves the other alone, while
    // both refer to the same skeleton data.
    EXPECT_NE(a, b);
    EXPECT_EQ(a->skeletonData(), b->skeletonData());
    EXPECT_EQ(a->skeletonData()->name, "cake");
    EXPECT_EQ(a->sortingOrder, 2);

    // After Unload nothing new loads.
    EXPECT_FALSE(pack->Load("catalogue"));
}

// Here the packs themselves open, because their manifests match their files. The trouble lies
// inside one template and appears when that asset is loaded: the load gives null and logs why, and
// the pack stays usable.
TEST_F(ParcelTest, AssetsThatDoNotLoadAreLoggedAbsences) {
    struct Case {
        const char* name;
        std::string templateText;
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"unknown component", R"({"name": "t", "components": [{"type": "NoSuchThing"}]})",
         "unknown component type \"NoSuchThing\""},
        {"wrong setting type", R"({"name": "t", "components": [{"type": "UIWidget", "width": "wide"}]})",
         "\"width\" is not a 32-bit integer"},
        {"names the wrong kind",
         R"({"name": "t", "components": [{"type": "UITexture", "texture": {"asset": "note"}}]})",
         "names no Texture of the pack"},
        {"refers to itself", R"({"name": "t", "children": [{"name": "c", "components": [
            {"type": "UITexture", "texture": {"asset": "t"}}]}]})",
         "refers to itself"},
        {"object without name", R"({"name": "t", "children": [{"position": [1, 2]}]})",
         "an object without a name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Makes front() and back() below speak of this case alone.
        warnings.clear();
        // A text asset present in each pack, so that the case with the wrong kind has something
        // real to name as its texture.
        const std::string note = "plain text";
        const std::string tmpl = c.templateText;
        // Built anew for each case, since a file's entry has to match the template's content for
        // the pack to open at all.
        const std::string manifest =
            R"({"format":1,"name":"p","assets":[{"name":"t","kind":"template","file":"t.json"},)"
            R"({"name":"note","kind":"text","file":"note.txt"}],"files":[)" +
            FileEntry("t.json", tmpl) + "," + FileEntry("note.txt", note) + "]}";
        auto pack = engine::Parcel::FromBytes(
            Zip({{"manifest.json", manifest}, {"t.json", tmpl}, {"note.txt", note}}), "p");
        ASSERT_TRUE(pack);
        EXPECT_FALSE(pack->Load("t"));
        // Loaded second, so its warning is the last one, while the first warning comes from the
        // template.
        EXPECT_FALSE(pack->Load("missing"));
        // Stops the test before front() and back() would read an empty list.
        ASSERT_FALSE(warnings.empty());
        EXPECT_THAT(warnings.front(), HasSubstr(c.logged));
        EXPECT_THAT(warnings.back(), HasSubstr("holds no asset \"missing\""));
    }
}

TEST_F(ParcelTest, GameComponentsRegisteredByNameBuildFromTemplates) {
    struct Marker : engine::Copyable<Marker> {
        std::string label;
    };
    // The function turns a template entry of type "TestMarker" into a component: it adds a Marker
    // and fills it from the entry's settings, so "hello" travels from the JSON through
    // Text("label") into label. It captures nothing, so it stays valid however long the registry
    // keeps it.
    engine::ComponentRegistry::Register("TestMarker",
                                        [](engine::SceneObject& o, engine::TemplateProperties& s) {
                                            o.AddComponent<Marker>()->label = s.Text("label");
                                        });
    const std::string tmpl = R"({"name": "m", "components": [{"type": "TestMarker", "label": "hello"}]})";
    const std::string manifest =
        R"({"format":1,"name":"p","assets":[{"name":"m","kind":"template","file":"m.json"}],"files":[)" +
        FileEntry("m.json", tmpl) + "]}";
    auto pack = engine::Parcel::FromBytes(Zip({{"manifest.json", manifest}, {"m.json", tmpl}}), "p");
    ASSERT_TRUE(pack);
    // Instantiate gives null for a null prefab, so the check below covers a failed load as well.
    auto* object = engine::Instantiate(pack->Load<engine::Prefab>("m"));
    ASSERT_TRUE(object);
    ASSERT_TRUE(object->GetComponent<Marker>());
    EXPECT_EQ(object->GetComponent<Marker>()->label, "hello");
}

// Packs that differ from their manifest, or go beyond the limits, are refused whole.
TEST_F(ParcelTest, PacksThatDoNotMatchTheirManifestAreRefused) {
    const std::string a = "first file";
    // Eleven characters, like the "SECOND FILE" that replaces it in the hash case: the size check
    // passes there and the hash alone can tell. Adding "!" makes twelve, which is for the size
    // check to catch.
    const std::string b = "second file";
    // Puts the given file entries into an otherwise sound manifest. Unless told otherwise it names
    // one asset "a" in a.txt, so listing just b.txt leaves that asset without its file.
    auto manifest = [&](const std::string& files,
                        const std::string& assets = R"([{"name":"a","kind":"text","file":"a.txt"}])") {
        return R"({"format":1,"name":"p","assets":)" + assets + R"(,"files":[)" + files + "]}";
    };
    const std::string good = manifest(FileEntry("a.txt", a) + "," + FileEntry("b.txt", b));
    // The manifest takes the first place now and gets its text after the loop, once the list of
    // files is known.
    std::vector<std::pair<std::string, std::string>> many = {{"manifest.json", ""}};
    std::string manyFiles;
    // 1100 files pass the limit of 1024. Each is listed with a matching entry, so the count is the
    // one thing wrong.
    for (int i = 0; i < 1100; ++i) {
        many.push_back({"f" + std::to_string(i), "x"});
        manyFiles += (i ? "," : "") + FileEntry("f" + std::to_string(i), "x");
    }
    many[0].second = manifest(manyFiles, "[]");

    struct Case {
        const char* name;
        std::string bytes;
        const char* reason;
    };
    // Each case breaks one rule and keeps the rest in order, so the reason must come from that
    // rule. Where a path is bad, archive and manifest agree on it, so the path itself is what is
    // refused. The cut to 60 bytes loses the zip's directory, which stands at the end of an
    // archive. The 10000 brackets balance, so the fault is their depth and not broken JSON.
    const std::vector<Case> cases = {
        {"not a zip", "just some bytes", "not a readable zip archive"},
        {"empty file", "", "no manifest.json"},
        {"cut short", Zip({{"manifest.json", good}, {"a.txt", a}, {"b.txt", b}}).substr(0, 60),
         "not a readable zip archive"},
        {"no manifest", Zip({{"a.txt", a}}), "no manifest.json"},
        {"manifest not JSON", Zip({{"manifest.json", "{oops"}}), "manifest:"},
        {"manifest nested deep", Zip({{"manifest.json", std::string(5000, '[') + std::string(5000, ']')}}),
         "nested"},
        {"other format", Zip({{"manifest.json", R"({"format":2,"name":"p","assets":[],"files":[]})"}}),
         "format"},
        {"file missing", Zip({{"manifest.json", good}, {"a.txt", a}}), "\"b.txt\" is missing"},
        {"file not listed", Zip({{"manifest.json", good}, {"a.txt", a}, {"b.txt", b}, {"c.txt", "c"}}),
         "\"c.txt\" is not in the manifest"},
        {"wrong size", Zip({{"manifest.json", good}, {"a.txt", a}, {"b.txt", b + "!"}}), "wrong size"},
        {"hash mismatch", Zip({{"manifest.json", good}, {"a.txt", a}, {"b.txt", "SECOND FILE"}}),
         "\"b.txt\" does not match its hash"},
        {"path leaves the pack",
         Zip({{"manifest.json", manifest(FileEntry("../a.txt", a), "[]")}, {"../a.txt", a}}),
         "bad file path"},
        {"absolute path", Zip({{"manifest.json", manifest(FileEntry("/a.txt", a), "[]")}, {"/a.txt", a}}),
         "bad file path"},
        {"asset file unlisted", Zip({{"manifest.json", manifest(FileEntry("b.txt", b))}, {"b.txt", b}}),
         "the file of asset \"a\" is not listed"},
        {"unknown kind",
         Zip({{"manifest.json",
               manifest(FileEntry("a.txt", a), R"([{"name":"a","kind":"movie","file":"a.txt"}])")},
              {"a.txt", a}}),
         "unknown kind"},
        {"too many files", Zip(many), "more than 1024"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        warnings.clear();
        std::string error;
        EXPECT_FALSE(engine::Parcel::FromBytes(c.bytes, "p.parcel", &error));
        EXPECT_THAT(error, HasSubstr(c.reason));
        // A refusal is logged exactly once, and the check also guards the index on the next line.
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_THAT(warnings[0], HasSubstr("pack 'p.parcel' refused: "));
        // Must reach the same verdict as opening. It stands after the count of warnings, so
        // nothing it might log can disturb that count.
        EXPECT_FALSE(engine::Parcel::Verify(c.bytes));
    }
    // The unchanged pack opens, which shows that the cases above fail through their one change and
    // not through something they share.
    EXPECT_TRUE(engine::Parcel::FromBytes(Zip({{"manifest.json", good}, {"a.txt", a}, {"b.txt", b}}), "p"));
}

TEST_F(ParcelTest, OpenReadsAFileAndLogsAMissingOne) {
    std::string error;
    EXPECT_FALSE(engine::Parcel::Open(folder / "absent.parcel", &error));
    EXPECT_EQ(error, "cannot be read");
    const std::string bytes = BuildPack(folder / "src", "sample", SampleSources());
    // Checked here so that a failed write is not mistaken for a pack that does not open.
    ASSERT_TRUE(engine::AtomicFile::Write(folder / "sample.parcel", bytes));
    auto pack = engine::Parcel::Open(folder / "sample.parcel");
    ASSERT_TRUE(pack);
    EXPECT_TRUE(pack->Contains("cake"));
}

}  // namespace
}  // namespace hexfeast::testing
