#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Text.h"
#include "Engine/Core/Time.h"

namespace tavik {

class Build;
class Content;
class Object;
struct Node;
struct FileScope;

/// Something wrong in a content file.
struct Fault {
    std::string file;
    int line = 1;
    std::string message;

    /// "FILE:LINE: message"
    std::string Text() const { return Format("{}:{}: {}", file, line, message); }
    bool operator==(const Fault&) const = default;
};

struct ContentError : std::runtime_error {
    explicit ContentError(std::vector<Fault> found)
        : runtime_error{found.front().Text()}, faults{std::move(found)} {}

    std::vector<Fault> faults;
};

/// A value in a content file, with its parameters filled in. Whatever does not fit throws a `ContentError`
/// that names the file and the line.
class Value {
public:
    struct Entry;

    Value() = default;
    Value(const Node& node, std::shared_ptr<const FileScope> scope, int depth = 0);

    /// False for `~` and for a key that is not there.
    explicit operator bool() const;
    bool IsText() const;
    bool IsList() const;
    bool IsMap() const;

    std::string Text() const;
    /// A number, or arithmetic such as `$length / 2`.
    double Number() const;
    /// The name of other content, with a leading "./" replaced by this file's folder.
    std::string Name() const;
    /// The items of a list. Nothing counts as an empty list, and a single value as a list of one.
    std::vector<Value> Items() const;
    /// The keys of a map, in the file's order. Nothing counts as an empty map.
    std::vector<Value> Keys() const;
    std::vector<Entry> Entries() const;
    Value operator[](std::string_view key) const;
    /// Fails on any key of this map that is not one of `keys`.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    /// Reads any type that has a `Decode` function.
    template <class T>
    T As() const {
        T result{};
        Decode(*this, result);
        return result;
    }
    template <class T>
    T Or(T fallback) const {
        return *this ? As<T>() : fallback;
    }

    /// The whole value as one text: equal values give equal texts.
    std::string Key() const;

    Fault Complaint(std::string message) const;
    [[noreturn]] void Fail(std::string_view pattern, const auto&... values) const {
        throw ContentError{{Complaint(Format(pattern, values...))}};
    }

    Content& GetContent() const;
    const std::shared_ptr<const FileScope>& Scope() const { return scope_; }
    /// The same value as one copy of a repeat sees it: `$i` is `index`, and ids are parts of `root`.
    Value WithIndex(int index, Object* root = nullptr) const;
    const Node* Source() const { return node_; }

private:
    std::string Text(int depth) const;
    double Number(int depth) const;
    Value Parameter(std::string_view name, int depth) const;
    bool HasParameter(std::string_view name) const;
    [[noreturn]] void Expected(std::string_view what) const;

    const Node* node_ = nullptr;
    std::shared_ptr<const FileScope> scope_;
    /// Set if this stands for a key that the map `node_` does not have.
    std::string missingKey_;
};

struct Value::Entry {
    Value key, value;
};

/// A parsed piece of a content file.
struct Node {
    enum class Kind { Null, Text, List, Map };

    Kind kind = Kind::Null;
    std::string text;
    /// A list's items, or a map's keys and values in turn.
    std::vector<Node> items;
    /// The file's name below its content folder, and its full path.
    const std::pair<const std::string, std::string>* file = nullptr;
    int line = 1;
};

/// What the names in one use of a file mean: its parameters, and the ids of its objects.
struct FileScope {
    Content* content = nullptr;
    /// The scope of the file that uses this one. Ids that are not found here are looked for there.
    std::shared_ptr<const FileScope> outer;
    const Node* document = nullptr;
    std::map<std::string, Value, std::less<>> arguments;
    /// The file's `params` with their defaults. A repeat has none and sees the outer parameters.
    const Node* defaults = nullptr;
    bool seesOuterParameters = false;
    /// Keeps a repeat's `$i` alive.
    std::shared_ptr<const Node> index;

    /// Absent in a data asset.
    Build* build = nullptr;
    /// The object whose parts this file's ids are.
    Object* root = nullptr;
};

// How values are read. Add a `Decode` beside a type to let fields have that type.

void Decode(const Value& value, bool& result);
void Decode(const Value& value, int& result);
void Decode(const Value& value, float& result);
void Decode(const Value& value, std::string& result);
/// A number of seconds.
void Decode(const Value& value, Seconds& result);
/// A list of numbers, or one number for all.
void Decode(const Value& value, Vec2& result);
void Decode(const Value& value, Vec3& result);
void Decode(const Value& value, Vec4& result);
/// Euler angles.
void Decode(const Value& value, Quat& result);
/// "#rrggbb", "#rrggbbaa", or a list of three or four numbers.
void Decode(const Value& value, Color& result);

template <class Enum>
    requires std::is_enum_v<Enum>
void Decode(const Value& value, Enum& result) {
    const auto named = EnumNamed<Enum>(value.Text());
    if (!named) value.Fail("'{}' is not a value of {}", value.Text(), TypeName<Enum>());
    result = *named;
}

template <class T>
void Decode(const Value& value, std::optional<T>& result) {
    if (value) Decode(value, result.emplace());
}

template <class T>
void Decode(const Value& value, std::vector<T>& result) {
    const std::vector<Value> items = value.Items();
    result = std::vector<T>(items.size());
    for (size_t i = 0; i < items.size(); ++i) Decode(items[i], result[i]);
}

/// A map from names, for fields.
template <class T>
using Named = std::map<std::string, T, std::less<>>;

template <class T>
void Decode(const Value& value, Named<T>& result) {
    for (const auto& [key, item] : value.Entries()) Decode(item, result[key.Text()]);
}

}  // namespace tavik
