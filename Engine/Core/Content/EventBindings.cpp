// How a scene file binds an event to operations:
//
//     ButtonReleased:
//       - Pager.Next                     an operation of any component of that object
//       - Lamp.SetActive: false          with an argument, or a list of them
//       - Door.Hinge.SetEnabled: true    of one class of component
//       - S4.Touched                     of the running step of that class
//
// An operation that takes arguments and is given none gets the event's.

#include "Engine/Core/Content/Build.h"
#include "Engine/Core/Registry.h"

namespace tavik {
namespace {

struct Callee {
    Operation operation;
    /// Gives nothing once the target is gone.
    std::function<Record*()> find;
};

template <class T>
std::optional<Callee> OperationOf(T& target, std::string_view name) {
    const Operation* operation = target.FindOperation(name);
    if (!operation) return std::nullopt;
    return Callee{*operation, [handle = Ref<T>{target}]() -> Record* { return handle.Get(); }};
}

std::optional<Callee> OnObject(Object& object, std::string_view name) {
    for (const auto& component : object.Components()) {
        if (auto callee = OperationOf(*component, name)) return callee;
    }
    return OperationOf(object, name);
}

/// Looks among `components` for one that is of the class, or hosts a record of it.
std::optional<Callee> OnClass(const std::vector<Component*>& components, bool hostsOnly,
                              const ClassOf<Record>& kind, std::string_view name) {
    for (Component* component : components) {
        if (!hostsOnly && typeid(*component) == *kind.type) return OperationOf(*component, name);
        if (!component->Hosts(*kind.type)) continue;
        const std::unique_ptr<Record> sample = kind.make();
        const Operation* operation = sample->FindOperation(name);
        if (!operation) return std::nullopt;
        return Callee{*operation, [host = Ref<Component>{component}, type = kind.type] {
                          return host ? host->Hosted(*type) : nullptr;
                      }};
    }
    return std::nullopt;
}

Callee FindCallee(const Value& source) {
    const Build& build = *source.Scope()->build;
    const std::string text = source.Text();
    const std::vector<std::string_view> words = Split(text, '.');
    if (words.size() < 2 || words.size() > 3) source.Fail("expected Object.Operation, not '{}'", text);

    Object* object = build.Resolve(source, words[0]);
    std::optional<Callee> callee = object && words.size() == 2 ? OnObject(*object, words[1]) : std::nullopt;

    const auto classes = source.GetContent().Classes().Matching(words[words.size() - 2]);
    if (!object && (words.size() == 3 || classes.empty())) {
        source.Fail("there is no object with the id '{}'", words[0]);
    }
    std::vector<Component*> components = callee ? std::vector<Component*>{} : build.Components();
    if (words.size() == 3) std::erase_if(components, [&](Component* c) { return &c->GetObject() != object; });
    for (const ClassOf<Record>* kind : classes) {
        if (!callee) callee = OnClass(components, words.size() == 2, *kind, words.back());
    }
    if (!callee) source.Fail("unknown operation '{}'", text);
    return *callee;
}

void BindOne(const Value& binding, EventBase& event, const std::type_info& eventArguments) {
    const std::vector<Value::Entry> entries =
        binding.IsMap() ? binding.Entries() : std::vector<Value::Entry>{{binding}};
    for (const auto& [target, given] : entries) {
        const Callee callee = FindCallee(target);
        const Operation& operation = callee.operation;

        std::shared_ptr<void> fixed;
        if (given || *operation.arguments != eventArguments) {
            const std::vector<Value> values =
                given && operation.argumentCount == 1 ? std::vector{given} : given.Items();
            if (values.size() != operation.argumentCount) {
                target.Fail("'{}' takes {} argument(s)", target.Text(), operation.argumentCount);
            }
            fixed = operation.decode(values);
        }
        event.Listen({binding.Scope()->build->Reader(), [callee, fixed](const void* raised) {
                          if (Record* record = callee.find())
                              callee.operation.call(*record, fixed ? fixed.get() : raised);
                      }});
    }
}

}  // namespace

void detail::BindEvent(const Value& value, EventBase& event, const std::type_info& arguments) {
    if (!value.Scope()->build) value.Fail("only a scene or a prefab can bind events");
    for (const Value& binding : value.Items()) {
        // Later, because which steps a manager runs is itself a field.
        if (binding)
            value.Scope()->build->Defer(
                [binding, &event, &arguments] { BindOne(binding, event, arguments); });
    }
}

}  // namespace tavik
