/*
 * Gives framebuffers their pixels and builds shader programs from two sources, keeping a program
 * only if it links.
 */
#include "engine/render/gl.h"

#include <array>
#include <stdexcept>
#include <string>

namespace tindrel {

// The framebuffer must be bound beforehand; `pixels` stays bound as the renderbuffer.
void AttachPixels(GLuint pixels, int width, int height) {
    glBindRenderbuffer(GL_RENDERBUFFER, pixels);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, pixels);
}

GlProgram::GlProgram(std::string_view vertexShader, std::string_view fragmentShader) : _name(glCreateProgram()) {
    Attach(GL_VERTEX_SHADER, vertexShader);
    Attach(GL_FRAGMENT_SHADER, fragmentShader);
    glLinkProgram(_name);

    GLint linked = GL_FALSE;
    glGetProgramiv(_name, GL_LINK_STATUS, &linked);
    if (linked) return;

    std::array<char, 512> complaint{};
    glGetProgramInfoLog(_name, complaint.size(), nullptr, complaint.data());
    // The destructor does not run for an object whose constructor throws, so the program is
    // deleted here.
    glDeleteProgram(_name);
    throw std::runtime_error(std::string("The graphics driver refuses a shader: ") + complaint.data());
}

void GlProgram::Attach(GLenum stage, std::string_view source) {
    // GLSL ES accepts the version directive only at the very start, so the sources must come
    // without their own.
    const std::string text = "#version 300 es\nprecision highp float;\n" + std::string(source);
    const char* start = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    glAttachShader(_name, shader);
    // An attached shader is only marked for deletion and goes when the program does.
    glDeleteShader(shader);
}

}  // namespace tindrel
