// The trainee at play: random grabs, drops, throws and pokes, only through the controls, that the module
// has to survive before the walkthrough is carried out.

#include "Tools/Playthrough/Trainee.h"

namespace tavik {
namespace {

/// How far it walks to play with something.
constexpr float kWander = 4;
constexpr std::array kControls{"RightHand/Trigger",         "LeftHand/Trigger",
                               "RightHand/PrimaryButton",   "LeftHand/PrimaryButton",
                               "RightHand/SecondaryButton", "LeftHand/StickClick"};

}  // namespace

// A reference that goes missing during play is reported through Fail with its text. Only
// MissingReference is caught; other exceptions pass on to the caller.
void Trainee::Chaos(Seconds duration) {
    try {
        PlayAbout(duration);
    } catch (const MissingReference& gone) {
        Fail(Format("while it played about: {}", gone.what()));
    }
}

// Each round draws one of six acts: 0 and 1 poke, 2 and 3 take hold and open the hand, 4 throws, 5
// clicks a random control. The left hand is drawn three times in ten.
void Trainee::PlayAbout(Seconds duration) {
    while (!sight_.Now().started) {
        if (sight_.Time() > 3min) throw Stuck{"the module did not start"};
        Frame();
    }
    // Without a rig there are no hands to play with.
    if (!sight_.HasRig()) return;
    controls_.Rest();
    Frame();
    const Vec3 start = sight_.Head().position;
    std::uniform_int_distribution<int> what{0, 5};
    std::bernoulli_distribution left{0.3};
    const Seconds until = sight_.Time() + duration;
    atPlay_ = true;
    while (sight_.Time() < until && !sight_.Now().finished) {
        progress_ = sight_.Now();
        const std::vector<std::string> pieces = sight_.Interactables();
        const int act = what(random_);
        const Hand hand = left(random_) ? Hand::Left : Hand::Right;
        // With no pieces, every act becomes a click, which also keeps size() - 1 below from
        // wrapping round on an empty list.
        if (act == 5 || pieces.empty()) {
            Click(kControls[std::uniform_int_distribution<size_t>{0, kControls.size() - 1}(random_)]);
            Wait(0.2s);
            continue;
        }
        const std::string& id = pieces[std::uniform_int_distribution<size_t>{0, pieces.size() - 1}(random_)];
        const Vec3 centre = sight_.Find(id)->bounds.Center();
        // A piece too far off still costs a frame, since the loop ends on the world's time.
        if (glm::distance(sight_.Head().position, centre) > kWander) {
            Frame();
            continue;
        }
        LookAt(centre);
        if (!InReach(hand, centre)) GetCloser(centre, [&] { return InReach(hand, centre); });
        // Asked again, as the walk may not have brought the piece into reach.
        if (!InReach(hand, centre)) {
            Frame();
            continue;
        }
        if (act < 2) {
            Poke(hand, id);
        } else if (TakeHold(hand, id)) {
            Toss(hand, id, act == 4);
        }
    }
    // The hands let go, and a frame runs on it, before they move to rest; a closed grip could
    // carry a piece along.
    for (const Hand hand : {Hand::Left, Hand::Right}) {
        controls_.Grip(hand, 0);
        controls_.Trigger(hand, 0);
        controls_.Stick(hand, Vec2{0});
    }
    Frame();
    for (const Hand hand : {Hand::Left, Hand::Right}) MoveHand(hand, RestPose(hand).position);
    // Back to where it stood, to get down to work from there.
    const auto near = [&] {
        // Height is left out: 0.2 off in both x and z gives 0.28, which is near, while 0.25 in
        // both gives 0.35, which is not.
        const Vec3 gap = sight_.Head().position - start;
        return std::hypot(gap.x, gap.z) < 0.3f;
    };
    GetCloser(start, near);
    Wait(1s);
    atPlay_ = false;
}

bool Trainee::TakeHold(Hand hand, const std::string& id) {
    controls_.Grip(hand, 0);
    const Vec3 centre = sight_.Find(id)->bounds.Center();
    // The hand closes half way from the surface to the centre, 0.1 deep where they lie 0.2 apart.
    MoveHand(hand, Lerp(sight_.NearestPoint(id, sight_.HandPose(hand).position), centre, 0.5f));
    controls_.Grip(hand, 1);
    Frame();
    Frame();
    // A piece in the other hand counts as a failure too, and the grip is opened again before
    // returning false.
    if (sight_.HeldBy(id) == hand) return true;
    controls_.Grip(hand, 0);
    Frame();
    return false;
}

void Trainee::Toss(Hand hand, const std::string& id, bool hard) {
    std::uniform_real_distribution<float> spread{-0.3f, 0.3f};
    const Pose rest = RestPose(hand);
    // A wave about while it holds on, then a swing that lets go half way, or simply opening the hand.
    MoveHand(hand, rest.position + Vec3{spread(random_), spread(random_) + 0.2f, spread(random_)});
    if (hard) {
        const Vec3 from = sight_.HandPose(hand).position;
        const Vec3 to = from + sight_.Head().rotation * Vec3{spread(random_), 0.2f, 0.6f};
        for (int i = 1; i <= 6; ++i) {
            controls_.PutHand(hand, sight_.Rig(), {Lerp(from, to, i / 6.0f), sight_.HandPose(hand).rotation});
            // At step 4 of 6 the hand is 0.4 along the 0.6 ahead. The grip opens before that frame
            // runs, and two more steps carry the hand on, so the piece leaves a moving hand.
            if (i == 4) controls_.Grip(hand, 0);
            Frame();
        }
    }
    // For a plain drop this is what lets go; after a throw the grip is already open.
    controls_.Grip(hand, 0);
    Frame();
    Frame();
    if (sight_.HeldBy(id) == hand) Wait(0.5s);
    MoveHand(hand, RestPose(hand).position);
}

void Trainee::Poke(Hand hand, const std::string& id) {
    controls_.Grip(hand, 0);
    const Vec3 centre = sight_.Find(id)->bounds.Center();
    const Vec3 start = sight_.HandPose(hand).position;
    // Shallower than the reach in TakeHold, and with the grip left open, so this touches without
    // grabbing.
    MoveHand(hand, Lerp(sight_.NearestPoint(id, start), centre, 0.3f));
    Wait(0.2s);
    MoveHand(hand, start);
}

}  // namespace tavik
