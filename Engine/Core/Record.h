#pragma once

#include <span>
#include <typeinfo>

#include "Engine/Core/Content/Value.h"
#include "Engine/Core/Event.h"

/// A member that content files set by name: `FIELD(float, speed, 2.5f)`.
///
/// A reference that the file does not mention binds to the object whose id is the field's name, else to
/// the component of that class on the same object. A list of references binds to the children of the object
/// with that id. A reference, asset or template that stays unset is a content error.
#define FIELD(Type, name, ...) TAVIK_FIELD(true, name, Type name{__VA_ARGS__})

/// A reference, asset or template that may stay unset.
#define OPTIONAL_FIELD(Type, name) TAVIK_FIELD(false, name, Type name{})

/// An event that scene files can bind to operations: `EVENT(Snapped, Ref<Object>)`.
#define EVENT(name, ...) TAVIK_FIELD(false, name, ::tavik::Event<__VA_ARGS__> name)

/// Lets scene files bind events to the member function of this name.
#define OPERATION(name)                                                     \
    [[maybe_unused, no_unique_address]] ::tavik::Declared name##Operation = \
        this->template DeclareOperation<&std::remove_pointer_t<decltype(this)>::name>(#name)

#define TAVIK_FIELD(required, name, ...)                                \
    __VA_ARGS__;                                                        \
    [[maybe_unused, no_unique_address]] ::tavik::Declared name##Field = \
        this->DeclareField(#name, name, required)

namespace tavik {

class Component;
class Record;
class Registry;

struct Declared {};

/// Whether a search below an object also looks into inactive objects.
enum class Search { ActiveOnly, All };

/// A prefab to make copies of at run time, by its name in the catalogue or in the content folder.
struct Template {
    std::string name;

    explicit operator bool() const { return !name.empty(); }
    bool operator==(const Template&) const = default;
};

/// How fields of one type are read.
struct FieldType {
    const std::type_info& type;
    void (*decode)(const Value& value, void* field);
    /// Deals with a field that `record` does not mention. Returns false if it needed a value and has none.
    bool (*fill)(const Value& record, std::string_view name, bool required, void* field);
    /// An event takes the bindings of a prefab and those of its user; of other values the last one holds.
    bool accumulates;
    /// The event that a field of this type is, or null.
    EventBase* (*event)(void* field) = nullptr;
};

struct Field {
    std::string_view name;
    const FieldType* type;
    std::ptrdiff_t offset;  // From the record, so that a copy of a record has the right table.
    bool required;
};

struct Operation {
    std::string_view name;
    /// Arguments travel as a tuple of this type.
    const std::type_info* arguments;
    size_t argumentCount;
    std::shared_ptr<void> (*decode)(std::span<const Value> arguments);
    void (*call)(Record& target, const void* arguments);
};

/// The base of everything with `FIELD`s: components, data assets, and plain records inside them.
class Record {
public:
    Record() = default;
    Record(const Record&) = default;
    Record& operator=(const Record&) = default;
    virtual ~Record() = default;

    /// Sets the fields from maps of which later ones override earlier ones. `ignored` keys are not fields.
    void ReadFields(std::span<const Value> layers, std::initializer_list<std::string_view> ignored = {});
    /// The same, with keys that `ignore` says are not fields.
    void ReadFields(std::span<const Value> layers, const std::function<bool(std::string_view)>& ignore);

    /// Called when the fields are set. Checks how they fit together, and calls `source.Fail` if they don't.
    virtual void OnRead(const Value& /*source*/) {}

    const std::vector<Field>& Fields() const { return fields_; }
    /// The member behind `field`, if it has this type.
    template <class T>
    T* Member(const Field& field) {
        return field.type->type == typeid(T) ? static_cast<T*>(Address(field)) : nullptr;
    }
    /// The event behind `field`, if it is one.
    EventBase* EventMember(const Field& field) {
        return field.type->event ? field.type->event(Address(field)) : nullptr;
    }
    const Operation* FindOperation(std::string_view name) const;

protected:
    template <class T>
    Declared DeclareField(std::string_view name, T& member, bool required);
    template <auto Method>
    Declared DeclareOperation(std::string_view name) {
        return DeclareOperation<Method>(name, Method);
    }

private:
    template <auto Method, class Result, class Class, class... Args>
    Declared DeclareOperation(std::string_view name, Result (Class::*)(Args...));

    Declared AddField(std::string_view name, const FieldType& type, const void* member, bool required);
    Declared AddOperation(const Operation& operation);
    void* Address(const Field& field) { return reinterpret_cast<char*>(this) + field.offset; }

    std::vector<Field> fields_;
    std::vector<Operation> operations_;
};

/// A record that content names by its file, or writes in place, and that all its users share.
/// (An asset with a file format of its own has `static Asset<T> Load(const Value&)` instead.)
class DataAsset : public Owner, public Record {
public:
    /// Sets the fields from the asset's file and what overrides it.
    virtual void Read(std::span<const Value> layers);
    /// Undoes whatever code has changed, because a scene or module begins anew.
    virtual void Revert() {}
};

/// A field that names a registered class derived from `Base`.
template <class Base>
struct ClassOf {
    std::string name;
    const std::type_info* type = nullptr;
    std::unique_ptr<Record> (*make)() = nullptr;

    std::unique_ptr<Base> Make() const { return std::unique_ptr<Base>{static_cast<Base*>(make().release())}; }
};

namespace detail {

/// Stores what a reference wants of an object, and says whether the object has it.
struct Target {
    std::string_view typeName;
    std::function<bool(Object&, bool searchBelow)> take;
};

template <class T>
Target TargetOf(Ref<T>& reference) {
    return {TypeName<T>(), [&reference](auto& object, [[maybe_unused]] bool searchBelow) {
                if constexpr (std::same_as<T, Object>) {
                    reference = searchBelow ? &object : nullptr;
                } else {
                    reference = searchBelow ? object.template GetInChildren<T>(Search::All)
                                            : object.template Get<T>();
                }
                return static_cast<bool>(reference);
            }};
}

void Bind(const Value& value, Target target);
bool BindByDefault(const Value& record, std::string_view name, bool required, const Target& target);
void BindTo(Object& object, const Value& source, const Target& target);
/// The objects that an item such as "Bolts/*" stands for.
std::optional<std::vector<Object*>> Wildcard(const Value& item);
std::optional<std::vector<Object*>> ChildrenByDefault(const Value& record, std::string_view name);
void BindEvent(const Value& value, EventBase& event, const std::type_info& arguments);
bool IsNone(const Value& value);
ClassOf<Record> FindClass(const Value& name);
std::shared_ptr<DataAsset> LoadDataAsset(const Value& value, std::string_view typeName,
                                         std::shared_ptr<DataAsset> (*make)());

template <class T>
constexpr bool kNeedsValue = std::same_as<T, Template>;
template <class T>
constexpr bool kNeedsValue<Asset<T>> = true;
template <class T>
constexpr bool kNeedsValue<ClassOf<T>> = true;
template <class T>
constexpr bool kNeedsValue<std::vector<T>> = kNeedsValue<T>;

template <class T>
bool Fill(const Value&, std::string_view, bool, T&) {
    return !kNeedsValue<T>;
}

template <class T>
bool Fill(const Value& record, std::string_view name, bool required, Ref<T>& reference) {
    return BindByDefault(record, name, required, TargetOf(reference));
}

template <class T>
bool Fill(const Value& record, std::string_view name, bool, std::vector<Ref<T>>& references) {
    const auto children = ChildrenByDefault(record, name);
    if (!children) return false;
    for (Object* child : *children) BindTo(*child, record, TargetOf(references.emplace_back()));
    return true;
}

}  // namespace detail

/// An id, "Prefab/InnerId", "self", "root", "@Template/InnerId" or "none".
template <class T>
void Decode(const Value& value, Ref<T>& reference) {
    detail::Bind(value, detail::TargetOf(reference));
}

/// A list of references, in which "Id/*" stands for that object's children.
template <class T>
void Decode(const Value& value, std::vector<Ref<T>>& references) {
    // Sized first: a reference into another template is stored later, at its address.
    const std::vector<Value> items = value.Items();
    size_t count = 0;
    for (const Value& item : items) {
        const auto children = detail::Wildcard(item);
        count += children ? children->size() : 1;
    }
    references.assign(count, {});
    auto next = references.begin();
    for (const Value& item : items) {
        const auto children = detail::Wildcard(item);
        if (!children) Decode(item, *next++);
        for (Object* child : children.value_or(std::vector<Object*>{})) {
            detail::BindTo(*child, item, detail::TargetOf(*next++));
        }
    }
}

/// A name, `{use: name, with: {...}}` with any fields to override, or the fields alone.
template <class T>
void Decode(const Value& value, Asset<T>& asset) {
    using Plain = std::remove_const_t<T>;
    if (detail::IsNone(value)) {
        asset = {};
    } else if constexpr (requires { Plain::Load(value); }) {
        asset = Plain::Load(value);
    } else {
        const auto make = []() -> std::shared_ptr<DataAsset> { return std::make_shared<Plain>(); };
        asset = std::dynamic_pointer_cast<T>(detail::LoadDataAsset(value, TypeName<T>(), make));
        if (!asset) value.Fail("this asset is not a {}", TypeName<T>());
    }
}

template <class Base>
void Decode(const Value& value, ClassOf<Base>& result) {
    const ClassOf<Record> found = detail::FindClass(value);
    if (!dynamic_cast<Base*>(found.make().get()))
        value.Fail("'{}' is not a {}", found.name, TypeName<Base>());
    result = {found.name, found.type, found.make};
}

template <class... Args>
void Decode(const Value& value, Event<Args...>& event) {
    detail::BindEvent(value, event, typeid(typename Event<Args...>::Arguments));
}

void Decode(const Value& value, Template& result);
void Decode(const Value& value, Record& record);

template <class T>
Declared Record::DeclareField(std::string_view name, T& member, bool required) {
    static constexpr FieldType type{
        typeid(T), [](const Value& value, void* field) { Decode(value, *static_cast<T*>(field)); },
        [](const Value& record, std::string_view fieldName, bool needed, void* field) {
            return detail::Fill(record, fieldName, needed, *static_cast<T*>(field));
        },
        std::derived_from<T, EventBase>,
        [](void* field) -> EventBase* {
            if constexpr (std::derived_from<T, EventBase>) {
                return static_cast<T*>(field);
            } else {
                return nullptr;
            }
        }};
    return AddField(name, type, &member, required);
}

template <auto Method, class Result, class Class, class... Args>
Declared Record::DeclareOperation(std::string_view name, Result (Class::*)(Args...)) {
    using Arguments = std::tuple<std::decay_t<Args>...>;
    const auto decode = [](std::span<const Value> values) -> std::shared_ptr<void> {
        auto arguments = std::make_shared<Arguments>();
        [[maybe_unused]] auto value = values.begin();
        std::apply([&](auto&... argument) { (Decode(*value++, argument), ...); }, *arguments);
        return arguments;
    };
    const auto call = [](Record& target, const void* arguments) {
        std::apply([&](const auto&... argument) { (void)(static_cast<Class&>(target).*Method)(argument...); },
                   *static_cast<const Arguments*>(arguments));
    };
    return AddOperation({name, &typeid(Arguments), sizeof...(Args), decode, call});
}

}  // namespace tavik
