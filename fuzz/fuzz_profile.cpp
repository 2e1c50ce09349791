// The profile loader over a temporary data folder. Input: one byte choosing the form, then the
// player file and, after the first line break, the dessert file. Form 0 takes both as the files'
// bytes; any other form takes them as the JSON texts inside, enciphered first, so that the
// fuzzer reaches the table layer. Loading must never fail hard, every getter must answer, and a
// saved store must load back to the same tables. Inputs reach 256 KB unless -max_len says
// otherwise (libFuzzer would stop near the longest seed), and the scratch folder is removed at
// exit, or at the next start when a crash ended the run.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Config.h"
#include "engine/storage/DataFolder.h"
#include "fuzz/ScratchFolder.h"
#include "net/CipherUtil.h"
#include "profile/ProfileManager.h"

namespace {

namespace fs = std::filesystem;
constexpr const char* Key = "0123456789abcdef";
constexpr const char* Iv = "fedcba9876543210";

const fs::path& Folder() {
    static const fs::path& folder = []() -> const fs::path& {
        engine::Config::Instance().Set("cipher.key", Key);
        engine::Config::Instance().Set("cipher.iv", Iv);
        return hexfeast::fuzzing::ScratchFolder("hexfeast-fuzz-profile-");
    }();
    return folder;
}

hexfeast::ProfileManager* Open() {
    return engine::SceneObject::New("profile")->AddComponent<hexfeast::ProfileManager>();
}

void ReadEverything(const hexfeast::ProfileManager& p) {
    using hexfeast::ProfileKey;
    (void)p.getBool(ProfileKey::StorageNoticeShown);
    (void)p.getBool(ProfileKey::StickerBannerShown);
    (void)p.getBgmVolume();
    (void)p.getSfxVolume();
    (void)p.getNotification();
    (void)p.getLastReadEventDT().ticks();
    (void)p.getLastReadLineStickerDT().ticks();
    (void)p.getRefresh_id();
    (void)p.getPlayerID();
    (void)p.getIAPReceiptToken();
    (void)p.getGameProfileEntity();
    (void)p.getMovieBonusTimes();
    (void)p.getEatDessertTimes();
    (void)p.getTutorialStep();
    (void)p.canSkipEatDessert("dessert_7");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    for (int i = 1; i < *argc; ++i) {
        if (std::strncmp((*argv)[i], "-max_len=", 9) == 0) return 0;
    }
    static std::vector<char*> args;
    static char maxLen[] = "-max_len=262144";
    args.assign(*argv, *argv + *argc);
    args.push_back(maxLen);
    args.push_back(nullptr);
    *argc += 1;
    *argv = args.data();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const fs::path& folder = Folder();
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    const auto newline = input.find('\n');
    std::string player(input.substr(0, newline));
    std::string desserts(newline == std::string_view::npos ? std::string_view() : input.substr(newline + 1));
    if (data[0] != 0) {
        const auto cipher = *hexfeast::CipherUtil::Create(Key, Iv);
        player = cipher.Encrypt(player);
        desserts = cipher.Encrypt(desserts);
    }
    std::error_code ec;
    fs::remove_all(folder, ec);
    fs::create_directories(folder, ec);
    if (!engine::AtomicFile::Write(folder / "playerSave.dat", player)) return 0;
    if (newline != std::string_view::npos && !engine::AtomicFile::Write(folder / "dessertSave.dat", desserts))
        return 0;

    hexfeast::ProfileManager* first = Open();
    ReadEverything(*first);
    if (!first->Save()) std::abort();
    const auto playerTable = first->playerSaveData();
    const auto dessertTable = first->ateDessertData();

    hexfeast::ProfileManager* second = Open();
    if (second->playerSaveData() != playerTable || second->ateDessertData() != dessertTable) std::abort();
    engine::Engine::Reset();
    return 0;
}
