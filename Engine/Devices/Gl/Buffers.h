#pragma once

#include <epoxy/gl.h>

#include <span>
#include <vector>

#include "Engine/Visuals/Mesh.h"

namespace tavik::gl {

/// A vertex array and the buffers that it reads, deleted together.
struct Buffers {
    GLuint vertexArray = 0;
    std::vector<GLuint> buffers;

    Buffers() { glGenVertexArrays(1, &vertexArray); }
    Buffers(const Buffers&) = delete;
    ~Buffers() {
        glDeleteVertexArrays(1, &vertexArray);
        glDeleteBuffers(static_cast<GLsizei>(buffers.size()), buffers.data());
    }
};

/// A new buffer of `target` holding `bytes`, bound.
GLuint Upload(GLenum target, const void* data, size_t bytes);

template <class T>
GLuint Upload(GLenum target, const std::vector<T>& data) {
    return Upload(target, data.data(), data.size() * sizeof(T));
}

/// Reads attribute `index` of the bound vertex array from `buffer`, `components` floats a vertex.
void Attribute(GLuint index, GLuint buffer, int components);

/// A vertex colour as the shader takes it, in linear light.
Color Linear(Color color);

/// A mesh's positions and normals with its blend shapes pulled by `weights` (0 to 100); normals default to
/// up.
void Pulled(const Mesh& mesh, std::span<const float> weights, std::vector<Vec3>& positions,
            std::vector<Vec3>& normals);

}  // namespace tavik::gl
