#include "Framework/Runtime/Player/AvatarFingers.h"

#include "Engine/Core/World.h"
#include "Engine/Interaction/XrInput.h"

namespace tavik {
namespace {

/// How fast the shown grip follows, in whole grips a second: a fist closes in about a seventh of a second.
constexpr float kClosing = 7;

}  // namespace

void AvatarFingers::OnCreate() {
    netView = GetObject().GetInParents<NetworkView>();
}

void AvatarFingers::WriteStream(StreamWriter& stream) {
    for (const float grip : grip_) stream.Write(grip);
}

void AvatarFingers::ReadStream(StreamReader& stream) {
    for (float& grip : grip_) {
        grip = std::clamp(stream.Read<float>(), 0.0f, 1.0f);
    }
}

void AvatarFingers::OnFrame() {
    if (!netView || netView->IsMine()) {
        const XrInput& input = XrInput::Get();
        // A tenth of a grip is not worth an update.
        for (const Hand hand : {Hand::Left, Hand::Right})
            grip_[static_cast<size_t>(hand)] = std::round(input[hand].grip * 10) / 10;
    }
    const float step = kClosing * static_cast<float>(GetWorld().FrameDuration().count());
    const Ref<Object> fingers[] = {leftFingers, rightFingers};
    for (size_t i = 0; i < 2; ++i) {
        shown_[i] = MoveTowards(shown_[i], grip_[i], step);
        if (fingers[i]) fingers[i]->SetLocalRotation(AngleAxis(curl * shown_[i], kRight));
    }
}

}  // namespace tavik
