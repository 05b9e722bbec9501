#pragma once

#include <epoxy/gl.h>

#include <string>
#include <unordered_map>

namespace tavik::gl {

/// A linked shader program, written once for both desktop OpenGL 3.3 and OpenGL ES 3.0: the version line
/// and default precision are put in front of each source, then `defines`.
class Program {
public:
    Program(std::string name, const char* vertexSource, const char* fragmentSource,
            const std::string& defines = {});
    Program(const Program&) = delete;
    ~Program();

    void Use() const { glUseProgram(id_); }
    /// -1 for a name the compiler optimised away, which OpenGL then ignores.
    GLint Uniform(const char* name);

private:
    std::string name_;
    GLuint id_ = 0;
    std::unordered_map<std::string, GLint> uniforms_;
};

}  // namespace tavik::gl
