// The download state files of the pack managers. Input: one byte choosing the manager (even:
// content packs, odd: language packs), then the state file's bytes. Loading must never fail hard;
// a file that loads must give records every reader answers for, and must save and load back to
// the same records.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "content/DLCManager.h"
#include "content/LangManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
#include "fuzz/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;

template <typename T>
void Check(const std::string& file, std::string_view bytes) {
    if (!engine::AtomicFile::Write(file, bytes)) return;
    T* first = engine::SceneObject::New("packs")->template AddComponent<T>();
    for (const auto& r : first->versionRecords) {
        (void)r.getVersion();
        (void)r.isCompleted();
        (void)r.getLang();
        for (int i = 0; i < r.getAssetCount(); ++i) {
            (void)r.isAssetCompleted(i);
            (void)r.getAssetPath(i);
        }
    }
    (void)first->isNeedDownloadAsset();
    first->saveConfig();
    T* second = engine::SceneObject::New("packs")->template AddComponent<T>();
    if (second->versionRecords.size() != first->versionRecords.size()) std::abort();
    for (size_t i = 0; i < first->versionRecords.size(); ++i)
        if (second->versionRecords[i].getData() != first->versionRecords[i].getData()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto& scratch = hexfeast::fuzzing::ScratchFolder("hexfeast-fuzz-download-state-");
    if (size == 0) return 0;
    std::error_code ec;
    fs::remove_all(scratch, ec);
    fs::create_directories(scratch, ec);
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] % 2 == 0)
        Check<hexfeast::DLCManager>((scratch / "dlcSave.dat").string(), bytes);
    else
        Check<hexfeast::LangManager>((scratch / "langSave.dat").string(), bytes);
    engine::Engine::Reset();
    return 0;
}
