#pragma once
// Which content and language packs the server announces. Read from "index.json" in the pack
// folder of the platform (the folder served under "AssetBundle/<platform>/"):
//   {"content": {"build": 3, "files": ["dessertData.parcel", ...]},
//    "lang": {"en": {"build": 2, "files": ["lang_en.parcel"]}, ...}}
// Without that file nothing is announced (build "0", no files).
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace hexfeast::server {

class PackIndex {
  public:
    struct Pack {
        std::int64_t build = 0;
        std::vector<std::string> files;
    };

    // A missing or unreadable index gives an empty one; the error text, if any, goes to error.
    static PackIndex Load(const std::filesystem::path& platformFolder, std::string* error = nullptr);

    const Pack& Content() const { return content_; }
    const Pack& Language(const std::string& lang) const;
    // Whether a pack names this file; only such files are served.
    bool Lists(const std::string& file) const;

  private:
    Pack content_;
    std::map<std::string, Pack> languages_;
};

}  // namespace hexfeast::server
