#include "engine/render/pipeline.h"

#include <cstddef>

#include "engine/render/shaders.h"

namespace tindrel {

namespace {

struct Attribute {
    std::size_t offset;
    GLint count;
    GLenum type = GL_FLOAT;
};

/// In the order of their locations.
template <class Record>
void Describe(GLuint layout, GLuint buffer, GLuint divisor, std::initializer_list<Attribute> attributes) {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    GLuint location = 0;
    for (const Attribute& attribute : attributes) {
        const auto* offset = reinterpret_cast<const void*>(attribute.offset);
        if (attribute.type == GL_FLOAT) {
            glVertexAttribPointer(location, attribute.count, GL_FLOAT, GL_FALSE, sizeof(Record), offset);
        } else {
            glVertexAttribIPointer(location, attribute.count, attribute.type, sizeof(Record), offset);
        }
        glVertexAttribDivisor(location, divisor);
        glEnableVertexAttribArray(location++);
    }
}

template <class T>
void Upload(GLenum target, GLuint buffer, const std::vector<T>& records) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(records.size() * sizeof(T)), records.data(), GL_STREAM_DRAW);
}

}  // namespace

Pipeline::Pipeline()
    : _triangleProgram(shaders::TRIANGLE_VERTEX, shaders::TRIANGLE_FRAGMENT),
      _quadProgram(shaders::QUAD_VERTEX, shaders::QUAD_FRAGMENT) {
    Describe<FlatVertex>(_triangleLayout, _vertices, 0,
                         {{offsetof(FlatVertex, position), 3}, {offsetof(FlatVertex, color), 4}});
    Describe<Quad>(_quadLayout, _quads, 1,
                   {{offsetof(Quad, center), 2},
                    {offsetof(Quad, kind), 1, GL_INT},
                    {offsetof(Quad, halfWidth), 4},
                    {offsetof(Quad, source), 4},
                    {offsetof(Quad, color), 4},
                    {offsetof(Quad, detail), 2},
                    {offsetof(Quad, clip), 4}});
}

int Pipeline::Draw(const DrawList& list, GLuint atlas, glm::ivec2 screenSize) {
    glViewport(0, 0, screenSize.x, screenSize.y);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindTexture(GL_TEXTURE_2D, atlas);
    const Vec2 pixels = screenSize;
    for (const GLuint program : {GLuint{_triangleProgram}, GLuint{_quadProgram}}) {
        glUseProgram(program);
        glUniform2f(glGetUniformLocation(program, "screenSize"), pixels.x, pixels.y);
    }

    int calls = 0;
    for (const DrawList::Pass& pass : list.Passes()) {
        if (!pass.indices.empty()) {
            DrawTriangles(pass);
            ++calls;
        }
        if (!pass.quads.empty()) {
            DrawQuads(pass);
            ++calls;
        }
    }
    return calls;
}

void Pipeline::DrawTriangles(const DrawList::Pass& pass) {
    glUseProgram(_triangleProgram);
    glBindVertexArray(_triangleLayout);
    Upload(GL_ARRAY_BUFFER, _vertices, pass.vertices);
    Upload(GL_ELEMENT_ARRAY_BUFFER, _indices, pass.indices);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(pass.indices.size()), GL_UNSIGNED_INT, nullptr);
}

void Pipeline::DrawQuads(const DrawList::Pass& pass) {
    glUseProgram(_quadProgram);
    glBindVertexArray(_quadLayout);
    Upload(GL_ARRAY_BUFFER, _quads, pass.quads);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(pass.quads.size()));
}

}  // namespace tindrel
