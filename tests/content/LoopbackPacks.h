#pragma once
// A pack host folder for the loopback tests: three content packs (the catalogue and two desserts
// with their skeletons) and an English language pack, built by the pack builder, with the
// index the local server announces them by.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/storage/AtomicFile.h"
#include "tests/PackFixture.h"
#include "tools/PackBuilder.h"

namespace hexfeast::testing {

struct HostedPacks {
    std::filesystem::path folder;    // served as "AssetBundle/"
    std::vector<std::string> files;  // the content files, as announced
    std::string dessertPack;         // a pack holding a dessert template
    std::string dessertName;
    std::string tampered;  // a well-formed pack whose file does not match its manifest's hash
};

inline PackFiles DessertSources(const std::string& id) {
    return {
        {"pack.json", R"({"assets": [{"name": ")" + id + R"(", "kind": "template", "file": "dessert.json"},
                        {"name": ")" +
                          id + R"(_skeleton", "kind": "skeleton", "file": "dessert.skel.json"}]})"},
        {"dessert.json", R"({"name": ")" + id + R"(", "components": [{"type": "SkeletonAnimation",
                         "skeleton": {"asset": ")" +
                             id + R"(_skeleton"}}], "children": [{"name": "mascot_1"}]})"},
        {"dessert.skel.json",
         R"({"skeleton": {"name": ")" + id + R"("}, "animations": {"S_1": {"duration": 0.3},
                              "E_1": {"duration": 0.3}, "F_1": {"duration": 0.3}}})"},
    };
}

inline HostedPacks LoopbackPacks(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    const fs::path sources = folder / "sources";
    const fs::path out = folder / "packs" / "Linux";
    std::vector<std::pair<std::string, PackFiles>> packs = {
        {"dessertData",
         {{"pack.json",
           R"({"assets": [{"name": "dessertData", "kind": "text", "file": "dessertData.json"}]})"},
          {"dessertData.json", R"([{"id": "dessert_1"}, {"id": "dessert_2"}])"}}},
        {"dessert_dessert_1", DessertSources("dessert_1")},
        {"dessert_dessert_2", DessertSources("dessert_2")},
        {"ui_localization_en",
         {{"pack.json",
           R"({"language": "en", "assets": [{"name": "dict", "kind": "text", "file": "en.txt"}]})"},
          {"en.txt", "title=Hexfeast"}}},
    };
    std::vector<fs::path> folders;
    for (const auto& [name, files] : packs) {
        WriteFiles(sources / name, files);
        hexfeast::tools::PackBuilder::BuildFile(sources / name, out / (name + ".parcel"), nullptr);
        folders.push_back(sources / name);
    }
    WriteFiles(folder, {{"builds.json", R"({"content": 2, "lang": 1})"}});
    (void)engine::AtomicFile::Write(
        out / "index.json", *hexfeast::tools::PackBuilder::Index(folder / "builds.json", folders, nullptr));

    const std::string note = "the real text";
    const std::string manifest =
        R"({"format":1,"name":"dessert_dessert_1","assets":[{"name":"note","kind":"text",)"
        R"("file":"note.txt"}],"files":[)" +
        FileEntry("note.txt", note) + "]}";
    return {folder / "packs",
            {"dessertData.parcel", "dessert_dessert_1.parcel", "dessert_dessert_2.parcel"},
            "dessert_dessert_1",
            "dessert_1",
            Zip({{"manifest.json", manifest}, {"note.txt", "the fake text"}})};
}

}  // namespace hexfeast::testing
