#pragma once

#include <optional>

#include "Engine/Rooms/NetworkView.h"
#include "Engine/UI/Graphic.h"
#include "Framework/Runtime/Player/AvatarInformation.h"
#include "Framework/Runtime/Player/FollowTransforms.h"

namespace tavik {

/// What each member sees of a user's avatar. The user's own client shows none of it, only a warning while
/// its round trip to the relay is slow; everyone else sees the model the user chose, their name, and a
/// star when they are the trainer. The owner tells the room once, with a buffered call, so that members who
/// join later learn it too.
class AvatarRenderPolicy : public Component, public RemoteCallable {
public:
    REMOTE_CALLS(UpdateUserNameRPC);

    /// Longest name shown, in bytes; longer ones are cut at a whole character.
    static constexpr size_t kMaxNameLength = 32;

    /// The avatar's body: every model, the name and the star. Shown on the others' copies only.
    OPTIONAL_FIELD(Ref<Object>, renderer);
    /// Follows the owner's rig; the first among the children when unset. On at the owner's only.
    OPTIONAL_FIELD(Ref<tavik::FollowTransforms>, followTransforms);
    OPTIONAL_FIELD(Ref<Text>, userNameText);
    OPTIONAL_FIELD(Ref<Object>, StarIcon);
    /// The avatar models, in the order of `e_Avatars`.
    OPTIONAL_FIELD(std::vector<Ref<Object>>, options);
    OPTIONAL_FIELD(Ref<Object>, highPingPanel);
    OPTIONAL_FIELD(Ref<Text>, highPingText);
    /// Milliseconds of round trip from which the warning shows.
    FIELD(int, maxPingAcceptable, 30);

    void UpdateUserNameRPC(const std::string& name, bool trainer, int option);

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    void UpdateAvatarBasedOnSelection();
    void AssignAvatarProperties();
    void CheckPing();

    Ref<NetworkView> netView;
    std::optional<avatarInformation> myInformation;
    int selectedIndex = 0;
    bool isHighPingMessageActive = false;
};

}  // namespace tavik
