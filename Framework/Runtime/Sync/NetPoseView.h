#pragma once

#include <deque>

#include "Engine/Interaction/Interactable.h"
#include "Engine/Rooms/NetworkView.h"

namespace tavik {

/// Streams where a held piece is, from the member whose hand holds it, and moves the others' copies after
/// it smoothly: they play the received poses back a little late, between the two around that moment, and
/// stay at the newest when nothing newer has come, so that nothing jumps ahead or goes back.
///
/// Poses of a hand that holds the piece mark this member's copy as carried elsewhere, and a let-go ends that,
/// whichever comes first of them and the grab's and release's calls.
///
/// Only a held piece streams. Nobody streams or follows while a tween moves the piece, since every member
/// runs that tween alike, nor follows while this member's snap zone holds it.
///
/// A piece that has been held and is hidden where it is owned tells the others where it lies, by a call:
/// streams are lost now and then, and a hidden piece is streamed again only once a second, while a step
/// often hides what has just been let go.
class NetPoseView : public Component, public Streamed, public RemoteCallable {
public:
    REMOTE_CALLS(OnRestingRPC);
    bool CalledWhileHidden(std::string_view) const override { return true; }

    /// On the same object.
    Ref<Interactable> interactable;
    /// How far behind the holder the others play its poses back: two updates, so that one may be lost.
    FIELD(Seconds, delay, Seconds{0.1});

    /// Whether streamed poses move this member's copy now.
    bool IsFollowing() const { return !samples_.empty(); }

    void WriteStream(StreamWriter& stream) override;
    void ReadStream(StreamReader& stream) override;

    void OnCreate() override;
    void OnFrame() override;
    /// Hidden, the copy takes the newest pose heard at once, and each newer one as it comes, and plays none
    /// back: whatever puts it somewhere while it is hidden, as a step that shows it again in a new place,
    /// is not undone by old poses later.
    void OnDisable() override;
    /// From the owner, as its copy is hidden: where it lies, as a let-go heard by stream would say.
    void OnRestingRPC(float sent, Vec3 position, Quat rotation);

private:
    struct Sample {
        /// On the holder's clock.
        Seconds sent;
        Pose pose;
    };

    bool Streams() const;
    /// A pose that the owner sent: from a hand that holds the piece, or where it lies since it was let go.
    void Heard(bool held, Seconds sent, const Pose& pose);
    /// A member who takes over a piece that was streamed to it puts its copy where the piece was last heard
    /// to be, and then streams that pose as where it lies, even if its own playback was over; the others
    /// stop playing back the one before, are where it was last heard to be, and follow the new owner.
    void OnOwnershipChanged(uint32_t view, int owner);

    Ref<NetworkView> netView;
    std::deque<Sample> samples_;
    /// The least seen of arrival here less sending there: the holder's clock against this one's.
    Seconds offset_{0};
    /// The holder has let go; the poses still to be played back are the last.
    bool letGo_ = false;
    /// The holder's time of the newest pose heard.
    Seconds heard_{-1};
    // As the holder: where it was let go.
    bool wasHeld_ = false;
    std::optional<Sample> released_;
};

}  // namespace tavik
