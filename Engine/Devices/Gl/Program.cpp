/*
 * Compiles and links a pair of shaders from text and looks up their uniforms. Each source is put
 * together from the version header, the defines and the body, and any failure throws with the
 * driver's log. A Program that exists is therefore linked and ready to use.
 */
#include "Engine/Devices/Gl/Program.h"

#include <stdexcept>
#include <vector>

#include "Engine/Core/Text.h"

namespace tavik::gl {
namespace {

// The version directive has to come before any other code, so this goes in front of the defines.
// OpenGL ES gives fragment shaders no default precision for floats, hence the extra line.
std::string Header() {
    return epoxy_is_desktop_gl() ? "#version 330 core\n" : "#version 300 es\nprecision highp float;\n";
}

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
              : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The length includes the closing zero. At least one zeroed character is kept, so that an
    // empty log reads as an empty string.
    std::vector<char> text(static_cast<size_t>(std::max(length, 1)));
    isProgram ? glGetProgramInfoLog(object, length, nullptr, text.data())
              : glGetShaderInfoLog(object, length, nullptr, text.data());
    return text.data();
}

GLuint Compile(const std::string& name, GLenum kind, const std::string& defines, const char* source) {
    const std::string text = Header() + defines + source;
    const char* sources[] = {text.c_str()};
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, sources, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        const std::string log = InfoLog(shader, false);
        glDeleteShader(shader);
        throw std::runtime_error{Format("the shader '{}' does not compile: {}", name, log)};
    }
    return shader;
}

}  // namespace

Program::Program(std::string name, const char* vertexSource, const char* fragmentSource,
                 const std::string& defines)
    : name_{std::move(name)} {
    const GLuint vertex = Compile(name_, GL_VERTEX_SHADER, defines, vertexSource);
    const GLuint fragment = Compile(name_, GL_FRAGMENT_SHADER, defines, fragmentSource);
    id_ = glCreateProgram();
    glAttachShader(id_, vertex);
    glAttachShader(id_, fragment);
    glLinkProgram(id_);
    // An attached shader is only marked here; it goes when the program is deleted.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(id_, GL_LINK_STATUS, &linked);
    if (!linked) {
        // The log is read while the program still exists. The destructor does not run when a
        // constructor throws, so the program is deleted here.
        const std::string log = InfoLog(id_, true);
        glDeleteProgram(id_);
        throw std::runtime_error{Format("the shader '{}' does not link: {}", name_, log)};
    }
}

Program::~Program() {
    glDeleteProgram(id_);
}

GLint Program::Uniform(const char* name) {
    const auto found = uniforms_.find(name);
    if (found != uniforms_.end()) return found->second;
    // Locations are fixed once the program is linked, so they can be kept. A -1 is kept too, which
    // saves asking the driver again for an unused name.
    return uniforms_[name] = glGetUniformLocation(id_, name);
}

}  // namespace tavik::gl
