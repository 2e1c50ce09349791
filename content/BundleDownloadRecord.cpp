/*
 * Builds, checks and reads the dictionary that describes one build's files. Make creates a fresh
 * record, while a dictionary from disk has to pass IsWellFormed before it is wrapped, because the
 * getters read keys without checking them first. The object holds only a shared pointer, so copies
 * of a record see each other's changes, and nothing reaches the disk until the owner saves
 * getData.
 */
#include "content/BundleDownloadRecord.h"

namespace hexfeast {

BundleDownloadRecord BundleDownloadRecord::Make(int64_t version,
                                                const std::vector<std::optional<std::string>>& paths) {
    auto data = std::make_shared<Dictionary>();
    (*data)["version"] = version;
    (*data)["completed"] = false;
    (*data)["assets"] = Dictionary::array();
    for (const auto& path : paths) {
        Dictionary entry;
        // A missing path is stored as null, so the entry keeps its index and getAssetPath answers
        // none for it.
        entry["path"] = path ? Dictionary(*path) : Dictionary(nullptr);
        entry["completed"] = false;
        (*data)["assets"].push_back(std::move(entry));
    }
    return BundleDownloadRecord(std::move(data));
}

bool BundleDownloadRecord::IsWellFormed(const Dictionary& data) {
    if (!data.is_object()) return false;
    const auto version = data.find("version");
    const auto completed = data.find("completed");
    const auto assets = data.find("assets");
    if (version == data.end() || !version->is_number_integer()) return false;
    // Parsed non-negative numbers are held as unsigned. One above INT64_MAX, such as
    // 9223372036854775808, would turn negative in getVersion.
    if (version->is_number_unsigned() && version->get<uint64_t>() > INT64_MAX) return false;
    if (completed == data.end() || !completed->is_boolean()) return false;
    if (assets == data.end() || !assets->is_array()) return false;
    for (const auto& entry : *assets) {
        if (!entry.is_object()) return false;
        const auto path = entry.find("path");
        const auto done = entry.find("completed");
        if (path == entry.end() || !(path->is_string() || path->is_null())) return false;
        if (done == entry.end() || !done->is_boolean()) return false;
    }
    // Optional, but a null or a number here is refused.
    const auto lang = data.find("lang");
    return lang == data.end() || lang->is_string();
}

int64_t BundleDownloadRecord::getVersion() const {
    return (*data_)["version"].get<int64_t>();
}

bool BundleDownloadRecord::isCompleted() const {
    return (*data_)["completed"].get<bool>();
}

void BundleDownloadRecord::setCompleted(bool completed) {
    (*data_)["completed"] = completed;
}

int BundleDownloadRecord::getAssetCount() const {
    return static_cast<int>((*data_)["assets"].size());
}

bool BundleDownloadRecord::isAssetCompleted(int index) const {
    // An index out of range, negative ones included once cast, makes at() throw.
    return (*data_)["assets"].at(static_cast<size_t>(index))["completed"].get<bool>();
}

// Leaves the record's own "completed" alone; the caller sets that one with setCompleted.
void BundleDownloadRecord::setAssetCompleted(int index, bool completed) {
    (*data_)["assets"].at(static_cast<size_t>(index))["completed"] = completed;
}

std::optional<std::string> BundleDownloadRecord::getAssetPath(int index) const {
    const auto& path = (*data_)["assets"].at(static_cast<size_t>(index))["path"];
    if (!path.is_string()) return std::nullopt;
    return path.get<std::string>();
}

void BundleDownloadRecord::setLang(const std::string& lang) {
    (*data_)["lang"] = lang;
}

std::optional<std::string> BundleDownloadRecord::getLang() const {
    // Uses find because [] would insert a null "lang" through the shared pointer, and once saved,
    // that null would fail IsWellFormed.
    const auto it = data_->find("lang");
    if (it == data_->end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

}  // namespace hexfeast
