/*
 * Draws a frame in layers: world drawers by order, then the UI draw list, then overlays. All state
 * sits in one function-local static that is built on first use. Attach supplies the renderer and
 * hooks DrawFrame into the engine's draw stage; without a renderer a frame is skipped, though
 * drawers can already be registered.
 */
#include "engine/ui/FrameDrawer.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UIDrawList.h"

namespace engine {

namespace {

struct Drawer {
    int id;
    int order;
    FrameDrawer::WorldDrawer fn;
};

struct State {
    Renderer* renderer = nullptr;
    bool hooked = false;
    Color clear = FrameDrawer::kDefaultClearColor;
    std::vector<Drawer> drawers;
    std::vector<Drawer> overlays;
    // Shared by both lists, so a world drawer and an overlay never have the same id.
    int nextId = 1;
    std::string capturePath;
    bool captureOk = false;
};

State& S() {
    static State s;
    return s;
}

}  // namespace

// Attaching again swaps the renderer without adding a second hook, and null stops drawing. The
// pointer is not owned, so the renderer must outlive its attachment.
void FrameDrawer::Attach(Renderer* renderer) {
    State& s = S();
    s.renderer = renderer;
    if (!s.hooked) {
        s.hooked = true;
        Engine::Get().AddStageHook(FrameStage::Draw, [] { DrawFrame(); });
    }
}

Renderer* FrameDrawer::renderer() {
    return S().renderer;
}

Vec2 FrameDrawer::ScreenSize() {
    if (Renderer* r = S().renderer) return r->LogicalSize();
    return {720.f, 1280.f};
}

void FrameDrawer::SetClearColor(Color c) {
    S().clear = c;
}

int FrameDrawer::AddWorldDrawer(int order, WorldDrawer drawer) {
    State& s = S();
    const int id = s.nextId++;
    s.drawers.push_back({id, order, std::move(drawer)});
    // The stable sort keeps equal orders in the order they were added: orders 10, 0, 10 with ids
    // 1, 2, 3 draw as 2, 1, 3.
    std::stable_sort(s.drawers.begin(), s.drawers.end(),
                     [](const Drawer& a, const Drawer& b) { return a.order < b.order; });
    return id;
}

void FrameDrawer::RemoveWorldDrawer(int id) {
    std::erase_if(S().drawers, [id](const Drawer& d) { return d.id == id; });
}

int FrameDrawer::AddOverlayDrawer(WorldDrawer drawer) {
    State& s = S();
    const int id = s.nextId++;
    s.overlays.push_back({id, 0, std::move(drawer)});
    return id;
}

void FrameDrawer::RemoveOverlayDrawer(int id) {
    std::erase_if(S().overlays, [id](const Drawer& d) { return d.id == id; });
}

// A second request before the next drawn frame replaces the first. Until that frame is drawn,
// lastCaptureSucceeded still reports the previous capture.
void FrameDrawer::CaptureNextFrame(std::string path) {
    S().capturePath = std::move(path);
}

bool FrameDrawer::lastCaptureSucceeded() {
    return S().captureOk;
}

// The frame is begun but not ended here, so the caller can draw more on top and must call
// EndFrame.
void FrameDrawer::DrawFrameInto(Renderer& target) {
    State& s = S();
    target.BeginFrame(s.clear);
    // The copy lets a drawer add or remove drawers while it runs; such changes show from the next
    // frame.
    const auto drawers = s.drawers;
    for (const auto& d : drawers) d.fn(target);
    UIDrawList::Submit(target);
}

void FrameDrawer::DrawFrame() {
    State& s = S();
    Renderer* r = s.renderer;
    if (!r) return;
    DrawFrameInto(*r);
    if (!s.overlays.empty()) {
        const auto overlays = s.overlays;
        for (const auto& d : overlays) d.fn(*r);
    }
    if (!s.capturePath.empty()) {
        // The capture runs after the overlays, so they are in the picture, and before EndFrame.
        // The path is cleared even on failure, so each request gets one attempt.
        s.captureOk = r->CapturePng(s.capturePath);
        if (!s.captureOk) Log::Error("could not write the frame to ", s.capturePath);
        s.capturePath.clear();
    }
    r->EndFrame();
}

}  // namespace engine
