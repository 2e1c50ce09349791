// The game executable: reads the options and the configuration, registers the scenes and runs the
// frame loop in a window, headless on a virtual clock, or offscreen to write a screenshot.
#include <iostream>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/EmbeddedServer.h"
#include "app/HeadlessStart.h"
#include "app/SceneRegistry.h"
#include "app/WindowRun.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/storage/Config.h"
#include "engine/ui/FrameDrawer.h"

namespace {

// Runs the frames offscreen and writes the last one as PNG.
int RunScreenshot(const hexfeast::AppOptions& options) {
    std::string error;
    auto renderer = engine::SdlRenderer::CreateOffscreen(720, 1280, 720, 1280, &error);
    if (!renderer) {
        std::cerr << "hexfeast: no offscreen renderer: " << error << "\n";
        return 1;
    }
    auto& engine = engine::Engine::Get();
    engine::FrameDrawer::Attach(renderer.get());
    const int frames = options.frames > 0 ? options.frames : 1;
    hexfeast::HeadlessStart::RunFrames(frames - 1);
    engine::FrameDrawer::CaptureNextFrame(options.screenshot);
    engine.Step(1.f / 60.f);
    engine.Quit();
    engine::FrameDrawer::Attach(nullptr);
    if (!engine::FrameDrawer::lastCaptureSucceeded()) {
        std::cerr << "hexfeast: could not write " << options.screenshot << "\n";
        return 1;
    }
    engine::Log::Info("wrote frame ", frames, " to ", options.screenshot);
    return 0;
}

}  // namespace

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
    // What can be refused is refused before anything starts.
    SceneRegistry::RegisterAll();
    auto& engine = engine::Engine::Get();
    const std::string scene = options->scene.empty() ? SceneRegistry::DefaultScene() : options->scene;
    if (!engine.scenes().HasScene(scene)) {
        std::cerr << "hexfeast: no scene named '" << scene << "'; the scenes are:\n";
        for (const std::string& name : engine.scenes().sceneNames()) std::cerr << "  " << name << "\n";
        return 2;
    }
    const bool windowed = !options->headless && options->screenshot.empty();
    if (std::string message; windowed && !WindowRun::DisplayAvailable(message)) {
        std::cerr << "hexfeast: " << message;
        return 1;
    }
    EmbeddedServer embeddedServer;
    embeddedServer.StartIfConfigured(config);
    SceneRegistry::Open(scene);
    if (!options->screenshot.empty()) return RunScreenshot(*options);
    if (options->headless) {
        // Nothing is drawn, but text and textures are measured as in a window.
        engine::HeadlessRenderer renderer;
        engine::FrameDrawer::Attach(&renderer);
        const bool loggedIn = HeadlessStart::RunFrames(options->frames);
        engine.Quit();
        engine::FrameDrawer::Attach(nullptr);
        engine::Log::Info("ran ", options->frames, " frames headless",
                          loggedIn ? "; logged in, menu open" : "");
        return 0;
    }
    return WindowRun::Run(options->frames);
}
