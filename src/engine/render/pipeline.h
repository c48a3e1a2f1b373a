#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/gl.h"

namespace tindrel {

/// Sends draw lists to OpenGL. It sets all the state that it depends on each time, so tools may draw in between.
class Pipeline {
public:
    Pipeline();

    /// Over black. Returns the number of draw calls.
    int Draw(const DrawList& list, GLuint atlas, glm::ivec2 screenSize);

private:
    void DrawTriangles(const DrawList::Pass& pass);
    void DrawQuads(const DrawList::Pass& pass);

    GlProgram _triangleProgram;
    GlVertexArray _triangleLayout;
    GlBuffer _vertices;
    GlBuffer _indices;

    GlProgram _quadProgram;
    GlVertexArray _quadLayout;
    GlBuffer _quads;
};

}  // namespace tindrel
