#pragma once

#include <initializer_list>

#include "engine/render/draw_list.h"
#include "engine/render/gl.h"
#include "engine/render/still_layer.h"

namespace tindrel {

/// Sends draw lists to OpenGL. It sets all the state that it depends on each time, so tools may draw in between.
class Pipeline {
public:
    Pipeline();

    /// Returns the number of draw calls.
    int Draw(const DrawList& list, GLuint atlas, glm::ivec2 screenSize);

private:
    /// A program and the buffer of records that feeds it.
    struct Stage {
        /// `attributes` are the numbers of floats that make up a record, in the order of their locations.
        Stage(std::string_view vertexShader, std::string_view fragmentShader, std::initializer_list<int> attributes,
              GLuint divisor);

        template <class Record>
        void Begin(const std::vector<Record>& records, Vec2 screenSize) const;

        GlProgram program;
        GlVertexArray layout;
        GlBuffer buffer;
    };

    void DrawBackdrop(const DrawList& list);
    void DrawTriangles(const DrawList::Pass& pass);

    template <class Record>
    void DrawInstances(const Stage& stage, const std::vector<Record>& records);

    GlProgram _backdrop;
    Stage _triangles;
    Stage _balls;
    Stage _quads;
    GlBuffer _indices;
    StillLayer _stillLayer;
    Vec2 _screenSize{};
    int _drawCalls = 0;
};

}  // namespace tindrel
