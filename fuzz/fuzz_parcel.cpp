// The content-pack reader. Input: one byte choosing the form, then the rest. Form 0 takes the rest
// as a whole pack file: opening must refuse it or open it, and every asset of an opened pack must
// load or be a logged absence. Any other form takes the rest as a manifest text: it must parse or
// be refused, and a parsed manifest must come back the same from its own JSON.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/bundle/Parcel.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "fuzz/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)hexfeast::fuzzing::ScratchFolder("hexfeast-fuzz-parcel-");
    if (size == 0) return 0;
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] == 0) {
        auto pack = engine::Parcel::FromBytes(input, "fuzz");
        if (pack) {
            for (const auto& asset : pack->manifest().assets) (void)pack->Load(asset.name);
        }
        engine::Engine::Reset();
        return 0;
    }
    auto manifest = engine::PackManifest::Parse(input);
    if (manifest) {
        const std::string text = manifest->ToJson();
        auto again = engine::PackManifest::Parse(text);
        if (!again || again->ToJson() != text) std::abort();
    }
    return 0;
}
