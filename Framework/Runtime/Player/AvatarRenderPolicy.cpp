/*
 * Each copy of the avatar settles at creation which side it is on: the owner's hides the body and
 * follows the rig, while the others show the body and leave the following off. The owner's name,
 * role and model index are gathered then too, and `OnStart` sends them as one buffered call when
 * there is a platform. `UpdateUserNameRPC` handles that call and sets the name, the star and the
 * model. After that the frame update only serves the owner's slow-connection warning.
 */
#include "Framework/Runtime/Player/AvatarRenderPolicy.h"

#include "Framework/Runtime/PlatformLink.h"

namespace tavik {
namespace {

/// The models that can be chosen: `male4` and anything else show the first.
constexpr int kModels = 6;

/// At most `bytes` of `text`, not ending inside a character.
std::string Shortened(const std::string& text, size_t bytes) {
    if (text.size() <= bytes) return text;
    // Steps back over UTF-8 continuation bytes (10xxxxxx) until the cut falls in front of a
    // character. If the limit is 32 and byte 32 is the second of a two-byte character, `end` drops
    // to 31 and that character goes whole. The return above keeps `text[end]` within the string.
    size_t end = bytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

}  // namespace

void AvatarRenderPolicy::OnCreate() {
    netView = GetObject().GetInParents<NetworkView>();
    if (!followTransforms) followTransforms = GetObject().GetInChildren<tavik::FollowTransforms>(Search::All);
    const bool mine = !netView || netView->IsMine();
    if (renderer) renderer->SetActive(!mine);
    if (followTransforms) followTransforms->SetEnabled(mine);
    UpdateAvatarBasedOnSelection();
}

void AvatarRenderPolicy::UpdateAvatarBasedOnSelection() {
    selectedIndex = 0;
    const PlatformLink* const platform = PlatformLink::Get();
    const int option = platform ? static_cast<int>(platform->Avatar()) : 0;
    if (option >= 0 && option < kModels) selectedIndex = option;
    myInformation.emplace(platform ? platform->UserName() : std::string{}, LocalRole() == e_UserRole::trainer,
                          selectedIndex);
}

void AvatarRenderPolicy::OnStart() {
    if (PlatformLink::Get()) AssignAvatarProperties();
}

void AvatarRenderPolicy::AssignAvatarProperties() {
    if (!netView || !netView->IsMine() || !myInformation) return;
    netView->CallBuffered("UpdateUserNameRPC", NetworkView::All, myInformation->name, myInformation->trainer,
                          myInformation->option);
}

void AvatarRenderPolicy::UpdateUserNameRPC(const std::string& name, bool trainer, int option) {
    // Only the user whose avatar it is says who they are.
    const int sender = RoomClient::Current().CallSender();
    if (netView && sender != 0 && sender != netView->OwnerActor()) {
        return Log::Warning("member {} may not name the avatar of member {}", sender, netView->OwnerActor());
    }
    // The index comes from another client, so it is checked against this copy's own list. With an
    // empty list even 0 is no valid index, hence the `!options.empty()` test below.
    if (option < 0 || option >= static_cast<int>(options.size())) {
        Log::Warning("avatar {} is not one of the {} models: showing the first", option, options.size());
        option = 0;
    }
    if (userNameText) userNameText->text = Shortened(name, kMaxNameLength);
    if (StarIcon) StarIcon->SetActive(trainer);
    for (const Ref<Object>& model : options) {
        if (model) model->SetActive(false);
    }
    const bool mine = !netView || netView->IsMine();
    if (!mine && !options.empty() && options[option]) options[option]->SetActive(true);
}

void AvatarRenderPolicy::OnFrame() {
    CheckPing();
}

void AvatarRenderPolicy::CheckPing() {
    const int roundTrip = RoomClient::Current().RoundTripMs();
    // A good round trip goes on only while the warning is up, so that it can be taken down. With a
    // limit of 30, a value of 30 shows the panel and 29 hides it.
    if (roundTrip < maxPingAcceptable && !isHighPingMessageActive) return;
    if (!netView || !netView->IsMine()) return;
    isHighPingMessageActive = roundTrip >= maxPingAcceptable;
    if (highPingPanel) highPingPanel->SetActive(isHighPingMessageActive);
    if (isHighPingMessageActive && highPingText) highPingText->text = std::to_string(roundTrip);
}

}  // namespace tavik
