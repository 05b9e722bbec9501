/*
 * Turns a walkthrough file into lists of actions by step and sub-step, and answers questions about
 * them. A module's name leads through the catalogue to a path, the file there is read entry by
 * entry, and each action is checked against one table of verbs, which also supplies the words when
 * an action is described in a message. Faults gather while the file is read and are thrown
 * together at the end. Sub-steps are matched by texts such as "Step/0", so whatever builds such a
 * text must keep to the same form.
 */
#include "Tools/Playthrough/Walkthrough.h"

#include <algorithm>
#include <array>
#include <filesystem>

#include "Engine/Core/Content/Content.h"

namespace tavik {
namespace {

using Kind = Action::Kind;

// One row of the grammar: reading looks a row up by its name, describing by its kind. An unused
// slot in `keys` stays empty and is skipped when the allowed keys are gathered.
struct Verb {
    std::string_view name;
    Kind kind;
    /// The keys that it allows besides its own and `hand`.
    std::array<std::string_view, 2> keys{};
    /// Whether one of `keys` must be there.
    bool needsKey = false;
};

// Every `Kind` needs a row here, because `Describe` uses the row it finds without a check.
// `needsKey` is met by any one of the keys, which suits `turn` but not `strike`: a `strike` with
// only `times` still lacks its tool, so `ReadAction` tests for that separately.
constexpr std::array<Verb, 14> kVerbs{{
    {"grab", Kind::Grab, {}},
    {"release", Kind::Release, {}},
    {"place", Kind::Place, {"in"}, true},
    {"carry", Kind::Carry, {"to"}, true},
    {"touch", Kind::Touch, {}},
    {"press", Kind::Press, {}},
    {"point", Kind::Point, {}},
    {"select", Kind::Select, {}},
    {"turn", Kind::Turn, {"to", "by"}, true},
    {"wipe", Kind::Wipe, {"for"}},
    {"strike", Kind::Strike, {"with", "times"}},
    {"type", Kind::Type, {"into"}, true},
    {"wait", Kind::Wait, {}},
    {"look", Kind::Look, {"for"}},
}};

// Finds the verb, then checks the other keys against it, and only then reads the values. `Fail`
// has to throw: the code after it uses `verb` without another test.
Action ReadAction(const Value& item) {
    if (!item.IsMap()) item.Fail("expected an action such as {{grab: CPU}}");
    const Verb* verb = nullptr;
    // The verb may stand anywhere in the map, so a key that is no verb is passed over here and
    // judged once the verb is known.
    for (const Value& key : item.Keys()) {
        const auto known = std::ranges::find(kVerbs, key.Text(), &Verb::name);
        if (known == kVerbs.end()) continue;
        if (verb) key.Fail("one action at a time: '{}' and '{}'", verb->name, key.Text());
        verb = &*known;
    }
    if (!verb) {
        std::vector<std::string> names;
        for (const Verb& known : kVerbs) names.emplace_back(known.name);
        item.Fail("expected an action: {}", Join(names, ", "));
    }
    std::vector<std::string> allowed{std::string{verb->name}, "hand", "inRoom"};
    std::vector<std::string> own;
    for (const std::string_view key : verb->keys) {
        if (!key.empty()) own.emplace_back(key);
    }
    allowed.insert(allowed.end(), own.begin(), own.end());
    // `{grab: CPU, in: CPUSlot}` fails here, as `grab` allows only `grab`, `hand` and `inRoom`. A
    // misspelt key is thus reported, not dropped in silence.
    for (const Value& key : item.Keys()) {
        if (std::ranges::find(allowed, key.Text()) == allowed.end())
            key.Fail("'{}' takes no '{}' (known here: {})", verb->name, key.Text(), Join(allowed, ", "));
    }

    const Value main = item[verb->name];
    // The empty complaint is made for the place it carries: `NeverCame` later prints this file and
    // line.
    Action action{.kind = verb->kind, .where = main.Complaint("")};
    if (const Value inRoom = item["inRoom"]) action.inRoom = inRoom.As<bool>();
    if (const Value hand = item["hand"]) {
        const std::string side = hand.Text();
        if (side != "left" && side != "right") hand.Fail("a hand is left or right, not '{}'", side);
        action.hand = side == "left" ? Hand::Left : Hand::Right;
    }
    if (verb->needsKey &&
        std::ranges::none_of(own, [&](const std::string& key) { return bool(item[key]); })) {
        main.Fail("'{}' needs {}", verb->name, Join(own, " or "));
    }

    // These two leave early because their main value is a duration or a text, not the id of an
    // object, which the rest of the method takes it for.
    switch (verb->kind) {
    case Kind::Wait: {
        action.duration = main.As<Seconds>();
        if (action.duration->count() < 0) main.Fail("a wait cannot be negative");
        return action;
    }
    case Kind::Type:
        action.text = main.Text();
        action.target = item["into"].Text();
        return action;
    default: break;
    }

    action.target = main.Text();
    if (action.target.empty()) main.Fail("'{}' needs the id of an object", verb->name);
    if (const Value zone = item["in"]) action.to = zone.Text();
    // The verb and the form of the value decide what `to` means: a number for `turn`, otherwise a
    // list such as `[0, 1, 2]` for a point, or else the id of an object.
    if (const Value to = item["to"]) {
        if (verb->kind == Kind::Turn) {
            action.value = to.As<float>();
        } else if (to.IsList()) {
            action.point = to.As<Vec3>();
        } else {
            action.to = to.Text();
        }
    }
    // The check of needed keys has made sure of at least one of `to` and `by`; this one rules out
    // both. `byAngle` then tells which of the two `value` holds.
    if (const Value by = item["by"]) {
        if (item["to"]) by.Fail("a turn goes 'to' a value or 'by' an angle, not both");
        action.value = by.As<float>();
        action.byAngle = true;
    }
    if (const Value duration = item["for"]) action.duration = duration.As<Seconds>();
    // The tool of a `strike` shares the field `to` with the zone of a `place`: `{strike: Nail,
    // with: Hammer, times: 3}` gives `to` "Hammer" and `times` 3.
    if (const Value with = item["with"]) action.to = with.Text();
    if (verb->kind == Kind::Strike && action.to.empty()) main.Fail("'strike' needs with");
    if (const Value times = item["times"]) {
        action.times = times.As<int>();
        if (action.times < 1) times.Fail("a strike is at least one blow");
    }
    return action;
}

}  // namespace

// A `turn` of Knob with `value` 30 reads "turn Knob by 30" if `byAngle` is set, otherwise "turn
// Knob to 30". The local `text` hides the member, hence `this->text` for what is typed.
std::string Action::Describe() const {
    const auto found = std::ranges::find(kVerbs, kind, &Verb::kind);
    std::string text{found->name};
    if (kind == Kind::Wait) return Format("wait {}s", duration ? duration->count() : 0.0);
    if (kind == Kind::Type) return Format("type \"{}\" into {}", this->text, target);
    text += " " + target;
    if (kind == Kind::Place) text += " in " + to;
    if (kind == Kind::Carry)
        text += " to " + (point ? Format("[{}, {}, {}]", point->x, point->y, point->z) : to);
    if (kind == Kind::Turn && value) text += Format(byAngle ? " by {}" : " to {}", *value);
    if (kind == Kind::Strike) text += (to.empty() ? "" : " with " + to) + Format(" {} times", times);
    return text;
}

// Null means that the step or the sub-step is not listed; a listed one without actions gives an
// empty list instead. The pointer leads into `steps`, so it must not outlive the walkthrough.
const std::vector<Action>* Walkthrough::Find(const std::string& step, int subStep) const {
    const auto named = steps.find(step);
    if (named == steps.end()) return nullptr;
    const auto numbered = named->second.find(subStep);
    return numbered == named->second.end() ? nullptr : &numbered->second;
}

Walkthrough ReadWalkthrough(Content& content, const std::string& path) {
    if (!std::filesystem::is_regular_file(path)) {
        throw ContentError{{Fault{path, 1, "there is no such walkthrough file"}}};
    }
    const Value file = content.ReadFile(path);
    Walkthrough walkthrough{.file = path};
    Faults faults;
    if (file && !file.IsMap()) file.Fail("expected a map from step names to sub-steps");
    for (const auto& [step, subSteps] : file.Entries()) {
        faults.Try([&] {
            // "each" is a reserved key, not a step: `Step: [0, 2]` below it puts "Step/0" and
            // "Step/2" into `everyone`.
            if (step.Text() == "each") {
                if (subSteps && !subSteps.IsMap())
                    subSteps.Fail("expected a map from step names to sub-steps");
                for (const auto& [name, numbers] : subSteps.Entries()) {
                    for (const Value& number : numbers.Items()) {
                        walkthrough.everyone.insert(Format("{}/{}", name.Text(), number.As<int>()));
                    }
                }
                return;
            }
            if (subSteps && !subSteps.IsMap())
                subSteps.Fail("expected a map from sub-step numbers to actions");
            auto& numbered = walkthrough.steps[step.Text()];
            for (const auto& [number, actions] : subSteps.Entries()) {
                // A `Try` at each level confines a fault: one bad action does not keep its
                // neighbours, or the next sub-step, from being read and reported.
                faults.Try([&] {
                    const int index = number.As<int>();
                    // Comparing the texts refuses spellings such as `01`, so that a sub-step can
                    // be written in one way only.
                    if (index < 0 || number.Text() != std::to_string(index)) {
                        number.Fail("a sub-step is a number from 0, not '{}'", number.Text());
                    }
                    auto& list = numbered[index];
                    for (const Value& item : actions.Items())
                        faults.Try([&] { list.push_back(ReadAction(item)); });
                });
            }
        });
    }
    faults.ThrowIfAny();
    return walkthrough;
}

bool Walkthrough::ForEveryone(const std::string& step, int subStep) const {
    if (everyone.contains(Format("{}/{}", step, subStep))) return true;
    // Waiting is no one's turn: each member waits on their own, and none holds up the others' steps.
    const std::vector<Action>* actions = Find(step, subStep);
    // The test for emptiness is needed, as `all_of` holds for an empty list and would make a
    // sub-step without actions everyone's.
    return actions && !actions->empty() && std::ranges::all_of(*actions, [](const Action& action) {
               return action.kind == Action::Kind::Wait;
           });
}

// A module that is unknown or names no walkthrough is an invalid argument, while a named file that
// cannot be found is a fault of the content.
Walkthrough ModuleWalkthrough(Content& content, const std::string& module) {
    const auto& modules = content.GetCatalogue().modules;
    const auto found = modules.find(module);
    if (found == modules.end() || found->second.walkthrough.empty()) {
        throw std::invalid_argument{Format("the module '{}' has no walkthrough", module)};
    }
    const std::string name = found->second.walkthrough + ".yaml";
    const auto path = content.Locate(name);
    if (!path) throw ContentError{{Fault{name, 1, "there is no such walkthrough file"}}};
    return ReadWalkthrough(content, *path);
}

// An action without `inRoom` is kept in both cases, one with it only where it equals `shared`. The
// order stays.
std::vector<Action> ActionsFor(const std::vector<Action>& actions, bool shared) {
    std::vector<Action> kept;
    for (const Action& action : actions) {
        if (!action.inRoom || *action.inRoom == shared) kept.push_back(action);
    }
    return kept;
}

// Reports just the first gap, in the map's order, which sorts steps by name and not by when they
// are played. A sub-step whose actions are all meant for the other case, alone or in a room, is
// not missed.
std::string NeverCame(const Walkthrough& walkthrough, const std::set<std::string>& done, bool shared) {
    for (const auto& [step, subSteps] : walkthrough.steps) {
        for (const auto& [number, all] : subSteps) {
            const std::vector<Action> actions = ActionsFor(all, shared);
            if (actions.empty() || done.contains(Format("{}/{}", step, number))) continue;
            return Format("{}:{}: step {}, sub-step {} never came", actions.front().where.file,
                          actions.front().where.line, step, number);
        }
    }
    return {};
}

}  // namespace tavik
