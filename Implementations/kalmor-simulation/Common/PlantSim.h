#pragma once

#include "Framework/Platform/Ppe/PPEKitManager.h"
#include "Framework/Runtime/Player/PlayerRig.h"
#include "Framework/Runtime/Steps/SimScript.h"
#include "Implementations/kalmor-simulation/Common/Helpers.h"

namespace tavik {

/// What every plant module class has besides its own scene: the local rig's teleporter and its screen
/// fade, the kit of protective equipment, and the helper set through which its steps teleport, speak and
/// wait.
class PlantSim : public SimScript {
public:
    /// The local rig's, found at creation when the scene does not name one.
    OPTIONAL_FIELD(Ref<Teleporter>, teleporter);
    /// The local rig, whose screen fade hides a change of the scene; found like the teleporter.
    OPTIONAL_FIELD(Ref<PlayerRig>, playerRig);
    FIELD(Ref<PPEKitManager>, KitManager);

    /// Every teleport applies the point's facing; `shouldRotate` is kept for the steps' calls.
    void TeleportPlayer(Ref<Object> teleportPosition, bool shouldRotate = false);
    /// A voice clip, or an effect, and the whole seconds of its length and `timeInSeconds`.
    virtual Wait PlayAudioAndWait(Asset<const AudioClip> clip, int timeInSeconds, bool isSFX = false);
    Wait PlayAnimationAndWait(Ref<AnimationPlayer> animation, std::string animationName, int extraDelay);
    static Wait WaitForSeconds(float delay) { return Wait{plant::SecondsDelay(delay)}; }
    /// Starts the view's fade back to clear (true) or to black (false), through the rig, and returns at
    /// once: the fade takes the rig's own time.
    void SetFade(bool clear);

    /// The highlighters of the kit's items, in the kit's order.
    std::vector<Ref<ObjectHighlighter>> KitHighlighters() const;

    void OnCreate() override;

private:
    void FindTeleporter();
};

/// How a module class that can skip its voice-overs waits for a clip that it skips.
enum class SkippedClip {
    TakesNoTime,
    /// The extra seconds and 10 ms, so that what follows still comes in a later moment.
    TakesItsExtraSecondsAndATick,
};

/// A module class whose own helpers leave out every clip while `SkipVO` is set, for a trainer who runs
/// through a module to prepare it. The steps' own copies of the helpers still speak.
template <SkippedClip skipped = SkippedClip::TakesNoTime>
class SkippingPlantSim : public PlantSim {
public:
    FIELD(bool, SkipVO, false);

    Wait PlayAudioAndWait(Asset<const AudioClip> clip, int timeInSeconds, bool isSFX = false) override {
        if (!SkipVO) return PlantSim::PlayAudioAndWait(std::move(clip), timeInSeconds, isSFX);
        if constexpr (skipped == SkippedClip::TakesNoTime) return Wait{Seconds{0}};
        return Wait{Seconds{timeInSeconds} + 10ms};
    }
};

}  // namespace tavik
