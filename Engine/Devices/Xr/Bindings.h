#pragma once

#include <string>
#include <vector>

namespace tavik::xr {

/// The actions that the player's controls are read through, by name.
namespace action {
inline constexpr const char* kGripPose = "grip_pose";
inline constexpr const char* kAimPose = "aim_pose";
inline constexpr const char* kGrip = "grip";
inline constexpr const char* kTrigger = "trigger";
inline constexpr const char* kPrimary = "primary";
inline constexpr const char* kSecondary = "secondary";
inline constexpr const char* kStick = "stick";
inline constexpr const char* kStickClick = "stick_click";
inline constexpr const char* kMenu = "menu";
inline constexpr const char* kHaptic = "haptic";
}  // namespace action

struct Suggestion {
    std::string action;
    /// The whole input or output path, from "/user/hand/...".
    std::string path;
};

/// A controller that the runtime may have, and where each action is on it.
struct Profile {
    std::string path;
    /// The instance extension that the runtime needs for it, or none for those it always knows.
    std::string extension;
    std::vector<Suggestion> bindings;
};

/// The common controllers: the simple one that every runtime knows, the Touch, the Index, the Vive wand,
/// the mixed reality controllers, the Reverb G2's and, where the OpenXR headers know it, the Pico 4's.
const std::vector<Profile>& Profiles();

}  // namespace tavik::xr
