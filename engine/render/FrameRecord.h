#pragma once
// One frame's draws as they were submitted, kept so that the next frame can be compared with it:
// a window need neither draw nor present a frame that shows just what is already on screen.
#include <functional>
#include <optional>
#include <vector>

#include "engine/geometry/Color.h"
#include "engine/render/DrawCommand.h"
#include "engine/render/Mesh.h"
#include "engine/render/ScreenQuad.h"

namespace engine {

class FrameRecord {
  public:
    void Begin(Color clear);
    void Add(const DrawCommand& command, const ScreenQuad& quad);
    void AddMesh(const MeshBatch& mesh);

    Color clear() const { return clear_; }
    // The draws in their order, each to the function for its kind.
    void Replay(const std::function<void(const DrawCommand&, const ScreenQuad&)>& draw,
                const std::function<void(const MeshBatch&)>& drawMesh) const;

    bool operator==(const FrameRecord&) const = default;

  private:
    struct Mesh {
        std::vector<MeshVertex> vertices;
        std::vector<uint16_t> indices;
        int texture = 0;
        std::optional<Rect> clip;
        bool operator==(const Mesh& o) const;
    };
    struct Draw {
        DrawCommand command;
        ScreenQuad quad;
        std::optional<Mesh> mesh;  // a mesh rather than the command
        bool operator==(const Draw&) const = default;
    };
    Color clear_;
    std::vector<Draw> draws_;
};

}  // namespace engine
