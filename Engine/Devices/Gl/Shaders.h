#pragma once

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

}  // namespace tavik::gl
