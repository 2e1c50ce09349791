/*
 * Opens the window, then loops: empty SDL's event queue into the input feed, step the engine, wait
 * for the next frame. The time returned by the wait is what the next step is told has passed.
 * DisplayAvailable is the cheap check to make before anything starts; Run checks again, as a
 * display may be named and still not answer. Run owns the renderer, and the frame drawer is
 * attached to it only for the length of the loop.
 */
#include "app/WindowRun.h"

#include <SDL.h>

#include "app/SdlInputFeed.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/FramePacer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/FrameDrawer.h"

namespace hexfeast {

namespace {
// The interface is laid out for a 720 x 1280 portrait screen, shown in a 540 x 960 window.
constexpr int kLogicalWidth = 720, kLogicalHeight = 1280;
// Both sides are 0.75 of the logical size, so the picture keeps its shape.
constexpr int kWindowWidth = 540, kWindowHeight = 960;

// A variable set to an empty string counts as not set.
bool Set(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

std::string NoDisplayMessage(const std::string& why) {
    return "no display found (" + why +
           ").\n"
           "  To run without a window, add:      --headless --frames N\n"
           "  To draw a picture offscreen, add:  --screenshot FILE.png --frames N\n"
           "  To play on a virtual display:      xvfb-run -s '-screen 0 720x1280x24' scripts/run.sh\n";
}

// The drivers SDL falls back on when nothing else opens: they show nothing.
bool ShowsNothing(const char* driver) {
    const std::string d = driver ? driver : "";
    return d == "offscreen" || d == "dummy";
}
}  // namespace

bool WindowRun::DisplayAvailable(std::string& message) {
    if (Set("SDL_VIDEODRIVER") || Set("DISPLAY") || Set("WAYLAND_DISPLAY")) return true;
    message = NoDisplayMessage("neither DISPLAY nor WAYLAND_DISPLAY is set");
    return false;
}

int WindowRun::Run(int frames) {
    std::string error;
    auto renderer = engine::SdlRenderer::CreateWindowed("Hexfeast", kWindowWidth, kWindowHeight,
                                                        kLogicalWidth, kLogicalHeight, &error);
    if (!renderer) {
        engine::Log::Error("no window: ", error, "; run with --headless --frames N instead");
        return 1;
    }
    // Which driver SDL took is known only after the window was created, so this cannot be tested
    // earlier.
    if (!Set("SDL_VIDEODRIVER") && ShowsNothing(SDL_GetCurrentVideoDriver())) {
        engine::Log::Error(NoDisplayMessage(std::string("no display answered; SDL fell back on its ") +
                                            SDL_GetCurrentVideoDriver() + " driver"));
        return 1;
    }
    // An idle screen is not drawn again; a window that lost its pixels is.
    renderer->SetSkipUnchangedFrames(true);
    engine::FrameDrawer::Attach(renderer.get());
    engine::Audio::UseSdlBackend();  // silent (headless) when no audio device opens
    auto& engine = engine::Engine::Get();
    engine::FramePacer pacer(60.0);
    float dt = 1.f / 60.f;
    // A negative limit never ends the loop; only a quit does.
    for (int frame = 0; frames < 0 || frame < frames; ++frame) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) engine.Quit();
            if (e.type == SDL_WINDOWEVENT) renderer->Invalidate();
            SdlInputFeed::Feed(e, kLogicalWidth, kLogicalHeight);
        }
        // Tested once the queue is empty, so a quit ends the loop before another step.
        if (engine.quitRequested()) break;
        engine.Step(dt);
        // The target is read anew after each step, so the game can change its rate while running;
        // zero or less means 60.
        pacer.SetTargetFps(engine.targetFrameRate > 0 ? engine.targetFrameRate : 60.0);
        dt = static_cast<float>(pacer.Wait());
    }
    engine.Quit();
    // The renderer is destroyed when Run returns, so it is detached first and the drawer keeps no
    // dangling pointer.
    engine::FrameDrawer::Attach(nullptr);
    return 0;
}

}  // namespace hexfeast
