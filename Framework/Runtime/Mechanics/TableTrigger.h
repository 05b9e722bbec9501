#pragma once

#include "Framework/Runtime/Mechanics/TriggerHandler.h"

namespace tavik {

/// A place on a table: it accepts an item once it lies there still and nobody holds it, and never a hand.
/// Its own renderers, hidden at first, mark the place while it pulses.
class TableTrigger : public TriggerHandler {
public:
    OPTIONAL_FIELD(Ref<ObjectHighlighter>, _highlighter);
    /// Accepts items whether they move or not.
    FIELD(bool, _ignorePhysics, false);

    Ref<ObjectHighlighter> Highlighter() const { return _highlighter; }
    bool IgnorePhysics() const { return _ignorePhysics; }

    void StartPulse(int loops, float pulseInterval, std::optional<Color> highlightColor = std::nullopt);
    /// Also hides the marking.
    void StopPulse();
    void ShowRenderers(bool show);
    OPERATION(StopPulse);
    OPERATION(ShowRenderers);
    /// Only when all three are: a vector with one NaN is still tested.
    static bool IsVectorNaN(Vec3 v) { return std::isnan(v.x) && std::isnan(v.y) && std::isnan(v.z); }

    void OnCreate() override;
    void OnLateFrame() override { CheckForValidTrigger(false); }

protected:
    bool CheckIfEntered(const TriggerInfo& data) const override;

private:
    std::vector<Ref<MeshRenderer>> _renderers;
};

}  // namespace tavik
