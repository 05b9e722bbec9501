/*
 * Flattens a table of parts, properties and timed keys into a list of curves, and samples those
 * curves onto an object. Decode builds the curves, and both the sampling and the clip's length
 * rely on each one having a key. Showing a clip keeps no playback state, so times may be asked for
 * in any order.
 */
#include "Engine/Animation/AnimationClip.h"

namespace tavik {

void Decode(const Value& value, AnimationClip::Tracks& tracks) {
    for (const auto& [part, properties] : value.Entries()) {
        for (const auto& [property, keys] : properties.Entries()) {
            if (property.Text() == "ease") continue;
            // The ease sits beside the properties, so one ease serves all curves of a part; the
            // loop skips it as it has no keys.
            AnimationClip::Curve curve{part.Text(), property.Text(), properties["ease"].Or(Ease::InOutQuad)};
            for (const auto& [time, key] : keys.Entries()) {
                curve.keys[time.As<float>()] =
                    curve.property == "active" ? Vec3(key.As<bool>()) : key.As<Vec3>();
            }
            if (curve.keys.empty()) property.Fail("'{}' has no keys", curve.property);
            tracks.curves.push_back(std::move(curve));
        }
    }
}

Vec3 AnimationClip::Curve::At(float time) const {
    // Finds the first key strictly later than the time, so a key takes effect exactly at its own
    // time. With linear keys 0 at 0s and 3 at 2s, time 1s gives share 0.5 and value 1.5. Times
    // outside the keys hold the nearest one, and "active" holds its last key instead of blending.
    const auto next = keys.upper_bound(time);
    if (next == keys.begin()) return next->second;
    const auto& [start, from] = *std::prev(next);
    if (next == keys.end() || property == "active") return from;
    return Lerp(from, next->second, Eased(ease, (time - start) / (next->first - start)));
}

Ref<Object> AnimationClip::Curve::Target(Object& root) const {
    if (part == "self") return root;
    const Ref<Object> byId = root.Part(part);
    return byId ? byId : root.Child(part);
}

void AnimationClip::Curve::Write(Object& root, Vec3 value) const {
    const Ref<Object> target = Target(root);
    if (!target) return;
    if (property == "at") {
        target->SetLocalPosition(value);
    } else if (property == "rotate") {
        target->SetLocalRotation(Euler(value));
    } else if (property == "scale") {
        target->SetLocalScale(value);
    } else if (property == "active") {
        target->SetActive(value.x != 0);
    } else {
        for (const auto& component : target->Components()) component->SetProperty(property, value.x);
    }
}

void AnimationClip::OnRead(const Value&) {
    // The map is sorted by time, so its last entry is the latest key.
    for (const Curve& curve : tracks.curves) length_ = std::max(length_, Seconds{curve.keys.rbegin()->first});
}

void AnimationClip::CheckTargets(Object& root, const Value& source) const {
    for (const Curve& curve : tracks.curves) {
        if (!curve.Target(root))
            source.Fail("a clip moves '{}', which '{}' does not have", curve.part, root.name);
    }
}

void AnimationClip::Show(Object& root, Seconds time) const {
    for (const Curve& curve : tracks.curves) curve.Write(root, curve.At(static_cast<float>(time.count())));
}

}  // namespace tavik
