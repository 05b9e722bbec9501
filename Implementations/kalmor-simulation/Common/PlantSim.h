#pragma once

#include "Framework/Platform/Ppe/PPEKitManager.h"
#include "Framework/Runtime/Steps/SimScript.h"
#include "Implementations/kalmor-simulation/Common/Helpers.h"

namespace tavik {

/// What every plant module class has besides its own scene: the local rig's teleporter, the kit of
/// protective equipment, and the helper set through which its steps teleport, speak and wait.
class PlantSim : public SimScript {
public:
    /// The local rig's, found at creation when the scene does not name one.
    OPTIONAL_FIELD(Ref<Teleporter>, teleporter);
    FIELD(Ref<PPEKitManager>, KitManager);

    /// Every teleport applies the point's facing; `shouldRotate` is kept for the steps' calls.
    void TeleportPlayer(Ref<Object> teleportPosition, bool shouldRotate = false);
    /// A voice clip, or an effect, and the whole seconds of its length and `timeInSeconds`.
    virtual Wait PlayAudioAndWait(Asset<const AudioClip> clip, int timeInSeconds, bool isSFX = false);
    Wait PlayAnimationAndWait(Ref<AnimationPlayer> animation, std::string animationName, int extraDelay);
    static Wait WaitForSeconds(float delay) { return Wait{plant::SecondsDelay(delay)}; }

    /// The highlighters of the kit's items, in the kit's order.
    std::vector<Ref<ObjectHighlighter>> KitHighlighters() const;

    void OnCreate() override;

private:
    void FindTeleporter();
};

}  // namespace tavik
