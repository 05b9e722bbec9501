#include "Framework/Runtime/Player/StreamedTransform.h"

#include "Engine/Core/World.h"

namespace tavik {
namespace {

/// Updates older than this and the one before are of no more use; a full buffer drops its oldest.
constexpr size_t kMostSamples = 32;
/// How long parts go on at the pace of the last two updates when no newer one has come: long enough to
/// bridge a few lost updates without a jump when the next arrives, short enough not to run off.
constexpr double kMostExtrapolation = 0.25;
/// How fast the estimate of the clocks' difference lets go of a lucky update, in seconds a second: clocks
/// drift, and an estimate that only ever shrinks would hold on to one update that was fast by chance.
constexpr double kOffsetRelease = 0.01;

double InSeconds(Seconds time) {
    return std::chrono::duration<double>{time}.count();
}

}  // namespace

void StreamedTransform::OnCreate() {
    netView = GetObject().GetInParents<NetworkView>();
}

void StreamedTransform::WriteStream(StreamWriter& stream) {
    stream.Write(static_cast<float>(InSeconds(GetWorld().Now())));
    for (const Ref<Object>& part : parts) {
        stream.Write(part->Position());
        stream.Write(part->Rotation());
    }
}

void StreamedTransform::ReadStream(StreamReader& stream) {
    Sample sample{.at = stream.Read<float>()};
    for (size_t i = 0; i < parts.size(); ++i) {
        const Vec3 position = stream.Read<Vec3>();
        const Quat rotation = stream.Read<Quat>();
        // A rotation of no length, from a faulty member, would spoil every pose below it.
        const float length = glm::length(rotation);
        sample.poses.push_back({position, length > 1e-6f ? rotation / length : kNoRotation});
    }
    const double now = InSeconds(GetWorld().Now());
    // The owner's clock went back: another member owns it now, or the owner started again.
    if (!samples_.empty() && sample.at <= samples_.back().at) {
        if (sample.at == samples_.back().at) return;
        samples_.clear();
    }
    const double offset = now - sample.at;
    if (samples_.empty()) {
        offset_ = offset;
    } else {
        offset_ = std::min(offset_ + (now - offsetSeenAt_) * kOffsetRelease, offset);
    }
    offsetSeenAt_ = now;
    samples_.push_back(std::move(sample));
    if (samples_.size() > kMostSamples) samples_.pop_front();
}

void StreamedTransform::OnFrame() {
    if (!netView || netView->IsMine() || samples_.empty()) return;
    const double shown = InSeconds(GetWorld().Now()) - offset_ - delay;
    while (samples_.size() > 2 && samples_[1].at <= shown) samples_.pop_front();
    if (samples_.size() == 1 || shown <= samples_.front().at) return Show(samples_.front().poses);
    // Between the two updates around that moment, or on from the last two.
    const size_t last = std::min<size_t>(1, samples_.size() - 1);
    const Sample& from = samples_[last - 1];
    const Sample& to = samples_[last];
    const double until = std::min(shown, to.at + kMostExtrapolation);
    const auto t = static_cast<float>((until - from.at) / (to.at - from.at));
    std::vector<Pose> between;
    for (size_t i = 0; i < from.poses.size(); ++i) between.push_back(Lerp(from.poses[i], to.poses[i], t));
    Show(between);
}

void StreamedTransform::Show(const std::vector<Pose>& poses) {
    for (size_t i = 0; i < parts.size() && i < poses.size(); ++i) {
        if (parts[i]) parts[i]->SetPose(poses[i]);
    }
}

}  // namespace tavik
