#pragma once

#include "Engine/Core/Component.h"

namespace tavik {

/// Light from its object: a sun that shines along the object's forward direction, or a lamp at its place.
class Light : public Component {
public:
    enum class Kind { Directional, Point, Spot };

    FIELD(Kind, kind, Kind::Directional);
    FIELD(Color, color);
    FIELD(float, intensity, 1.0f);
    /// Of a lamp: where its light has faded to nothing, in metres.
    FIELD(float, range, 10.0f);
    /// Of a spot: the full angle of its cone, in degrees.
    FIELD(float, spotAngle, 60.0f);
};

/// The light and sky of a scene that come from no one lamp. The last one made wins.
class Environment : public Component {
public:
    /// The ambient light from above and from below; between them it blends by the surface's direction.
    FIELD(Color, skyAmbient, Color{0.55f, 0.6f, 0.7f});
    FIELD(Color, groundAmbient, Color{0.3f, 0.28f, 0.25f});
    /// What is seen where nothing is drawn: the sky's colour at the horizon and overhead.
    FIELD(Color, horizon, Color{0.78f, 0.84f, 0.9f});
    FIELD(Color, zenith, Color{0.35f, 0.55f, 0.85f});
    /// Distance fog, for large halls; 0 is none.
    FIELD(float, fogDensity, 0.0f);
    FIELD(Color, fogColor, Color{0.7f, 0.72f, 0.75f});
};

}  // namespace tavik
