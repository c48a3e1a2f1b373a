#pragma once

/// OpenGL objects that are deleted with their owner.

#include <string_view>

#include <GLES3/gl3.h>

namespace tindrel {

template <auto Generate, auto Delete>
class GlObject {
public:
    GlObject() { Generate(1, &_name); }
    ~GlObject() { Delete(1, &_name); }
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;

    operator GLuint() const { return _name; }

private:
    GLuint _name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

/// Gives the bound framebuffer that many pixels to draw on, which `pixels` holds.
void AttachPixels(GLuint pixels, int width, int height);

class GlProgram {
public:
    /// Throws std::runtime_error with the driver's complaint.
    GlProgram(std::string_view vertexShader, std::string_view fragmentShader);
    ~GlProgram() { glDeleteProgram(_name); }
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    operator GLuint() const { return _name; }

private:
    void Attach(GLenum stage, std::string_view source);

    GLuint _name;
};

}  // namespace tindrel
