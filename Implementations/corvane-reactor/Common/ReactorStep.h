#pragma once

#include "Engine/Animation/Tween.h"
#include "Engine/Interaction/ObjectPointer.h"
#include "Engine/Interaction/Teleporter.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Visuals/MeshRenderer.h"
#include "Framework/Runtime/Feedback/ObjectHighlighter.h"
#include "Framework/Runtime/Player/PlayerRig.h"
#include "Framework/Runtime/Steps/StepScript.h"
#include "Framework/Runtime/Sync/InteractableEventSync.h"
#include "Framework/Runtime/Sync/SnapZoneSync.h"
#include "Implementations/corvane-reactor/Common/ModuleExit.h"
#include "Implementations/corvane-reactor/Common/Places.h"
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
    }

protected:
    using Self = ReactorStep;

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

    /// A line on the voice source, and the wait for it to be said: its length, and `extraMs` more. A line
    /// that is missing ends the routine with an error.
    tavik::Wait Say(const Asset<const AudioClip>& clip, float extraMs = 0) const {
        PlayAudio(clip);
        if (!clip) throw std::runtime_error{"a line of narration is missing"};
        return Wait(static_cast<float>(clip->Length().count() * 1000) + extraMs);
    }

    /// Repeats `clip` until `StopRepeatingReminder`, every length plus 7 s, and the wait for its first
    /// saying. `now` says it at once; otherwise the first is a length plus 7 s from now.
    tavik::Wait Remind(const Asset<const AudioClip>& clip, bool now = true) const {
        if (!clip) throw std::runtime_error{"a reminder's line is missing"};
        const float seconds = static_cast<float>(clip->Length().count());
        this->sim->audioManager->PlayRepeatingReminder(clip, now ? 0 : seconds + 7, seconds + 7);
        return Wait(seconds * 1000);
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
        if (!grabSound && this->sim->sounds) grabSound = this->sim->sounds->Sfx_Pop;
        auto count = std::make_shared<size_t>(0);
        const size_t total = parts.size();
        for (size_t i = 0; i < total; ++i) {
            Subscription sound =
                parts.at(i)->Grabbed.Add(this, [this, grabSound] { PlaySFXAudio(grabSound); });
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

    /// Repeats `clip` every length + 7 s, first after as long, until `StopReminder`.
    void RemindLater(const Asset<const AudioClip>& clip) const {
        const float again = clip ? static_cast<float>(clip->Length().count()) + 7 : 7;
        this->sim->audioManager->PlayRepeatingReminder(clip, again, again);
    }
    void StopReminder() const { this->sim->audioManager->StopRepeatingReminder(); }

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
    /// The parts appear where they are taken from, growing in, not yet to be taken.
    void ShowPieces(const std::vector<HandPiece>& pieces) {
        PlaySFXAudio(this->sim->sounds->Introduction_SE);
        for (const HandPiece& piece : pieces) {
            SpawnAnimation(piece.part->GetObject());
            SetGrab(piece.part, false);
        }
    }
    /// The parts may be taken: they glow, their places show and glow, and `reminder` is said again every
    /// its length and 7 s until the first is placed. Each part placed stays where it is, untouchable, its
    /// glows off; `fixed` makes its body kinematic. When the last is placed, `all()`.
    template <class All>
    void OfferPieces(std::vector<HandPiece> pieces, const Asset<const AudioClip>& reminder, All all,
                     bool fixed = false) {
        PlaySFXAudio(this->sim->sounds->Blinking_SE);
        std::vector<Ref<InteractableEventSync>> parts;
        std::vector<Ref<SnapZoneSync>> zones;
        for (const HandPiece& piece : pieces) {
            Pulse(piece.glow);
            piece.zone->Show();
            piece.mark->Show();
            Pulse(piece.mark);
            SetGrab(piece.part, true);
            parts.push_back(piece.part);
            zones.push_back(piece.zone);
        }
        if (reminder) {
            const float again = static_cast<float>(reminder->Length().count()) + 7;
            this->sim->audioManager->PlayRepeatingReminder(reminder, again, again);
        }
        PlaceAll(
            parts, zones,
            [this, pieces, fixed](int index, Ref<Object> placed) { Placed(pieces.at(index), placed, fixed); },
            std::move(all));
    }
    void Placed(const HandPiece& piece, Ref<Object> placed, bool fixed) {
        piece.mark->StopPulse();
        piece.mark->Hide();
        SetGrab(piece.part, false);
        SetColliders(placed, false);
        SetColliders(piece.zone->GetObject(), false);
        this->sim->audioManager->StopRepeatingReminder();
        PlaySFXAudio(this->sim->sounds->PlaceMent_SE);
        piece.glow->StopPulse();
        if (fixed) Falls(placed, false);
    }

    /// What sets itself after the first ones by hand: it grows in with the effect (on the voice source
    /// where `onVoice`), and `grownMs` later glows.
    Routine AutoPlace(std::vector<Ref<Object>> pieces, float grownMs = 2500, bool onVoice = false) {
        onVoice ? PlayAudio(this->sim->sounds->Introduction_SE)
                : PlaySFXAudio(this->sim->sounds->Introduction_SE);
        for (const Ref<Object>& piece : pieces) {
            SpawnAnimation(piece);
        }
        co_await Wait(grownMs);
        PlaySFXAudio(this->sim->sounds->Blinking_SE);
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

    /// Shows `object` and grows it to its full size, from what it has now, over `seconds`.
    static void Grow(ObjectRef object, float seconds = 2.5f) {
        object->SetActive(true);
        ScaleTo(object, Vec3{1}, Seconds{seconds});
    }
    /// Shows `object` growing from nothing to full size over `seconds`, as parts appear.
    static void SpawnAnimation(ObjectRef object, float seconds = 2.5f) {
        object->SetLocalScale(Vec3{0});
        Grow(object, seconds);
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
        const Vec3 size = object->LocalScale();
        object->SetLocalScale(Vec3{0});
        object->SetActive(true);
        ScaleTo(object, size, Seconds{seconds});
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

    Ref<SubStepMemory> memory_;
    Ref<ModuleExit> exit_;
};

}  // namespace tavik
