#include "profile/ProfileManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Manager.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Config.h"
#include "engine/storage/DataFolder.h"
#include "frame/NotificationCenter.h"
#include "net/CipherUtil.h"
#include "net/ProtocolJson.h"
#include "profile/ProfileFile.h"

namespace hexfeast {
namespace {

std::function<void(int64_t)>& tutorialStepReporter() {
    static std::function<void(int64_t)> reporter;
    return reporter;
}

std::optional<CipherUtil> ProfileCipher() {
    const auto& config = engine::Config::Instance();
    auto cipher = CipherUtil::Create(config.GetString("cipher.key", ""), config.GetString("cipher.iv", ""));
    if (!cipher)
        engine::Log::Error("cipher.key and cipher.iv must be 16 bytes each; the profile is not stored");
    return cipher;
}

// One profile file as read at start.
struct FileRead {
    std::optional<nlohmann::ordered_json> table;
    bool missing = false;
    // It is there but could not be opened or read: it must not be written over.
    bool unreadable = false;
};

// A file that was read but does not decode is moved aside, so that the next save starts anew
// without destroying it; one that could not be read at all stays where it is.
FileRead ReadFile(const CipherUtil& cipher, const std::filesystem::path& path, const char* missingMessage) {
    engine::AtomicFile::ReadFailure failure;
    const std::optional<std::string> bytes = engine::AtomicFile::Read(path, &failure);
    if (!bytes) {
        if (failure == engine::AtomicFile::ReadFailure::Missing) DebugLog::Log(missingMessage);
        return {std::nullopt, failure == engine::AtomicFile::ReadFailure::Missing,
                failure == engine::AtomicFile::ReadFailure::Unreadable};
    }
    FileRead read{ProfileFile::Decode(cipher, *bytes)};
    if (!read.table) engine::AtomicFile::KeepAside(path);
    return read;
}

}  // namespace

ProfileManager* ProfileManager::instance() {
    return engine::Manager<ProfileManager>::FindSurviving();
}

void ProfileManager::Awake() {
    BuildMascotTable();
    mPlayerSaveData = nlohmann::ordered_json::object();
    mAteDessertData = nlohmann::ordered_json::object();
    ApplyDefaults();
    // A first run has no files and keeps the defaults; unreadable files are logged and kept aside.
    static_cast<void>(Load());
}

void ProfileManager::OnDestroy() {
    engine::Manager<ProfileManager>::Forget(this);
    mPlayerSaveData = nlohmann::ordered_json::object();
    mAteDessertData = nlohmann::ordered_json::object();
    OnBgmVolumeUpdateDelegate.Clear();
    OnSfxVolumeUpdateDelegate.Clear();
}

void ProfileManager::SetTutorialStepReporter(std::function<void(int64_t)> reporter) {
    tutorialStepReporter() = std::move(reporter);
}

std::filesystem::path ProfileManager::PlayerSavePath() {
    return engine::DataFolder::Path().string() + PLAYER_SAVE_FILE;
}

std::filesystem::path ProfileManager::DessertSavePath() {
    return engine::DataFolder::Path().string() + DESSERT_SAVE_FILE;
}

void ProfileManager::ApplyDefaults() {
    const std::pair<ProfileKey, nlohmann::ordered_json> defaults[] = {
        {ProfileKey::RefreshId, ""},
        {ProfileKey::BgmVolume, 50},
        {ProfileKey::SfxVolume, 50},
        {ProfileKey::NotificationEnabled, true},
        {ProfileKey::LastReadEventDate, int64_t{0}},
        {ProfileKey::LastReadStickerDate, int64_t{0}},
        {ProfileKey::MovieBonusTimes, 0},
        {ProfileKey::PlayerId, -1},
        {ProfileKey::IapReceiptToken, ""},
        {ProfileKey::EatDessertTimes, 0},
        {ProfileKey::TutorialStep, 0},
        {ProfileKey::StorageNoticeShown, false},
        {ProfileKey::StickerBannerShown, false},
    };
    for (const auto& [key, value] : defaults) {
        const std::string name = ProfileKeyName(key);
        if (!mPlayerSaveData.contains(name)) mPlayerSaveData[name] = value;
    }
}

bool ProfileManager::Load() {
    const std::optional<CipherUtil> cipher = ProfileCipher();
    if (!cipher) return false;
    // A run that ended between writing a file and renaming it left its temporary behind.
    engine::AtomicFile::RemoveStaleTemporaries(PlayerSavePath());
    engine::AtomicFile::RemoveStaleTemporaries(DessertSavePath());
    FileRead player = ReadFile(*cipher, PlayerSavePath(), "Missing playerSave.dat");
    mPlayerFileHeld = player.unreadable;
    mDessertFileHeld = false;
    if (player.table) {
        mPlayerSaveData = std::move(*player.table);
        ApplyDefaults();
    }
    if (player.missing) return false;
    // Read on also after a damaged or unreadable player file, so the next save keeps the desserts.
    FileRead desserts = ReadFile(*cipher, DessertSavePath(), "Missing dessertSave.dat");
    mDessertFileHeld = desserts.unreadable;
    if (desserts.table) mAteDessertData = std::move(*desserts.table);
    return player.table && desserts.table;
}

bool ProfileManager::Save() {
    const std::optional<CipherUtil> cipher = ProfileCipher();
    if (!cipher) return false;
    auto write = [&](bool held, const std::filesystem::path& path, const nlohmann::ordered_json& table) {
        if (held) {
            engine::Log::Error("'", path.string(), "' could not be read at start; it is not written over");
            return false;
        }
        return engine::AtomicFile::Write(path, ProfileFile::Encode(*cipher, table));
    };
    const bool player = write(mPlayerFileHeld, PlayerSavePath(), mPlayerSaveData);
    const bool desserts = write(mDessertFileHeld, DessertSavePath(), mAteDessertData);
    return player && desserts;
}

const nlohmann::ordered_json* ProfileManager::Find(ProfileKey key) const {
    const auto it = mPlayerSaveData.find(ProfileKeyName(key));
    return it == mPlayerSaveData.end() ? nullptr : &*it;
}

std::optional<int64_t> ProfileManager::GetInt(ProfileKey key) const {
    const nlohmann::ordered_json* v = Find(key);
    if (!v) return std::nullopt;
    // The reader gives non-negative numbers as unsigned; both kinds are integers here.
    if (v->is_number_unsigned()) {
        const auto u = v->get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return std::nullopt;
        return static_cast<int64_t>(u);
    }
    if (v->is_number_integer()) return v->get<int64_t>();
    return std::nullopt;
}

std::optional<std::string> ProfileManager::GetText(ProfileKey key) const {
    const nlohmann::ordered_json* v = Find(key);
    if (!v || !v->is_string()) return std::nullopt;
    return v->get<std::string>();
}

void ProfileManager::Set(ProfileKey key, nlohmann::ordered_json value, bool save) {
    mPlayerSaveData[ProfileKeyName(key)] = std::move(value);
    if (save) SaveIgnoringFailure();
}

bool ProfileManager::getBool(ProfileKey key) const {
    const nlohmann::ordered_json* v = Find(key);
    return v && v->is_boolean() ? v->get<bool>() : false;
}

void ProfileManager::setBool(ProfileKey key, bool value, bool save) {
    Set(key, value, save);
}

float ProfileManager::getBgmVolume() const {
    return static_cast<float>(GetInt(ProfileKey::BgmVolume).value_or(0)) / 100.f;
}

float ProfileManager::getSfxVolume() const {
    return static_cast<float>(GetInt(ProfileKey::SfxVolume).value_or(0)) / 100.f;
}

int64_t ProfileManager::StoreVolume(ProfileKey key, float fraction) {
    float percent = fraction * 100.f;
    if (!std::isfinite(percent)) percent = 0.f;
    percent = std::clamp(percent, -1e12f, 1e12f);
    // nearbyint in the default rounding mode sends halves to the even neighbour.
    const auto stored = static_cast<int64_t>(std::nearbyint(percent));
    mPlayerSaveData[ProfileKeyName(key)] = stored;
    return stored;
}

void ProfileManager::setBgmVolume(float fraction, bool save) {
    StoreVolume(ProfileKey::BgmVolume, fraction);
    OnBgmVolumeUpdateDelegate.Invoke(fraction * 100.f);
    if (save) SaveIgnoringFailure();
}

void ProfileManager::setSfxVolume(float fraction, bool save) {
    StoreVolume(ProfileKey::SfxVolume, fraction);
    OnSfxVolumeUpdateDelegate.Invoke(fraction * 100.f);
    if (save) SaveIgnoringFailure();
}

bool ProfileManager::getNotification() const {
    const nlohmann::ordered_json* v = Find(ProfileKey::NotificationEnabled);
    return v && v->is_boolean() ? v->get<bool>() : true;
}

void ProfileManager::setNotification(bool value, bool save) {
    Set(ProfileKey::NotificationEnabled, value, save);
}

namespace {
engine::DateTime DateOf(std::optional<int64_t> ticks) {
    if (!ticks) return engine::DateTime::MinValue();
    return engine::DateTime(std::clamp<int64_t>(*ticks, 0, engine::DateTime::kMaxTicks));
}
}  // namespace

engine::DateTime ProfileManager::getLastReadEventDT() const {
    return DateOf(GetInt(ProfileKey::LastReadEventDate));
}

engine::DateTime ProfileManager::getLastReadLineStickerDT() const {
    return DateOf(GetInt(ProfileKey::LastReadStickerDate));
}

void ProfileManager::setLastReadEventDT(engine::DateTime dateTime, bool save) {
    Set(ProfileKey::LastReadEventDate, dateTime.ticks(), save);
}

void ProfileManager::setLastReadLineStickerDT(engine::DateTime dateTime, bool save) {
    Set(ProfileKey::LastReadStickerDate, dateTime.ticks(), save);
}

std::string ProfileManager::getRefresh_id() const {
    return GetText(ProfileKey::RefreshId).value_or("");
}

void ProfileManager::setRefresh_id(const std::string& refreshId, bool save) {
    Set(ProfileKey::RefreshId, refreshId, save);
}

int64_t ProfileManager::getPlayerID() const {
    return GetInt(ProfileKey::PlayerId).value_or(-1);
}

void ProfileManager::setPlayerID(int64_t id, bool save) {
    Set(ProfileKey::PlayerId, id, save);
}

std::string ProfileManager::getIAPReceiptToken() const {
    return GetText(ProfileKey::IapReceiptToken).value_or("");
}

void ProfileManager::setIAPReceiptToken(const std::string& token, bool save) {
    Set(ProfileKey::IapReceiptToken, token, save);
}

std::optional<GameProfileEntity> ProfileManager::getGameProfileEntity() const {
    const std::optional<std::string> text = GetText(ProfileKey::GameProfile);
    if (!text) return std::nullopt;
    const std::optional<nlohmann::json> table = ProtocolJson::Parse(*text);
    if (!table) return std::nullopt;
    try {
        return GameProfileEntity(*table);
    } catch (const std::exception&) {
        return std::nullopt;  // a hand-edited copy that lacks a score
    }
}

void ProfileManager::setGameProfileEntity(const GameProfileEntity& record, bool save) {
    Set(ProfileKey::GameProfile, record.toJson(), save);
}

int64_t ProfileManager::getMovieBonusTimes() const {
    return GetInt(ProfileKey::MovieBonusTimes).value_or(0);
}

int64_t ProfileManager::getEatDessertTimes() const {
    return GetInt(ProfileKey::EatDessertTimes).value_or(0);
}

int64_t ProfileManager::getTutorialStep() const {
    return GetInt(ProfileKey::TutorialStep).value_or(0);
}

void ProfileManager::setMovieBonusTimes(int64_t n, bool save) {
    Set(ProfileKey::MovieBonusTimes, n, save);
}

void ProfileManager::setEatDessertTimes(int64_t n, bool save) {
    Set(ProfileKey::EatDessertTimes, n, save);
}

void ProfileManager::setTutorialStep(int64_t n, bool save) {
    if (tutorialStepReporter()) tutorialStepReporter()(n);
    Set(ProfileKey::TutorialStep, n, save);
}

void ProfileManager::setAteDessertId(const std::string& dessertId, bool save) {
    mAteDessertData[dessertId] = true;
    if (save) SaveIgnoringFailure();
}

bool ProfileManager::canSkipEatDessert(const std::string& dessertId) const {
    const auto it = mAteDessertData.find(dessertId);
    return it != mAteDessertData.end() && it->is_boolean() && it->get<bool>();
}

}  // namespace hexfeast
