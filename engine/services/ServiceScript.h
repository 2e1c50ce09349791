#pragma once
// The script of the platform stand-ins for manual runs: a small JSON file named by the
// configuration key "services.script" (a path relative to the working folder or absolute), with
// one object per service ("social", "push", "device", "browser", "rewardedVideo", "advertService",
// "videoNetwork", "store"). The file is outside input:
// it is read within a size and depth bound, and a file that is missing, too large or not JSON is logged and
// counts as empty, so every stand-in falls back to its defaults.
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class ServiceScript {
  public:
    static constexpr std::size_t MaxBytes = 256 * 1024;
    static constexpr std::size_t MaxDepth = 12;

    // The service's object, or an empty object. The file is read at the first call.
    static const nlohmann::json& Section(const std::string& service);
    // The folder the script's relative paths (pictures) are read from.
    static std::filesystem::path Folder();
    // Tests: use this script in place of the file (an object; anything else counts as empty).
    static void Set(nlohmann::json script, std::filesystem::path folder = {});
    // Reads the configured file again at the next call.
    static void Reload();
};

}  // namespace engine
