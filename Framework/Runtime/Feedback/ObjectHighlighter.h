#pragma once

#include <optional>

#include "Engine/Animation/Tween.h"
#include "Engine/Visuals/MeshRenderer.h"

namespace tavik {

/// Shows the trainee what to touch next: the emission colour of the object's renderers, and of those on its
/// active children, swings between its resting value and a highlight colour.
///
/// It works on each renderer's own materials, so a neighbour that shared them stays as it was. Under
/// `--dev-keys`, A stops the pulse, S starts it, Q ends the static highlight and W shows it.
class ObjectHighlighter : public Component {
public:
    FIELD(Color, highlightedColor, Color{0, 1, 1, 1});
    FIELD(std::string, _emissionPropertyName, "_EmissionColor");

    /// The own materials of the renderers found by the last `Init`, group by group.
    std::vector<Asset<Material>> materials;
    /// One per renderer found by the last `Init`.
    std::vector<bool> materialsEmission;
    /// Entry i is the resting colour of material i.
    std::vector<Color> defaultColors;
    Tween pulseSequence;

    /// Finds the renderers and their resting colours. A material seen before keeps the resting colour first
    /// captured for it, so that an `Init` during a pulse does not take a highlight for the rest.
    void Init();
    /// Swings each material from its resting colour to the highlight and back, `pulseInterval` seconds each
    /// way, for `loops` halves (-1: for ever). Restarts from rest if a pulse runs.
    void StartPulse(int loops, float pulseInterval, std::optional<Color> highlightColor);
    void StartPulse() { StartPulse(-1, 1, std::nullopt); }
    /// Ends any pulse and puts back the resting colours.
    void StopPulse();
    /// Turns the highlight on over a quarter of a second.
    void StartStaticHighlight();
    void StopStaticHighlight();
    OPERATION(Init);
    OPERATION(StopPulse);
    OPERATION(StartStaticHighlight);
    OPERATION(StopStaticHighlight);

    bool IsPulsing() const { return pulseSequence.IsActive(); }

    void OnCreate() override { Init(); }
    void OnFrame() override;

private:
    struct Rest {
        Asset<Material> material;
        Color color;
    };
    /// Every material's first captured resting colour.
    std::vector<Rest> rests_;
};

}  // namespace tavik
