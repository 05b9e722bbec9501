#include "Framework/Runtime/Sync/NetPoseView.h"

#include "Engine/Animation/Tween.h"
#include "Engine/Interaction/SnapZone.h"
#include "Framework/Runtime/PlatformLink.h"

namespace tavik {
namespace {

/// More than a second of poses is more than any delay needs.
constexpr size_t kKept = 24;

}  // namespace

void NetPoseView::OnCreate() {
    interactable = Get<Interactable>();
    netView = GetObject().GetInParents<NetworkView>();
    RoomClient::Current().OwnershipChanged.Add(this, &NetPoseView::OnOwnershipChanged);
}

void NetPoseView::OnOwnershipChanged(uint32_t view, int /*owner*/) {
    if (!netView || view != netView->ViewId()) return;
    const bool own = (interactable && interactable->SnappedIn()) || IsTweening(GetObject());
    if (netView->IsMine()) {
        // Taken over, as by a hand that rests where the piece was let go: it is where it was last heard
        // to be, not where the playback had come to, and this member now tells the room where it lies,
        // also when its playback was over: another member may still have been playing the poses back.
        if (samples_.empty() && heard_ < 0s) return;
        if (!own && !samples_.empty()) GetObject().SetPose(samples_.back().pose);
        samples_.clear();
        letGo_ = false;
        wasHeld_ = true;
        released_.reset();
        return;
    }
    // Another member's clock: what it sends is not compared with what came before. What the one before
    // sent is not played back further, so the copy is where that was last heard to be.
    if (!own && !samples_.empty()) GetObject().SetPose(samples_.back().pose);
    heard_ = Seconds{-1};
    samples_.clear();
    letGo_ = false;
}

bool NetPoseView::Streams() const {
    return interactable && interactable->IsGrabbed() && !IsTweening(GetObject());
}

void NetPoseView::WriteStream(StreamWriter& stream) {
    const bool held = Streams();
    stream.Write(held);
    const Pose pose = GetObject().GetPose();
    if (held) {
        released_.reset();
        wasHeld_ = true;
        stream.Write(static_cast<float>(Now().count()));
        stream.Write(pose.position);
        stream.Write(pose.rotation);
        return;
    }
    // Where it was let go, for as long as nobody holds it: the last updates may have been lost. Where it
    // comes to rest after that, falling or pushed, is where it then is.
    const bool moved = released_ && (glm::distance(pose.position, released_->pose.position) > 1e-4f ||
                                     Angle(pose.rotation, released_->pose.rotation) > 0.01f);
    if (wasHeld_ && (!released_ || moved)) released_ = Sample{Now(), pose};
    stream.Write(released_.has_value());
    if (!released_) return;
    stream.Write(static_cast<float>(released_->sent.count()));
    stream.Write(released_->pose.position);
    stream.Write(released_->pose.rotation);
}

void NetPoseView::ReadStream(StreamReader& stream) {
    const bool held = stream.Read<bool>();
    const bool carries = held || stream.Read<bool>();
    if (!carries) return;
    const Seconds sent{stream.Read<float>()};
    const Vec3 position = stream.Read<Vec3>();
    const Quat rotation = stream.Read<Quat>();
    Heard(held, sent, {position, rotation});
}

void NetPoseView::OnRestingRPC(float sent, Vec3 position, Quat rotation) {
    // Only the owner says where the piece lies.
    if (!netView || RoomClient::Current().CallSender() != netView->OwnerActor()) return;
    Heard(false, Seconds{sent}, {position, rotation});
}

void NetPoseView::Heard(bool held, Seconds sent, const Pose& pose) {
    // Hidden here, nothing is played back: the newest pose heard is simply where it is.
    if (!GetObject().IsActive()) {
        if (sent > heard_ &&
            !((netView && netView->IsMine()) || (interactable && interactable->SnappedIn()))) {
            GetObject().SetPose(pose);
        }
        heard_ = std::max(heard_, sent);
        return;
    }
    // Let go there: once the poses up to then are played back, the piece is this member's own again. A
    // let-go that is heard again after that moves nothing; where it then came to rest is news.
    const bool fresh = sent > heard_;
    heard_ = std::max(heard_, sent);
    // Poses of another member's hand say that it carries the piece, even before its grab is heard: a call
    // that was lost comes later, and till then this member's hands and zones would take the copy from it.
    if (fresh && interactable && !interactable->IsGrabbed() && !(netView && netView->IsMine()))
        interactable->SetCarriedElsewhere(held);
    letGo_ = !held;
    if (!held && samples_.empty() && !fresh) return;
    if (!samples_.empty() && sent <= samples_.back().sent) return;
    const Seconds offset = Now() - sent;
    offset_ = samples_.empty() ? offset : std::min(offset_, offset);
    samples_.push_back({sent, pose});
    if (samples_.size() > kKept) samples_.pop_front();
}

void NetPoseView::OnDisable() {
    if (netView && netView->IsMine() && wasHeld_ && !IsRetired() && InSharedRoom()) {
        // Where it was let go or came to rest, also for the streams that follow.
        released_ = Sample{Now(), GetObject().GetPose()};
        netView->Call("OnRestingRPC", NetworkView::Others, static_cast<float>(released_->sent.count()),
                      released_->pose.position, released_->pose.rotation);
    }
    if (samples_.empty()) return;
    const bool own = (netView && netView->IsMine()) || (interactable && interactable->SnappedIn()) ||
                     IsTweening(GetObject());
    if (!own) GetObject().SetPose(samples_.back().pose);
    samples_.clear();
    letGo_ = false;
}

void NetPoseView::OnFrame() {
    if (samples_.empty()) return;
    if ((netView && netView->IsMine()) || (interactable && interactable->SnappedIn()) ||
        IsTweening(GetObject())) {
        samples_.clear();
        letGo_ = false;
        return;
    }
    const Seconds at = Now() - offset_ - delay;
    // The two around that moment; before the first and after the last, the nearest.
    while (samples_.size() > 2 && samples_[1].sent <= at) samples_.pop_front();
    const Sample& from = samples_.front();
    const Sample& to = samples_.size() > 1 ? samples_[1] : from;
    const Seconds span = to.sent - from.sent;
    const float t = span > 0s ? std::clamp(static_cast<float>((at - from.sent) / span), 0.0f, 1.0f) : 1.0f;
    GetObject().SetPose(Lerp(from.pose, to.pose, t));
    if (letGo_ && at >= samples_.back().sent) {
        samples_.clear();
        letGo_ = false;
    }
}

}  // namespace tavik
