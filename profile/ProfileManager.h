#pragma once
// The device's own player state: ids from registration, volumes, the push switch, dates of last
// reading, a copy of the high scores, counters, the tutorial step, one-time flags, and the set of
// desserts eaten to the end once. Kept as two enciphered files in the data folder,
// "playerSave.dat" and "dessertSave.dat", both rewritten (each atomically) by every save.
// A file that cannot be decoded is moved aside (".bad") rather than written over; one that is
// there but cannot be opened or read (too many open files, say) is left as it is, and no save of
// this run writes over it.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/services/DateTime.h"
#include "net/GameProfileEntity.h"
#include "profile/DessertData.h"
#include "profile/MascotData.h"
#include "profile/ProfileKey.h"

namespace hexfeast {

class ProfileManager : public engine::Component {
  public:
    static constexpr const char* PLAYER_SAVE_FILE = "/playerSave.dat";
    static constexpr const char* DESSERT_SAVE_FILE = "/dessertSave.dat";

    using BgmVolumeUpdateHandler = engine::Callback<float>;
    using SfxVolumeUpdateHandler = engine::Callback<float>;

    // The shared store: found among the loaded scene objects on first use and then kept across
    // scene loads; none when no scene holds one (the start-up loader adds it).
    static ProfileManager* instance();

    bool getBool(ProfileKey key) const;
    void setBool(ProfileKey key, bool value, bool save);

    // Volumes are stored in whole percent, halves rounded to even; listeners get the unrounded
    // percent.
    float getBgmVolume() const;
    float getSfxVolume() const;
    void setBgmVolume(float fraction, bool save);
    void setSfxVolume(float fraction, bool save);

    bool getNotification() const;
    void setNotification(bool value, bool save);

    engine::DateTime getLastReadEventDT() const;
    engine::DateTime getLastReadLineStickerDT() const;
    void setLastReadEventDT(engine::DateTime dateTime, bool save);
    void setLastReadLineStickerDT(engine::DateTime dateTime, bool save);

    std::string getRefresh_id() const;
    void setRefresh_id(const std::string& refreshId, bool save);
    int64_t getPlayerID() const;
    void setPlayerID(int64_t id, bool save);
    std::string getIAPReceiptToken() const;
    void setIAPReceiptToken(const std::string& token, bool save);

    std::optional<GameProfileEntity> getGameProfileEntity() const;
    void setGameProfileEntity(const GameProfileEntity& record, bool save);

    int64_t getMovieBonusTimes() const;
    int64_t getEatDessertTimes() const;
    int64_t getTutorialStep() const;
    void setMovieBonusTimes(int64_t n, bool save);
    void setEatDessertTimes(int64_t n, bool save);
    // Reported to the analytics recorder first, when one is installed.
    void setTutorialStep(int64_t n, bool save);

    void setAteDessertId(const std::string& dessertId, bool save);
    bool canSkipEatDessert(const std::string& dessertId) const;

    // Writes both files; false when the cipher setting is unusable, a file is held (unreadable at
    // start) or a write failed.
    [[nodiscard]] bool Save();
    // Reads the files over the current values; false when one is missing or unreadable.
    [[nodiscard]] bool Load();

    // The catalogues. An id that is not in them gives none; callers check.
    std::optional<MascotData> getMascotData(const std::string& id) const;
    std::optional<DessertData> getDessertData(const std::string& id) const;
    // Reads the dessert table of the content packs (pack and text "dessertData") over the
    // catalogue: each element replaces the entry of its id, entries not in the table stay.
    void LoadDessertData();
    // The same from the table's text. A malformed element is logged and ends the reading; the
    // elements before it stay. False when the text or an element could not be read.
    bool ReadDessertTable(std::string_view text);
    const std::map<std::string, MascotData>& mascotDataTable() const { return mMascotDataTable; }
    const std::map<std::string, DessertData>& dessertDataTable() const { return mDessertDataTable; }

    // Where the analytics recorder hears of tutorial steps; empty when there is none.
    static void SetTutorialStepReporter(std::function<void(int64_t)> reporter);

    static std::filesystem::path PlayerSavePath();
    static std::filesystem::path DessertSavePath();

    const nlohmann::ordered_json& playerSaveData() const { return mPlayerSaveData; }
    const nlohmann::ordered_json& ateDessertData() const { return mAteDessertData; }

    engine::Event<float> OnBgmVolumeUpdateDelegate;
    engine::Event<float> OnSfxVolumeUpdateDelegate;

    void Awake() override;
    void OnDestroy() override;

  private:
    void BuildMascotTable();
    void ApplyDefaults();
    const nlohmann::ordered_json* Find(ProfileKey key) const;
    std::optional<int64_t> GetInt(ProfileKey key) const;
    std::optional<std::string> GetText(ProfileKey key) const;
    void Set(ProfileKey key, nlohmann::ordered_json value, bool save);
    int64_t StoreVolume(ProfileKey key, float fraction);
    // The setters' save: a failure is logged where it happens, and the next save writes every
    // value again, so the setters have nothing to report.
    void SaveIgnoringFailure() { static_cast<void>(Save()); }

    nlohmann::ordered_json mPlayerSaveData = nlohmann::ordered_json::object();
    nlohmann::ordered_json mAteDessertData = nlohmann::ordered_json::object();
    std::map<std::string, MascotData> mMascotDataTable;
    std::map<std::string, DessertData> mDessertDataTable;
    bool mPlayerFileHeld = false;
    bool mDessertFileHeld = false;
};

}  // namespace hexfeast
