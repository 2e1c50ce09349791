#pragma once
// The immediate-mode interface (Dear ImGui) for developer scenes: windows, buttons, labels, text
// fields and scroll areas laid out in code each frame, drawn over the 2D interface.
//
// A pass is a callback that makes ImGui calls. Every registered pass runs once in each drawn frame,
// after the interface is drawn and before the frame ends, with this frame's mouse (finger 0), keys
// and typed text. Without an attached renderer that makes mesh textures (headless runs, tests) no
// pass runs and nothing is drawn: tests call directly what the passes' buttons call.
// Passes are removed with the callback they were added with; a pass whose owner is gone is dropped.
#include <cstddef>

#include "engine/core/Callback.h"

namespace engine {

class Renderer;

class ImmediateGui {
  public:
    static void AddPass(const Callback<>& pass);
    static void RemovePass(const Callback<>& pass);
    static size_t passCount();

    // Lays out and draws one frame of every pass (the frame drawer's overlay calls this).
    static void DrawFrame(Renderer& renderer);
};

}  // namespace engine
