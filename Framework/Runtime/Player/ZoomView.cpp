#include "Framework/Runtime/Player/ZoomView.h"

#include "Engine/Core/Log.h"

namespace tavik {

void ZoomView::OnCreate() {
    if (!zoomCamera || !renderImage)
        return Log::Warning("{} has no camera or no surface", GetObject().Path());
    // Large enough to show something, small enough for a renderer's textures.
    const int size = std::clamp(textureSize, 16, 4096);
    renderTexture_ = std::make_shared<Texture>(size, size);
    renderTexture_->name = GetObject().Path();
    zoomCamera->target = renderTexture_;
    material_ = renderImage->OwnMaterial();
    if (material_) material_->SetTexture("_MainTex", renderTexture_);
    zoomCamera->fieldOfView = CameraFOV;
}

}  // namespace tavik
