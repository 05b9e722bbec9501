#pragma once

#include "Engine/Visuals/MeshRenderer.h"

namespace tavik {

/// Sets how strongly its object's own material glows, when the scene starts.
class EmissionIntensityHandler : public Component {
public:
    FIELD(float, intensity, 0.15f);
    FIELD(float, _defaultIntensity, 0.25f);
    /// Uses 0.25 in place of `intensity`.
    FIELD(bool, setDefaultValue, true);

    void OnStart() override;
};

/// Brightens a figure's own materials, when the scene starts: a brightness of 0 counts as 1.
class NPCBrightener : public Component {
public:
    FIELD(float, brightness);

    void OnStart() override;

private:
    Ref<MeshRenderer> skinnedRenderer;
};

}  // namespace tavik
