#pragma once

#include "Engine/Rooms/NetworkView.h"
#include "Framework/Runtime/Player/Xr.h"

namespace tavik {

/// A user's avatar as the others in the room see it: a head and two hands that follow the rig of the user
/// who owns it. Its owner does not see it; a `StreamedTransform` beside it carries them to the others.
class Player : public Component {
public:
    FIELD(Ref<Object>, head);
    FIELD(Ref<Object>, leftHand);
    FIELD(Ref<Object>, rightHand);

    /// Where a rig keeps the head and the controllers, below its root.
    static constexpr std::string_view kHeadPath = "Camera Setup/Head";
    static constexpr std::string_view kLeftControllerPath = "Camera Setup/LeftController";
    static constexpr std::string_view kRightControllerPath = "Camera Setup/RightController";

    void OnStart() override;
    void OnFrame() override;

private:
    static void MapPosition(Object& target, const Ref<Object>& rigTransform);

    Ref<NetworkView> netView;
    Ref<Object> headRig, rightHandRig, leftHandRig;
    Ref<XR> rig;
};

}  // namespace tavik
