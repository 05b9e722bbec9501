#pragma once

#include "Engine/Rooms/NetworkView.h"
#include "Engine/Visuals/Material.h"
#include "Framework/Runtime/Feedback/ProgressCircle.h"

namespace tavik {

/// A dirty surface that comes clean as the cloth (an object named "S_Cloth") wipes across it inside its
/// trigger. Each movement of more than `deadzone` from the last counted one adds the same progress, which
/// fades every material of the class-wide `dirtMat` list towards clean ("_Transtion1") and fills the
/// progress circle. The surface reports clean through the class-wide `CleaningDone`, again at every further
/// wipe, and mirrors that to the others of a shared room, where it shows clean at once.
class SurfaceCleaner : public Component, public RemoteCallable {
public:
    CLASS_EVENT(CleaningDone);
    /// The dirt that every cleaner fades; a cleanup step fills it with its own dirt's materials.
    CLASS_WIDE(std::vector<Asset<Material>>, dirtMat);

    OPTIONAL_FIELD(Ref<ProgressCircle>, progCircle);
    /// The progress at which the surface is clean.
    FIELD(float, transitionDuration, 1.25f);
    /// The least movement of the cloth, in metres, that counts as a wipe.
    FIELD(float, deadzone, 0.1f);
    /// The dirt materials' "_Transtion1" when clean.
    FIELD(float, transitionMaxValue, 1.0f);

    bool isClothInRange = false;
    float timeUnderCleaning = 0.2f;
    Ref<Object> cleaning_cloth;
    Vec3 cleaning_cloth_last_position{0};
    Vec3 cleaning_cloth_current_position{0};

    REMOTE_CALLS(CleaningDoneRPC);
    /// Another member's surface came clean.
    void CleaningDoneRPC();

    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnPhysicsStep() override;

private:
    void ShowDirt(float transition);

    Ref<NetworkView> netView;
};

}  // namespace tavik
