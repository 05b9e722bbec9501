/*
 * Reads parsed nodes as typed values, working out parameters and arithmetic on the way. A Value
 * pairs a node with the scope in which its parameters are looked up, and operator[], Items, Keys
 * and Entries hand that scope on to the values they return. The Decode functions at the end build
 * C++ types from Text and Number, which call Parameter and recurse with a growing depth, so that a
 * cycle ends in a fault. A Value only points to its node, so the node must outlive it.
 */
#include "Engine/Core/Content/Value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>

#include "Engine/Core/Content/Arithmetic.h"

namespace tavik {
namespace {

using Kind = Node::Kind;

constexpr int kDeepestSubstitution = 40;
// The depth limit alone does not bound the length: if a is "$b$b", b is "$c$c" and so on, each
// level doubles the text.
constexpr size_t kLongestText = 100'000;

// Equals the size of the text only if all of it is a name, which is how callers test for one. An
// empty text passes that test too, hence the size check in the constructor.
size_t NameLength(std::string_view text) {
    const auto inName = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
    return std::ranges::find_if_not(text, inName) - text.begin();
}

/// The length of the bracket that `text` starts with, or 0 if it is never closed.
size_t BracketLength(std::string_view text) {
    // For "(a*(b+1))/2", `open` goes 1, 2, 1, 0 and the result is 9, the length up to the outer
    // bracket.
    for (size_t i = 0, open = 0; i < text.size(); ++i) {
        if (text[i] == '(') ++open;
        if (text[i] == ')' && --open == 0) return i + 1;
    }
    return 0;
}

// Keys and values alternate in a map's items. Keys are compared as written, without substitution,
// and the first match wins.
const Node* FindIn(const Node& map, std::string_view key) {
    for (size_t i = 0; i + 1 < map.items.size(); i += 2) {
        if (map.items[i].text == key) return &map.items[i + 1];
    }
    return nullptr;
}

// A single number fills every axis, so 2 becomes (2, 2, 2); a list must have exactly one number
// per axis.
template <class Vector>
void DecodeVector(const Value& value, Vector& result) {
    if (value.IsText()) {
        result = Vector{value.As<float>()};
        return;
    }
    const std::vector<Value> items = value.Items();
    if (items.size() != Vector::length()) value.Fail("expected {} numbers", Vector::length());
    for (int axis = 0; axis < Vector::length(); ++axis) result[axis] = items[axis].As<float>();
}

}  // namespace

// The parameter replaces both node and scope, so a `$size` that holds a list reads as a list, and
// names inside it are looked up where it was given.
Value::Value(const Node& node, std::shared_ptr<const FileScope> scope, int depth)
    : node_{&node}, scope_{std::move(scope)} {
    // A value that is nothing but `$name` stands for that parameter, whatever its type.
    const std::string_view text = node.text;
    if (text.size() > 1 && text[0] == '$' && NameLength(text.substr(1)) == text.size() - 1) {
        *this = Parameter(text.substr(1), depth);
    }
}

// Searches from the innermost scope outwards, arguments before defaults, and stops at a scope that
// does not see outer parameters.
Value Value::Parameter(std::string_view name, int depth) const {
    if (depth > kDeepestSubstitution) Fail("the parameter '{}' depends on itself", name);
    for (auto scope = scope_; scope; scope = scope->seesOuterParameters ? scope->outer : nullptr) {
        if (const auto given = scope->arguments.find(name); given != scope->arguments.end())
            return given->second;
        if (const Node* standard = scope->defaults ? FindIn(*scope->defaults, name) : nullptr) {
            // A default is read in the scope that declares it, so it can use that scope's other
            // parameters. Passing the depth on lets a default such as `a: $a` fault instead of
            // recursing without end.
            return {*standard, scope, depth + 1};
        }
    }
    Fail("unknown parameter '{}'", name);
}

// False for null and for a missing key alike; Expected tells them apart in its message.
Value::operator bool() const {
    return node_ && missingKey_.empty() && node_->kind != Kind::Null;
}

bool Value::IsText() const {
    return *this && node_->kind == Kind::Text;
}

bool Value::IsList() const {
    return *this && node_->kind == Kind::List;
}

bool Value::IsMap() const {
    return *this && node_->kind == Kind::Map;
}

std::string Value::Text() const {
    return Text(0);
}

// With x = 3, "bolt-$x" becomes "bolt-3", and "$(x+1)" is calculated as 4.
std::string Value::Text(int depth) const {
    if (!IsText()) Expected("a single value");
    std::string text;
    std::string_view rest = node_->text;
    for (size_t dollar; (dollar = rest.find('$')) != rest.npos;) {
        text += rest.substr(0, dollar);
        rest.remove_prefix(dollar + 1);
        const size_t length = rest.starts_with('(') ? BracketLength(rest) : NameLength(rest);
        // For a bracket that is never closed, `length` is 0 and this view is meaningless; the
        // branch for 0 comes first and ignores it.
        const std::string_view inner =
            rest.starts_with('(') ? rest.substr(1, length - 2) : rest.substr(0, length);
        // A dollar with no name or closed bracket after it stays as it is, and "$$" gives a single
        // one.
        if (length == 0) {
            text += '$';
            if (rest.starts_with('$')) rest.remove_prefix(1);
        } else if (NameLength(inner) == inner.size()) {
            // "$(name)" comes here as well, so a name can be followed directly by letters, and its
            // value need not be a number.
            text += Parameter(inner, depth).Text(depth + 1);
        } else {
            const auto number = Calculate(
                inner, [&](std::string_view name) { return Parameter(name, depth).Number(depth + 1); });
            if (!number) Fail("cannot work out '{}'", inner);
            text += ToText(*number);
        }
        rest.remove_prefix(length);
        if (text.size() > kLongestText) Fail("this text is too long");
    }
    return text.append(rest);
}

double Value::Number() const {
    return Number(0);
}

double Value::Number(int depth) const {
    if (!IsText()) Expected("a number");
    const bool hasParameters = node_->text.find('$') != std::string::npos;
    // Names are looked up only if the text has a dollar somewhere; a plain word is then reported
    // as not a number rather than as an unknown parameter.
    const auto number = Calculate(node_->text, [&](std::string_view name) {
        return hasParameters ? std::optional{Parameter(name, depth).Number(depth + 1)} : std::nullopt;
    });
    // The limit also keeps the cast to int in Decode within the range of 32 bits.
    if (!number || std::abs(*number) > 1e9) Fail("expected a number, not '{}'", node_->text);
    return *number;
}

// "./bolt" is taken relative to the folder of the file in which the text was written: from
// "shared/door" it gives "shared/bolt".
std::string Value::Name() const {
    const std::string name = Text();
    if (!name.starts_with("./")) return name;
    return (std::filesystem::path{node_->file->first}.parent_path() / name.substr(2)).generic_string();
}

// Lets a field take one item or a list of them: null or missing gives none, and anything but a
// list gives itself alone.
std::vector<Value> Value::Items() const {
    if (!*this) return {};
    if (!IsList()) return {*this};
    std::vector<Value> items;
    items.reserve(node_->items.size());
    for (const Node& item : node_->items) items.emplace_back(item, scope_);
    return items;
}

std::vector<Value> Value::Keys() const {
    if (!*this) return {};
    if (!IsMap()) Expected("a map");
    std::vector<Value> keys;
    keys.reserve(node_->items.size() / 2);
    for (size_t i = 0; i < node_->items.size(); i += 2) keys.emplace_back(node_->items[i], scope_);
    return keys;
}

std::vector<Value::Entry> Value::Entries() const {
    std::vector<Entry> entries;
    for (Value& key : Keys())
        entries.push_back({std::move(key), {node_->items[2 * entries.size() + 1], scope_}});
    return entries;
}

// A missing key gives a false value that keeps the map's node, so that a later fault still points
// to the map's line and can name the key.
Value Value::operator[](std::string_view key) const {
    if (*this && !IsMap()) Expected("a map");
    if (const Node* found = *this ? FindIn(*node_, key) : nullptr) return {*found, scope_};
    Value missing = *this;
    missing.missingKey_ = key;
    return missing;
}

void Value::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const Value& key : Keys()) {
        if (std::ranges::find(keys, key.Text()) != keys.end()) continue;
        key.Fail("unknown key '{}' (known here: {})", key.Text(), Join({keys.begin(), keys.end()}, ", "));
    }
}

std::string Value::Key() const {
    // Written from the source text and the parameters in sight, so that nothing is worked out too early.
    std::string key;
    const auto write = [&key](auto& self, const Value& value, int depth) -> void {
        // Twice the limit, because nested lists and maps count here as well as parameters.
        if (depth > kDeepestSubstitution * 2) value.Fail("a parameter depends on itself");
        if (!value) {
            key += '~';
            return;
        }
        const Node& node = *value.node_;
        // Written in full, because the same "./" text in files of different folders names
        // different things.
        key += node.text.starts_with("./") ? value.Name() : node.text;
        key += node.kind == Kind::Map ? '{' : '[';
        const bool hasParameters = node.text.find('$') != std::string::npos;
        // Looks at each word, not only those after a dollar, since names within "$(a+b)" have
        // none. The value of each known parameter follows the text, so different arguments give
        // different keys.
        for (std::string_view rest = node.text; hasParameters && !rest.empty();) {
            const size_t length = NameLength(rest);
            if (value.HasParameter(rest.substr(0, length))) {
                self(self, value.Parameter(rest.substr(0, length), depth), depth + 1);
            }
            rest.remove_prefix(std::max<size_t>(length, 1));
        }
        for (const Node& item : node.items) {
            // A name that is unknown here may belong to a repeat further in.
            const bool later = item.text.starts_with('$') && !value.HasParameter(item.text.substr(1));
            // Setting the node on a copy bypasses the constructor, which would fault the unknown
            // name.
            Value inner = value;
            inner.node_ = &item;
            self(self, later ? inner : Value{item, value.scope_}, depth + 1);
        }
        key += ']';
    };
    write(write, *this, 0);
    return key;
}

// Must search the same scopes as Parameter, but answers without a fault and without building the
// value.
bool Value::HasParameter(std::string_view name) const {
    for (auto* scope = scope_.get(); scope;
         scope = scope->seesOuterParameters ? scope->outer.get() : nullptr) {
        if (scope->arguments.contains(name) || (scope->defaults && FindIn(*scope->defaults, name)))
            return true;
    }
    return false;
}

// Gives this value a new scope in which `i` is the index, while the outer parameters stay in
// sight. The scope's `index` member owns the node that the argument only points to.
Value Value::WithIndex(int index, Object* root) const {
    auto number = std::make_shared<const Node>(
        Node{.kind = Kind::Text, .text = ToText(index), .file = node_->file, .line = node_->line});
    auto scope = std::make_shared<FileScope>(FileScope{.content = scope_->content,
                                                       .outer = scope_,
                                                       .seesOuterParameters = true,
                                                       .index = number,
                                                       .build = scope_->build,
                                                       .root = root ? root : scope_->root});
    // The argument holds the outer scope, not the new one, which would otherwise own itself and
    // never be freed.
    scope->arguments.emplace("i", Value{*number, scope_});
    return {*node_, scope};
}

Fault Value::Complaint(std::string message) const {
    return {node_ ? node_->file->second : "", node_ ? node_->line : 1, std::move(message)};
}

void Value::Expected(std::string_view what) const {
    if (!missingKey_.empty()) Fail("'{}' is missing", missingKey_);
    Fail("expected {}", what);
}

Content& Value::GetContent() const {
    return *scope_->content;
}

void Decode(const Value& value, bool& result) {
    const std::string text = value.Text();
    if (text != "true" && text != "false") value.Fail("expected true or false, not '{}'", text);
    result = text == "true";
}

void Decode(const Value& value, int& result) {
    const double number = value.Number();
    if (number != std::floor(number)) value.Fail("expected a whole number, not {}", number);
    result = static_cast<int>(number);
}

void Decode(const Value& value, float& result) {
    result = static_cast<float>(value.Number());
}

void Decode(const Value& value, std::string& result) {
    result = value.Text();
}

void Decode(const Value& value, Seconds& result) {
    result = Seconds{value.Number()};
}

void Decode(const Value& value, Vec2& result) {
    DecodeVector(value, result);
}

void Decode(const Value& value, Vec3& result) {
    DecodeVector(value, result);
}

void Decode(const Value& value, Vec4& result) {
    DecodeVector(value, result);
}

void Decode(const Value& value, Quat& result) {
    // Without this check a single number would pass as a vector and turn about all three axes.
    if (!value.IsList()) value.Fail("expected three angles");
    result = Euler(value.As<Vec3>());
}

void Decode(const Value& value, Color& result) {
    if (value.IsList()) {
        const Vec4 rgba = value.Items().size() == 4 ? value.As<Vec4>() : Vec4{value.As<Vec3>(), 1};
        result = {rgba.r, rgba.g, rgba.b, rgba.a};
        return;
    }
    std::string text = value.Text();
    // Opaque unless alpha is given: "#ff8800" is read as 0xff8800ff, so red is 255 / 255 = 1 and
    // green is 136 / 255, about 0.53.
    if (text.size() == 7) text += "ff";
    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    if (text.size() != 9 || text[0] != '#' || std::from_chars(&text[1], end, bits, 16).ptr != end) {
        value.Fail("expected a colour such as \"#ff8800\", not '{}'", value.Text());
    }
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    result = {channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace tavik
