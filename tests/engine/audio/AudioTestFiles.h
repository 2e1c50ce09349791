#pragma once
// Files written by the audio tests, under the build tree.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace audiotest {

// The folder the audio tests write into. One folder per process: CTest runs the tests of a
// program in parallel processes.
inline std::filesystem::path Folder() {
    std::filesystem::path dir =
        std::filesystem::path(HEXFEAST_BINARY_DIR) / "test-output" / "audio" / std::to_string(::getpid());
    std::filesystem::create_directories(dir);
    return dir;
}

// 16-bit PCM of `seconds` of a constant level at `rate` with `channels` channels.
inline std::string WriteWav(const std::string& name, int rate, int channels, double seconds,
                            int16_t level = 8000) {
    std::string path = (Folder() / name).string();
    uint32_t frames = static_cast<uint32_t>(seconds * rate + 0.5);
    uint32_t dataBytes = frames * channels * 2;
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(static_cast<uint16_t>(channels));
    u32(static_cast<uint32_t>(rate));
    u32(static_cast<uint32_t>(rate * channels * 2));
    u16(static_cast<uint16_t>(channels * 2));
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    for (uint32_t i = 0; i < frames * channels; ++i) u16(static_cast<uint16_t>(level));
    return path;
}

}  // namespace audiotest
