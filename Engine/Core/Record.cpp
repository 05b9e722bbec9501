/*
 * Keeps a table of members and operations for each record, and uses it to turn layers of content
 * maps into member values. The entries arrive while members are being initialised; `ReadFields`
 * runs later, walks the field table and decodes each value straight into the member at its stored
 * offset. Complaints are gathered and thrown together at the end, after the fields that could be
 * read are set.
 */
#include "Engine/Core/Record.h"

#include <ranges>

#include "Engine/Core/Content/Content.h"
#include "Engine/Core/Registry.h"

namespace tavik {

Declared Record::AddField(std::string_view name, const FieldType& type, const void* member, bool required) {
    fields_.push_back(
        {name, &type, static_cast<const char*>(member) - reinterpret_cast<char*>(this), required});
    return {};
}

Declared Record::AddOperation(const Operation& operation) {
    operations_.push_back(operation);
    return {};
}

const Operation* Record::FindOperation(std::string_view name) const {
    // From the back, so that a class's own operation hides its base's.
    const auto found = std::ranges::find(operations_.rbegin(), operations_.rend(), name, &Operation::name);
    // Points into `operations_`, so it holds only until another operation is added.
    return found == operations_.rend() ? nullptr : &*found;
}

void Record::ReadFields(std::span<const Value> layers, std::initializer_list<std::string_view> ignored) {
    ReadFields(layers, [ignored](std::string_view name) { return std::ranges::count(ignored, name) > 0; });
}

void Record::ReadFields(std::span<const Value> layers, const std::function<bool(std::string_view)>& ignore) {
    Faults faults;
    for (const Value& layer : layers) {
        for (const Value& key : layer.Keys()) {
            const std::string name = key.Text();
            if (ignore(name) || std::ranges::count(fields_, name, &Field::name)) continue;
            std::vector<std::string> known;
            // Up to 20 names are listed: a record with 25 fields shows 20 and then "...".
            for (const Field& field : fields_ | std::views::take(20)) known.emplace_back(field.name);
            faults.Add(key.Complaint(Format("unknown field '{}' (known here: {}{})", name, Join(known, ", "),
                                            known.size() < fields_.size() ? ", ..." : "")));
        }
    }
    // With layers `{speed: 1}` and `{speed: 3}`, an ordinary field decodes only the 3, so an
    // overridden value is never decoded, while an accumulating field decodes both in order.
    for (const Field& field : fields_) {
        faults.Try([&] {
            Value last;
            for (const Value& layer : layers) {
                const Value value = layer[field.name];
                if (!value) continue;
                last = value;
                if (field.type->accumulates) field.type->decode(value, Address(field));
            }
            if (!last) {
                // `layers` must hold at least one map here. Defaults are looked up in the first
                // layer, while a missing value is reported at the last.
                const bool filled =
                    field.type->fill(layers.front(), field.name, field.required, Address(field));
                if (!filled && field.required) layers.back().Fail("'{}' is missing", field.name);
            } else if (!field.type->accumulates) {
                field.type->decode(last, Address(field));
            }
        });
    }
    faults.ThrowIfAny();
}

void DataAsset::Read(std::span<const Value> layers) {
    ReadFields(layers, {"class", "params", "use", "with"});
}

// `OnRead` can rely on the fields being set, since it is skipped if `ReadFields` throws.
void Decode(const Value& value, Record& record) {
    record.ReadFields({&value, 1});
    record.OnRead(value);
}

void Decode(const Value& value, Template& result) {
    if (detail::IsNone(value)) return;
    result.name = value.Name();
    value.GetContent().NoteTemplate(value);
}

bool detail::IsNone(const Value& value) {
    return value.IsText() && value.Source()->text == "none";
}

ClassOf<Record> detail::FindClass(const Value& name) {
    return name.GetContent().Classes().Find(name);
}

std::shared_ptr<DataAsset> detail::LoadDataAsset(const Value& value, std::string_view typeName,
                                                 std::shared_ptr<DataAsset> (*make)()) {
    return value.GetContent().LoadDataAsset(value, typeName, make);
}

}  // namespace tavik
