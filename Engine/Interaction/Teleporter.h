#pragma once

#include "Engine/Interaction/ObjectPointer.h"
#include "Engine/Interaction/TrackedRig.h"

namespace tavik {

/// Moves the rig so that the head stands over a destination, on its floor, and, with
/// `applyDestinationRotation`, looks the way the destination faces. It works while its object is active.
///
/// A selection of one of its `pointers` teleports to the floor point that the ray is on.
class Teleporter : public Component {
public:
    /// The rig above it when unset.
    OPTIONAL_FIELD(Ref<TrackedRig>, rig);
    FIELD(bool, applyDestinationRotation, false);
    OPTIONAL_FIELD(std::vector<Ref<ObjectPointer>>, pointers);
    /// A surface steeper than this is no floor to stand on.
    FIELD(float, steepestFloor, 30.0f);

    /// After the rig has moved, with where the head's floor point now is.
    EVENT(Teleported, Pose);

    /// To the object's position, and its facing with `applyDestinationRotation`.
    void Teleport(Ref<Object> destination);
    OPERATION(Teleport);
    void TeleportTo(const Pose& destination);

    void OnCreate() override;
    void OnStart() override;

private:
    void OnPointerSelected(const PointerEventData& event);
};

}  // namespace tavik
