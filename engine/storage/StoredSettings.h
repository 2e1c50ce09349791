#pragma once
// A small key/value store of the player's settings ("settings.json" in the data folder). Values
// are written through at once; a file that fails to decode is kept aside and the store starts empty,
// and one that is there but cannot be read is left as it is and not written over in this run.
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class StoredSettings {
  public:
    static bool HasKey(const std::string& key);
    static std::string GetString(const std::string& key, const std::string& fallback = {});
    static int GetInt(const std::string& key, int fallback = 0);
    static float GetFloat(const std::string& key, float fallback = 0.f);
    static void SetString(const std::string& key, const std::string& value);
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Writes the file (the setters already do); true when it was written.
    [[nodiscard]] static bool Save();
    // Forgets the loaded values, so the next read loads the file again (a restart, for tests).
    static void Reload();

  private:
    static nlohmann::json& Values();
    static std::filesystem::path File();
    // The setters' write: a failure is logged by the file writer, and the next write carries every
    // value again, so the setters have nothing to report.
    static void SaveIgnoringFailure() { static_cast<void>(Save()); }
};

}  // namespace engine
