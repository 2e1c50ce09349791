#pragma once
// The pack downloader that both DLCManager (content packs) and LangManager (language packs) are:
// the saved download state, the merge of the server's announcements and the download walk, which
// differ between the two only in the state file, the notification names and the language of the
// records.
//
// Each walk (startDownload) ends in exactly one notification, sender the manager:
//   - the completion notification, when every file of every unfinished record is on the device;
//   - the failure notification with "errorMsg": the HTTP status (64-bit) of a reply other than
//     200, the transport's error code (64-bit) when no reply came, "network no response" when
//     nothing came and no error was reported, "download interrupted" when the body came short, or
//     a text naming a bad file path, a damaged pack or an unwritable file.
// A file path that could leave the folder (empty, absolute, "..", a backslash or a NUL) is never
// joined to it: the walk fails, and the build that announced it is forgotten, so that a retry
// goes on without it and the next announcement starts that build afresh.
// Files go to the data folder's "assetBundle/" under their announced paths, written only once
// whole and checked (a ".parcel" must open cleanly), so a failure never leaves a partial file
// behind. The state file is written atomically after every change; one that does not read is
// kept aside and counts as empty.
//
// The static loaders read packs from the same folder; each load opens and closes the pack anew.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/BundleDownloadRecord.h"
#include "engine/bundle/Parcel.h"
#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "engine/core/Value.h"
#include "engine/http/HttpClient.h"

namespace hexfeast {

class BundleDownloader : public engine::Component {
  public:
    using Paths = std::vector<std::optional<std::string>>;

    // Walk settings.
    static constexpr double ConnectTimeoutSeconds = 20.0;
    // Bounds of the state file.
    static constexpr size_t MaxStateBytes = 4u << 20;

    int32_t downloadedCount = 0;
    int32_t totalDownloadCount = 0;
    std::shared_ptr<engine::HttpRequest> currentClient;
    std::string serverPath;
    std::vector<BundleDownloadRecord> versionRecords;

    void setServerPath(const std::string& path) { serverPath = path; }
    void loadConfig();
    void saveConfig();
    bool isNeedDownloadAsset() const;
    // Starts the walk over every unfinished record, with the platform folder in every address.
    void startDownload();
    int getCurrentDownloadCount() const { return downloadedCount + 1; }
    int getTotalDownloadCount() const { return totalDownloadCount; }
    // Received fraction of the file in transfer; 0 between files and before a reply.
    float getDownloadProgress() const;

    // The HTTP client to download through; null for the engine's shared one. It must outlive the
    // walks that use it.
    void SetHttpClient(engine::HttpClient* client) { http_ = client; }
    // The state file and the folder the packs go to.
    std::filesystem::path saveFile() const;
    const char* completeNotification() const { return names_.complete; }
    const char* failNotification() const { return names_.fail; }
    static std::filesystem::path BundleFolder();

    // Null, with the warning "Load bundle failed:" and the path, when the pack file is missing;
    // null with the reason when it is refused.
    static engine::ParcelPtr LoadBundleFromPersistant(const std::string& bundleName);
    static engine::AssetPtr LoadAssetFromBundle(const engine::ParcelPtr& bundle, const std::string& assetName,
                                                bool unload);
    static std::vector<engine::AssetPtr> LoadAssetsFromBundle(const engine::ParcelPtr& bundle,
                                                              const std::vector<std::string>& assetNames,
                                                              bool unload);
    static engine::AssetPtr LoadObjectFromBundle(const std::string& bundleName, const std::string& assetName);
    template <typename T>
    static std::shared_ptr<T> LoadObjectFromBundle(const std::string& bundleName,
                                                   const std::string& assetName) {
        return std::dynamic_pointer_cast<T>(LoadObjectFromBundle(bundleName, assetName));
    }

    // A decimal build number as the server sends it; none when absent or not a number.
    static std::optional<int64_t> ParseBuild(const std::optional<std::string>& text);

  protected:
    struct Names {
        const char* saveFile;
        const char* complete;
        const char* fail;
    };
    explicit BundleDownloader(Names names) : names_(names) {}

    // With lang set, only that language's records count.
    bool hasRecord(int64_t version, const std::optional<std::string>& lang) const;
    void addRecord(int64_t version, const Paths& paths, const std::optional<std::string>& lang);
    int64_t latestVersion(const std::optional<std::string>& lang) const;
    // What the title screen does with a server's announcement: the server path becomes the host
    // followed by "AssetBundle/", and the build is recorded with its files. A build that is absent
    // or not a number announces nothing: it is logged and false is returned.
    bool acceptAnnouncement(const std::optional<std::string>& assetHost,
                            const std::optional<std::string>& build, const Paths& paths,
                            const std::optional<std::string>& lang);

  private:
    engine::Task startDownloadAllBundles(bool usePlatformFolder);
    void Fail(engine::Value errorMsg);
    engine::HttpClient& Client() const;

    Names names_;
    engine::HttpClient* http_ = nullptr;
};

}  // namespace hexfeast
