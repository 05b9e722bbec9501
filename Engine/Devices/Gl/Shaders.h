#pragma once

#include <compare>
#include <string>

namespace tavik::gl {

/// Every surface: lit or not, text, the screen overlay. Matrices come per instance.
extern const char* const kSurfaceVertex;
extern const char* const kSurfaceFragment;
/// The sky's gradient behind everything, from a triangle that covers the screen.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
/// Soft dark discs on the surface below each object.
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
/// A finished picture onto the screen, encoded as sRGB there.
extern const char* const kPresentFragment;

/// The most lights that one surface takes; the nearest and brightest are chosen.
inline constexpr int kMaxLights = 8;

/// What the surface shader does with a material.
enum Mode { kLit = 0, kUnlit = 1, kText = 2, kOverlay = 3 };

/// One form of the surface shader: its mode, for a lit surface how many of each kind of light reach it, and
/// whether it has pictures, fog and grime.
struct SurfaceForm {
    int mode = kUnlit;
    int suns = 0, lamps = 0, spots = 0;
    bool mainTexture = false, detailTexture = false, fog = false, grime = false;

    auto operator<=>(const SurfaceForm&) const = default;
    /// The lines put in front of the shader's source.
    std::string Defines() const;
};

}  // namespace tavik::gl
