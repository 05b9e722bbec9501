#pragma once

#include <map>
#include <optional>
#include <set>
#include <variant>

#include "Engine/Core/Content/Value.h"
#include "Engine/Interaction/XrInput.h"

namespace tavik {

class Content;

/// One thing that a trainee does. Targets are ids of the scene's objects.
struct Action {
    enum class Kind {
        Grab,
        Release,
        Place,
        Carry,
        Touch,
        Press,
        Point,
        Select,
        Turn,
        Wipe,
        Strike,
        Type,
        Wait,
        /// Turns the head to something and keeps it in view a moment: work that shows by itself.
        Look
    };

    Kind kind = Kind::Wait;
    /// What it acts on: a piece, a button, a drive, a surface, a field.
    std::string target;
    /// Where: the zone of `place`, the object that `carry` goes to; what `strike` strikes with.
    std::string to;
    /// The point that `carry` goes to, when it is not an object.
    std::optional<Vec3> point;
    /// The value that `turn` goes to, or the angle that it turns by.
    std::optional<float> value;
    bool byAngle = false;
    /// How long a `wait`, a `wipe` or a `look` lasts; a `wipe` without it goes on until the surface is clean,
    /// a `look` without it lasts a second.
    std::optional<Seconds> duration;
    /// How many blows a `strike` gives.
    int times = 1;
    /// What `type` types.
    std::string text;
    /// The hand that the walkthrough asks for; otherwise the trainee chooses.
    std::optional<Hand> hand;
    /// `inRoom: true`: only for a member of a shared room, such as the trainer's start, as alone the module
    /// starts by itself; `inRoom: false`: only for one who trains alone.
    std::optional<bool> inRoom;
    /// Where it stands in its file, for messages.
    Fault where;

    /// "grab CPU", "place CPU in CPUSlot": for messages.
    std::string Describe() const;
};

/// What a trainee does in a module, by step name and sub-step number.
struct Walkthrough {
    std::map<std::string, std::map<int, std::vector<Action>>> steps;
    /// The sub-steps, as "Step/0", that in a room every member carries out on their own, because what they
    /// act on is not shared. A sub-step that only waits is everyone's too.
    std::set<std::string> everyone;
    std::string file;

    const std::vector<Action>* Find(const std::string& step, int subStep) const;
    bool ForEveryone(const std::string& step, int subStep) const;
};

/// What the walkthrough holds for a sub-step that never came, as "FILE:LINE: step S, sub-step N never came",
/// given the sub-steps carried out as "Step/0"; empty if every one came. It is a fault of the walkthrough.
std::string NeverCame(const Walkthrough& walkthrough, const std::set<std::string>& done, bool shared = false);
/// The actions that a trainee alone (`shared` false) or in a room carries out.
std::vector<Action> ActionsFor(const std::vector<Action>& actions, bool shared);

/// Reads a walkthrough file, anywhere on disk. Throws a `ContentError` whose faults say FILE:LINE: message.
Walkthrough ReadWalkthrough(Content& content, const std::string& path);
/// The walkthrough that the catalogue names for a module, below the content folders.
Walkthrough ModuleWalkthrough(Content& content, const std::string& module);

}  // namespace tavik
