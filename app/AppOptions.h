#pragma once
// Command-line options of the game executable.
#include <optional>
#include <string>
#include <vector>

namespace hexfeast {

struct AppOptions {
    bool headless = false;
    int frames = -1;  // headless: frames to run; windowed: -1 runs until the window closes
    std::string configFile;
    std::string scene;       // start scene; empty for the default
    std::string screenshot;  // write the last frame to this PNG (offscreen)
    bool help = false;

    // Nothing (and a message in error) when the arguments are malformed.
    static std::optional<AppOptions> Parse(const std::vector<std::string>& args, std::string& error);
    static const char* Usage();
};

}  // namespace hexfeast
