/*
 * Replays a draw list through OpenGL: the backdrop, then for each pass its triangles, balls and
 * quads, so that later shapes cover earlier ones. A Stage ties a program to a buffer and a vertex
 * layout, and its Begin binds them and uploads the records just before a draw. The backdrop and
 * the first pass's triangles are drawn by a callback given to the still layer; the rest is drawn
 * directly.
 */
#include "engine/render/pipeline.h"

#include <numeric>

#include "engine/render/shaders.h"

namespace tindrel {

namespace {

constexpr GLuint PER_VERTEX = 0;
constexpr GLuint PER_INSTANCE = 1;
constexpr int CORNERS = 4;

template <class T>
void Upload(GLenum target, GLuint buffer, const std::vector<T>& records) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(records.size() * sizeof(T)), records.data(), GL_STREAM_DRAW);
}

}  // namespace

Pipeline::Stage::Stage(std::string_view vertexShader, std::string_view fragmentShader,
                       std::initializer_list<int> attributes, GLuint divisor)
    : program(vertexShader, fragmentShader) {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // Records must be tightly packed floats in the order of `attributes`: {3, 4} makes a stride of
    // 28 bytes, with the second attribute at byte 12.
    const int stride = std::accumulate(attributes.begin(), attributes.end(), 0) * int{sizeof(float)};
    GLuint location = 0;
    std::size_t offset = 0;
    for (const int floats : attributes) {
        // This call ties the attribute to the buffer bound at the moment, which is why the buffer
        // is bound above.
        glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
        // A divisor of 1 moves on once per instance, so one record serves all four corners; 0
        // moves on with each vertex.
        glVertexAttribDivisor(location, divisor);
        glEnableVertexAttribArray(location++);
        offset += static_cast<std::size_t>(floats) * sizeof(float);
    }
}

template <class Record>
void Pipeline::Stage::Begin(const std::vector<Record>& records, Vec2 screenSize) const {
    glUseProgram(program);
    glUniform2f(glGetUniformLocation(program, "screenSize"), screenSize.x, screenSize.y);
    glBindVertexArray(layout);
    Upload(GL_ARRAY_BUFFER, buffer, records);
}

Pipeline::Pipeline()
    : _backdrop(shaders::BACKDROP_VERTEX, shaders::BACKDROP_FRAGMENT),
      _triangles(shaders::TRIANGLE_VERTEX, shaders::TRIANGLE_FRAGMENT, {3, 4}, PER_VERTEX),
      _balls(shaders::BALL_VERTEX, shaders::BALL_FRAGMENT, {4, 4, 4}, PER_INSTANCE),
      _quads(shaders::QUAD_VERTEX, shaders::QUAD_FRAGMENT, {4, 4, 4, 4, 3, 4}, PER_INSTANCE) {}

int Pipeline::Draw(const DrawList& list, GLuint atlas, glm::ivec2 screenSize) {
    _screenSize = screenSize;
    _drawCalls = 0;
    glViewport(0, 0, screenSize.x, screenSize.y);
    glDisable(GL_SCISSOR_TEST);
    // Expects colours with alpha already multiplied in.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindTexture(GL_TEXTURE_2D, atlas);

    // The list must hold at least one pass. The loop below recognises this one by its address and
    // skips its triangles.
    const DrawList::Pass& first = list.Passes().front();
    _stillLayer.Show(list, screenSize, [&] {
        // The backdrop replaces whatever was there, so it needs no blending; the triangles over it
        // do.
        glDisable(GL_BLEND);
        DrawBackdrop(list);
        glEnable(GL_BLEND);
        DrawTriangles(first);
    });
    // Everything from here on blends, so this does not depend on the state that Show leaves.
    glEnable(GL_BLEND);
    for (const DrawList::Pass& pass : list.Passes()) {
        if (&pass != &first) DrawTriangles(pass);
        DrawInstances(_balls, pass.balls);
        DrawInstances(_quads, pass.quads);
    }
    return _drawCalls;
}

void Pipeline::DrawBackdrop(const DrawList& list) {
    const auto& [bottom, top] = list.Backdrop();
    // A single colour needs only a clear, which is not counted as a draw call.
    if (bottom == top) {
        glClearColor(top.r, top.g, top.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        return;
    }
    glUseProgram(_backdrop);
    // Reads eight floats from `bottom.r` on, so `top` must follow `bottom` directly in memory.
    glUniform4fv(glGetUniformLocation(_backdrop, "colors"), 2, &bottom.r);
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, CORNERS);
    ++_drawCalls;
}

void Pipeline::DrawTriangles(const DrawList::Pass& pass) {
    if (pass.indices.empty()) return;
    _triangles.Begin(pass.vertices, _screenSize);
    // The index buffer binding belongs to the bound vertex array, so this has to come after Begin.
    Upload(GL_ELEMENT_ARRAY_BUFFER, _indices, pass.indices);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(pass.indices.size()), GL_UNSIGNED_INT, nullptr);
    ++_drawCalls;
}

template <class Record>
void Pipeline::DrawInstances(const Stage& stage, const std::vector<Record>& records) {
    if (records.empty()) return;
    stage.Begin(records, _screenSize);
    // One call draws all records, each as a strip of two triangles, so 300 quads in a pass still
    // count as one.
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, CORNERS, static_cast<GLsizei>(records.size()));
    ++_drawCalls;
}

}  // namespace tindrel
