#pragma once

#include <memory>
#include <unordered_map>

#include "Engine/Interaction/ObjectPointer.h"
#include "Engine/UI/UIPointer.h"

namespace tavik {

/// Lets the rig's pointers work the world's UI panels: a pointer's ray stops on a canvas, hovers, presses
/// and drags its widgets with the pointer's selection, and clicks them on release.
class CanvasPointing : public Component, public PointerSurface {
public:
    std::optional<PointerHit> Raycast(const Ray& ray, float maxDistance) override;
    void OnPointerOver(const ObjectPointer& pointer, const PointerHit& hit, bool pressed) override;
    void OnPointerLeft(const ObjectPointer& pointer) override;

    /// What a pointer is on, if it is on a canvas.
    const UIPointer* PointerOf(const ObjectPointer& pointer) const;

    void OnEnable() override { PointerSurfaces::Add(*this); }
    void OnDisable() override;

private:
    /// The last canvas hit, with the ray that found it: the one that a pointer's notice is about.
    struct Found {
        Ray ray;
        CanvasHit hit;
    };
    std::optional<Found> last_;
    // Shared, so that a pointer's state outlives its entry while it is being updated: what the update
    // presses may switch that pointer off, and it leaves the canvas in the middle of its own update.
    std::unordered_map<const ObjectPointer*, std::shared_ptr<UIPointer>> pointers_;
};

}  // namespace tavik
