#pragma once

#include <set>

#include "Engine/Visuals/Material.h"

namespace tavik {

/// When a surface is drawn in a view.
enum class Pass {
    Opaque,   // first, nearest first, writing depth
    Blended,  // after the sky, furthest first: see-through, additive, text and fading surfaces
    Overlay,  // last, over everything
    Hidden,   // not at all: faded out, or wholly transparent
};

/// A material as the surface shader takes it: colours in linear light, numbers with their defaults.
struct MaterialLook {
    Pass pass = Pass::Opaque;
    int mode = 0;
    bool additive = false;
    bool twoSided = false;
    Vec4 color{1};
    Asset<Texture> mainTexture;
    Vec4 mainScaleOffset{1, 1, 0, 0};
    Asset<Texture> detailTexture;
    Vec4 detailScaleOffset{1, 1, 0, 0};
    Vec3 emission{0};
    float brightness = 1;
    float metallic = 0;
    float smoothness = 0.3f;
    float fade = 1;
    /// Grime (`_Grime`): the size of its smudges in metres, 0 for a plain surface. Grime lies in soft-edged
    /// smudges of noise out to `grimeReach` from the middle of its texture coordinates; as it fades, the
    /// lightest of it goes first.
    float grime = 0;
    float grimeReach = 1;
    /// Its material's `renderQueue`.
    int queue = 0;

    /// Two materials that look alike are drawn as one.
    bool operator==(const MaterialLook&) const = default;

    /// Warns once in `warned` of each property name that has no effect.
    static MaterialLook Of(const Material& material, std::set<std::string, std::less<>>& warned);
};

Vec3 LinearColor(Color color);

}  // namespace tavik
