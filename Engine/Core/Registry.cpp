/*
 * Files classes under their unqualified name and resolves the names that content uses against that
 * group.
 */
#include "Engine/Core/Registry.h"

namespace tavik {

void Registry::Add(ClassOf<Record> entry) {
    byShortName_.emplace(Unqualified(entry.name), entry);
}

std::vector<const ClassOf<Record>*> Registry::Matching(std::string_view name) const {
    std::vector<const ClassOf<Record>*> matches;
    for (auto [entry, end] = byShortName_.equal_range(Unqualified(name)); entry != end; ++entry) {
        const ClassOf<Record>& candidate = entry->second;
        // An exact name wins alone, even over longer ones already collected. Otherwise whole
        // namespace parts must match: `b::Door` finds `a::b::Door` but not `ab::Door`.
        if (candidate.name == name) return {&candidate};
        if (candidate.name.ends_with(Format("::{}", name))) matches.push_back(&candidate);
    }
    return matches;
}

const ClassOf<Record>& Registry::Find(const Value& name) const {
    const auto matches = Matching(name.Text());
    if (matches.empty()) name.Fail("unknown class '{}'", name.Text());
    if (matches.size() > 1)
        name.Fail("'{}' could be {} or {}", name.Text(), matches[0]->name, matches[1]->name);
    return *matches.front();
}

}  // namespace tavik
