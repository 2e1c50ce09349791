#pragma once
// The content-pack manager: downloads the packs the app verification announces (desserts,
// mascots, the prize draw, the dessert catalogue) and hands single objects out of them through
// the static loaders (see BundleDownloader). State file "dlcSave.dat".
#include "content/BundleDownloader.h"

namespace hexfeast {

class DLCManager : public BundleDownloader {
  public:
    static constexpr const char* NOTIFICATION_DLC_DOWNLOAD_COMPLETE = "NOTIFICATION_DLC_DOWNLOAD_COMPLETE";
    static constexpr const char* NOTIFICATION_DLC_DOWNLOAD_FAIL = "NOTIFICATION_DLC_DOWNLOAD_FAIL";

    DLCManager();
    // The cached instance while it lives, else the first one in the loaded scenes; null when none.
    static DLCManager* Instance();

    bool hasVersion(int64_t version) const { return hasRecord(version, std::nullopt); }
    void setNewVersion(int64_t version, const Paths& paths) { addRecord(version, paths, std::nullopt); }
    int64_t getSavedLatestBundleVersion() const { return latestVersion(std::nullopt); }
    // The app verification's asset host, "latest_app_build" and "asset_link".
    bool acceptAnnouncement(const std::optional<std::string>& assetHost,
                            const std::optional<std::string>& build, const Paths& paths) {
        return BundleDownloader::acceptAnnouncement(assetHost, build, paths, std::nullopt);
    }

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace hexfeast
