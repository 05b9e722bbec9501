#include "Framework/Runtime/Feedback/BlendShapes.h"

#include "Framework/Runtime/PlatformLink.h"

namespace tavik {

TimedRoutine BlendShapes::ResetBlendshapes(Ref<MeshRenderer> meshrenderer, int Index) {
    float weight = 100;
    meshrenderer->SetBlendShapeWeight(Index, weight);
    co_await NextFrame();
    while ((weight -= FrameTime() * 100) >= 0) {
        meshrenderer->SetBlendShapeWeight(Index, weight);
        co_await NextFrame();
    }
    meshrenderer->SetBlendShapeWeight(Index, 0);
    Finished();
}

TimedRoutine BlendShapes::ResetBlendshapesReverse(Ref<MeshRenderer> meshRenderer, int Index) {
    float weight = 0;
    meshRenderer->SetBlendShapeWeight(Index, weight);
    co_await NextFrame();
    while ((weight += FrameTime() * 100) <= 100) {
        meshRenderer->SetBlendShapeWeight(Index, weight);
        co_await NextFrame();
    }
    meshRenderer->SetBlendShapeWeight(Index, 100);
    Finished();
}

void BlendShapes::Finished() {
    blendAnim();
    if (InSharedRoom()) SendBlendAnimToOthers();
}

void BlendShapes::SendBlendAnimToOthers() {
    // Rooms have no remote calls yet: until they do, the others animate their own copies unheard.
}

}  // namespace tavik
