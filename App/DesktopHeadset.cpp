#include "App/DesktopHeadset.h"

#include "Engine/Interaction/Interactor.h"
#include "Engine/Interaction/ObjectPointer.h"
#include "Engine/Interaction/SnapZone.h"
#include "Engine/Physics/Collider.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/InputField.h"
#include "Engine/Visuals/Camera.h"

namespace tavik {
namespace {

constexpr float kDegreesPerPixel = 0.15f;
constexpr float kSteepestLook = 85;
/// How fast a hand moves to where it is going, in metres a second: a person's reach.
constexpr float kHandSpeed = 3.0f;
/// A hand stops this short of the surface that it reaches for, so that its palm rests on it.
constexpr float kPalmGap = 0.03f;
/// A fingertip pushes this far past the surface, out in this time, stays a moment and comes back.
constexpr float kPokeDepth = 0.02f;
constexpr float kPokeMove = 0.12f;
constexpr float kPokeHold = 0.06f;
/// From the hand to its index fingertip, for a hand without one.
constexpr float kFingerReach = 0.12f;
constexpr float kWheelStep = 0.1f;
constexpr float kNearestCarry = 0.3f;
/// How long it waits for a hand to touch what it reaches for before it closes anyway.
constexpr float kTouchWait = 0.5f;
constexpr float kSettleWait = 1.0f;
/// A swing starts this far above what it strikes, goes this far through it, and rests on it this long.
constexpr float kSwingLift = 0.15f;
constexpr float kSwingThrough = 0.02f;
constexpr float kSwingRest = 0.05f;
/// A swing that cannot reach its marks gives up after this long.
constexpr float kSwingLongest = 1.5f;

/// A hand that reaches along `direction` keeps its palm towards the floor, as a person's does, rather than
/// pointing its fingers down at what it reaches for.
Quat Reaching(Vec3 direction) {
    return LookRotation(Normalized(Vec3{direction.x, direction.y * 0.35f, direction.z}));
}

/// Where a hand lies with its palm on a surface, reached for along `direction`: flat on a top, fingers
/// forward; upright against a side.
Pose OnSurface(Vec3 point, Vec3 normal, Vec3 direction) {
    const Vec3 along = std::abs(normal.y) < 0.7f ? kUp : direction;
    const Vec3 forward = Normalized(along - normal * glm::dot(along, normal));
    if (forward == Vec3{0}) return {point - direction * kPalmGap, Reaching(direction)};
    return {point + normal * kPalmGap, LookRotation(forward, normal)};
}

float KeyAxis(const std::set<std::string, std::less<>>& held, std::initializer_list<std::string_view> plus,
              std::initializer_list<std::string_view> minus) {
    float value = 0;
    for (const auto key : plus) value += held.contains(key) ? 1.0f : 0.0f;
    for (const auto key : minus) value -= held.contains(key) ? 1.0f : 0.0f;
    return std::clamp(value, -1.0f, 1.0f);
}

Ref<TrackedRig> LiveRig(const World& world) {
    for (const Ref<TrackedRig>& rig : world.FindAll<TrackedRig>()) {
        if (rig->IsLive()) return rig;
    }
    return {};
}

}  // namespace

void DesktopHeadset::Update(World& world, const DesktopEvents& events, Seconds frame, float aspect) {
    const World::Scope scope{world};
    XrInput& input = XrInput::Get();
    const float seconds = static_cast<float>(frame.count());
    if (!std::isfinite(aspect) || aspect <= 0) aspect = 16.0f / 9.0f;

    TakeKeys(world, events);
    Look(events);
    if (events.cursor) cursor_ = *events.cursor;
    input.head.pose = {{0, 1.7f, 0}, Euler(pitch_, yaw_, 0)};
    input.head.tracked = input.head.connected = true;
    Walk(input);

    const Ref<TrackedRig> rig = LiveRig(world);
    if (!rig) return;
    if (hintShownOn_ != ObjectRef{rig}) {
        hintShownOn_ = ObjectRef{rig};
        if (const Ref<Object> hint = rig->GetObject().Part("DesktopHint")) hint->SetActive(hint_);
    }

    // The pointer's ray, from the eye through the cursor, or the middle of the view while looking.
    const Pose eye = rig->ToWorld(input.head.pose);
    const Ref<Camera> camera = rig->head->GetInChildren<Camera>();
    const float fieldOfView = camera ? camera->fieldOfView : 70.0f;
    const Vec2 at = captured_ ? Vec2{0.5f} : cursor_;
    const float slope = std::tan(glm::radians(fieldOfView) / 2);
    const Vec3 local{(at.x * 2 - 1) * slope * aspect, (1 - at.y * 2) * slope, 1};
    const Ray ray{eye.position, Normalized(eye.rotation * local)};

    Act(*rig, ray, Aim(*rig, ray), events, seconds);
    Report(seconds);
}

void DesktopHeadset::TakeKeys(World& world, const DesktopEvents& events) {
    const Ref<InputField> field = InputField::Focused();
    const bool typing = field && field->IsLive();
    for (const std::string& key : events.pressed) {
        if (typing) {
            if (key == "Backspace") field->Backspace();
            if (key == "LeftArrow") field->MoveCaret(-1);
            if (key == "RightArrow") field->MoveCaret(1);
            if (key == "Return" || key == "KeypadEnter") field->Submit();
            if (key == "Escape") field->Unfocus();
            continue;
        }
        held_.insert(key);
        if (key == "Escape") captured_ = false;
        if (key == "L") captured_ = !captured_;
        if (key == "H") {
            hint_ = !hint_;
            if (const Ref<TrackedRig> rig = LiveRig(world)) {
                if (const Ref<Object> hint = rig->GetObject().Part("DesktopHint")) hint->SetActive(hint_);
            }
        }
        if (key == "Space") swingAsked_ = true;
        if (key == "F")
            ray_ = ray_ == RayMode::Off        ? RayMode::Straight
                   : ray_ == RayMode::Straight ? RayMode::Curved
                                               : RayMode::Off;
        if (key == "Tab") {
            if (auto& carried = carry_[static_cast<size_t>(acting_)]) carried->sticky = true;
            pendingGrab_ = nullptr;
            poke_.reset();
            acting_ = acting_ == Hand::Right ? Hand::Left : Hand::Right;
        }
    }
    if (typing && !events.text.empty()) field->Type(events.text);
    for (const std::string& key : events.released) {
        if (const auto found = held_.find(key); found != held_.end()) held_.erase(found);
    }
    if (typing) held_.clear();
    for (const DesktopEvents::Click& click : events.clicks) {
        if (click.button == DesktopEvents::Button::Right) rightButton_ = click.down;
    }
}

void DesktopHeadset::Look(const DesktopEvents& events) {
    if (!captured_ && !rightButton_) return;
    yaw_ += events.motion.x * kDegreesPerPixel;
    pitch_ = std::clamp(pitch_ + events.motion.y * kDegreesPerPixel, -kSteepestLook, kSteepestLook);
}

void DesktopHeadset::Walk(XrState& input) const {
    input[Hand::Left].stick = {KeyAxis(held_, {"D", "RightArrow"}, {"A", "LeftArrow"}),
                               KeyAxis(held_, {"W", "UpArrow"}, {"S", "DownArrow"})};
    input[Hand::Right].stick = {KeyAxis(held_, {"E"}, {"Q"}), 0};
}

std::optional<DesktopHeadset::Target> DesktopHeadset::Aim(const TrackedRig& rig, const Ray& ray) const {
    std::optional<Target> nearest;
    for (const RaycastHit& hit : physics::RaycastAll(ray, {.maxDistance = 50})) {
        if (hit.collider->GetObject().IsWithin(rig.GetObject())) continue;
        const Ref<Interactable> interactable = hit.collider->GetObject().GetInParents<Interactable>();
        // What a hand carries is looked past, to where it goes.
        if (interactable && interactable->IsGrabbed()) continue;
        nearest = Target{hit.point, hit.normal, hit.distance,
                         interactable && interactable->CanTouch() ? interactable : nullptr};
        break;
    }
    if (const auto panel = Canvas::RaycastAll(ray.origin, ray.direction);
        panel && (!nearest || panel->distance < nearest->distance)) {
        nearest = Target{.point = panel->worldPoint, .distance = panel->distance, .panel = true};
    }
    return nearest;
}

Ref<Interactor> DesktopHeadset::InteractorOf(const TrackedRig& rig, Hand hand) const {
    const Ref<Object> object = rig.HandObject(hand);
    return object ? object->GetInChildren<Interactor>() : nullptr;
}

void DesktopHeadset::Act(const TrackedRig& rig, const Ray& ray, const std::optional<Target>& target,
                         const DesktopEvents& events, float seconds) {
    XrInput& input = XrInput::Get();
    HandInput& hand = input[acting_];
    const Ref<Interactor> interactor = InteractorOf(rig, acting_);
    const bool inReach = target && target->distance <= kReach;
    std::optional<Carry>& carried = carry_[static_cast<size_t>(acting_)];

    bool down = false, up = false;
    for (const DesktopEvents::Click& click : events.clicks) {
        if (click.button != DesktopEvents::Button::Left) continue;
        (click.down ? down : up) = true;
        leftButton_ = click.down;
    }

    const RayMode mode =
        ray_ == RayMode::Off && target && target->panel && !carried ? RayMode::Straight : ray_;
    hand.primaryButton = mode == RayMode::Straight;
    hand.secondaryButton = mode == RayMode::Curved;
    const Vec3 aimAt = target ? target->point : ray.origin + ray.direction * 10.0f;

    if (mode != RayMode::Off) {
        // The hand stays by the body and turns its ray onto what the pointer is on.
        const Vec3 from = rig.ToWorld(RestPose(rig, acting_)).position;
        const Quat turn = mode == RayMode::Curved && target ? CurvedAim(rig, from, aimAt)
                                                            : LookRotation(Normalized(aimAt - from));
        Place(rig, acting_, from, turn, seconds);
        hand.trigger = leftButton_ ? 1.0f : 0.0f;
        hand.grip = 0;
        return;
    }
    hand.trigger = 0;

    const bool swingAsked = std::exchange(swingAsked_, false);
    if (carried) {
        carried->distance = std::clamp(carried->distance + events.wheel * kWheelStep, kNearestCarry, kReach);
        if (swingAsked && !swing_ && inReach && !target->panel) swing_ = SwingOnto(rig, *target);
        if (swing_) {
            swing_->elapsed += seconds;
            const Vec3 mark = swing_->down ? swing_->through : swing_->above;
            Place(rig, acting_, mark, swing_->rotation, seconds);
            const bool there = glm::distance(rig.ToWorld(hand.pose).position, mark) < 0.005f;
            if (there && !swing_->down) swing_->down = true, swing_->elapsed = 0;
            if ((there && swing_->down && swing_->elapsed > kSwingRest) || swing_->elapsed > kSwingLongest)
                swing_.reset();
        } else {
            Place(rig, acting_, ray.origin + ray.direction * carried->distance, Reaching(ray.direction),
                  seconds);
        }
        if (carried->sticky ? down : up || !leftButton_) {
            hand.grip = 0;
            carried.reset();
            swing_.reset();
            released_ = interactor ? interactor->GrabbedObject() : nullptr;
            releasedFor_ = 0;
        }
        return;
    }

    if (pendingGrab_) {
        pendingFor_ += seconds;
        const Vec3 to = inReach && target->interactable == pendingGrab_
                            ? target->point - ray.direction * kPalmGap
                            : rig.ToWorld(hand.pose).position;
        Place(rig, acting_, to, Reaching(ray.direction), seconds);
        if (!leftButton_) {
            pendingGrab_ = nullptr;
        } else if ((interactor && interactor->TouchedObject() == pendingGrab_) || pendingFor_ > kTouchWait) {
            hand.grip = 1;
            carried = Carry{glm::distance(ray.origin, rig.ToWorld(hand.pose).position)};
            pendingGrab_ = nullptr;
        }
        return;
    }

    if (poke_) {
        poke_->elapsed += seconds;
        const Pose rest = rig.ToWorld(RestPose(rig, acting_));
        const float out = std::clamp(
            std::min(poke_->elapsed, 2 * kPokeMove + kPokeHold - poke_->elapsed) / kPokeMove, 0.0f, 1.0f);
        // The index fingertip, not the palm, goes to the point and a little past it.
        const Vec3 along = Normalized(poke_->point - rest.position);
        const Vec3 palm = poke_->point + along * (kPokeDepth - FingerReach(rig, acting_));
        Place(rig, acting_, Lerp(rest.position, palm, out), LookRotation(along), seconds * 10);
        if (poke_->elapsed >= 2 * kPokeMove + kPokeHold) poke_.reset();
        return;
    }

    hand.grip = 0;
    if (inReach && target->interactable) {
        const Pose on = OnSurface(target->point, target->normal, ray.direction);
        Place(rig, acting_, on.position, on.rotation, seconds);
        if (down && target->interactable->isGrabEnabled) {
            pendingGrab_ = target->interactable;
            pendingFor_ = 0;
        } else if (down) {
            poke_ = Poke{target->point};
        }
        return;
    }
    const Pose rest = rig.ToWorld(RestPose(rig, acting_));
    Place(rig, acting_, rest.position, LookRotation(Normalized(aimAt - rest.position)), seconds);
    if (down && inReach) poke_ = Poke{target->point};
}

float DesktopHeadset::FingerReach(const TrackedRig& rig, Hand hand) const {
    const Ref<Object> object = rig.HandObject(hand);
    for (const Ref<Collider>& collider :
         object ? object->GetAllInChildren<Collider>() : std::vector<Ref<Collider>>{}) {
        if (collider->GetObject().name == "IndexTip")
            return object->ToLocal(collider->GetObject().Position()).z;
    }
    return kFingerReach;
}

void DesktopHeadset::Place(const TrackedRig& rig, Hand hand, Vec3 position, Quat rotation, float seconds) {
    HandInput& controls = XrInput::Get()[hand];
    const Pose now = rig.ToWorld(controls.pose);
    const Vec3 moved = MoveTowards(now.position, position, kHandSpeed * std::max(seconds, 0.0f));
    controls.pose = rig.ToTracked({moved, rotation});
    controls.tracked = true;
}

std::optional<DesktopHeadset::Swing> DesktopHeadset::SwingOnto(const TrackedRig& rig,
                                                               const Target& target) const {
    const Ref<Interactor> interactor = InteractorOf(rig, acting_);
    const Ref<Interactable> tool = interactor ? interactor->GrabbedObject() : nullptr;
    if (!tool) return std::nullopt;
    // What strikes is the tool's far end from the hand, a hammer's head: the hand moves so that the
    // underside of that end goes down through the point, keeping the tool as it is held.
    const Pose hand = rig.ToWorld(XrInput::Get()[acting_].pose);
    Ref<Collider> end;
    float farthest = -1;
    for (const Ref<Collider>& collider : tool->GetObject().GetAllInChildren<Collider>()) {
        if (!collider->IsLive()) continue;
        if (const float away = glm::distance(collider->WorldBounds().Center(), hand.position);
            away > farthest)
            farthest = away, end = collider;
    }
    if (!end) return std::nullopt;
    const Vec3 face = end->ClosestPoint(target.point - Vec3{0, 10, 0});
    const Vec3 above = hand.position + (target.point - face) + Vec3{0, kSwingLift, 0};
    return Swing{
        .above = above, .through = above - Vec3{0, kSwingLift + kSwingThrough, 0}, .rotation = hand.rotation};
}

Pose DesktopHeadset::RestPose(const TrackedRig& /*rig*/, Hand hand) const {
    // By the body, below and ahead of the eyes, turned with the head's heading.
    const Quat heading = Euler(0, yaw_, 0);
    const float side = hand == Hand::Right ? 0.3f : -0.3f;
    return {XrInput::Get().head.pose.position + heading * Vec3{side, -0.28f, 0.5f}, heading};
}

Quat DesktopHeadset::CurvedAim(const TrackedRig& rig, Vec3 from, Vec3 to) const {
    // The launch angle at which a curved ray from the hand comes down on `to`: the flatter of the two.
    float speed = 7.0f;
    if (const Ref<Object> hand = rig.HandObject(acting_)) {
        for (const Ref<ObjectPointer>& pointer : hand->GetAllInChildren<ObjectPointer>()) {
            if (pointer->curved) speed = pointer->launchSpeed;
        }
    }
    const Vec3 across{to.x - from.x, 0, to.z - from.z};
    const float distance = glm::length(across);
    if (distance < 1e-3f) return LookRotation(Normalized(to - from));
    const float rise = to.y - from.y;
    const float g = physics::kGravity;
    const float v2 = speed * speed;
    const float root = v2 * v2 - g * (g * distance * distance + 2 * rise * v2);
    const float angle = root < 0 ? glm::radians(45.0f) : std::atan((v2 - std::sqrt(root)) / (g * distance));
    const Vec3 flat = across / distance;
    return LookRotation(flat * std::cos(angle) + kUp * std::sin(angle));
}

void DesktopHeadset::Report(float seconds) {
    if (!released_) return;
    releasedFor_ += seconds;
    if (const Ref<SnapZone> zone = released_->SnappedIn()) {
        Log::Info("{} is in place in {}", released_->GetObject().name, zone->GetObject().name);
        released_ = nullptr;
    } else if (releasedFor_ > kSettleWait) {
        released_ = nullptr;
    }
}

}  // namespace tavik
