#pragma once

#include "Engine/Rooms/NetworkView.h"
#include "Engine/Visuals/MeshRenderer.h"

namespace tavik {

/// Builds a part up by one of its blend shapes, from weight 100 to 0 (or back) in one second, and says when
/// it is done. In a shared room every member animates its own copy, and each also hears of the others'.
class BlendShapes : public Component, public RemoteCallable {
public:
    /// After each animation here, and once for each that ends on another member of the room.
    EVENT(blendAnim);

    /// Weight 100 down to 0.
    void CallCoroutine(Ref<MeshRenderer> meshrenderer, int Index) { ResetBlendshapes(meshrenderer, Index); }
    /// Weight 0 up to 100.
    void CallReverseCoroutine(Ref<MeshRenderer> meshRenderer, int Index) {
        ResetBlendshapesReverse(meshRenderer, Index);
    }

    /// Another member's animation has ended. It animates nothing here, and sends nothing.
    REMOTE_CALLS(blendAnimRPC);
    void blendAnimRPC() { blendAnim(); }

    void OnCreate() override { netView = GetObject().GetInParents<NetworkView>(); }

    TimedRoutine ResetBlendshapes(Ref<MeshRenderer> meshrenderer, int Index);
    TimedRoutine ResetBlendshapesReverse(Ref<MeshRenderer> meshRenderer, int Index);

private:
    void Finished();
    void SendBlendAnimToOthers();

    Ref<NetworkView> netView;
};

}  // namespace tavik
