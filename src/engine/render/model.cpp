/*
 * Places a shared mesh in the world with two materials, measures it there and passes it to the
 * view.
 */
#include "engine/render/model.h"

#include "engine/render/mesh.h"
#include "engine/render/world_view.h"
#include "engine/scene/node.h"

namespace tindrel {

void Model::SetMaterial(int slot, const Material& material) {
    if (slot == 0) {
        SetMaterial(material);
    } else {
        _second = material;
    }
}

// Walks all vertices on each call, and builds the mesh if that has not happened yet.
Bounds Model::WorldBounds() const {
    const auto& vertices = _mesh->Triangles().vertices;
    // Starting from a real vertex keeps the node's origin out of the box; an empty mesh gives a
    // box without size there.
    Vec3 low = Self().ToWorld(vertices.empty() ? Vec3(0) : vertices.front().position);
    Vec3 high = low;
    for (const Mesh::Vertex& vertex : vertices) {
        const Vec3 point = Self().ToWorld(vertex.position);
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {(low + high) / 2.0f, high - low};
}

void Model::Draw(WorldView& view) const {
    view.DrawMesh(*_mesh, Self().WorldMatrix(), GetMaterial(), _second);
}

}  // namespace tindrel
