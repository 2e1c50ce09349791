#pragma once
// Deployment settings (server base address, cipher key and IV, asset platform folder, hosts, keys)
// from a JSON file: assets/config/default.json, then the file named by $HEXFEAST_CONFIG or by
// --config (later files override earlier ones), then environment variables: key "server.baseUrl"
// is overridden by HEXFEAST_SERVER_BASEURL. Keys are dotted paths into nested objects.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class Config {
  public:
    static Config& Instance();

    // Loads the default file and $HEXFEAST_CONFIG; false when a file exists but is not valid JSON.
    bool LoadDefaults();
    // Merges a file over what is loaded; false (and nothing merged) when it is missing or invalid.
    bool LoadFile(const std::filesystem::path& file);
    void Set(const std::string& key, nlohmann::json value);
    void Clear();

    std::optional<std::string> GetString(const std::string& key) const;
    std::string GetString(const std::string& key, const std::string& fallback) const;
    int64_t GetInt(const std::string& key, int64_t fallback) const;
    bool GetBool(const std::string& key, bool fallback) const;
    // A list of texts; from the environment, separated by ",". Entries that are not texts are empty.
    std::vector<std::string> GetStrings(const std::string& key) const;
    bool Has(const std::string& key) const;

    static std::string EnvironmentName(const std::string& key);
    static std::filesystem::path DefaultFile();

  private:
    const nlohmann::json* Find(const std::string& key) const;
    nlohmann::json values_ = nlohmann::json::object();
};

}  // namespace engine
