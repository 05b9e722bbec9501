#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Visuals/Material.h"

namespace tavik {

/// Makes a guide arrow bob and spin.
class ArrowScript : public Component {
public:
    FIELD(Vec3, position, Vec3{0});
    /// How far it bobs: each frame adds `offset` times the sine of the time times `speed` to its height.
    FIELD(float, offset);
    FIELD(float, speed);
    /// Degrees a second about its own right axis.
    FIELD(float, angle, 90.0f);

    void OnFrame() override;
};

/// Shows the arrow material in its own colours while the arrow is shown. The material is shared, so every
/// arrow that uses it changes with it.
class ArrowColorChanger : public Component {
public:
    FIELD(Color, customColor);
    FIELD(Color, customEmission);
    Color defaultColor;
    Color defaultEmission;
    FIELD(Asset<Material>, arrowMat);

    void OnStart() override;
    void OnDisable() override;

private:
    bool captured_ = false;
};

}  // namespace tavik
