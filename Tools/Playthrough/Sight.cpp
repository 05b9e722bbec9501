/*
 * Answers an automatic trainee's questions about a running world: how far the steps have come,
 * where things are, what can be seen, held, snapped or pointed at. Objects are named by id
 * strings, which `ById` resolves and `IdOf` produces, and most other methods begin with one of
 * these or with the user's own rig. Nothing here acts on the world; the methods read it afresh at
 * each call, and only the rig and the step manager are kept between calls. Many methods follow the
 * found object or rig without checking it, so callers first make sure with `Find` and `HasRig`
 * that it is there.
 */
#include "Tools/Playthrough/Sight.h"

#include <algorithm>

#include "Engine/UI/InputField.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Interaction/AxisLocomotion.h"
#include "Engine/Interaction/Drive.h"
#include "Engine/Interaction/Interactor.h"
#include "Engine/Interaction/SnapZone.h"
#include "Engine/Interaction/Teleporter.h"
#include "Engine/Physics/Physics.h"
#include "Engine/UI/Canvas.h"
#include "Engine/Visuals/Camera.h"
#include "Framework/Platform/InModule/ModulePanelHandler.h"
#include "Framework/Platform/Widgets/Keyboard.h"
#include "Framework/Platform/Widgets/NetworkedVRButton.h"
#include "Framework/Runtime/Player/CanvasPointing.h"
#include "Framework/Runtime/Steps/StepManager.h"

namespace tavik {

// Fills in as much as there is: without a manager all stays at its defaults, and without a current
// step only the count of visits and the started and finished flags are set.
Sight::Progress Sight::Now() const {
    Progress now;
    const Ref<StepManager> manager = Manager();
    if (!manager) return now;
    now.stepsBegun = manager->Visits().size();
    now.started = now.stepsBegun > 0;
    now.finished = manager->IsFinished();
    const Ref<const StepScriptBase> step = manager->CurrentStep();
    if (!step) return now;
    // The name comes from the latest visit and the sub-step from the current step, so this relies
    // on the current step being the last one visited.
    now.step = manager->Visits().back().name;
    now.subStep = step->CurrentSubStep();
    const auto names = step->SubStepNames();
    now.subStepCount = static_cast<int>(names.size());
    // The sub-step may lie outside the list of names, for instance at -1; its name then stays
    // unset while the number is still reported.
    if (now.subStep >= 0 && now.subStep < now.subStepCount) now.subStepName = names[now.subStep];
    // Step indexes count from zero: of 5 steps the last has index 4.
    now.lastStep = step->stepindex == manager->GetStepCount() - 1;
    return now;
}

// Looks from the events' side: it walks the fields of the world's components and keeps those
// events that the current step listens to. The result tells what could move the step on, which
// helps to explain why a playthrough is stuck.
std::vector<std::string> Sight::Awaited() const {
    std::vector<std::string> heard;
    const Ref<StepManager> manager = Manager();
    const Ref<const StepScriptBase> step = manager ? manager->CurrentStep() : Ref<const StepScriptBase>{};
    if (!step) return heard;
    for (const Ref<Component>& component : world_.FindAll<Component>(Search::All)) {
        for (const Field& field : component->Fields()) {
            const EventBase* event = component->EventMember(field);
            if (event && event->IsHeardBy(step)) {
                heard.push_back(Format("{}'s {}", component->GetObject().Path(), field.name));
            }
        }
    }
    return heard;
}

// The pose methods below follow the rig, its head and its hands unchecked, so they may be called
// only when this is true.
bool Sight::HasRig() const {
    const Ref<TrackedRig> rig = FindRig();
    return rig && rig->head && rig->leftHand && rig->rightHand;
}

Pose Sight::Rig() const {
    return FindRig()->GetObject().GetPose();
}

Pose Sight::Head() const {
    return FindRig()->head->GetPose();
}

Pose Sight::HandPose(Hand hand) const {
    return FindRig()->HandObject(hand)->GetPose();
}

// Takes the live collider whose centre lies furthest along the hand's own z axis. The answer is in
// the hand's local space, so it stays valid as the hand moves; without a live collider it is the
// hand's origin.
Vec3 Sight::Fingertip(Hand hand) const {
    const Ref<Object> object = FindRig()->HandObject(hand);
    Vec3 tip{0};
    // Starts far below zero so that a collider behind the hand's origin can still be chosen.
    float furthest = -1e9f;
    for (const Ref<Collider>& collider : object->GetAllInChildren<Collider>()) {
        if (!collider->IsLive()) continue;
        const Vec3 local = object->ToLocal(collider->WorldBounds().Center());
        if (local.z > furthest) furthest = local.z, tip = local;
    }
    return tip;
}

// Inverse of `IdOf`. If the world does not know the whole id, a last segment of digits is taken as
// a child's place, counted from zero: "list/2" is the third child of "list". The part before the
// slash is resolved the same way, so "list/2/0" works too.
Ref<Object> Sight::ById(const std::string& id) const {
    if (const Ref<Object> found = world_.FindId(id)) return found;
    // What code made at run time, such as the entries of a list, has no id: a number names the child in
    // that place, as `IdOf` does.
    const size_t slash = id.rfind('/');
    if (slash == id.npos) return {};
    const std::string_view last = std::string_view{id}.substr(slash + 1);
    // Only digits may pass, since `stoul` throws on a segment that does not begin with a number.
    // An unknown id that ends in a name thus gives an empty reference.
    if (last.empty() || !std::ranges::all_of(last, [](char c) { return c >= '0' && c <= '9'; })) return {};
    const Ref<Object> parent = ById(id.substr(0, slash));
    const size_t index = std::stoul(std::string{last});
    // Lists made at run time can shrink, so a place that was valid earlier may now be past the
    // end.
    if (!parent || index >= parent->Children().size()) return {};
    return parent->Children()[index];
}

// For the third child of "list", itself without an id, the first round gives the segment "2" and
// the second the path "list/2", which is returned once it is proved to lead back here.
std::optional<std::string> Sight::IdOf(const Object& object) const {
    // From the object's own id, then from each ancestor that has one, down through the ids between; a
    // copy of a repeat has no id, and is known by its number in the repeat.
    std::string below;
    for (const Object* at = &object; at; at = at->Parent().Get()) {
        std::string segment = at->Id();
        if (segment.empty()) {
            // A root without an id leaves nothing that a path could start from, so the answer is
            // nullopt.
            if (!at->Parent()) break;
            const auto& siblings = at->Parent()->Children();
            segment = std::to_string(std::ranges::find(siblings, at) - siblings.begin());
        }
        const std::string path = below.empty() ? segment : segment + "/" + below;
        // Resolving the path again guards against one that leads to another object, as when two
        // objects share an id. In that case the climb goes on and tries a longer path.
        if (!at->Id().empty() && ById(path).Get() == &object) return path;
        below = path;
    }
    return std::nullopt;
}

namespace {

// Keys that are not live are dropped, so the key lookups below choose only among those that can be
// used now.
std::vector<Ref<KeyboardKey>> ShownKeys(const World& world) {
    std::vector<Ref<KeyboardKey>> keys = world.FindAll<KeyboardKey>();
    std::erase_if(keys, [](const Ref<KeyboardKey>& key) { return !key->IsLive(); });
    return keys;
}

}  // namespace

bool Sight::SeesKeyboard() const {
    return !ShownKeys(world_).empty();
}

// The comparison is exact, so the caller gets nullopt while the shown keys have only the other
// case of a letter, and may have to press the key from `ShiftKey` first.
std::optional<std::string> Sight::KeyFor(const std::string& character) const {
    for (const Ref<KeyboardKey>& key : ShownKeys(world_)) {
        if (key->kind == KeyboardKey::Kind::Character && key->character == character) {
            return IdOf(key->GetObject());
        }
    }
    return std::nullopt;
}

namespace {

std::optional<Ref<KeyboardKey>> ShownKey(const World& world, KeyboardKey::Kind kind) {
    for (const Ref<KeyboardKey>& key : ShownKeys(world)) {
        if (key->kind == kind) return key;
    }
    return std::nullopt;
}

}  // namespace

// Gives nullopt both when no such key is shown and when the key cannot be named by an id.
std::optional<std::string> Sight::ShiftKey() const {
    const auto key = ShownKey(world_, KeyboardKey::Kind::CapsLock);
    return key ? IdOf((*key)->GetObject()) : std::nullopt;
}

std::optional<std::string> Sight::BackspaceKey() const {
    const auto key = ShownKey(world_, KeyboardKey::Kind::Backspace);
    return key ? IdOf((*key)->GetObject()) : std::nullopt;
}

// An empty field gives an empty string; nullopt means that there is no object or no field under
// it.
std::optional<std::string> Sight::FieldText(const std::string& id) const {
    const Ref<Object> object = ById(id);
    const Ref<InputField> field = object ? object->GetInChildren<InputField>() : nullptr;
    if (!field) return std::nullopt;
    return field->text;
}

// The bounds enclose the live colliders of the object and its children. An object that is switched
// off is still found, with `active` telling the difference.
std::optional<Sight::Thing> Sight::Find(const std::string& id) const {
    const Ref<Object> object = ById(id);
    if (!object) return std::nullopt;
    Thing thing{.active = object->IsActive(), .pose = object->GetPose(), .path = object->Path()};
    thing.bounds = Bounds::Empty();
    for (const Ref<Collider>& collider : object->GetAllInChildren<Collider>()) {
        if (collider->IsLive()) thing.bounds.Include(collider->WorldBounds());
    }
    // Without a live collider the thing gets a cube of 4 cm around its position, so callers always
    // have a volume to aim at.
    if (thing.bounds.IsEmpty()) thing.bounds = {thing.pose.position - 0.02f, thing.pose.position + 0.02f};
    return thing;
}

// Measures to the surfaces of the live colliders, and falls back to the object's position if there
// are none. The id must name an object.
Vec3 Sight::NearestPoint(const std::string& id, Vec3 from) const {
    const Ref<Object> object = ById(id);
    Vec3 nearest = object->Position();
    float best = 1e9f;
    for (const Ref<Collider>& collider : object->GetAllInChildren<Collider>()) {
        if (!collider->IsLive()) continue;
        const Vec3 point = collider->ClosestPoint(from);
        if (const float distance = glm::distance(point, from); distance < best)
            best = distance, nearest = point;
    }
    return nearest;
}

// Casts a ray from the eyes to the nearest point of the object and returns the path of the first
// thing in between; nullopt means the way is free.
std::optional<std::string> Sight::Blocker(const std::string& id) const {
    const Ref<Object> object = ById(id);
    const Ref<TrackedRig> rig = FindRig();
    const Vec3 eye = rig->head->Position();
    const Vec3 target = NearestPoint(id, eye);
    const float distance = glm::distance(eye, target);
    // With the eye practically at the target there is nothing in between, and the division by the
    // distance below would have no usable direction.
    if (distance < 1e-3f) return std::nullopt;
    // What a hand holds moves with the trainee and hides nothing for long.
    const auto held = [&](const Object& other) {
        const Ref<Interactable> piece = other.GetInParents<Interactable>();
        return piece && piece->IsGrabbed();
    };
    for (const RaycastHit& hit :
         physics::RaycastAll({eye, (target - eye) / distance}, {.maxDistance = distance})) {
        const Object& other = hit.collider->GetObject();
        // Parts of the target, the objects that contain it, and the trainee's own rig do not count
        // as being in the way.
        if (other.IsWithin(*object) || object->IsWithin(other) || other.IsWithin(rig->GetObject()) ||
            held(other))
            continue;
        // What lies within 1 cm of the target's surface is taken as touching it: with the target 2
        // m away, a hit at 1.995 m ends the search and one at 1.5 m blocks. Stopping here relies
        // on the hits coming nearest first.
        if (hit.distance >= distance - 0.01f) break;
        return other.Path();
    }
    return std::nullopt;
}

Glimpse Sight::Looks(const std::string& id) const {
    return LooksFrom(id, Head());
}

// Takes the head's pose as a parameter, so a caller can test a place to stand before moving there.
// The lens values come from the rig's camera, or stay at the defaults of `Eyes` if it has none.
Glimpse Sight::LooksFrom(const std::string& id, const Pose& head) const {
    const Ref<Object> object = ById(id);
    if (!object) return {Glimpse::Kind::NotShown};
    const Ref<TrackedRig> rig = FindRig();
    Eyes eyes{.pose = head};
    if (const Ref<Camera> camera = rig->head->GetInChildren<Camera>()) {
        eyes.fieldOfView = camera->fieldOfView;
        eyes.near = camera->near;
    }
    return Glance(world_, eyes, *object, &rig->GetObject());
}

// Guesses the question by size: the text with the largest area on the button's canvas, leaving out
// the button's own label. A text of 400 by 100 wins over one of 300 by 120, being 40000 against
// 36000; texts without area are never chosen.
std::optional<std::string> Sight::QuestionOf(const std::string& id) const {
    const Ref<Object> button = ById(id);
    if (!button || !button->Get<VRButtonNet>()) return std::nullopt;
    const Ref<Canvas> canvas = button->GetInParents<Canvas>();
    if (!canvas) return std::nullopt;
    Ref<Text> largest;
    float area = 0;
    for (const Ref<Text>& text : canvas->GetObject().GetAllInChildren<Text>(Search::All)) {
        if (text->GetObject().IsWithin(*button)) continue;
        const Vec2 size = text->size;
        if (size.x * size.y > area) area = size.x * size.y, largest = text;
    }
    if (!largest) return std::nullopt;
    return IdOf(largest->GetObject());
}

// Both the handler and its canvas have to be live, so a panel that exists but is closed is passed
// over.
std::optional<std::string> Sight::StepPanel() const {
    for (const Ref<ModulePanelHandler>& panel : world_.FindAll<ModulePanelHandler>()) {
        if (!panel->IsLive()) continue;
        const Ref<Canvas> canvas = panel->GetObject().GetInChildren<Canvas>();
        if (canvas && canvas->IsLive()) return IdOf(canvas->GetObject());
    }
    return std::nullopt;
}

bool Sight::IsInteractable(const std::string& id) const {
    const Ref<Object> object = ById(id);
    return object && object->Get<Interactable>();
}

// Leaves out what is switched off, what belongs to a rig, and what `IdOf` cannot name, since
// callers could not ask about it again.
std::vector<std::string> Sight::Interactables() const {
    std::vector<std::string> ids;
    for (const Ref<Interactable>& piece : world_.FindAll<Interactable>()) {
        const Object& object = piece->GetObject();
        if (!object.IsActive() || object.GetInParents<TrackedRig>()) continue;
        if (auto id = IdOf(object)) ids.push_back(std::move(*id));
    }
    return ids;
}

// Stricter than `CanTouch`: a piece may be open to touch while grabbing it is disabled. The id
// must name an object.
bool Sight::CanGrab(const std::string& id) const {
    const Ref<Interactable> piece = ById(id)->Get<Interactable>();
    return piece && piece->CanTouch() && piece->isGrabEnabled;
}

bool Sight::CanTouch(const std::string& id) const {
    const Ref<Interactable> piece = ById(id)->Get<Interactable>();
    return piece && piece->CanTouch();
}

bool Sight::HasLiveCollider(const std::string& id) const {
    const Ref<Object> object = ById(id);
    if (!object) return false;
    return std::ranges::any_of(object->GetAllInChildren<Collider>(),
                               [](const Ref<Collider>& collider) { return collider && collider->IsLive(); });
}

// Counts only interactors within this user's rig, so a piece that someone else in the room holds
// gives nullopt, just like one that nobody holds.
std::optional<Hand> Sight::HeldBy(const std::string& id) const {
    const Ref<Object> object = ById(id);
    const Ref<Interactable> piece = object ? object->Get<Interactable>() : Ref<Interactable>{};
    if (!piece) return std::nullopt;
    const Ref<TrackedRig> rig = FindRig();
    for (const Ref<Interactor>& hand : piece->GrabbingInteractors()) {
        if (hand && hand->GetObject().IsWithin(rig->GetObject())) return hand->hand;
    }
    return std::nullopt;
}

bool Sight::HoldsAnything(Hand hand) const {
    const Ref<Interactor> interactor = FindRig()->HandObject(hand)->GetInChildren<Interactor>();
    return interactor && interactor->GrabbedObject();
}

std::optional<Vec3> Sight::HeldPosition(Hand hand) const {
    const Ref<Interactor> interactor = FindRig()->HandObject(hand)->GetInChildren<Interactor>();
    if (!interactor || !interactor->GrabbedObject()) return std::nullopt;
    return interactor->GrabbedObject()->GetObject().Position();
}

// Any interactor at or below the hand's object counts, so it need not sit on the hand itself.
bool Sight::Touches(Hand hand, const std::string& id) const {
    const Ref<Interactable> piece = ById(id)->Get<Interactable>();
    if (!piece) return false;
    const Ref<Object> object = FindRig()->HandObject(hand);
    return std::ranges::any_of(piece->TouchingInteractors(), [&](const Ref<Interactor>& touching) {
        return touching && touching->GetObject().IsWithin(*object);
    });
}

std::optional<Pose> Sight::SnapPose(const std::string& zone) const {
    const Ref<Object> object = ById(zone);
    const Ref<SnapZone> snap = object ? object->Get<SnapZone>() : Ref<SnapZone>{};
    if (!snap) return std::nullopt;
    return snap->SnapPose();
}

bool Sight::IsSnapped(const std::string& piece, const std::string& zone) const {
    const Ref<SnapZone> snap = ById(zone)->Get<SnapZone>();
    if (!snap) return false;
    const Ref<Object> object = ById(piece);
    // The first test matters when the zone is empty and the piece is unknown: two empty references
    // would otherwise pass as a match.
    if (snap->SnappedObject() && snap->SnappedObject() == object) return true;
    // A zone may let go of its piece as soon as it has it: the piece then still lies where the zone put it.
    constexpr float kPlaced = 0.005f;
    // A piece 3 mm from the snap place counts, one 6 mm away does not. The check of the hands
    // keeps a piece that is merely being carried through the place from counting as put there.
    return object && !HeldBy(piece) && glm::distance(object->Position(), snap->SnapPose().position) < kPlaced;
}

int Sight::SnapCount(const std::string& zone) const {
    const Ref<SnapZone> snap = ById(zone)->Get<SnapZone>();
    return snap ? snap->SnapCount() : 0;
}

bool Sight::TookLast(const std::string& piece, const std::string& zone) const {
    const Ref<SnapZone> snap = ById(zone)->Get<SnapZone>();
    return snap && snap->LastSnappedObject() == ById(piece);
}

// Asks the piece itself, so the caller need not know which zone has it.
bool Sight::IsPinned(const std::string& piece) const {
    const Ref<Object> object = ById(piece);
    const Ref<Interactable> interactable = object ? object->Get<Interactable>() : Ref<Interactable>{};
    return interactable && interactable->SnappedIn();
}

bool Sight::Accepts(const std::string& zone, const std::string& piece) const {
    const Ref<SnapZone> snap = ById(zone)->Get<SnapZone>();
    const Ref<Interactable> interactable = ById(piece)->Get<Interactable>();
    return snap && interactable && snap->Accepts(*interactable);
}

// Gives the axis in world space, turned by the object's present rotation, so a caller can work out
// a hand's path from pivot and axis. The component is written as `tavik::Drive` because plain
// `Drive` means this method here.
std::optional<Sight::DriveState> Sight::Drive(const std::string& id) const {
    const Ref<Object> object = ById(id);
    const Ref<tavik::Drive> drive = object ? object->Get<tavik::Drive>() : Ref<tavik::Drive>{};
    if (!drive) return std::nullopt;
    DriveState state{.value = drive->GetValue(), .limits = drive->limits, .pivot = object->Position()};
    if (const Ref<RotaryDrive> rotary = object->Get<RotaryDrive>()) {
        // Turning about its axis leaves the axis where it was.
        state.axis = Normalized(object->Rotation() * rotary->axis);
    } else if (const Ref<LinearDrive> linear = object->Get<LinearDrive>()) {
        state.rotary = false;
        state.axis = Normalized(object->Rotation() * linear->axis);
    }
    return state;
}

// First collects the pointers that live teleporters use, then goes through both hands and marks
// each pointer found among them.
std::vector<Sight::Pointer> Sight::Pointers() const {
    std::vector<Pointer> all;
    const Ref<TrackedRig> rig = FindRig();
    std::vector<Ref<const ObjectPointer>> teleporting;
    for (const Ref<Teleporter>& teleporter : rig->GetObject().GetAllInChildren<Teleporter>()) {
        if (!teleporter->IsLive()) continue;
        for (const Ref<ObjectPointer>& pointer : teleporter->pointers)
            teleporting.emplace_back(pointer.Get());
    }
    for (const Hand hand : {Hand::Left, Hand::Right}) {
        for (const Ref<ObjectPointer>& pointer : rig->HandObject(hand)->GetAllInChildren<ObjectPointer>()) {
            // The index is the place in the returned list, not among the hand's components: if the
            // second of three pointers is left out below, the other two get 0 and 1.
            Pointer seen{
                .index = all.size(), .hand = hand, .curved = pointer->curved, .on = pointer->IsActivated()};
            // Without an action the binding stays empty, which the filter at the end of the loop
            // takes as a pointer that cannot be switched on.
            if (pointer->activationAction) seen.activation = pointer->activationAction->binding;
            if (pointer->selectionAction) seen.selection = pointer->selectionAction->binding;
            seen.teleports = std::ranges::count(teleporting, Ref<const ObjectPointer>{pointer.Get()}) > 0;
            if (const auto& hit = pointer->Hit()) {
                seen.hitPoint = hit->point;
                seen.hitNormal = hit->normal;
                // A hit can come without an object; the point and normal are then known but the
                // path stays empty.
                if (hit->object) seen.hitPath = hit->object->Path();
            }
            // A pointer that nothing can switch on, or whose object is hidden, is of no use.
            if (pointer->GetObject().IsActive() && (seen.on || !seen.activation.empty())) all.push_back(seen);
        }
    }
    return all;
}

// Uses only the hand from `pointer`: it is enough that some activated pointer on that hand hits
// the target or something within it.
bool Sight::PointsAt(const Pointer& pointer, const std::string& id) const {
    const Ref<Object> target = ById(id);
    const Ref<TrackedRig> rig = FindRig();
    const auto pointers = rig->HandObject(pointer.hand)->GetAllInChildren<ObjectPointer>();
    const Ref<CanvasPointing> panels = rig->GetObject().GetInChildren<CanvasPointing>();
    for (const Ref<ObjectPointer>& candidate : pointers) {
        const auto& hit = candidate->Hit();
        if (!candidate->IsActivated() || !hit || !hit->object) continue;
        if (hit->object->IsWithin(*target)) return true;
        // On a panel the ray ends on the panel as a whole; what it points at is the graphic under it.
        const UIPointer* onPanel = panels ? panels->PointerOf(*candidate) : nullptr;
        // The panel lookup can fail at each stage, with no pointing component, no pointer for this
        // ray, no hit or no graphic, and each of these means only that this candidate does not
        // point at the target.
        if (onPanel && onPanel->Hit() && onPanel->Hit()->graphic &&
            onPanel->Hit()->graphic->GetObject().IsWithin(*target)) {
            return true;
        }
    }
    return false;
}

// A slide that is missing or not live gives nullopt, so the caller knows that this way of moving
// is not available now.
std::optional<Hand> Sight::SlideHand() const {
    const Ref<AxisSlide> slide = FindRig()->GetObject().GetInChildren<AxisSlide>();
    return slide && slide->IsLive() ? std::optional{slide->hand} : std::nullopt;
}

std::optional<Hand> Sight::TurnHand() const {
    const Ref<AxisSnapRotate> turn = FindRig()->GetObject().GetInChildren<AxisSnapRotate>();
    return turn && turn->IsLive() ? std::optional{turn->hand} : std::nullopt;
}

// Looping sources are ignored because they do not end by themselves, and waiting for them would
// last forever. A world without sources is quiet.
bool Sight::IsQuiet() const {
    return std::ranges::none_of(world_.FindAll<AudioSource>(), [](const Ref<AudioSource>& source) {
        return !source->loop && source->IsPlaying();
    });
}

// Both are asked for many times a frame, and a search of the whole world each time would cost the
// playthrough more than the frame itself: the last one found serves while it is live.

Ref<TrackedRig> Sight::FindRig() const {
    if (rig_ && rig_->IsLive()) return rig_;
    // In a room the others' copies of the rig are switched off; this user's is the live one.
    const auto rigs = world_.FindAll<TrackedRig>();
    const auto live = std::ranges::find_if(rigs, [](const Ref<TrackedRig>& rig) { return rig->IsLive(); });
    // If no rig is live the kept one is cleared, so callers get an empty reference rather than a
    // stale rig, and the next call searches again.
    rig_ = live != rigs.end() ? *live : Ref<TrackedRig>{};
    return rig_;
}

// Once the kept manager is gone or no longer live, it is looked up anew, so progress follows the
// manager of the module that runs now.
Ref<StepManager> Sight::Manager() const {
    if (manager_ && manager_->IsLive()) return manager_;
    manager_ = world_.Find<StepManager>();
    return manager_;
}

}  // namespace tavik
