#pragma once
// One build version the server announced, and which of its files are on the device: a thin view
// over the record's dictionary, which is what the state file keeps. Keys, in this order:
// "version" (64-bit), "completed", "assets" (entries of "path" and "completed"), and "lang" for
// language packs. The downloaders only make records that read correctly, and the state file is
// checked on loading, so the readers need no failure path.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hexfeast {

class BundleDownloadRecord {
  public:
    using Dictionary = nlohmann::ordered_json;

    // Wraps the dictionary (shared, not copied).
    explicit BundleDownloadRecord(std::shared_ptr<Dictionary> data) : data_(std::move(data)) {}
    // A new record: not completed, every file not completed, in the order given.
    static BundleDownloadRecord Make(int64_t version, const std::vector<std::optional<std::string>>& paths);
    // Whether a loaded dictionary has the record's shape.
    static bool IsWellFormed(const Dictionary& data);

    const Dictionary& getData() const { return *data_; }
    int64_t getVersion() const;
    bool isCompleted() const;
    void setCompleted(bool completed);
    int getAssetCount() const;
    bool isAssetCompleted(int index) const;
    void setAssetCompleted(int index, bool completed);
    // None when the entry's path holds no text.
    std::optional<std::string> getAssetPath(int index) const;
    void setLang(const std::string& lang);
    std::optional<std::string> getLang() const;

  private:
    std::shared_ptr<Dictionary> data_;
};

}  // namespace hexfeast
