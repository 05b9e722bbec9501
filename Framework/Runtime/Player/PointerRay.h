#pragma once

#include "Engine/Interaction/ObjectPointer.h"
#include "Engine/Visuals/MeshRenderer.h"

namespace tavik {

/// Draws a pointer's ray as a thin line along its path, in one colour while it rests on something and in
/// another while it does not. It builds its mesh anew each frame in which the pointer is on.
class PointerRay : public Component {
public:
    /// The pointer on this object or above it when unset.
    OPTIONAL_FIELD(Ref<ObjectPointer>, pointer);
    /// In metres.
    FIELD(float, width, 0.004f);
    FIELD(Color, hitColor, Color{0.25f, 0.85f, 1.0f, 1});
    FIELD(Color, missColor, Color{0.9f, 0.9f, 0.9f, 1});

    /// Whether it shows a ray now, and in which colour.
    bool IsShown() const { return renderer_ && renderer_->IsEnabled(); }
    Color ShownColor() const { return material_->GetColor("_Color"); }

    void OnCreate() override;
    void OnLateFrame() override;

private:
    void Build(const std::vector<Vec3>& path);

    Ref<MeshRenderer> renderer_;
    Asset<Material> material_;
    std::shared_ptr<Mesh> mesh_ = std::make_shared<Mesh>();
};

}  // namespace tavik
