// The game executable: reads the options and the configuration, registers the scenes and runs the
// frame loop in a window, or headless on a virtual clock.
#include <iostream>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/EmbeddedServer.h"
#include "app/SceneRegistry.h"
#include "app/WindowRun.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/Config.h"

int main(int argc, char** argv) {
    using namespace hexfeast;
    std::string error;
    auto options = AppOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::cerr << "hexfeast: " << error << "\n" << AppOptions::Usage();
        return 2;
    }
    if (options->help) {
        std::cout << AppOptions::Usage();
        return 0;
    }
    auto& config = engine::Config::Instance();
    if (!config.LoadDefaults()) return 2;
    if (!options->configFile.empty() && !config.LoadFile(options->configFile)) return 2;
    EmbeddedServer embeddedServer;
    embeddedServer.StartIfConfigured(config);

    SceneRegistry::RegisterAll();
    auto& engine = engine::Engine::Get();
    const std::string scene = options->scene.empty() ? SceneRegistry::DefaultScene() : options->scene;
    if (!engine.scenes().LoadScene(scene)) {
        std::cerr << "hexfeast: no scene named '" << scene << "'\n";
        return 2;
    }
    if (options->headless) {
        engine.RunFrames(options->frames);
        engine.Quit();
        engine::Log::Info("ran ", options->frames, " frames headless");
        return 0;
    }
    return WindowRun::Run(options->frames);
}
