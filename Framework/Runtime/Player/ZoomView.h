#pragma once

#include "Engine/Visuals/Camera.h"
#include "Engine/Visuals/MeshRenderer.h"

namespace tavik {

/// A magnifier: a camera that draws into a square texture, shown on a surface.
class ZoomView : public Component {
public:
    OPTIONAL_FIELD(Ref<Camera>, zoomCamera);
    OPTIONAL_FIELD(Ref<MeshRenderer>, renderImage);
    /// Pixels along each side.
    FIELD(int, textureSize, 512);
    /// Degrees, vertically.
    FIELD(float, CameraFOV, 20.0f);

    void OnCreate() override;

private:
    Asset<Texture> renderTexture_;
    Asset<Material> material_;
};

}  // namespace tavik
