#pragma once
// The language-pack manager: downloads the packs that the language check announces for a game
// language. Built like DLCManager; every record carries its language ("en", "zh_Hant",
// "zh_Hans", "jp"), while a walk fetches the unfinished files of every language. State file
// "langSave.dat".
#include "content/BundleDownloader.h"

namespace hexfeast {

class LangManager : public BundleDownloader {
  public:
    static constexpr const char* NOTIFICATION_LANG_DOWNLOAD_COMPLETE = "NOTIFICATION_LANG_DOWNLOAD_COMPLETE";
    static constexpr const char* NOTIFICATION_LANG_DOWNLOAD_FAIL = "NOTIFICATION_LANG_DOWNLOAD_FAIL";

    LangManager();
    static LangManager* Instance();

    // The language must equal exactly (case-sensitive).
    bool hasVersion(int64_t version, const std::string& lang) const { return hasRecord(version, lang); }
    void setNewVersion(int64_t version, const Paths& paths, const std::string& lang) {
        addRecord(version, paths, lang);
    }
    int64_t getSavedLatestBundleVersion(const std::string& lang) const { return latestVersion(lang); }
    // The language check's asset host, "latest_lang_build" and "asset_link".
    bool acceptAnnouncement(const std::optional<std::string>& assetHost,
                            const std::optional<std::string>& build, const Paths& paths,
                            const std::string& lang) {
        return BundleDownloader::acceptAnnouncement(assetHost, build, paths, lang);
    }

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace hexfeast
