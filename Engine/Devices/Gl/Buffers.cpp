/*
 * Small helpers that put vertex data on the graphics card and prepare it on the processor first.
 */
#include "Engine/Devices/Gl/Buffers.h"

#include <cmath>

namespace tavik::gl {

GLuint Upload(GLenum target, const void* data, size_t bytes) {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(bytes), data, GL_STATIC_DRAW);
    return buffer;
}

// The vertex array that is bound records the buffer and its layout, so one must be bound before
// this call. The floats are tightly packed from the start of the buffer.
void Attribute(GLuint index, GLuint buffer, int components) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, components, GL_FLOAT, GL_FALSE, 0, nullptr);
}

Color Linear(Color color) {
    // The sRGB curve: 0.5 becomes about 0.214. Alpha is no light and stays as it is.
    const auto decode = [](float c) {
        return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
    };
    return {decode(color.r), decode(color.g), decode(color.b), color.a};
}

void Pulled(const Mesh& mesh, std::span<const float> weights, std::vector<Vec3>& positions,
            std::vector<Vec3>& normals) {
    positions = mesh.positions;
    normals = mesh.normals.empty() ? std::vector<Vec3>(positions.size(), kUp) : mesh.normals;
    // A shape without a weight stays unpulled, and a weight without a shape is ignored. The loops
    // rely on no shape having more deltas than vertices, which Meshes checks before it calls this.
    for (size_t shape = 0; shape < mesh.blendShapes.size() && shape < weights.size(); ++shape) {
        const float weight = weights[shape] / 100;
        if (weight == 0) continue;
        const BlendShape& blend = mesh.blendShapes[shape];
        for (size_t i = 0; i < blend.positionDeltas.size(); ++i)
            positions[i] += blend.positionDeltas[i] * weight;
        for (size_t i = 0; i < blend.normalDeltas.size(); ++i) normals[i] += blend.normalDeltas[i] * weight;
    }
}

}  // namespace tavik::gl
