#include "server/PackIndex.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/BoundedJson.h"

namespace hexfeast::server {

namespace {

std::optional<PackIndex::Pack> ReadPack(const nlohmann::json& j) {
    if (!j.is_object() || !j.contains("build") || !j["build"].is_number_integer() || !j.contains("files") ||
        !j["files"].is_array()) {
        return std::nullopt;
    }
    PackIndex::Pack pack;
    pack.build = j["build"].get<std::int64_t>();
    for (const auto& f : j["files"]) {
        // Only plain file names: the client joins them to its own folder and to the host address.
        if (!f.is_string()) return std::nullopt;
        const auto name = f.get<std::string>();
        if (name.empty() || name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
            name == "." || name == "..") {
            return std::nullopt;
        }
        pack.files.push_back(name);
    }
    return pack;
}

}  // namespace

PackIndex PackIndex::Load(const std::filesystem::path& platformFolder, std::string* error) {
    PackIndex index;
    const auto file = platformFolder / "index.json";
    const auto text = engine::AtomicFile::Read(file);
    if (!text) return index;
    auto fail = [&](const std::string& why) {
        if (error) *error = file.string() + ": " + why;
        return PackIndex{};
    };
    std::string why = "not a JSON object";
    const auto parsed = engine::BoundedJson::Parse(*text, &why);
    if (!parsed || !parsed->is_object()) return fail(why);
    const nlohmann::json& j = *parsed;
    if (j.contains("content")) {
        auto pack = ReadPack(j["content"]);
        if (!pack) return fail("bad \"content\" entry");
        index.content_ = *pack;
    }
    if (j.contains("lang")) {
        if (!j["lang"].is_object()) return fail("\"lang\" is not an object");
        for (const auto& [lang, value] : j["lang"].items()) {
            auto pack = ReadPack(value);
            if (!pack) return fail("bad \"lang\" entry " + lang);
            index.languages_[lang] = *pack;
        }
    }
    return index;
}

const PackIndex::Pack& PackIndex::Language(const std::string& lang) const {
    static const Pack none;
    auto it = languages_.find(lang);
    return it == languages_.end() ? none : it->second;
}

bool PackIndex::Lists(const std::string& file) const {
    auto in = [&](const Pack& pack) {
        return std::find(pack.files.begin(), pack.files.end(), file) != pack.files.end();
    };
    return in(content_) || std::any_of(languages_.begin(), languages_.end(),
                                       [&](const auto& entry) { return in(entry.second); });
}

}  // namespace hexfeast::server
