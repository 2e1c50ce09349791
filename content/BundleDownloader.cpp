/*
 * Keeps the list of announced builds in a state file and fetches their files one after another
 * into the local bundle folder. An announcement becomes a record through acceptAnnouncement and
 * addRecord; startDownload then runs a coroutine over the incomplete records, saving the list
 * after each file, and ends by posting either the complete or the fail notification. The load
 * functions at the end open the downloaded packs from the same folder. loadConfig replaces the
 * records in memory, so it belongs before announcements and downloads.
 */
#include "content/BundleDownloader.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/http/CurlHttpClient.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/BoundedJson.h"
#include "engine/storage/Config.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/RelativePath.h"
#include "frame/NotificationCenter.h"

namespace hexfeast {

namespace fs = std::filesystem;

namespace {

constexpr const char* PackSuffix = ".parcel";

bool EndsWith(const std::string& s, const std::string& suffix) {
    // The size test comes first because the subtraction is unsigned and would wrap for a string
    // shorter than the suffix.
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

fs::path BundleDownloader::saveFile() const {
    return engine::DataFolder::Path() / names_.saveFile;
}

// Static, so all downloaders share this folder, while each one's state file is named by its own
// names_.
fs::path BundleDownloader::BundleFolder() {
    return engine::DataFolder::Path() / "assetBundle";
}

engine::HttpClient& BundleDownloader::Client() const {
    return http_ ? *http_ : engine::CurlHttpClient::Shared();
}

void BundleDownloader::loadConfig() {
    versionRecords.clear();
    const fs::path file = saveFile();
    const auto text = engine::AtomicFile::Read(file);
    if (!text) return;  // nothing downloaded yet
    std::string why;
    engine::JsonBounds bounds;
    bounds.maxBytes = MaxStateBytes;
    // The state nests four deep: the list, a record, its "assets" and an entry.
    bounds.maxDepth = 4;
    auto doc = engine::BoundedJson::ParseOrdered(*text, &why, bounds);
    if (doc && !doc->is_array()) why = "not a list of records";
    if (doc && doc->is_array()) {
        // One bad record rejects the whole file, since nothing is moved into versionRecords until
        // every record has passed.
        for (const auto& record : *doc) {
            if (!BundleDownloadRecord::IsWellFormed(record)) {
                why = "a record of the wrong shape";
                break;
            }
        }
    }
    if (!why.empty()) {
        // Start afresh, and keep the unreadable file for whoever wants to look at it.
        engine::Log::Warning("download state ", file.string(), " does not read (", why, "); starting empty");
        engine::AtomicFile::KeepAside(file);
        return;
    }
    // Reached only with an empty why, so the parser must give a reason whenever it returns no
    // document.
    for (auto& record : *doc)
        versionRecords.emplace_back(std::make_shared<BundleDownloadRecord::Dictionary>(std::move(record)));
}

void BundleDownloader::saveConfig() {
    BundleDownloadRecord::Dictionary all = BundleDownloadRecord::Dictionary::array();
    for (const auto& record : versionRecords) all.push_back(record.getData());
    // A failed write is logged by the writer; the next save writes every record again.
    static_cast<void>(engine::AtomicFile::Write(saveFile(), all.dump()));
}

// Without a language, any record of that version matches, language packs included.
bool BundleDownloader::hasRecord(int64_t version, const std::optional<std::string>& lang) const {
    for (const auto& record : versionRecords)
        if (record.getVersion() == version && (!lang || record.getLang() == lang)) return true;
    return false;
}

void BundleDownloader::addRecord(int64_t version, const Paths& paths,
                                 const std::optional<std::string>& lang) {
    // The stored file list of a known version is kept as it is.
    if (hasRecord(version, lang)) return;
    BundleDownloadRecord record = BundleDownloadRecord::Make(version, paths);
    if (lang) record.setLang(*lang);
    versionRecords.push_back(std::move(record));
    saveConfig();
}

bool BundleDownloader::isNeedDownloadAsset() const {
    for (const auto& record : versionRecords)
        if (!record.isCompleted()) return true;
    return false;
}

// Gives 0 when nothing matches. With build 5 for "en" and 7 for "fr", asking for "en" gives 5 and
// asking without a language gives 7.
int64_t BundleDownloader::latestVersion(const std::optional<std::string>& lang) const {
    int64_t latest = 0;
    for (const auto& record : versionRecords)
        if ((!lang || record.getLang() == lang) && record.getVersion() > latest) latest = record.getVersion();
    return latest;
}

std::optional<int64_t> BundleDownloader::ParseBuild(const std::optional<std::string>& text) {
    if (!text || text->empty()) return std::nullopt;
    int64_t value = 0;
    const char* end = text->data() + text->size();
    const auto r = std::from_chars(text->data(), end, value);
    // The whole text must be the number: "12" gives 12, while "12a" stops early and " 12" or a
    // value beyond 64 bits fails outright. A leading minus is accepted.
    if (r.ec != std::errc() || r.ptr != end) return std::nullopt;
    return value;
}

bool BundleDownloader::acceptAnnouncement(const std::optional<std::string>& assetHost,
                                          const std::optional<std::string>& build, const Paths& paths,
                                          const std::optional<std::string>& lang) {
    // Parsed before anything is changed, so a bad build leaves both the server path and the
    // records as they were.
    const auto version = ParseBuild(build);
    if (!version) {
        engine::Log::Warning("the server announced the build \"", build.value_or("(none)"),
                             "\", which is not a number; nothing is downloaded for it");
        return false;
    }
    // Joined without a separator, so the host has to end in a slash. It is set even for a known
    // build, so files still pending are fetched from the newest host.
    setServerPath(assetHost.value_or("") + "AssetBundle/");
    addRecord(*version, paths, lang);
    return true;
}

// Covers the current file only and falls back to 0 between files; downloadedCount and
// totalDownloadCount tell the rest.
float BundleDownloader::getDownloadProgress() const {
    if (!currentClient || !currentClient->HasResponse()) return 0.f;
    return currentClient->receivedFraction();
}

void BundleDownloader::startDownload() {
    StartCoroutine(startDownloadAllBundles(true), "startDownloadAllBundles");
}

// errorMsg is an integer for a transport code or an HTTP status, and text for the other failures,
// so observers must handle both. The coroutine returns right after calling this, so complete never
// follows fail.
void BundleDownloader::Fail(engine::Value errorMsg) {
    currentClient.reset();
    NotificationCenter::defaultCenter().PostNotification(
        this, names_.fail, engine::Table::Make({{"errorMsg", std::move(errorMsg)}}));
}

engine::Task BundleDownloader::startDownloadAllBundles(bool usePlatformFolder) {
    const auto& config = engine::Config::Instance();
    const std::string prefix = usePlatformFolder ? config.GetString("asset.platform", "Linux") + "/" : "";
    downloadedCount = 0;
    totalDownloadCount = 0;
    // Counts every file of an incomplete record, including those already here. With one of three
    // files present, the count soon stands at 1 of 3.
    for (const auto& record : versionRecords)
        if (!record.isCompleted()) totalDownloadCount += record.getAssetCount();

    const fs::path folder = BundleFolder();
    for (auto& record : versionRecords) {
        if (record.isCompleted()) continue;
        for (int k = 0; k < record.getAssetCount(); ++k) {
            // A path from the server is joined to our folder only when it stays inside it. A
            // record holding another path is dropped, so that neither a retry nor the next start
            // meets it again for ever; the server announces the build anew.
            const std::optional<std::string> path = record.getAssetPath(k);
            if (!path || !engine::IsContainedRelativePath(*path)) {
                engine::Log::Warning("download refused: bad file path \"", path.value_or("(none)"),
                                     "\" in build ", record.getVersion(), "; the build is forgotten");
                // The index comes from the record's address, as the vector is contiguous. Erasing
                // invalidates both record and the loop's iterators, so the log line reads the
                // record beforehand and the coroutine must return without another pass. The path
                // is a copy and stays usable.
                versionRecords.erase(versionRecords.begin() + (&record - versionRecords.data()));
                saveConfig();
                Fail("bad file path: " + path.value_or("(none)"));
                co_return;
            }
            const fs::path local = folder / *path;
            std::error_code ec;
            const bool present = fs::exists(local, ec);
            // Both are needed: a flag without its file means the file was lost, and a file without
            // its flag was never confirmed. Either way it is fetched again.
            if (present && record.isAssetCompleted(k)) {
                ++downloadedCount;
                continue;
            }
            if (present) fs::remove(local, ec);  // stale or partial

            auto request = engine::HttpRequest::Get(serverPath + prefix + *path);
            request->options.connectTimeoutSeconds = ConnectTimeoutSeconds;
            request->options.stallTimeoutSeconds =
                static_cast<double>(config.GetInt("server.stallTimeoutSeconds", 15));
            request->options.caFile = config.GetString("server.caFile", "");
            currentClient = request;
            engine::HttpClient& client = Client();
            client.Send(request);
            // Lives in the coroutine's frame, so its destructor also runs if the coroutine is
            // destroyed while waiting below.
            const engine::AbortUnlessDone guard{client, request};
            co_await engine::WaitFor(request);

            if (!request->HasResponse()) {
                if (request->error() != engine::HttpError::None) {
                    engine::Log::Warning("download of ", *path, " failed: ", request->errorText());
                    Fail(static_cast<int64_t>(request->transportCode()));
                } else {
                    Fail("network no response");
                }
                co_return;
            }
            if (request->statusCode() != 200) {
                Fail(static_cast<int64_t>(request->statusCode()));
                co_return;
            }
            // A body that came short, or broke off, writes nothing.
            const uint64_t announced =
                request->announcedLength() < 0 ? 0 : static_cast<uint64_t>(request->announcedLength());
            // A negative announced length means none was given and counts as 0, leaving only the
            // error to decide. With 1000 bytes announced and 400 received, the file is refused.
            if (static_cast<uint64_t>(request->receivedLength()) < announced ||
                request->error() != engine::HttpError::None) {
                Fail("download interrupted");
                co_return;
            }
            std::string why;
            // Checked in memory before the write, so a damaged pack never replaces anything on
            // disk. Files with other endings are written as received.
            if (EndsWith(*path, PackSuffix) && !engine::Parcel::Verify(request->body(), &why)) {
                engine::Log::Warning("download of ", *path, " refused: ", why);
                Fail("damaged pack " + *path + ": " + why);
                co_return;
            }
            if (!engine::AtomicFile::Write(local, request->body())) {
                Fail("cannot write " + *path);
                co_return;
            }
            // Marked only after the write succeeded. If the game stops between the two, the
            // unmarked file is removed and fetched again next time.
            record.setAssetCompleted(k, true);
            // Files go in index order and any failure returns, so reaching the last one means all
            // the earlier ones are done.
            if (k == record.getAssetCount() - 1) record.setCompleted(true);
            saveConfig();
            ++downloadedCount;
            currentClient.reset();
        }
    }
    // Also posted when there was nothing to fetch, so a caller can wait for it in either case.
    NotificationCenter::defaultCenter().PostNotification(this, names_.complete);
}

// Takes the name without its suffix and returns null when there is no such pack.
engine::ParcelPtr BundleDownloader::LoadBundleFromPersistant(const std::string& bundleName) {
    const std::string file = bundleName + PackSuffix;
    const fs::path path = BundleFolder() / file;
    std::error_code ec;
    // The containment test stands first, so a name leading out of the folder is never looked up on
    // disk.
    if (!engine::IsContainedRelativePath(file) || !fs::is_regular_file(path, ec)) {
        engine::Log::Warning("Load bundle failed:", path.string());
        return nullptr;
    }
    return engine::Parcel::Open(path);
}

engine::AssetPtr BundleDownloader::LoadAssetFromBundle(const engine::ParcelPtr& bundle,
                                                       const std::string& assetName, bool unload) {
    // Lets the result of LoadBundleFromPersistant be passed straight in, null or not.
    if (!bundle) return nullptr;
    engine::AssetPtr asset = bundle->Load(assetName);
    if (unload) bundle->Unload();
    return asset;
}

std::vector<engine::AssetPtr> BundleDownloader::LoadAssetsFromBundle(
    const engine::ParcelPtr& bundle, const std::vector<std::string>& assetNames, bool unload) {
    std::vector<engine::AssetPtr> assets;
    if (!bundle) return assets;
    // Adds one entry per name in the order asked, so results match names by index; only a null
    // bundle gives an empty list.
    for (const auto& name : assetNames) assets.push_back(bundle->Load(name));
    if (unload) bundle->Unload();
    return assets;
}

engine::AssetPtr BundleDownloader::LoadObjectFromBundle(const std::string& bundleName,
                                                        const std::string& assetName) {
    // Opens and unloads the pack on each call; for several assets of one pack,
    // LoadAssetsFromBundle opens it once.
    return LoadAssetFromBundle(LoadBundleFromPersistant(bundleName), assetName, true);
}

}  // namespace hexfeast
