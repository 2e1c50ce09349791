#pragma once
// What the game draws through. A frame is BeginFrame, the draw commands in draw order, then
// EndFrame; world commands go through camera(). Failures (a missing texture or font) are
// drawn as placeholders or left out, never thrown.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/geometry/Color.h"
#include "engine/geometry/Vector.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawCommand.h"
#include "engine/render/Mesh.h"

namespace engine {

class Renderer {
  public:
    virtual ~Renderer() = default;

    virtual void BeginFrame(Color clear) = 0;
    virtual void Submit(const DrawCommand& command) = 0;
    void Submit(std::span<const DrawCommand> commands) {
        for (const DrawCommand& c : commands) Submit(c);
    }
    // Shows the frame (a window presents it; offscreen keeps it for CapturePng).
    virtual void EndFrame() = 0;

    // Size the draw commands' screen space is measured in.
    virtual Vec2 LogicalSize() const = 0;
    // Size of what is drawn into, in real pixels (window or surface).
    virtual Vec2 ScreenSize() const = 0;

    // Pixel size of a texture file, absent when it cannot be loaded.
    virtual std::optional<Vec2> TextureSize(const std::string& path) = 0;
    // Logical size a label of this text would take (markup not counted).
    virtual Vec2 MeasureText(const TextStyle& style, std::string_view text) = 0;

    // Writes what the current frame has drawn so far as a PNG; false when this renderer
    // has no pixels or the file cannot be written. Call it before EndFrame.
    virtual bool CapturePng(const std::string& path) = 0;

    // Meshes drawn in the current frame, in the order they come. A renderer without pixels makes
    // no texture (0) and draws nothing. The texture is RGBA, rows top to bottom, and lives as long
    // as the renderer.
    virtual int CreateMeshTexture(int /*width*/, int /*height*/, const uint8_t* /*rgba*/) { return 0; }
    virtual void DrawMesh(const MeshBatch& /*mesh*/) {}

    Camera& camera() { return camera_; }
    const Camera& camera() const { return camera_; }

  private:
    Camera camera_;
};

}  // namespace engine
