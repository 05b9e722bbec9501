#include "Tools/Playthrough/Trainee.h"

#include "Engine/UI/RichText.h"

namespace tavik {
namespace {

using Kind = Action::Kind;

/// How long a sub-step may go on with nothing in the walkthrough for it before the trainee gives up.
constexpr Seconds kPatience = 3min;
/// How long it waits for a sub-step to move on after its actions before it tries them again.
constexpr Seconds kNoEffect = 8s;
constexpr int kTries = 3;
/// How long it listens for narration before it acts, at most.
constexpr Seconds kLongestNarration = 40s;
/// In the last sub-step, how long all must stay quiet before the module counts as finished.
constexpr Seconds kLinger = 10s;
/// How long it waits for something to be shown.
constexpr Seconds kShowWait = 10s;
/// How long a glance at a question or the step panel lasts.
constexpr Seconds kReading = 0.3s;
/// How far it steps back out of what it stands in, and how much lower each bend of the knees brings the
/// head.
constexpr float kStepBack = 0.5f;
constexpr float kCrouchStep = 0.1f;

/// Whether a piece has stayed where it was, to the eye.
bool SamePose(const Pose& a, const Pose& b) {
    return glm::distance(a.position, b.position) < 1e-4f &&
           std::abs(glm::dot(a.rotation, b.rotation)) > 1 - 1e-6f;
}
/// How far it steps aside to get round a corner.
constexpr float kDetour = 0.5f;

/// A measure for messages, to the centimetre.
float Rounded(float value) {
    return std::round(value * 100) / 100;
}

Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}

/// Which sub-step of which visit to a step: the same step may come again after a restart.
std::string KeyOf(const Sight::Progress& progress) {
    return Format("{}/{}/{}", progress.stepsBegun, progress.step, progress.subStep);
}

std::string Where(const Sight::Progress& progress) {
    std::string text = Format("step {}, sub-step {}", progress.step, progress.subStep);
    if (!progress.subStepName.empty()) text += Format(" ({})", progress.subStepName);
    return text;
}

}  // namespace

Trainee::Trainee(const Sight& sight, Controls& controls, const Walkthrough& walkthrough,
                 TraineeSettings settings, std::function<void()> frame,
                 std::function<void(const std::string&)> beforeAction)
    : sight_{sight},
      controls_{controls},
      walkthrough_{walkthrough},
      settings_{settings},
      frame_{std::move(frame)},
      beforeAction_{std::move(beforeAction)},
      random_{settings.seed} {}

void Trainee::Frame() {
    frame_();
    if (!atPlay_) return;
    const Sight::Progress now = sight_.Now();
    if (now.subStep >= 0) done_.insert(Format("{}/{}", now.step, now.subStep));
}

void Trainee::Wait(Seconds duration) {
    const Seconds until = sight_.Time() + duration;
    while (sight_.Time() < until) Frame();
}

void Trainee::Fail(const std::string& why) const {
    std::string text = Where(progress_);
    if (action_)
        text += Format(", {} ({}:{})", action_->Describe(), action_->where.file, action_->where.line);
    throw Stuck{text + ": " + why + Waiting()};
}

std::string Trainee::Waiting() const {
    const std::vector<std::string> awaited = sight_.Awaited();
    if (awaited.empty()) return "";
    constexpr size_t kNamed = 6;
    std::string text = "; the step listens to ";
    for (size_t i = 0; i < awaited.size() && i < kNamed; ++i) text += (i > 0 ? ", " : "") + awaited[i];
    if (awaited.size() > kNamed) text += Format(" and {} more", awaited.size() - kNamed);
    return text;
}

void Trainee::Play() {
    try {
        PlayUntilTheEnd();
    } catch (const MissingReference& gone) {
        // What it was looking at or wearing has gone, as when the training was left for another: say where.
        Fail(gone.what());
    }
}

void Trainee::PlayUntilTheEnd() {
    controls_.Rest();
    std::string entered;
    Seconds enteredAt{0}, doneAt{0};
    bool acted = false;
    int tries = 0;
    size_t glanced = 0;
    // Counted from here: a module started again after leaving comes long after the world began.
    const Seconds waitingSince = sight_.Time();
    while (true) {
        const Sight::Progress now = sight_.Now();
        if (now.finished) return;
        if (!now.started) {
            if (sight_.Time() - waitingSince > kPatience) throw Stuck{"the module did not start"};
            Frame();
            continue;
        }
        if (!sight_.HasRig()) {
            // Without a rig there is nothing to act with, only steps that end by themselves to watch.
            progress_ = now;
            const auto* actions = walkthrough_.Find(now.step, now.subStep);
            if (actions && !actions->empty()) Fail("there is no rig to act with");
            Frame();
            continue;
        }
        const std::string key = KeyOf(now);
        if (key != entered) {
            entered = key;
            enteredAt = doneAt = sight_.Time();
            acted = false;
            tries = 0;
        }
        progress_ = now;
        action_ = nullptr;
        // A person reads what the panel says of the step that has begun.
        if (now.stepsBegun != glanced) {
            glanced = now.stepsBegun;
            GlanceAtPanel();
            continue;
        }
        const std::vector<Action>* listed = walkthrough_.Find(now.step, now.subStep);
        // Alone there are no others in the room: `turn` is set only in one.
        mine_ = listed ? ActionsFor(*listed, settings_.turn != nullptr) : std::vector<Action>{};
        const std::vector<Action>* actions = listed ? &mine_ : nullptr;
        const Whose turn = settings_.turn ? settings_.turn(now) : Whose::Mine;
        if (turn == Whose::Others) actions = nullptr;
        if (turn == Whose::Wait && !acted && actions && !actions->empty()) {
            if (sight_.Time() - enteredAt > kPatience) Fail("the others of the room did not come this far");
            Frame();
            continue;
        }

        if (!acted && actions && !actions->empty()) {
            // A person listens to what the trainer says before doing it.
            if (!settings_.hasty) {
                const Seconds since = sight_.Time();
                Wait(0.5s);
                while (!sight_.IsQuiet() && sight_.Time() - since < kLongestNarration) Frame();
                if (KeyOf(sight_.Now()) != key) continue;
            }
            for (const Action& action : *actions) {
                // Tried again, the list stops once the sub-step moves on: the first try did the rest of it,
                // such as a page that was turned then.
                if (tries > 0 && &action != &actions->front() && KeyOf(sight_.Now()) != key) break;
                action_ = &action;
                moment_ = Format("{}-{}-{}", now.step, now.subStep, action.Describe());
                Perform(action);
            }
            action_ = nullptr;
            acted = true;
            ++tries;
            doneAt = sight_.Time();
            done_.insert(Format("{}/{}", now.step, now.subStep));
            continue;
        }
        if (!actions) acted = true;

        const bool last = now.lastStep && now.subStepCount > 0 && now.subStep == now.subStepCount - 1;
        if (last && acted && sight_.Time() - std::max(doneAt, enteredAt) >= kLinger && sight_.IsQuiet())
            return;

        // While the trainer still speaks, the action may yet have its effect.
        if (!sight_.IsQuiet()) doneAt = std::max(doneAt, sight_.Time());
        if (actions && !actions->empty() && sight_.Time() - doneAt > kNoEffect && !last) {
            if (tries >= kTries) {
                action_ = &actions->back();
                Fail(Format("the sub-step did not move on after {} tries", tries));
            }
            acted = false;
        }
        if (!actions && sight_.Time() - enteredAt > kPatience) {
            Fail("the walkthrough has nothing to do here, and the sub-step did not move on by itself");
        }
        Frame();
    }
}

void Trainee::Do(const Action& action) {
    action_ = &action;
    moment_ = action.Describe();
    Perform(action);
    action_ = nullptr;
}

void Trainee::Perform(const Action& action) {
    noted_ = nullptr;
    // What it sees is told as it acts, once it has looked; what it does not look for, at once.
    if (action.kind == Kind::Wait || action.kind == Kind::Release) Seeing();
    StandUp();
    Act(action);
    Seeing();
}

void Trainee::Act(const Action& action) {
    switch (action.kind) {
    case Kind::Grab: return Grab(action.target, action.hand);
    case Kind::Release: return Release(action.target);
    case Kind::Place: return Place(action.target, action.to, action.hand);
    case Kind::Carry: {
        Vec3 point{0};
        if (action.point) {
            point = *action.point;
        } else {
            SeeOrFail(action.to);
            point = sight_.Find(action.to)->bounds.Center();
        }
        return Carry(action.target, point, action.hand);
    }
    case Kind::Touch: return Touch(action.target, action.hand);
    case Kind::Press: return Press(action.target, action.hand);
    case Kind::Point: return Point(action.target, action.hand, false);
    case Kind::Select: return Point(action.target, action.hand, true);
    case Kind::Turn: return Turn(action);
    case Kind::Wipe: return Wipe(action);
    case Kind::Strike: return Strike(action);
    case Kind::Type: return Type(action);
    case Kind::Wait: return Wait(*action.duration);
    case Kind::Look: return Look(action);
    }
}

// Eyes and feet

Vec3 Trainee::Aim(const std::string& id) const {
    return sight_.Find(id)->bounds.Center();
}

void Trainee::SeeOrFail(const std::string& id) {
    // Having looked, it stands as it stood to go on: it bends again at the moment of acting if need be.
    const float height = HeadHeight();
    LookFor(id);
    RiseTo(height);
}

void Trainee::LookFor(const std::string& id) {
    if (!sight_.Find(id)) Fail(Format("there is no {} in the scene", id));
    const Seconds since = sight_.Time();
    while (!sight_.Find(id)->active) {
        if (sight_.Time() - since > kShowWait) Fail(Format("{} is hidden", id));
        Frame();
    }
    if (!Behold(id)) GetAView(id);
    // What is solid between keeps the hand from it too: nearer, or from another side, it may come clear.
    if (!sight_.Blocker(id)) return;
    GetCloser(Aim(id), [&] { return !sight_.Blocker(id); });
    LookAt(Aim(id));
    Frame();
    const Vec3 centre = Flat(Aim(id));
    const Vec3 from = Flat(sight_.Head().position) - centre;
    for (const float angle : {30.0f, -30.0f, 60.0f, -60.0f}) {
        if (!sight_.Blocker(id)) break;
        Slide(centre + AngleAxis(angle, kUp) * from);
        LookAt(Aim(id));
        Frame();
    }
    if (const auto blocker = sight_.Blocker(id)) {
        const Vec3 at = Aim(id);
        const Vec3 eye = sight_.Head().position;
        Fail(Format("{} is hidden behind {}, at ({}, {}, {}) seen from ({}, {}, {})", id, *blocker,
                    Rounded(at.x), Rounded(at.y), Rounded(at.z), Rounded(eye.x), Rounded(eye.y),
                    Rounded(eye.z)));
    }
}

bool Trainee::Searches() const {
    return !settings_.turn;
}

void Trainee::GetAView(const std::string& id) {
    if (!Searches()) return;
    const auto seen = [&] {
        LookAt(Aim(id));
        Frame();
        return sight_.Looks(id).Seen();
    };
    const Vec3 stood = Flat(sight_.Head().position);
    // From within a piece or its ghost only its insides face the eye: a step back out of it.
    if (sight_.Looks(id).kind == Glimpse::Kind::FacingAway) {
        const Vec3 away = Flat(sight_.Head().position - Aim(id));
        const Vec3 back =
            glm::length(away) > 0.05f ? Normalized(away) : -Flat(sight_.Head().rotation * kForward);
        Slide(Flat(sight_.Head().position) + back * kStepBack);
        if (Behold(id)) return;
    }
    // Nearer, or from another side, it may come into view.
    GetCloser(Aim(id), seen);
    if (Behold(id)) return;
    const Vec3 centre = Flat(Aim(id));
    const Vec3 from = Flat(sight_.Head().position) - centre;
    for (const float angle : {30.0f, -30.0f, 60.0f, -60.0f}) {
        Slide(centre + AngleAxis(angle, kUp) * from);
        if (Behold(id)) return;
    }
    // What stays out of view is judged again at the moment of acting, and noted then; the trainee goes
    // back to where it stood, from where the way to it is known.
    if (glm::length(Flat(sight_.Head().position) - stood) > 0.05f) Slide(stood);
    Behold(id);
}

void Trainee::RiseTo(float height) {
    const float step = kHandSpeed * static_cast<float>(settings_.frame.count());
    while (HeadHeight() < height - 1e-3f) {
        PutHeadAt(std::min(height, HeadHeight() + step));
        if (!sight_.HasRig()) return;
    }
}

bool Trainee::Behold(const std::string& id) {
    LookAt(Aim(id));
    Frame();
    if (sight_.Looks(id).Seen()) return true;
    if (!Searches()) return false;
    // Lower, as under a shelf or past the edge of what stands in front.
    const float standing = HeadHeight();
    for (float height = standing - kCrouchStep; height >= kLowestHead - 1e-3f; height -= kCrouchStep) {
        PutHeadAt(height);
        LookAt(Aim(id));
        Frame();
        if (sight_.Looks(id).Seen()) return true;
    }
    PutHeadAt(standing);
    LookAt(Aim(id));
    Frame();
    return false;
}

void Trainee::Seeing() {
    if (moment_.empty()) return;
    const std::string moment = std::exchange(moment_, {});
    if (beforeAction_) beforeAction_(moment);
}

void Trainee::Judge(const std::string& id) {
    if (noted_ && noted_ == action_) return;
    // Where the eyes are on it already, the head stays as it is.
    Glimpse glimpse = sight_.Looks(id);
    if (!glimpse.Seen() && Behold(id)) glimpse = sight_.Looks(id);
    // Bent below what lies flat, it sees only its underside: up again to look down on it.
    if (Searches() && glimpse.kind == Glimpse::Kind::FacingAway) {
        RiseTo(HeadInput{}.pose.position.y);
        LookAt(Aim(id));
        Frame();
        glimpse = sight_.Looks(id);
    }
    Seeing();
    if (glimpse.Seen()) return;
    std::string text = Format("{}/{}", progress_.step, progress_.subStep);
    if (action_) text += Format(" {} ({}:{})", action_->Describe(), action_->where.file, action_->where.line);
    unseen_.push_back(text + ": " + glimpse.Describe(id));
    if (settings_.unseen) settings_.unseen->push_back(unseen_.back());
    noted_ = action_;
}

bool Trainee::ReadQuestion(const std::string& button) {
    const std::optional<std::string> question = sight_.QuestionOf(button);
    if (!question || !Searches()) return false;
    // An answer waits for its question, as a person reads it before choosing.
    const Seconds since = sight_.Time();
    while (sight_.Looks(*question).kind == Glimpse::Kind::NotShown && sight_.Time() - since < kShowWait) {
        LookAt(Aim(*question));
        Frame();
    }
    Behold(*question);
    Wait(kReading);
    return true;
}

void Trainee::Look(const Action& action) {
    SeeOrFail(action.target);
    Judge(action.target);
    const Seconds until = sight_.Time() + action.duration.value_or(1s);
    while (sight_.Time() < until) {
        if (sight_.Find(action.target)) LookAt(Aim(action.target));
        Frame();
    }
}

void Trainee::GlanceAtPanel() {
    const std::optional<std::string> panel = sight_.StepPanel();
    if (!panel || !sight_.HasRig() || !Searches()) return;
    LookAt(Aim(*panel));
    Wait(kReading);
}

Vec3 Trainee::Shoulder(Hand hand) const {
    const Pose head = sight_.Head();
    const Vec3 right = Normalized(Flat(head.rotation * kRight) + Vec3{1e-6f, 0, 0});
    return head.position + Vec3{0, -0.25f, 0} + right * (hand == Hand::Left ? -0.18f : 0.18f);
}

bool Trainee::InReach(Hand hand, Vec3 point) const {
    // Leaning in from the hips, as over a desk, brings the shoulder a little nearer.
    return glm::distance(Shoulder(hand), point) <= kArmLength + kLean;
}

void Trainee::Reach(Hand hand, Vec3 point, const std::string& what) {
    if (InReach(hand, point)) return;
    // What the other hand carries comes up off the floor or the bench before the trainee walks, so that
    // it is not dragged along the way and does not shove aside what the trainee is going to.
    const Hand other = hand == Hand::Left ? Hand::Right : Hand::Left;
    if (sight_.HoldsAnything(other)) MoveHand(other, RestPose(other).position);
    // Carried once up to it, what goes too low to reach standing is near enough where bending the knees
    // would bring it into reach: walking on could only take the body, and what it carries, past it.
    constexpr float kReach = kArmLength + kLean, kStandingClose = 0.3f;
    bool stepped = false;
    const auto nearEnough = [&] {
        if (InReach(hand, point)) return true;
        if (!std::exchange(stepped, true) || !Searches() || !sight_.HoldsAnything(hand)) return false;
        const Vec3 shoulder = Shoulder(hand);
        if (shoulder.y - point.y <= std::sqrt(kReach * kReach - kStandingClose * kStandingClose))
            return false;
        const float lowest = sight_.Rig().position.y + kLowestHead + (shoulder.y - sight_.Head().position.y);
        const float below = std::max(0.0f, lowest - point.y);
        return below < kReach &&
               glm::length(Flat(point - shoulder)) <= std::sqrt(kReach * kReach - below * below);
    };
    GetCloser(point, nearEnough);
    if (!InReach(hand, point) && point.y < Shoulder(hand).y) Bend(hand, point);
    if (!InReach(hand, point)) {
        Fail(Format("{} is out of reach, {} m from the shoulder", what,
                    Rounded(glm::distance(Shoulder(hand), point))));
    }
}

float Trainee::HeadHeight() const {
    return (sight_.Rig().Inverse() * sight_.Head()).position.y;
}

void Trainee::PutHeadAt(float height) {
    Pose head = sight_.Rig().Inverse() * sight_.Head();
    head.position.y = height;
    controls_.PutHead(sight_.Rig(), sight_.Rig() * head);
    Frame();
}

void Trainee::Bend(Hand hand, Vec3 point) {
    const float step = kHandSpeed * static_cast<float>(settings_.frame.count());
    for (int frame = 0; frame < 200 && !InReach(hand, point) && HeadHeight() > kLowestHead + 1e-3f; ++frame) {
        PutHeadAt(std::max(kLowestHead, HeadHeight() - step));
        LookAt(point);
    }
}

void Trainee::StandUp() {
    const float standing = HeadInput{}.pose.position.y;
    const float step = kHandSpeed * static_cast<float>(settings_.frame.count());
    const Pose rig = sight_.Rig();
    Pose head = rig.Inverse() * sight_.Head();
    const Vec3 upright{0, standing, 0};
    const int frames = static_cast<int>(std::ceil(glm::distance(head.position, upright) / step));
    const Vec3 from = head.position;
    for (int i = 1; i <= frames; ++i) {
        head.position = Lerp(from, upright, static_cast<float>(i) / frames);
        controls_.PutHead(sight_.Rig(), sight_.Rig() * head);
        Frame();
    }
}

void Trainee::LookAt(Vec3 point) {
    const Pose head = sight_.Head();
    const Vec3 direction = point - head.position;
    if (glm::length(direction) < 1e-3f) return;
    controls_.PutHead(sight_.Rig(), {head.position, LookRotation(direction)});
}

bool Trainee::GetCloser(Vec3 point, const std::function<bool()>& near) {
    bool moved = false;
    for (int leg = 0; leg < 2 * kTries && !near(); ++leg) {
        const Pose head = sight_.Head();
        const Vec3 across = Flat(point - head.position);
        const float distance = glm::length(across);
        if (distance < 0.2f) break;
        // Where a person stands to work on it: a little short of it, on this side. A teleport lands
        // further short, clear of what the target stands on, and the last steps are walked. Where a bench
        // is in the way, a step to the side puts the target straight ahead.
        const auto spot = [&](float short_) {
            return Flat(head.position) + across * ((distance - short_) / distance);
        };
        LookAt(point);
        if (distance > 1.2f && Teleport(spot(0.7f))) {
            moved = true;
        } else if (distance > 0.35f && Slide(spot(0.3f))) {
            moved = true;
        } else {
            const Vec3 right = Normalized(Flat(head.rotation * kRight) + Vec3{1e-6f, 0, 0});
            const float aside = glm::dot(across, right);
            if (std::abs(aside) >= 0.1f && Slide(Flat(head.position) + right * aside)) {
                moved = true;
                continue;
            }
            // Held back by the corner of what stands between: a few steps across the way, to one side or
            // the other, and on from there.
            const Vec3 across1 = Vec3{-across.z, 0, across.x} / distance;
            if (!Slide(Flat(head.position) - across1 * kDetour) &&
                !Slide(Flat(head.position) + across1 * kDetour))
                break;
            moved = true;
        }
    }
    return moved;
}

bool Trainee::Teleport(Vec3 spot) {
    std::optional<Sight::Pointer> ray;
    for (const Sight::Pointer& pointer : sight_.Pointers()) {
        if (pointer.teleports && pointer.curved && !pointer.selection.empty()) ray = pointer;
    }
    if (!ray) return false;
    const Hand hand = ray->hand;
    const Vec3 before = sight_.Head().position;
    const float floor = sight_.Rig().position.y;
    if (!ray->on) controls_.Set(ray->activation, true);
    // Aims by eye: lifts or lowers the hand's arc until it lands where it should.
    const Pose rest = RestPose(hand);
    const Vec3 toward = Normalized(Flat(spot - rest.position) + Vec3{1e-6f, 0, 0});
    float pitch = -20;
    bool aimed = false;
    for (int look = 0; look < 40 && !aimed; ++look) {
        const Vec3 direction = AngleAxis(pitch, Normalized(glm::cross(kUp, toward))) * toward;
        MoveHand(hand, rest.position, LookRotation(direction));
        Frame();
        const auto seen = sight_.Pointers()[ray->index];
        if (!seen.hitPoint) {
            pitch += 5;  // Flying too far: aim lower.
            continue;
        }
        // Only onto the floor it stands on, not onto a table or up a wall.
        const bool onFloor = Angle(seen.hitNormal, kUp) < 30 && std::abs(seen.hitPoint->y - floor) < 0.25f;
        const float wanted = glm::length(Flat(spot - rest.position));
        const float landed = glm::length(Flat(*seen.hitPoint - rest.position));
        if (onFloor && std::abs(landed - wanted) < 0.15f) {
            aimed = true;
        } else {
            pitch += landed > wanted ? std::min(4.0f, (landed - wanted) * 3)
                                     : -std::min(4.0f, (wanted - landed) * 3);
        }
    }
    if (aimed) Click(ray->selection);
    if (!ray->on) controls_.Set(ray->activation, false);
    Frame();
    // On the way to a button, down by the side rather than in front, where it could press a neighbour.
    MoveHand(hand, toButton_ ? DownBySide(hand) : RestPose(hand).position, RestPose(hand).rotation);
    return glm::distance(sight_.Head().position, before) > 0.1f;
}

bool Trainee::Slide(Vec3 spot) {
    const auto hand = sight_.SlideHand();
    if (!hand) return false;
    const Vec3 start = sight_.Head().position;
    Vec3 last = start;
    Seconds lastMoved = sight_.Time();
    // A person gives up walking along a wall that never ends.
    const Seconds enough = sight_.Time() + Seconds{2 * glm::length(Flat(spot - start)) / kHandSpeed + 2};
    while (sight_.Time() < enough) {
        const Vec3 head = sight_.Head().position;
        const Vec3 across = Flat(spot - head);
        if (glm::length(across) < 0.1f) break;
        if (glm::distance(head, last) > 0.02f) last = head, lastMoved = sight_.Time();
        // Held back by a wall or an edge.
        if (sight_.Time() - lastMoved > 1s) break;
        LookAt(head + across + Vec3{0, -0.3f, 0});
        controls_.Stick(*hand, {0, std::min(1.0f, glm::length(across) / 0.3f)});
        Frame();
    }
    controls_.Stick(*hand, Vec2{0});
    Frame();
    return glm::distance(sight_.Head().position, start) > 0.05f;
}

// Hands

Pose Trainee::RestPose(Hand hand) const {
    const Pose head = sight_.Head();
    const Vec3 forward = Normalized(Flat(head.rotation * kForward) + Vec3{0, 0, 1e-6f});
    const Quat heading = LookRotation(forward);
    const Vec3 side{hand == Hand::Left ? -0.2f : 0.2f, -0.6f, 0.3f};
    return {head.position + heading * side, heading};
}

Vec3 Trainee::DownBySide(Hand hand) const {
    const Pose rest = RestPose(hand);
    return rest.position + rest.rotation * Vec3{hand == Hand::Left ? -0.1f : 0.1f, -0.25f, -0.25f};
}

void Trainee::MoveHand(Hand hand, Vec3 point, std::optional<Quat> rotation) {
    const Quat from = sight_.HandPose(hand).rotation;
    const Quat to = rotation.value_or(from);
    const float step = kHandSpeed * static_cast<float>(settings_.frame.count());
    const Vec3 start = sight_.HandPose(hand).position;
    const int frames = std::max(1, static_cast<int>(std::ceil(glm::distance(start, point) / step)));
    for (int i = 1; i <= frames; ++i) {
        // What the hand pressed on its way may have opened another scene, and taken the rig with it.
        if (!sight_.HasRig()) return;
        const float t = static_cast<float>(i) / frames;
        controls_.PutHand(hand, sight_.Rig(), {Lerp(start, point, t), Lerp(from, to, t)});
        Frame();
    }
}

void Trainee::Bring(Hand hand, const std::string& piece, Vec3 point) {
    const float step = kHandSpeed * static_cast<float>(settings_.frame.count());
    for (int frame = 0; frame < 2000; ++frame) {
        if (sight_.HeldBy(piece) != hand) {
            // A zone may take the piece from the hand as soon as it comes near, and a tool may be used up.
            if (!sight_.Find(piece) || sight_.IsPinned(piece)) return;
            Fail(Format("{} slipped out of the hand", piece));
        }
        const Vec3 gap = point - sight_.Find(piece)->pose.position;
        if (glm::length(gap) < 0.004f) return;
        const Pose now = sight_.HandPose(hand);
        const Vec3 next = now.position + (glm::length(gap) > step ? Normalized(gap) * step : gap);
        // Walks up to where the hand has to end, which stays put while the body carries hand and piece along;
        // the next bit of the way would go on ahead of it.
        if (const Vec3 end = now.position + gap; !InReach(hand, next) && !InReach(hand, end)) {
            Reach(hand, end,
                  Format("the way to [{}, {}, {}]", Rounded(point.x), Rounded(point.y), Rounded(point.z)));
            continue;
        }
        controls_.PutHand(hand, sight_.Rig(), {next, now.rotation});
        Frame();
    }
    Fail(Format("{} would not go where it should", piece));
}

Hand Trainee::Choose(std::optional<Hand> wanted, bool free) const {
    if (wanted) return *wanted;
    if (free && sight_.HoldsAnything(Hand::Right) && !sight_.HoldsAnything(Hand::Left)) return Hand::Left;
    return Hand::Right;
}

void Trainee::Click(const std::string& control) {
    if (!controls_.Set(control, true)) Fail(Format("it does not know the control {}", control));
    Frame();
    Frame();
    controls_.Set(control, false);
    Frame();
}

void Trainee::Grab(const std::string& id, std::optional<Hand> wanted) {
    // What is in hand already is felt there, even where something stands between it and the eyes.
    if (const auto holder = sight_.HeldBy(id); holder && (!wanted || holder == wanted)) return;
    SeeOrFail(id);
    if (!sight_.IsInteractable(id)) Fail(Format("{} is nothing that a hand can take", id));
    const Hand hand = Choose(wanted, true);
    for (int attempt = 0; attempt < kTries; ++attempt) {
        controls_.Grip(hand, 0);
        const Vec3 centre = sight_.Find(id)->bounds.Center();
        Reach(hand, centre, id);
        const Vec3 surface = sight_.NearestPoint(id, sight_.HandPose(hand).position);
        // Into the piece a little, so that the whole hand closes on it, never twice in quite the same place.
        std::uniform_real_distribution<float> jitter{-0.004f, 0.004f};
        MoveHand(hand, Lerp(surface, centre, 0.5f) + Vec3{jitter(random_), jitter(random_), jitter(random_)});
        Frame();
        const float height = HeadHeight();
        Judge(id);
        controls_.Grip(hand, 1);
        Frame();
        Frame();
        // Bent to see it, it straightens again with it in hand.
        RiseTo(height);
        if (sight_.HeldBy(id) == hand) return;
        controls_.Grip(hand, 0);
        Frame();
    }
    if (!sight_.CanGrab(id)) Fail(Format("{} is locked: it cannot be grabbed now", id));
    Fail(Format("the hand closed on {} {} times and did not hold it", id, kTries));
}

void Trainee::Release(const std::string& id) {
    const auto hand = sight_.HeldBy(id);
    if (!hand) return;
    controls_.Grip(*hand, 0);
    Frame();
    Frame();
}

void Trainee::Place(const std::string& piece, const std::string& zone, std::optional<Hand> wanted) {
    SeeOrFail(zone);
    if (!sight_.SnapPose(zone)) Fail(Format("{} is no place to put things", zone));
    if (!sight_.Accepts(zone, piece)) Fail(Format("{} does not take {}", zone, piece));
    for (int attempt = 0; attempt < kTries; ++attempt) {
        if (sight_.IsSnapped(piece, zone)) return;
        // The picture of a placing shows the piece arriving in its zone, not the hand closing on it.
        std::string moment = std::exchange(moment_, {});
        Grab(piece, wanted);
        moment_ = std::move(moment);
        const Hand hand = *sight_.HeldBy(piece);
        const int before = sight_.SnapCount(zone);
        Bring(hand, piece, sight_.SnapPose(zone)->position);
        // Alone, the eyes go to where the piece is let go, not stay where it was taken.
        if (Searches()) {
            LookAt(Aim(zone));
            Frame();
        }
        Judge(zone);
        controls_.Grip(hand, 0);
        Frame();
        Frame();
        // A step may let the zone go of its piece the moment it arrives; it was placed all the same.
        const bool taken = sight_.SnapCount(zone) > before && sight_.TookLast(piece, zone);
        if (sight_.IsSnapped(piece, zone) || taken) {
            MoveHand(hand, RestPose(hand).position);
            return;
        }
        Wait(0.5s);
    }
    Fail(Format("{} was let go in {} {} times and did not stay", piece, zone, kTries));
}

void Trainee::Carry(const std::string& piece, Vec3 point, std::optional<Hand> wanted) {
    Grab(piece, wanted);
    Bring(*sight_.HeldBy(piece), piece, point);
}

void Trainee::Touch(const std::string& id, std::optional<Hand> wanted) {
    SeeOrFail(id);
    const Hand hand = Choose(wanted, true);
    // A hand that rests on it already, from a touch that came too early to count, is lifted off first, so
    // that it touches anew.
    if (sight_.Touches(hand, id)) MoveHand(hand, RestPose(hand).position);
    for (int attempt = 0; attempt < kTries; ++attempt) {
        const Pose before = sight_.Find(id)->pose;
        const bool live = sight_.HasLiveCollider(id);
        const Vec3 centre = sight_.Find(id)->bounds.Center();
        // Stepping up to it, the empty hands are down by the sides: held out before the body, one would
        // touch it on the way, before the trainee has looked.
        if (Searches() && !InReach(hand, centre)) {
            for (const Hand side : {hand, hand == Hand::Left ? Hand::Right : Hand::Left}) {
                if (!sight_.HoldsAnything(side)) MoveHand(side, DownBySide(side));
            }
        }
        Reach(hand, centre, id);
        const Vec3 surface = sight_.NearestPoint(id, sight_.HandPose(hand).position);
        Judge(id);
        MoveHand(hand, Lerp(surface, centre, 0.3f));
        Frame();
        // A piece that the touch set moving, or took away, has felt it, even if it cannot be touched any
        // more; so has one whose colliders the touch switched off.
        const auto after = sight_.Find(id);
        const bool felt = !sight_.IsInteractable(id) || sight_.Touches(hand, id) ||
                          (after && (!after->active || !SamePose(after->pose, before))) ||
                          (live && !sight_.HasLiveCollider(id));
        // The hand comes back out the way it went in, and to the body, clear of whatever the touch brought
        // up next to it.
        MoveHand(hand, surface + Normalized(surface - centre + Vec3{0, 1e-6f, 0}) * 0.1f);
        MoveHand(hand, RestPose(hand).position);
        if (felt) return;
    }
    if (!sight_.CanTouch(id)) Fail(Format("{} is locked: it cannot be touched now", id));
    Fail(Format("the hand went to {} {} times and did not touch it", id, kTries));
}

void Trainee::Press(const std::string& id, std::optional<Hand> wanted) {
    SeeOrFail(id);
    if (ReadQuestion(id)) SeeOrFail(id);
    const Hand hand = Choose(wanted, false);
    const Sight::Thing button = *sight_.Find(id);
    const Vec3 forward = button.pose.rotation * kForward;
    const Vec3 centre = button.bounds.Center();
    // The other hand, empty, goes down by the side, so that it presses no neighbour: when it is near the
    // button, and before the trainee steps up to it, which would carry it there first.
    const Hand other = hand == Hand::Left ? Hand::Right : Hand::Left;
    const bool near = glm::distance(sight_.HandPose(other).position, centre) < 0.5f;
    const bool down = glm::distance(sight_.HandPose(other).position, DownBySide(other)) < 0.02f;
    if (!sight_.HoldsAnything(other) && (near || (Searches() && !down && !InReach(hand, centre))))
        MoveHand(other, DownBySide(other));
    // To step or lean nearer, the hand first comes away from the buttons, so that it is not dragged over
    // them.
    if (!InReach(hand, centre)) MoveHand(hand, sight_.HandPose(hand).position - forward * 0.25f);
    toButton_ = true;
    Reach(hand, centre, id);
    toButton_ = false;
    // A button is pressed from its front, which faces the trainee: the fingertip goes in against its
    // forward axis, a little past its middle, and comes back out.
    const float depth = std::abs(glm::dot(button.bounds.Size(), glm::abs(forward))) / 2;
    const Quat pointing = LookRotation(forward);
    controls_.Grip(hand, 0);
    controls_.Trigger(hand, 0);
    // The hand comes from far enough out that the fingertip before it clears the other buttons too.
    const float finger = glm::length(sight_.Fingertip(hand));
    MoveHand(hand, centre - forward * (depth + 0.12f + finger), pointing);
    // The finger is straight by now, so its tip is where it will press with.
    Wait(0.2s);
    // What the hand pressed may have opened another scene already, which took the rig away.
    if (!sight_.HasRig()) return;
    const Vec3 tip = pointing * sight_.Fingertip(hand);
    if (const auto question = sight_.QuestionOf(id)) Judge(*question);
    Judge(id);
    MoveHand(hand, centre - forward * (depth + 0.04f) - tip, pointing);
    MoveHand(hand, centre + forward * 0.5f * depth - tip, pointing);
    Wait(0.1s);
    MoveHand(hand, centre - forward * (depth + 0.1f) - tip, pointing);
}

void Trainee::Point(const std::string& id, std::optional<Hand> wanted, bool select) {
    SeeOrFail(id);
    // The right hand's ray first, as most people would; the other one if that cannot reach.
    std::vector<Sight::Pointer> rays;
    for (const Sight::Pointer& pointer : sight_.Pointers()) {
        if (pointer.curved || pointer.teleports || (wanted && pointer.hand != *wanted)) continue;
        rays.insert(pointer.hand == Hand::Right ? rays.begin() : rays.end(), pointer);
    }
    if (rays.empty()) Fail("there is no ray to point with");
    std::string missed;
    for (const Sight::Pointer& ray : rays) {
        if (select && ray.selection.empty()) {
            missed = "the ray has no control to select with";
            continue;
        }
        const Hand hand = ray.hand;
        if (!ray.on) controls_.Set(ray.activation, true);
        const auto aim = [&] {
            const Vec3 target = sight_.Find(id)->bounds.Center();
            const Vec3 from = RestPose(hand).position + Vec3{0, 0.2f, 0};
            MoveHand(hand, from, LookRotation(target - from));
            Frame();
            return sight_.PointsAt(ray, id);
        };
        for (int attempt = 0; attempt < kTries && !sight_.PointsAt(ray, id); ++attempt) {
            const Vec3 target = sight_.Find(id)->bounds.Center();
            if (glm::distance(sight_.HandPose(hand).position, target) > 8) {
                GetCloser(target, [&] { return glm::distance(sight_.HandPose(hand).position, target) < 6; });
            }
            // Where something stands between the hand and it, nearer or from another side the ray may reach.
            if (!aim() && attempt == 0) GetCloser(target, aim);
        }
        if (sight_.PointsAt(ray, id)) {
            Judge(id);
            if (select) Click(ray.selection);
            if (!ray.on) controls_.Set(ray.activation, false);
            Frame();
            return;
        }
        const std::string on = sight_.Pointers()[ray.index].hitPath;
        missed = Format("the ray does not reach {}{}", id, on.empty() ? "" : ", it ends on " + on);
        if (!ray.on) controls_.Set(ray.activation, false);
        MoveHand(hand, RestPose(hand).position, RestPose(hand).rotation);
    }
    Fail(missed);
}

void Trainee::Type(const Action& action) {
    SeeOrFail(action.target);
    if (!sight_.SeesKeyboard()) {
        Fail(Format("there is no on-screen keyboard in sight to type into {} with", action.target));
    }
    // Hands down by the sides first, clear of the keys that come up, as a person would hold them; then
    // the ray's click gives the field the focus, and each character is one key, pressed by a fingertip.
    for (const Hand hand : {Hand::Left, Hand::Right}) MoveHand(hand, DownBySide(hand));
    const Vec3 stood = sight_.Head().position;
    Point(action.target, std::nullopt, true);
    std::optional<std::string> lastKey;
    // What the field holds already, as after a mistyped attempt, is taken back first.
    for (size_t left = DecodeUtf8(sight_.FieldText(action.target).value_or("")).size(); left > 0; --left) {
        const std::optional<std::string> backspace = sight_.BackspaceKey();
        if (!backspace)
            Fail(Format("{} holds text, and the keyboard has no key to take it back", action.target));
        Press(*backspace, std::nullopt);
        lastKey = backspace;
    }
    for (const char32_t c : DecodeUtf8(action.text)) {
        const std::string character = EncodeUtf8(std::u32string(1, c));
        std::optional<std::string> key = sight_.KeyFor(character);
        if (!key && sight_.ShiftKey()) {
            Press(*sight_.ShiftKey(), std::nullopt);
            key = sight_.KeyFor(character);
        }
        if (!key) Fail(Format("the keyboard has no key for '{}'", character));
        Press(*key, std::nullopt);
        lastKey = key;
    }
    // Off the keys the way the finger came and straight up, back to where it stood if it came nearer to
    // reach them, and only then across and down to the side: no finger brushes another key on the way.
    if (lastKey) {
        const Sight::Thing key = *sight_.Find(*lastKey);
        const Vec3 off = -(key.pose.rotation * kForward) * 0.3f;
        std::vector<Hand> typing;
        for (const Hand hand : {Hand::Left, Hand::Right}) {
            // Only the hand that pressed; the other is down already.
            if (glm::distance(sight_.HandPose(hand).position, key.bounds.Center()) > 0.3f) continue;
            typing.push_back(hand);
            MoveHand(hand, sight_.HandPose(hand).position + off);
            MoveHand(hand, sight_.HandPose(hand).position + Vec3{0, 0.3f, 0});
        }
        if (glm::length(Flat(sight_.Head().position - stood)) > 0.05f) Slide(Flat(stood));
        LookAt(sight_.Find(action.target)->bounds.Center());
        for (const Hand hand : typing) {
            const Vec3 below = DownBySide(hand);
            MoveHand(hand, {below.x, sight_.HandPose(hand).position.y, below.z});
            MoveHand(hand, below);
        }
    }
    // What was typed is read back off the field, as a person checks it; a password's dots are checked by
    // their count.
    const std::optional<std::string> typed = sight_.FieldText(action.target);
    if (typed && *typed != action.text) {
        Fail(Format("typed '{}' into {}, which shows '{}'", action.text, action.target, *typed));
    }
}

void Trainee::Turn(const Action& action) {
    const std::string& id = action.target;
    SeeOrFail(id);
    const auto drive = sight_.Drive(id);
    if (!drive) Fail(Format("{} is nothing that turns or slides", id));
    const float low = std::min(drive->limits.x, drive->limits.y),
                high = std::max(drive->limits.x, drive->limits.y);
    const float goal = std::clamp(action.byAngle ? drive->value + *action.value : *action.value, low, high);
    const float tolerance = std::max(0.01f * (high - low), 1e-3f);
    const float step = kHandSpeed * static_cast<float>(settings_.frame.count());

    for (int attempt = 0; attempt < kTries; ++attempt) {
        const Sight::DriveState now = *sight_.Drive(id);
        if (std::abs(now.value - goal) <= tolerance) return;
        const Sight::Thing thing = *sight_.Find(id);
        // Measured as the drive measures the hand: an angle about the axis from a direction across it.
        const Vec3 seed = std::abs(now.axis.y) < 0.9f ? kUp : kRight;
        const Vec3 u = Normalized(glm::cross(seed, now.axis)), v = glm::cross(now.axis, u);
        const Vec3 half = thing.bounds.Size() / 2.0f;
        float radius =
            std::max(0.03f, 0.7f * std::min({glm::length(half - now.axis * glm::dot(half, now.axis)), 0.3f}));
        const Hand hand = Choose(action.hand, true);
        float angle = 0;
        const auto rim = [&](float degrees) {
            const float radians = glm::radians(degrees);
            return now.pivot + (u * std::cos(radians) + v * std::sin(radians)) * radius;
        };
        // On the rim nearest the hand, or on the handle of a slide.
        if (now.rotary) {
            const Vec3 offset = sight_.HandPose(hand).position - now.pivot;
            angle = glm::degrees(std::atan2(glm::dot(offset, v), glm::dot(offset, u)));
            // A wheel that is not round, turned part way, has a box about it wider than itself: the hand
            // closes a little inside the wheel's own edge in that direction, not on the box's.
            const Vec3 edge = sight_.NearestPoint(id, rim(angle));
            if (glm::distance(edge, rim(angle)) > 1e-4f) {
                const Vec3 out = edge - now.pivot;
                radius = std::max(0.03f, 0.9f * glm::length(out - now.axis * glm::dot(out, now.axis)));
            }
        }
        const Vec3 hold = now.rotary ? rim(angle) : now.pivot;
        Reach(hand, hold, id);
        controls_.Grip(hand, 0);
        MoveHand(hand, hold);
        Judge(id);
        controls_.Grip(hand, 1);
        Frame();
        Frame();
        if (sight_.HeldBy(id) != hand) {
            controls_.Grip(hand, 0);
            Frame();
            if (!sight_.CanGrab(id)) Fail(Format("{} is locked: it cannot be taken hold of now", id));
            continue;
        }
        // Against a stop a person pushes on a little, as the drive goes no further.
        const float push = goal == low ? -0.05f * (high - low) : goal == high ? 0.05f * (high - low) : 0.0f;
        const float change = goal + push - now.value;
        if (now.rotary) {
            const float degreesPerFrame = glm::degrees(step / radius);
            const int frames = std::max(1, static_cast<int>(std::ceil(std::abs(change) / degreesPerFrame)));
            for (int i = 1; i <= frames; ++i) {
                controls_.PutHand(hand, sight_.Rig(),
                                  {rim(angle + change * i / frames), sight_.HandPose(hand).rotation});
                Frame();
            }
        } else {
            MoveHand(hand, now.pivot + now.axis * change);
        }
        Frame();
        controls_.Grip(hand, 0);
        Frame();
        Frame();
        MoveHand(hand, RestPose(hand).position);
    }
    if (std::abs(sight_.Drive(id)->value - goal) > tolerance) {
        Fail(Format("{} stands at {} and would not go to {}", id, Rounded(sight_.Drive(id)->value),
                    Rounded(goal)));
    }
}

void Trainee::Wipe(const Action& action) {
    const std::string& id = action.target;
    SeeOrFail(id);
    std::optional<Hand> hand;
    std::string held;
    for (const Hand side : {Hand::Right, Hand::Left}) {
        if (sight_.HoldsAnything(side) && (!action.hand || side == *action.hand)) hand = side;
    }
    if (!hand) Fail(Format("there is nothing in hand to wipe {} with", id));
    const Sight::Progress before = sight_.Now();
    const Seconds start = sight_.Time();
    const Seconds limit = action.duration.value_or(60s);
    const Vec3 contact = sight_.NearestPoint(id, sight_.Head().position);
    Reach(*hand, contact, id);
    Judge(id);
    const Pose head = sight_.Head();
    const Vec3 across = Normalized(Flat(head.rotation * kRight) + Vec3{1e-6f, 0, 0});
    const float width = std::min(0.2f, glm::length(sight_.Find(id)->bounds.Size()) / 3);
    // The hand goes where it puts what it holds onto the surface, pressed a little into it.
    const Vec3 grip = sight_.HandPose(*hand).position - *sight_.HeldPosition(*hand);
    const Vec3 into = Normalized(sight_.Find(id)->bounds.Center() - contact + Vec3{0, 1e-6f, 0}) * 0.01f;
    // Strokes to and fro across the surface, with what is held pressed onto it.
    for (int stroke = 0; sight_.Time() - start < limit; ++stroke) {
        const Sight::Progress now = sight_.Now();
        const bool moved = now.stepsBegun != before.stepsBegun || now.subStep != before.subStep;
        if (!action.duration && (moved || !sight_.Find(id)->active)) return;
        const Vec3 along = across * (stroke % 2 == 0 ? width : -width);
        MoveHand(*hand, contact + along + into + grip);
    }
    if (!action.duration)
        Fail(Format("{} was wiped for {} s and did not come clean", id, std::round(limit.count())));
}

void Trainee::Strike(const Action& action) {
    const std::string& id = action.target;
    Grab(action.to, action.hand);
    const std::optional<Hand> hand = sight_.HeldBy(action.to);
    if (!hand) Fail(Format("there is nothing in hand to strike {} with", id));
    SeeOrFail(id);
    constexpr float kLift = 0.15f, kThrough = 0.02f;
    for (int blow = 0; blow < action.times; ++blow) {
        const Sight::Thing target = *sight_.Find(id);
        const Vec3 top{target.bounds.Center().x, target.bounds.max.y, target.bounds.Center().z};
        // What meets the target is the part of the tool nearest to it.
        const Vec3 face = sight_.NearestPoint(action.to, top);
        const Vec3 hand0 = sight_.HandPose(*hand).position;
        const Vec3 above = hand0 + (top - face) + Vec3{0, kLift, 0};
        Reach(*hand, above, id);
        MoveHand(*hand, above);
        Judge(id);
        // Down through the top at a swing's pace, a moment on what it hit, and back up.
        MoveHand(*hand, above - Vec3{0, kLift + kThrough, 0});
        Wait(0.05s);
        MoveHand(*hand, above);
        Wait(0.6s);
    }
}

}  // namespace tavik
