#pragma once

#include "Engine/Animation/Tween.h"
#include "Engine/Interaction/ObjectPointer.h"
#include "Engine/Interaction/Teleporter.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Visuals/MeshRenderer.h"
#include "Framework/Runtime/Feedback/BlendShapes.h"
#include "Framework/Runtime/Feedback/ObjectHighlighter.h"
#include "Framework/Runtime/Mechanics/SurfaceCleaner.h"
#include "Framework/Runtime/Player/PlayerRig.h"
#include "Framework/Runtime/Steps/StepScript.h"
#include "Framework/Runtime/Sync/InteractableEventSync.h"
#include "Framework/Runtime/Sync/SnapZoneSync.h"
#include "Implementations/corvane-reactor/Common/ModuleExit.h"
#include "Implementations/corvane-reactor/Common/Places.h"
#include "Implementations/corvane-reactor/Common/StepWords.h"
#include "Implementations/corvane-reactor/Common/SubStepMemory.h"

namespace tavik {

/// The words of every reactor step, so that a sub-step reads like the trainer's script: say a line and
/// wait for it, play an effect, pulse a highlight, wait once for a grab or a snap, teleport with a fade,
/// to the place of one's role. `Sim` is the module class; every reactor module's has `audioManager`,
/// `sounds`, `playerRig` and `teleporter`.
template <class Sim>
class ReactorStep : public StepScript<Sim> {
public:
    void Init(Ref<SimScript> module, int id) override {
        StepScript<Sim>::Init(module, id);
        if (module) {
            memory_ = SubStepMemory::Of(*module);
            exit_ = ModuleExit::Of(*module);
        }
        this->_internalStepHandler.CompleteStepEvent.Add(this, [this] {
            if (reminding_ && *reminding_ == Reminder::Until::SubStepEnd) StopReminder();
        });
    }

protected:
    using Self = ReactorStep;

    /// The effects this step plays; those not set are the shared ones.
    Effects effects;

    void OnInternalStepEnter(Ref<InternalStepsHandler> sender, EnterStepArgs args) override {
        if (memory_) memory_->NewSubStep();
        StepScript<Sim>::OnInternalStepEnter(sender, args);
    }

    /// Milliseconds, as the trainer's script counts them, cut to whole ones.
    static tavik::Wait Wait(float ms) { return tavik::Wait{std::chrono::milliseconds{static_cast<int>(ms)}}; }

    void PlayAudio(const Asset<const AudioClip>& clip) const { this->sim->audioManager->PlayAudio(clip); }
    void PlaySFXAudio(const Asset<const AudioClip>& clip) const {
        this->sim->audioManager->PlaySFXAudio(clip);
    }

    /// A line on the voice source, and the wait for it to be said: its length, and `extraMs` more; a script
    /// that waits a little longer than each second of the line gives `msPerSecond`. A line that is missing
    /// ends the routine with an error.
    tavik::Wait Say(const Asset<const AudioClip>& clip, float extraMs = 0, float msPerSecond = 1000) const {
        PlayAudio(clip);
        if (!clip) throw std::runtime_error{"a line of narration is missing"};
        return Wait(static_cast<float>(clip->Length().count() * msPerSecond) + extraMs);
    }

    /// Plays `sound` on its source; silence plays nothing.
    void Play(const Sound& sound) const {
        if (!sound.clip) return;
        sound.onVoice ? PlayAudio(sound.clip) : PlaySFXAudio(sound.clip);
    }
    Sound SpawnSound() const {
        return effects.spawn.value_or(Shared([](auto& s) { return s->Introduction_SE; }));
    }
    Sound PulseSound() const {
        return effects.pulse.value_or(Shared([](auto& s) { return s->Blinking_SE; }));
    }
    Sound GrabSound() const {
        return effects.grab.value_or(Shared([](auto& s) { return s->Sfx_Pop; }));
    }
    Sound PlacementSound() const {
        return effects.placement.value_or(Shared([](auto& s) { return s->PlaceMent_SE; }));
    }
    Sound ChimeSound() const {
        return effects.chime.value_or(Shared([](auto& s) { return s->BB_Chime; }));
    }

    /// Starts `reminder`; it ends as its `until` says, or at `StopReminder`.
    void StartReminder(const Reminder& reminder) {
        if (!reminder.clip) throw std::runtime_error{"a reminder's line is missing"};
        const bool now = reminder.first == Reminder::First::AtOnce;
        this->sim->audioManager->PlayRepeatingReminder(reminder.clip, now ? 0 : reminder.Period(),
                                                       reminder.Period());
        reminding_ = reminder.until;
    }
    /// The same, and the wait for its first saying: its length where it is said at once, nothing where it
    /// is said later.
    tavik::Wait Remind(const Reminder& reminder) {
        StartReminder(reminder);
        const bool now = reminder.first == Reminder::First::AtOnce;
        return Wait(now ? static_cast<float>(reminder.clip->Length().count()) * 1000 : 0);
    }
    /// Repeats `clip` every length plus 7 s until the first part is placed, and the wait for its saying.
    /// `now` says it at once; otherwise the first is a length plus 7 s from now.
    tavik::Wait Remind(const Asset<const AudioClip>& clip, bool now = true) {
        StartReminder({.clip = clip, .first = now ? Reminder::First::AtOnce : Reminder::First::Later});
        return Wait(static_cast<float>(clip->Length().count()) * 1000);
    }

    /// An endless pulse of one second each way; `init` first collects the materials again.
    static void Pulse(const Ref<ObjectHighlighter>& highlighter, bool init = false) {
        if (init) highlighter->Init();
        highlighter->StartPulse(-1, 1, std::nullopt);
    }

    /// Switches every collider of `object` and of its active descendants. Switched off, a piece is no longer
    /// touched either: a hand that rested on it would otherwise keep it locked for the rest of the room.
    static void SetColliders(ObjectRef object, bool value) {
        for (const Ref<Collider>& collider : object->GetAllInChildren<Collider>())
            collider->SetEnabled(value);
        if (value) return;
        for (const Ref<Interactable>& piece : object->GetAllInChildren<Interactable>()) {
            const bool touchable = piece->isTouchEnabled;
            piece->SetTouchEnabled(false);
            piece->SetTouchEnabled(touchable);
        }
    }
    /// The first collider under `object`, for a zone whose trigger must no longer take pieces.
    static void DisableFirstCollider(ObjectRef object) {
        if (const Ref<Collider> collider = object->GetInChildren<Collider>()) collider->SetEnabled(false);
    }

    /// Shows or hides the trainer's start control. Its own object stays, so that where it is hidden it still
    /// hears the trainer's press from the room: a hidden object hears nothing.
    static void ShowStartControl(ObjectRef control, bool shown) {
        control->SetActive(true);
        for (Object* part : control->Children()) part->SetActive(shown);
    }

    static void SetGrab(const Ref<InteractableEventSync>& piece, bool on) {
        on ? piece->interactable->EnableGrab() : piece->interactable->DisableGrab();
    }
    /// Takes the piece out of the hand that holds it; a released piece falls.
    static void Release(const Ref<InteractableEventSync>& piece) { piece->interactable->Ungrab(); }
    /// When a wipe is done: the chime, the wipe's progress put away, the cloth taken out of the hand that
    /// holds it, and the cloth put away, a second apart.
    Routine PutAwayTheCloth(Ref<InteractableEventSync> cloth, Ref<Object> progress, Ref<Object> clothObject) {
        PlaySFXAudio(this->sim->sounds->BB_Chime);
        co_await Wait(1000);
        progress->Hide();
        co_await Wait(1000);
        Release(cloth);
        co_await Wait(1000);
        clothObject->Hide();
    }
    /// Hides a piece that was just let go, a second later: it lies where it came to rest a moment, so that
    /// the room sees that pose before it goes.
    Routine PutAway(Ref<InteractableEventSync> piece) {
        co_await Wait(1000);
        piece->Hide();
    }
    static void Falls(ObjectRef piece, bool falls = true) {
        if (const Ref<Rigidbody> body = piece->template Get<Rigidbody>()) body->SetKinematic(!falls);
    }

    /// Runs `handler` once, at the next raise of `event`, or at once if it has been raised in this
    /// sub-step already and no wait has taken that raise. `handler` is a member function of the step or a
    /// callable, and may leave out the event's arguments.
    template <class... Args>
    void Once(Event<Args...>& event, auto handler) {
        if (memory_) {
            if (auto missed = memory_->Take(event)) {
                std::apply([&](const auto&... arguments) { Call(handler, arguments...); }, *missed);
                return;
            }
            memory_->Waiting(event);
        }
        event.Once(this, [this, &event, handler, memory = memory_](const Args&... arguments) {
            if (memory) memory->Heard(event);
            Call(handler, arguments...);
        });
    }

    /// Runs `handler` once, at the next raise of `event` from now on: what it raised earlier in this
    /// sub-step does not count. For the end of a build-up that follows another, whose end is not awaited.
    template <class... Args>
    void OnceFromNow(Event<Args...>& event, auto handler) {
        if (memory_) memory_->Forget(event);
        Once(event, std::move(handler));
    }

    /// Parts placed by hand, in any order. Each grab of a part not yet placed plays `grabSound`; each snap
    /// runs `placed(index, object)` at once, and the last then runs `all()`. A snap heard twice (here and
    /// from the room) counts once: each zone is waited for once.
    template <class Placed, class All>
    void PlaceAll(const std::vector<Ref<InteractableEventSync>>& parts,
                  const std::vector<Ref<SnapZoneSync>>& zones, Placed placed, All all,
                  Asset<const AudioClip> grabSound = {}) {
        const Sound pop = grabSound ? Sound{grabSound} : GrabSound();
        auto count = std::make_shared<size_t>(0);
        const size_t total = parts.size();
        for (size_t i = 0; i < total; ++i) {
            Subscription sound = parts.at(i)->Grabbed.Add(this, [this, pop] { Play(pop); });
            Once(zones.at(i)->Snapped, [i, sound, count, total, placed, all](Ref<Object> piece) {
                sound.Cancel();
                placed(static_cast<int>(i), piece);
                if (++*count == total) all();
            });
        }
    }
    /// Two of them.
    template <class Placed, class Both>
    void PlacePair(const std::vector<Ref<InteractableEventSync>>& parts,
                   const std::vector<Ref<SnapZoneSync>>& zones, Placed placed, Both both,
                   Asset<const AudioClip> grabSound = {}) {
        PlaceAll(std::vector(parts.begin(), parts.begin() + 2), std::vector(zones.begin(), zones.begin() + 2),
                 std::move(placed), std::move(both), std::move(grabSound));
    }

    /// Repeats `clip` every length + 7 s, first after as long, until the first part is placed.
    void RemindLater(const Asset<const AudioClip>& clip) {
        const float again = clip ? static_cast<float>(clip->Length().count()) + 7 : 7;
        this->sim->audioManager->PlayRepeatingReminder(clip, again, again);
        reminding_ = Reminder::Until::FirstPlacement;
    }
    void StopReminder() {
        this->sim->audioManager->StopRepeatingReminder();
        reminding_.reset();
    }
    /// A part has been placed by hand (the last of its offer where `last`): the reminder that asked for it
    /// ends if its `until` says so. One started some other way ends at the first.
    void ReminderPlaced(bool last) {
        const Reminder::Until until = reminding_.value_or(Reminder::Until::FirstPlacement);
        if (until == Reminder::Until::FirstPlacement || (last && until == Reminder::Until::LastPlacement))
            StopReminder();
    }

    /// Shows each object and starts its endless pulse; or stops the pulses and hides the objects.
    static void ShowPulsing(const std::vector<Ref<ObjectHighlighter>>& glows) {
        for (const Ref<ObjectHighlighter>& glow : glows) {
            glow->GetObject().SetActive(true);
            Pulse(glow);
        }
    }
    static void StopAndHide(const std::vector<Ref<ObjectHighlighter>>& glows) {
        for (const Ref<ObjectHighlighter>& glow : glows) {
            glow->StopPulse();
            glow->GetObject().SetActive(false);
        }
    }
    static void PulseEach(const std::vector<Ref<ObjectHighlighter>>& glows) {
        for (const Ref<ObjectHighlighter>& glow : glows) Pulse(glow);
    }
    static void StopEach(const std::vector<Ref<ObjectHighlighter>>& glows) {
        for (const Ref<ObjectHighlighter>& glow : glows) glow->StopPulse();
    }
    /// The glow on a piece's own object.
    static Ref<ObjectHighlighter> GlowOf(ObjectRef piece) { return piece->template Get<ObjectHighlighter>(); }

    /// Switches every box collider of `object` and its active descendants.
    static void SetBoxColliders(ObjectRef object, bool value) {
        for (const Ref<BoxCollider>& collider : object->GetAllInChildren<BoxCollider>())
            collider->SetEnabled(value);
    }

    /// A part placed by hand: the part, its zone, the glow on the part and the glow that marks its place.
    struct HandPiece {
        Ref<InteractableEventSync> part;
        Ref<SnapZoneSync> zone;
        Ref<ObjectHighlighter> glow;
        Ref<ObjectHighlighter> mark;
    };
    /// The parts appear where they are taken from, growing in as `growth` says, not yet to be taken.
    void ShowPieces(const std::vector<HandPiece>& pieces, const Growth& growth = {}) {
        Play(SpawnSound());
        for (const HandPiece& piece : pieces) {
            GrowIn(piece.part->GetObject(), growth);
            SetGrab(piece.part, false);
        }
    }
    /// How parts offered by hand stay once placed: `fixed` makes a placed part's body kinematic;
    /// `keepMark` leaves the mark of its place shown, unpulsed. A piece without a mark shows none.
    /// `placed(index, object)` runs after each placement, for what a script does to that part alone.
    struct Offer {
        bool fixed = false;
        bool keepMark = false;
        std::function<void(int, Ref<Object>)> placed;
    };
    /// The parts may be taken: they glow and their places show and glow. Each part placed stays where it
    /// is, untouchable, its glows off, and the running reminder ends as its `until` says. When the last is
    /// placed, `all()`.
    template <class All>
    void OfferPieces(std::vector<HandPiece> pieces, All all, Offer offer = {}) {
        Play(PulseSound());
        std::vector<Ref<InteractableEventSync>> parts;
        std::vector<Ref<SnapZoneSync>> zones;
        for (const HandPiece& piece : pieces) {
            Pulse(piece.glow);
            piece.zone->Show();
            if (piece.mark) {
                piece.mark->Show();
                Pulse(piece.mark);
            }
            SetGrab(piece.part, true);
            parts.push_back(piece.part);
            zones.push_back(piece.zone);
        }
        auto left = std::make_shared<size_t>(pieces.size());
        PlaceAll(
            parts, zones,
            [this, pieces, offer, left](int index, Ref<Object> placed) {
                Placed(pieces.at(index), placed, offer, --*left == 0);
                if (offer.placed) offer.placed(index, placed);
            },
            std::move(all));
    }
    /// The same, with `reminder` said every its length and 7 s, first after as long, until the first part
    /// is placed.
    template <class All>
    void OfferPieces(std::vector<HandPiece> pieces, const Asset<const AudioClip>& reminder, All all,
                     bool fixed = false) {
        if (reminder) StartReminder({.clip = reminder, .first = Reminder::First::Later});
        OfferPieces(std::move(pieces), std::move(all), Offer{.fixed = fixed});
    }
    void Placed(const HandPiece& piece, Ref<Object> placed, Offer offer, bool last) {
        if (piece.mark) {
            piece.mark->StopPulse();
            if (!offer.keepMark) piece.mark->Hide();
        }
        SetGrab(piece.part, false);
        SetColliders(placed, false);
        SetColliders(piece.zone->GetObject(), false);
        ReminderPlaced(last);
        Play(PlacementSound());
        piece.glow->StopPulse();
        if (offer.fixed) Falls(placed, false);
    }

    /// What sets itself after the first ones by hand: it grows in with the effect (on the voice source
    /// where `onVoice`), and `grownMs` later glows.
    Routine AutoPlace(std::vector<Ref<Object>> pieces, float grownMs = 2500, bool onVoice = false) {
        Play({SpawnSound().clip, onVoice || SpawnSound().onVoice});
        for (const Ref<Object>& piece : pieces) {
            SpawnAnimation(piece);
        }
        co_await Wait(grownMs);
        Play(PulseSound());
        for (const Ref<Object>& piece : pieces) Pulse(piece->template Get<ObjectHighlighter>());
    }
    /// Parts that set themselves, known by their glows: each grows in over `seconds` with the effect, glows
    /// as long again, and stops.
    Routine GrowAndGlow(std::vector<Ref<ObjectHighlighter>> glows, float seconds = 1.5f) {
        PlayAudio(this->sim->sounds->Introduction_SE);
        for (const Ref<ObjectHighlighter>& glow : glows) Grow(glow->GetObject(), seconds);
        co_await Wait(seconds * 1000);
        PlayAudio(this->sim->sounds->Blinking_SE);
        PulseEach(glows);
        co_await Wait(seconds * 1000);
        StopEach(glows);
    }
    static void StopGlow(const std::vector<Ref<Object>>& pieces) {
        for (const Ref<Object>& piece : pieces) piece->template Get<ObjectHighlighter>()->StopPulse();
    }
    /// Moves each piece along a world axis by `by`, over `seconds`.
    static void Shift(const std::vector<Ref<Object>>& pieces, Vec3 by, float seconds = 1.5f) {
        for (const Ref<Object>& piece : pieces) MoveTo(piece, piece->Position() + by, Seconds{seconds});
    }

    /// Waits once for each of `events`, in any order: the first raise of event i runs `each(i)`, and the
    /// last of them then runs `all()`. Each is remembered as `Once` remembers it, so a touch or a snap that
    /// came while the line before was said counts.
    template <class Awaited, class Each, class All>
    void WhenEach(std::initializer_list<Awaited*> events, Each each, All all) {
        auto left = std::make_shared<size_t>(events.size());
        int index = 0;
        for (Awaited* event : events) {
            Once(*event, [index, left, each, all] {
                each(index);
                if (--*left == 0) all();
            });
            ++index;
        }
    }

    /// The first highlighter on `object` or under it: a piece's own glow.
    static Ref<ObjectHighlighter> OwnGlow(ObjectRef object) {
        return object->GetInChildren<ObjectHighlighter>(Search::All);
    }

    /// Shows `object` growing in as `growth` says.
    static void GrowIn(ObjectRef object, const Growth& growth) {
        const Vec3 size = growth.to ? *growth.to : growth.toOwnSize ? object->LocalScale() : Vec3{1};
        if (growth.fromZero) object->SetLocalScale(Vec3{0});
        object->SetActive(true);
        ScaleTo(object, size, Seconds{growth.seconds});
    }
    static void GrowIn(const std::vector<Ref<Object>>& objects, const Growth& growth) {
        for (const Ref<Object>& object : objects) GrowIn(object, growth);
    }
    /// Shows `object` and grows it to its full size, from what it has now, over `seconds`.
    static void Grow(ObjectRef object, float seconds = 2.5f) {
        GrowIn(object, {.seconds = seconds, .fromZero = false});
    }
    /// Shows `object` growing from nothing to full size over `seconds`, as parts appear.
    static void SpawnAnimation(ObjectRef object, float seconds = 2.5f) {
        GrowIn(object, {.seconds = seconds});
    }
    /// Gives the first renderer on `object` or under it `material`, in every group of its mesh.
    static void SetMaterial(ObjectRef object, const Asset<Material>& material) {
        const Ref<MeshRenderer> renderer = object->GetInChildren<MeshRenderer>();
        if (!renderer) return;
        for (size_t group = 0; group < renderer->SharedMaterials().size(); ++group)
            renderer->SetSharedMaterial(group, material);
    }
    /// Pulses, or stops, every highlighter on `object` and its active descendants.
    static void PulseAll(ObjectRef object) {
        for (const Ref<ObjectHighlighter>& glow : object->GetAllInChildren<ObjectHighlighter>()) Pulse(glow);
    }
    static void StopAll(ObjectRef object) {
        for (const Ref<ObjectHighlighter>& glow : object->GetAllInChildren<ObjectHighlighter>())
            glow->StopPulse();
    }
    /// The disabled first collider of every part and then every zone: what a placed set leaves touchable.
    static void DisableColliders(const std::vector<Ref<InteractableEventSync>>& parts,
                                 const std::vector<Ref<SnapZoneSync>>& zones) {
        for (const Ref<InteractableEventSync>& part : parts) DisableFirstCollider(part->GetObject());
        for (const Ref<SnapZoneSync>& zone : zones) DisableFirstCollider(zone->GetObject());
    }

    /// Subscribes a member function of the step to `event` for good, once: a handler that subscribes it
    /// again, as a part selected twice does, leaves one subscription, so that a later raise cannot run it
    /// twice and complete a sub-step that has not been done.
    template <class... Args, class Method>
    void Listen(Event<Args...>& event, Method method) {
        auto* step = static_cast<typename MemberClass<Method>::type*>(this);
        event.Remove(step, method);
        event.Add(step, method);
    }
    /// The same for one raise.
    template <class... Args, class Method>
    void ListenOnce(Event<Args...>& event, Method method) {
        auto* step = static_cast<typename MemberClass<Method>::type*>(this);
        event.Remove(step, method);
        event.Once(step, method);
    }

    /// Resumes at the next raise of `event`, or at once if it has been raised in this sub-step already and no
    /// wait has taken that raise; yields the argument of an event that has one. For a sub-step that waits in
    /// its own routine: `Ref<Object> basket = co_await Next(zone->Snapped);`.
    template <class... Args>
    auto Next(Event<Args...>& event) {
        return Awaiter<Args...>{event, memory_};
    }

    /// Shows `object` growing from nothing to its own size over `seconds`, as parts appear.
    static void Spawn(ObjectRef object, float seconds = 2.5f) {
        GrowIn(object, {.seconds = seconds, .toOwnSize = true});
    }

    // What places itself: each word moves or turns every piece of a list together, over `seconds`.

    /// To a world height, or along one world axis to `value`.
    static void MoveEach(const std::vector<Ref<Object>>& pieces, Axis axis, float value, float seconds) {
        for (const Ref<Object>& piece : pieces) MoveTo(piece, axis, value, Seconds{seconds});
    }
    /// By `by` in the pieces' own parents' space: a lift or a push that follows the vessel's frame.
    static void ShiftLocal(const std::vector<Ref<Object>>& pieces, Vec3 by, float seconds) {
        for (const Ref<Object>& piece : pieces)
            MoveLocalTo(piece, piece->LocalPosition() + by, Seconds{seconds});
    }
    /// To world Euler angles in degrees (applied Z, X, Y, as a scene's `rotate`), or (`local`) to angles in
    /// the parent's space.
    static void TurnEach(const std::vector<Ref<Object>>& pieces, Vec3 degrees, float seconds,
                         bool local = false) {
        const Quat rotation = Euler(degrees);
        for (const Ref<Object>& piece : pieces)
            local ? RotateLocalTo(piece, rotation, Seconds{seconds})
                  : RotateTo(piece, rotation, Seconds{seconds});
    }
    /// Parts put under `assembly` where they stand, and the assembly lowered (or moved) to the world
    /// position `to`: what was built apart goes in as one.
    static void LowerAsOne(ObjectRef assembly, const std::vector<Ref<Object>>& parts, Vec3 to,
                           float seconds) {
        for (const Ref<Object>& part : parts) part->SetParent(assembly);
        MoveTo(assembly, to, Seconds{seconds});
    }
    /// A part that comes in from above: it grows in `lift` above its place (in its parent's space), and then
    /// settles into its place over `settleSeconds`.
    Routine DropIn(Ref<Object> part, Vec3 lift, Growth growth, float settleSeconds) {
        const Vec3 place = part->LocalPosition();
        part->SetLocalPosition(place + lift);
        GrowIn(part, growth);
        co_await Wait(growth.seconds * 1000);
        MoveLocalTo(part, place, Seconds{settleSeconds});
        co_await Wait(settleSeconds * 1000);
    }
    /// A part built up by its blend shape `index` on `renderer`, and the wait for it to be built: its own
    /// end, and not one that came before.
    Routine BuildUp(Ref<BlendShapes> shapes, Ref<MeshRenderer> renderer, int index) {
        if (memory_) memory_->Forget(shapes->blendAnim);
        shapes->CallCoroutine(renderer, index);
        co_await Next(shapes->blendAnim);
    }
    /// Switches the first collider under `object`, as a zone's trigger or a part's grip that comes back.
    static void SetFirstCollider(ObjectRef object, bool value) {
        if (const Ref<Collider> collider = object->GetInChildren<Collider>(Search::All))
            collider->SetEnabled(value);
    }

    /// Whether a ray's selection hit an object of this tag, compared whole. A selection that hit nothing
    /// is a mismatch.
    static bool Tagged(const PointerEventData& selection, std::string_view tag) {
        return selection.hit && selection.hit->object && selection.hit->object->tag == tag;
    }

    /// Switches the first `count` box colliders of `object` and its active descendants, as where a group
    /// holds more colliders than those one selects.
    static void SetBoxColliders(ObjectRef object, bool value, size_t count) {
        for (const Ref<BoxCollider>& collider : object->GetAllInChildren<BoxCollider>()) {
            if (count-- == 0) return;
            collider->SetEnabled(value);
        }
    }

    /// The instant move, with no fade and no wait: one who trains alone goes from one fixed place to the
    /// next as the work moves.
    void Jump(Ref<Object> position) {
        const Ref<tavik::Teleporter> teleporter = this->sim->teleporter;
        teleporter->SetActive(true);
        teleporter->Teleport(position);
        teleporter->SetActive(false);
    }
    /// The same through a teleporter of the module's own, which stays switched as the scene has it.
    static void Jump(Ref<Object> position, const Ref<tavik::Teleporter>& by) { by->Teleport(position); }

    /// The faded teleport: the screen goes black, the rig is put at `target`, and a second later the
    /// screen clears. The caller goes on at once. At a module's start the screen is black at once and the
    /// move follows a second later.
    Routine Teleporter(Ref<Object> target, bool atStart = false) {
        const Ref<FadeController> fade = this->sim->playerRig->fadeController;
        if (exit_) exit_->Darkened(fade);
        if (atStart) {
            fade->StaticBlackScreen();
            co_await Wait(1000);
        } else {
            fade->FadeOutScreen();
            co_await Wait(1500);
        }
        const Ref<tavik::Teleporter> teleporter = this->sim->teleporter;
        teleporter->SetActive(true);
        teleporter->Teleported.Once(this, &Self::TeleportDone);
        teleporter->Teleport(target);
    }
    Routine TeleportDone() {
        this->sim->teleporter->SetActive(false);
        co_await Wait(1000);
        this->sim->playerRig->fadeController->FadeInScreen();
        if (exit_) exit_->Cleared();
    }
    /// The faded teleport to the place of this member's role.
    void MultiplayerTeleporter(Ref<Object> trainerPos, const std::vector<Ref<Object>>& traineePos,
                               bool atStart = false) {
        Teleporter(PlaceByRole(trainerPos, traineePos), atStart);
    }
    /// The room's members taken inside as `inside` says; one who is alone stays, and waits as long.
    Routine TakeInside(Inside inside) {
        if (inside.leadMs > 0) co_await Wait(inside.leadMs);
        if (InSharedRoom()) {
            co_await Say(inside.line ? inside.line : this->sim->sounds->Teleport_Inside, 0,
                         inside.msPerSecond);
            MultiplayerTeleporter(inside.trainer, inside.trainees);
        }
        co_await Wait(inside.settleMs);
    }

    /// Each line of `lines` in turn.
    Routine SayLines(std::vector<ScriptLine> lines) {
        for (const ScriptLine& line : lines) {
            if (line.effect) {
                PlaySFXAudio(line.clip);
                co_await Wait(line.afterMs);
            } else {
                co_await Say(line.clip, line.afterMs);
            }
        }
    }
    /// The safety checklist opens, with `text` (rich text; empty leaves the panel's own), and stands `ms`.
    Routine ShowChecklist(std::string text, float ms) {
        this->sim->PersistentMenu->OpenSafetyChecklist();
        if (!text.empty()) this->sim->PersistentMenu->SetSafetyChecklistText(text);
        co_await Wait(ms);
    }

    // The wipe, in any step: `ShowCloth`, then (after its lines) `HandOverCloth`, which completes the
    // sub-step when the cloth is taken; `PulseDirt` and `ShowCleaner`, then `WhenWiped`, which completes it
    // when the wipe is done; and `PutAwayCloth`.

    /// The cloth appears with the spawn effect, growing in, not yet to be taken.
    void ShowCloth(const Wipe& wipe, const Growth& growth = {}) {
        Play(SpawnSound());
        wipe.cloth->Show();
        SetGrab(wipe.cloth, false);
        const Ref<Object> cloth = wipe.cloth->GetObject();
        clothSize_ = growth.to ? *growth.to : growth.toOwnSize ? cloth->LocalScale() : Vec3{1};
        GrowIn(cloth, growth);
    }
    /// The cloth may be taken: it glows, each grab pops, and the first grab stops the reminder and
    /// completes the sub-step. A cloth taken while it still grows or moves in is at once its full size and
    /// stays in the hand.
    void HandOverCloth(const Wipe& wipe) {
        SetGrab(wipe.cloth, true);
        Play(PulseSound());
        Pulse(wipe.ClothGlow());
        clothPop_.Cancel();
        clothPop_ = wipe.cloth->Grabbed.Add(this, [this, pop = GrabSound()] { Play(pop); });
        Once(wipe.cloth->Grabbed, [this, wipe] {
            const Ref<Object> cloth = wipe.cloth->GetObject();
            if (IsTweening(cloth)) {
                KillTweens(cloth);
                cloth->SetLocalScale(clothSize_);
            }
            if (!wipe.glowsWhileWiping) wipe.ClothGlow()->StopPulse();
            StopReminder();
            this->CompleteInternalStep();
        });
    }
    /// The dirt glows, with the pulse effect; `init` first collects each glow's materials again.
    void PulseDirt(const Wipe& wipe, bool init = false) {
        Play(PulseSound());
        for (const Ref<ObjectHighlighter>& dirt : wipe.dirt) Pulse(dirt, init);
    }
    /// The cleaner counts this wipe's dirt from now on, and it and its progress show. The dirt is listed
    /// before the cleaner shows, so that no wipe counts without fading it and no dirt of another wipe fades.
    static void ShowCleaner(const Wipe& wipe) {
        std::vector<Asset<Material>>& materials = SurfaceCleaner::dirtMat();
        materials.clear();
        for (const Ref<ObjectHighlighter>& dirt : wipe.dirt)
            materials.push_back(dirt->template Get<MeshRenderer>()->SharedMaterial());
        wipe.cleaner->Show();
        wipe.progress->Show();
    }
    /// When the cleaner is done: the glows end, the cleaner and its progress go, the reminder stops, and
    /// the sub-step completes (or `done` runs in its place).
    void WhenWiped(const Wipe& wipe, std::function<void()> done = {}) {
        Once(SurfaceCleaner::CleaningDone(), [this, wipe, done] {
            if (wipe.dirtStopsGlowing)
                for (const Ref<ObjectHighlighter>& dirt : wipe.dirt) dirt->StopPulse();
            wipe.ClothGlow()->StopPulse();
            wipe.cleaner->Hide();
            wipe.progress->Hide();
            StopReminder();
            done ? done() : this->CompleteInternalStep();
        });
    }
    /// The cloth out of every hand, no longer to be taken and silent; after the chime and `ms`, it goes.
    Routine PutAwayCloth(Wipe wipe, float ms = 1000) {
        clothPop_.Cancel();
        SetGrab(wipe.cloth, false);
        Release(wipe.cloth);
        Play(ChimeSound());
        // It lies where it was let go a moment, so that the room sees where it came to rest, and then goes.
        co_await Wait(ms);
        wipe.cloth->Hide();
    }

    /// The closing lines around the completion screen. A last sub-step that says them and does not
    /// complete keeps the module on its completion screen: the module never reports itself completed.
    Routine SayAroundCompletion(Closing closing) {
        co_await SayAll(closing.before, closing.betweenMs);
        this->sim->PersistentMenu->OpenCompletionScreen();
        if (!closing.before.empty() && !closing.after.empty() && closing.betweenMs > 0)
            co_await Wait(closing.betweenMs);
        co_await SayAll(closing.after, closing.betweenMs);
    }
    /// Each line in turn, `betweenMs` apart.
    Routine SayAll(std::vector<Asset<const AudioClip>> lines, float betweenMs = 0) {
        for (size_t i = 0; i < lines.size(); ++i) {
            if (i > 0 && betweenMs > 0) co_await Wait(betweenMs);
            co_await Say(lines[i]);
        }
    }

private:
    template <class... Args>
    struct Awaiter : std::suspend_always {
        using Arguments = std::tuple<std::decay_t<Args>...>;

        Awaiter(Event<Args...>& awaited, Ref<SubStepMemory> memory_)
            : event{awaited}, memory{std::move(memory_)} {}

        bool await_ready() {
            if (memory) received = memory->Take(event);
            return received.has_value();
        }
        void await_suspend(Waker waker) {
            if (memory) memory->Waiting(event);
            event.Once(waker.GetOwner(),
                       [waker, slot = slot, &event = event, memory = memory](const Args&... arguments) {
                           if (memory) memory->Heard(event);
                           slot->emplace(arguments...);
                           waker.Wake();
                       });
        }
        auto await_resume() {
            if (!received) received = std::move(*slot);
            if constexpr (sizeof...(Args) == 1) return std::get<0>(*received);
        }

        Event<Args...>& event;
        Ref<SubStepMemory> memory;
        std::optional<Arguments> received{};
        std::shared_ptr<std::optional<Arguments>> slot = std::make_shared<std::optional<Arguments>>();
    };

    template <class Handler, class... Args>
    void Call(Handler& handler, const Args&... arguments) {
        if constexpr (std::is_member_function_pointer_v<std::remove_cvref_t<Handler>>) {
            using Step = typename MemberClass<std::remove_cvref_t<Handler>>::type;
            Step* step = static_cast<Step*>(this);
            if constexpr (std::is_invocable_v<Handler&, Step*, const Args&...>) {
                std::invoke(handler, step, arguments...);
            } else {
                std::invoke(handler, step);
            }
        } else if constexpr (std::is_invocable_v<Handler&, const Args&...>) {
            std::invoke(handler, arguments...);
        } else {
            std::invoke(handler);
        }
    }
    template <class>
    struct MemberClass;
    template <class R, class C, class... P>
    struct MemberClass<R (C::*)(P...)> {
        using type = C;
    };

    template <class Pick>
    Sound Shared(Pick pick) const {
        if (!this->sim->sounds) return {};
        return {pick(this->sim->sounds)};
    }

    Ref<SubStepMemory> memory_;
    Ref<ModuleExit> exit_;
    /// How the running reminder ends, while one runs.
    std::optional<Reminder::Until> reminding_;
    Subscription clothPop_;
    Vec3 clothSize_{1};
};

}  // namespace tavik
