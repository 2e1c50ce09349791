#pragma once
// Content packs for tests: source folders written from a table of files, built with the pack
// builder, and raw zip archives for packs that the builder would never make.
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/bundle/Sha256.h"
#include "tools/PackBuilder.h"

namespace hexfeast::testing {

using PackFiles = std::map<std::string, std::string>;

inline void WriteFiles(const std::filesystem::path& folder, const PackFiles& files) {
    for (const auto& [path, bytes] : files) {
        const auto file = folder / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }
}

// The pack built from these sources in folder/name; empty when the builder refuses them.
inline std::string BuildPack(const std::filesystem::path& folder, const std::string& name,
                             const PackFiles& files, std::string* error = nullptr) {
    std::filesystem::remove_all(folder / name);
    WriteFiles(folder / name, files);
    auto bytes = hexfeast::tools::PackBuilder::Build(folder / name, error);
    return bytes ? *bytes : std::string();
}

// A zip archive holding these entries in this order, stored uncompressed.
inline std::string Zip(const std::vector<std::pair<std::string, std::string>>& entries) {
    zip_source_t* out = zip_source_buffer_create(nullptr, 0, 0, nullptr);
    zip_source_keep(out);
    zip_t* archive = zip_open_from_source(out, ZIP_TRUNCATE, nullptr);
    for (const auto& [name, bytes] : entries) {
        zip_source_t* s = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        const auto index = zip_file_add(archive, name.c_str(), s, ZIP_FL_ENC_UTF_8);
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    }
    zip_close(archive);
    std::string bytes;
    zip_source_open(out);
    zip_source_seek(out, 0, SEEK_END);
    bytes.resize(static_cast<size_t>(zip_source_tell(out)));
    zip_source_seek(out, 0, SEEK_SET);
    zip_source_read(out, bytes.data(), bytes.size());
    zip_source_close(out);
    zip_source_free(out);
    return bytes;
}

// A manifest entry for a file of these bytes.
inline std::string FileEntry(const std::string& path, const std::string& bytes) {
    return R"({"path":")" + path + R"(","size":)" + std::to_string(bytes.size()) + R"(,"sha256":")" +
           engine::Sha256Hex(bytes) + R"("})";
}

constexpr const char* TinySvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64"><circle cx="32" cy="32" r="30" fill="#f8a"/></svg>)";

// A short silent mono 16-bit WAV file.
inline std::string TinyWav() {
    auto le = [](uint32_t v, int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
        return s;
    };
    const std::string samples(800, '\0');
    return "RIFF" + le(36 + samples.size(), 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(1, 2) + le(8000, 4) +
           le(16000, 4) + le(2, 2) + le(16, 2) + "data" + le(samples.size(), 4) + samples;
}

// One asset of every kind: a catalogue text, a skeleton with its own picture, a template that
// shows it, an atlas, a texture and a sound.
inline PackFiles SampleSources() {
    return {
        {"pack.json", R"({"assets": [
            {"name": "catalogue", "kind": "text", "file": "catalogue.json"},
            {"name": "cake_skeleton", "kind": "skeleton", "file": "cake.skel.json"},
            {"name": "cake", "kind": "template", "file": "cake.template.json"},
            {"name": "icons", "kind": "atlas", "file": "icons.atlas.json"},
            {"name": "photo", "kind": "texture", "file": "art/photo.svg"},
            {"name": "bite", "kind": "audio", "file": "bite.wav"}]})"},
        {"catalogue.json", R"([{"id": "cake", "number": 1}])"},
        {"cake.skel.json", R"({"skeleton": {"name": "cake", "image": "art/cake.svg", "width": 2, "height": 2},
            "slots": [{"name": "mascot_1"}],
            "animations": {"S_1": {"duration": 0.5}, "E_1": {"duration": 0.4, "image": "art/cake_bitten.svg"},
                           "F_1": {"duration": 0.6, "image": "Desserts/elsewhere.png"}}})"},
        {"cake.template.json", R"({"name": "cake", "scale": [100, 100, 1], "components": [
            {"type": "SkeletonAnimation", "skeleton": {"asset": "cake_skeleton"}, "sortingOrder": 2}],
            "children": [{"name": "mascot_1", "position": [10, 20]}]})"},
        {"icons.atlas.json", R"({"texture": "art/icons.svg", "frames": {"coin": [0, 0, 32, 32]},
            "sprites": {"frame": {"file": "art/frame.svg", "border": [4, 4, 4, 4]}}})"},
        {"art/cake.svg", TinySvg},
        {"art/cake_bitten.svg", std::string(TinySvg) + " "},
        {"art/icons.svg", std::string(TinySvg) + "  "},
        {"art/photo.svg", std::string(TinySvg) + "   "},
        {"art/frame.svg", std::string(TinySvg) + "    "},
        {"bite.wav", TinyWav()},
    };
}

}  // namespace hexfeast::testing
