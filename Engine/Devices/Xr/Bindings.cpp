#include "Engine/Devices/Xr/Bindings.h"

#include <openxr/openxr.h>

namespace tavik::xr {
namespace {

using namespace action;

constexpr const char* kLeft = "/user/hand/left/";
constexpr const char* kRight = "/user/hand/right/";

/// The same control on both hands.
void Both(Profile& profile, const char* action, const std::string& control) {
    for (const char* hand : {kLeft, kRight}) profile.bindings.push_back({action, hand + control});
}

/// Every controller has a grip pose and an aim pose on both hands, and a buzzer.
Profile Controller(std::string path, std::string extension = {}) {
    Profile profile{std::move(path), std::move(extension), {}};
    Both(profile, kGripPose, "input/grip/pose");
    Both(profile, kAimPose, "input/aim/pose");
    Both(profile, kHaptic, "output/haptic");
    return profile;
}

/// A controller with a stick, and two face buttons on each hand: X and Y on the left, A and B on the right.
Profile WithFaceButtons(std::string path, std::string extension = {}) {
    Profile profile = Controller(std::move(path), std::move(extension));
    Both(profile, kGrip, "input/squeeze/value");
    Both(profile, kTrigger, "input/trigger/value");
    Both(profile, kStick, "input/thumbstick");
    Both(profile, kStickClick, "input/thumbstick/click");
    profile.bindings.push_back({kPrimary, kLeft + std::string{"input/x/click"}});
    profile.bindings.push_back({kSecondary, kLeft + std::string{"input/y/click"}});
    profile.bindings.push_back({kPrimary, kRight + std::string{"input/a/click"}});
    profile.bindings.push_back({kSecondary, kRight + std::string{"input/b/click"}});
    return profile;
}

std::vector<Profile> All() {
    std::vector<Profile> profiles;

    // Select is the trigger; there is nothing to squeeze.
    Profile simple = Controller("/interaction_profiles/khr/simple_controller");
    Both(simple, kTrigger, "input/select/click");
    Both(simple, kMenu, "input/menu/click");
    profiles.push_back(std::move(simple));

    // The right Touch has no menu button of its own: its system button belongs to the runtime.
    Profile touch = WithFaceButtons("/interaction_profiles/oculus/touch_controller");
    touch.bindings.push_back({kMenu, kLeft + std::string{"input/menu/click"}});
    profiles.push_back(std::move(touch));

    Profile index = Controller("/interaction_profiles/valve/index_controller");
    Both(index, kGrip, "input/squeeze/value");
    Both(index, kTrigger, "input/trigger/value");
    Both(index, kStick, "input/thumbstick");
    Both(index, kStickClick, "input/thumbstick/click");
    Both(index, kPrimary, "input/a/click");
    Both(index, kSecondary, "input/b/click");
    profiles.push_back(std::move(index));

    // The wand's trackpad stands in for the stick, and its press for the primary button.
    Profile vive = Controller("/interaction_profiles/htc/vive_controller");
    Both(vive, kGrip, "input/squeeze/click");
    Both(vive, kTrigger, "input/trigger/value");
    Both(vive, kStick, "input/trackpad");
    Both(vive, kPrimary, "input/trackpad/click");
    Both(vive, kMenu, "input/menu/click");
    profiles.push_back(std::move(vive));

    Profile motion = Controller("/interaction_profiles/microsoft/motion_controller");
    Both(motion, kGrip, "input/squeeze/click");
    Both(motion, kTrigger, "input/trigger/value");
    Both(motion, kStick, "input/thumbstick");
    Both(motion, kStickClick, "input/thumbstick/click");
    Both(motion, kPrimary, "input/trackpad/click");
    Both(motion, kMenu, "input/menu/click");
    profiles.push_back(std::move(motion));

#ifdef XR_EXT_HP_MIXED_REALITY_CONTROLLER_EXTENSION_NAME
    Profile reverb = WithFaceButtons("/interaction_profiles/hp/mixed_reality_controller",
                                     XR_EXT_HP_MIXED_REALITY_CONTROLLER_EXTENSION_NAME);
    Both(reverb, kMenu, "input/menu/click");
    profiles.push_back(std::move(reverb));
#endif
#ifdef XR_BD_CONTROLLER_INTERACTION_EXTENSION_NAME
    Profile pico = WithFaceButtons("/interaction_profiles/bytedance/pico4_controller",
                                   XR_BD_CONTROLLER_INTERACTION_EXTENSION_NAME);
    pico.bindings.push_back({kMenu, kLeft + std::string{"input/menu/click"}});
    profiles.push_back(std::move(pico));
#endif
    return profiles;
}

}  // namespace

const std::vector<Profile>& Profiles() {
    static const std::vector<Profile> profiles = All();
    return profiles;
}

}  // namespace tavik::xr
