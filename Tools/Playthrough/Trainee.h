#pragma once

#include <functional>
#include <random>
#include <set>

#include "Tools/Playthrough/Controls.h"
#include "Tools/Playthrough/Sight.h"
#include "Tools/Playthrough/Walkthrough.h"

namespace tavik {

/// The trainee could not go on: it names the step, the sub-step, the action and what was wrong.
struct Stuck : std::runtime_error {
    using runtime_error::runtime_error;
};

/// In a room: whose actions a sub-step's are.
enum class Whose {
    /// This trainee's: it acts.
    Mine,
    /// Another member's: it watches, as for a sub-step without actions.
    Others,
    /// This trainee's, but the others are not at this sub-step yet: it waits for them.
    Wait
};

struct TraineeSettings {
    /// Acts at the first moment an action is possible, not after the narration.
    bool hasty = false;
    Seconds frame{1.0 / 72};
    unsigned seed = 1;
    /// Alone, every sub-step is the trainee's own.
    std::function<Whose(const Sight::Progress&)> turn;
    /// Where it also lists each action whose object was out of view, as `Unseen` does.
    std::vector<std::string>* unseen = nullptr;
};

/// An automatic trainee: carries out a walkthrough as a person would, with only its eyes (`Sight`) and
/// its headset and controllers (`Controls`). Hands move at a person's speed and reach an arm's length;
/// it walks or teleports with the rig's own locomotion, acts only on what it can see, and tries again
/// what had no effect.
class Trainee {
public:
    /// `frame` runs one frame of the world; `beforeAction` hears of each action as it is done: once the
    /// trainee has looked at its object, before its hand closes, lets go or presses.
    Trainee(const Sight& sight, Controls& controls, const Walkthrough& walkthrough, TraineeSettings settings,
            std::function<void()> frame, std::function<void(const std::string&)> beforeAction = {});

    /// Plays until the module has reached its end. Throws `Stuck`.
    void Play();

    /// Carries out one action now, outside any step: for a scene without steps, such as the menu. Throws
    /// `Stuck`.
    void Do(const Action& action);

    /// Once the module has started, grabs, drops, throws and pokes at random at what it sees for `duration`,
    /// as a trainee who plays about before getting down to work, and lets go of everything after.
    void Chaos(Seconds duration);

    /// The walkthrough's sub-steps that it has carried out, as "Step/0".
    const std::set<std::string>& Done() const { return done_; }
    /// Every action whose object was not in view at the moment it acted, with where it was and why:
    /// "S1/1 press QuestionPanel/Yes (FILE:LINE): QuestionPanel/Panel/_questionText is not shown".
    const std::vector<std::string>& Unseen() const { return unseen_; }

    static constexpr float kHandSpeed = 1.5f;
    static constexpr float kArmLength = 0.7f;
    /// How much nearer leaning in brings the shoulder.
    static constexpr float kLean = 0.15f;
    /// How low the head comes when it kneels.
    static constexpr float kLowestHead = 0.7f;

private:
    void PlayUntilTheEnd();
    void PlayAbout(Seconds duration);
    void Frame();
    void Wait(Seconds duration);
    [[noreturn]] void Fail(const std::string& why) const;
    /// What the step waits for, as the end of a failure's text.
    std::string Waiting() const;

    void Perform(const Action& action);
    void Act(const Action& action);
    void Grab(const std::string& id, std::optional<Hand> wanted);
    void Release(const std::string& id);
    void Place(const std::string& piece, const std::string& zone, std::optional<Hand> wanted);
    void Carry(const std::string& piece, Vec3 point, std::optional<Hand> wanted);
    void Touch(const std::string& id, std::optional<Hand> wanted);
    void Press(const std::string& id, std::optional<Hand> wanted);
    void Point(const std::string& id, std::optional<Hand> wanted, bool select);
    void Turn(const Action& action);
    void Wipe(const Action& action);
    void Strike(const Action& action);
    void Type(const Action& action);

    /// Waits for the object to be shown, turns the head to it, and if it is still not in view crouches,
    /// goes nearer or steps round it until it is.
    void SeeOrFail(const std::string& id);
    void LookFor(const std::string& id);
    /// Crouches, goes nearer or steps round what is out of view until it shows.
    void GetAView(const std::string& id);
    /// Whether it goes looking for what is out of view, and reads the panels: alone. In a room it keeps to
    /// where the turns put it and only judges what it sees, as the others' bodies move about it.
    bool Searches() const;
    /// Straightens the knees until the head is at least that high above the floor of the rig.
    void RiseTo(float height);
    /// Turns the head to the object without moving the feet, lower if need be, and says whether it is seen.
    bool Behold(const std::string& id);
    /// At the moment of acting: notes the action among the unseen if the object is not in view.
    void Judge(const std::string& id);
    /// Before an answer: waits for its question to be shown and looks at it. Returns whether the button
    /// answers a question.
    bool ReadQuestion(const std::string& button);
    void Look(const Action& action);
    /// When a step begins, a glance at the step panel.
    void GlanceAtPanel();
    /// Where the head looks at something from.
    Vec3 Aim(const std::string& id) const;
    /// Makes sure that `point` lies within an arm's length of `hand`'s shoulder, moving if need be.
    void Reach(Hand hand, Vec3 point, const std::string& what);
    bool InReach(Hand hand, Vec3 point) const;
    /// Bends the knees, as for something on the floor, until `point` is in reach or it can go no lower.
    void Bend(Hand hand, Vec3 point);
    /// Stands up straight again, over the middle of the rig.
    void StandUp();
    /// How high the head is above the floor of the rig.
    float HeadHeight() const;
    void PutHeadAt(float height);
    Vec3 Shoulder(Hand hand) const;
    /// Goes nearer to `point`, by teleport or by the stick, until it is `near`. Returns whether it moved.
    bool GetCloser(Vec3 point, const std::function<bool()>& near);
    bool Teleport(Vec3 spot);
    bool Slide(Vec3 spot);
    void LookAt(Vec3 point);
    /// Tells `beforeAction` of the action under way, the first time it is asked to.
    void Seeing();
    /// Moves a hand in a straight line at a person's speed, keeping or taking `rotation`.
    void MoveHand(Hand hand, Vec3 point, std::optional<Quat> rotation = {});
    /// Moves the hand that holds `piece` until the piece is at `point`.
    void Bring(Hand hand, const std::string& piece, Vec3 point);
    Pose RestPose(Hand hand) const;
    /// Lower than at rest and a little back, by the side: clear of keys and buttons before the body.
    Vec3 DownBySide(Hand hand) const;
    Hand Choose(std::optional<Hand> wanted, bool free) const;
    /// Holds a control for a few frames and lets go.
    void Click(const std::string& control);
    // At random, for `Chaos`: each gives up quietly on what it cannot do.
    bool TakeHold(Hand hand, const std::string& id);
    void Toss(Hand hand, const std::string& id, bool hard);
    void Poke(Hand hand, const std::string& id);

    const Sight& sight_;
    Controls& controls_;
    const Walkthrough& walkthrough_;
    TraineeSettings settings_;
    std::function<void()> frame_;
    std::function<void(const std::string&)> beforeAction_;
    std::mt19937 random_;
    std::set<std::string> done_;
    /// While it plays about, the sub-steps that go by count as done: the walkthrough's actions for them
    /// are not needed any more.
    bool atPlay_ = false;

    // What it is doing now, for messages: they are made also as the play is left by an exception.
    Sight::Progress progress_;
    std::vector<Action> mine_;
    const Action* action_ = nullptr;

    std::vector<std::string> unseen_;
    /// It is on its way to press a button.
    bool toButton_ = false;
    /// The action that `beforeAction` has yet to hear of.
    std::string moment_;
    /// The action that is among the unseen already: each is noted once.
    const Action* noted_ = nullptr;
};

}  // namespace tavik
