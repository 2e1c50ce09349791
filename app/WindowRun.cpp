#include "app/WindowRun.h"

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace hexfeast {

int WindowRun::Run(int frames) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        engine::Log::Error("no window: the video driver cannot start (", SDL_GetError(),
                           "); run with --headless --frames N instead");
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("Hexfeast", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540,
                                          960, SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    if (!window) {
        engine::Log::Error("no window: ", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    auto& engine = engine::Engine::Get();
    Uint64 last = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    for (int frame = 0; frames < 0 || frame < frames; ++frame) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) engine.Quit();
            if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                engine.SetApplicationPaused(true);
            if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                engine.SetApplicationPaused(false);
        }
        if (engine.quitRequested()) break;
        const Uint64 now = SDL_GetPerformanceCounter();
        const float dt = static_cast<float>((now - last) / frequency);
        last = now;
        engine.Step(dt);
        const int fps = engine.targetFrameRate > 0 ? engine.targetFrameRate : 60;
        const double spent = (SDL_GetPerformanceCounter() - now) / frequency;
        const double wait = 1.0 / fps - spent;
        if (wait > 0) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
    }
    engine.Quit();
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

}  // namespace hexfeast
