#pragma once
// Draws each frame in the frame loop's draw stage: clear, the world drawers in their order, then
// the interface in draw order, the overlay drawers, an optional capture to PNG, and the end of the frame.
// Without an attached renderer nothing is drawn; layouts then assume a 720 x 1280 screen.
#include <functional>
#include <string>

#include "engine/geometry/Color.h"
#include "engine/geometry/Vector.h"

namespace engine {

class Renderer;

class FrameDrawer {
  public:
    // Draws into the renderer from the next frame on (null detaches). The caller keeps it alive.
    static void Attach(Renderer* renderer);
    static Renderer* renderer();
    // The logical screen size: the renderer's, or 720 x 1280 when none is attached.
    static Vec2 ScreenSize();

    // What each frame is cleared to unless SetClearColor says otherwise.
    static constexpr Color kDefaultClearColor = Color::FromBytes(24, 26, 34);
    static void SetClearColor(Color c);

    // Things drawn below the interface (the board through the camera), in ascending order.
    using WorldDrawer = std::function<void(Renderer&)>;
    static int AddWorldDrawer(int order, WorldDrawer drawer);
    static void RemoveWorldDrawer(int id);
    // Things drawn over the interface (the immediate-mode interface), in the order added.
    static int AddOverlayDrawer(WorldDrawer drawer);
    static void RemoveOverlayDrawer(int id);

    // The next drawn frame is written to the file before it ends.
    static void CaptureNextFrame(std::string path);
    // Result of the last capture (false when none ran or it failed).
    static bool lastCaptureSucceeded();

    // One frame now (the draw stage calls this).
    static void DrawFrame();
    // The world and the interface as the next frame would show them, into another renderer
    // through its own camera, from BeginFrame on; the overlays stay out. The caller reads the
    // pixels and ends the frame.
    static void DrawFrameInto(Renderer& target);
};

}  // namespace engine
