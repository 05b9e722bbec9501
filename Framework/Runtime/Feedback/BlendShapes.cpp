/*
 * Drives one blend shape between 0 and 100, a step each frame, and tells listeners here and in the
 * shared room when it ends. Both directions finish through the same call, which raises the local
 * event before it sends.
 */
#include "Framework/Runtime/Feedback/BlendShapes.h"

#include "Framework/Runtime/Sync/Mirror.h"

namespace tavik {

TimedRoutine BlendShapes::ResetBlendshapes(Ref<MeshRenderer> meshrenderer, int Index) {
    float weight = 100;
    meshrenderer->SetBlendShapeWeight(Index, weight);
    co_await NextFrame();
    // A frame of 0.02 s takes off 2. The step that would pass 0 ends the loop unwritten, so the
    // exact end is set afterwards.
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
    if (!netView)
        return Log::Warning("blendAnimRPC of {} is not mirrored: no network view", GetObject().Path());
    Mirror::Send(netView, "blendAnimRPC");
}

}  // namespace tavik
