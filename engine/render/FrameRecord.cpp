/*
 * Stores a frame's clear colour and draws in submission order, with commands and meshes in one
 * list so their interleaving survives Replay. Begin empties the record and must precede a new
 * frame's adds. Two records are equal only when colour, draw count and each draw in turn match.
 */
#include "engine/render/FrameRecord.h"

#include <algorithm>

namespace engine {

void FrameRecord::Begin(Color clear) {
    clear_ = clear;
    draws_.clear();
}

void FrameRecord::Add(const DrawCommand& command, const ScreenQuad& quad) {
    draws_.push_back({command, quad, std::nullopt});
}

void FrameRecord::AddMesh(const MeshBatch& mesh) {
    // Copies the vertices and indices, so the record stays valid once the submitter reuses its
    // buffers.
    Mesh owned{{mesh.vertices.begin(), mesh.vertices.end()},
               {mesh.indices.begin(), mesh.indices.end()},
               mesh.texture,
               mesh.clip};
    draws_.push_back({{}, {}, std::move(owned)});
}

void FrameRecord::Replay(const std::function<void(const DrawCommand&, const ScreenQuad&)>& draw,
                         const std::function<void(const MeshBatch&)>& drawMesh) const {
    for (const Draw& d : draws_) {
        if (d.mesh) {
            drawMesh(MeshBatch{d.mesh->vertices, d.mesh->indices, d.mesh->texture, d.mesh->clip});
        } else {
            draw(d.command, d.quad);
        }
    }
}

bool FrameRecord::Mesh::operator==(const Mesh& o) const {
    auto sameVertex = [](const MeshVertex& a, const MeshVertex& b) {
        return a.position == b.position && a.uv == b.uv && a.color == b.color;
    };
    // The cheap fields are compared first; giving std::equal both ends makes differing vertex
    // counts unequal.
    return texture == o.texture && clip == o.clip && indices == o.indices &&
           std::equal(vertices.begin(), vertices.end(), o.vertices.begin(), o.vertices.end(), sameVertex);
}

}  // namespace engine
