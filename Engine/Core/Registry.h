#pragma once

#include "Engine/Core/Component.h"

namespace tavik {

/// The classes that content files may name: components, steps, and data assets named by `class:`.
/// A file may leave out a class's namespace unless two classes share the name.
class Registry {
public:
    template <class... Classes>
    void Add() {
        (Add({TypeName<Classes>(), &typeid(Classes), &Make<Classes>}), ...);
    }

    /// Fails at `name` if there is no such class, or more than one.
    const ClassOf<Record>& Find(const Value& name) const;
    std::vector<const ClassOf<Record>*> Matching(std::string_view name) const;

    /// Reads a content file that is not YAML, such as a picture, and fails at `file` if it cannot.
    using FileCheck = void (*)(const Value& file);
    /// Lets checking content try every file whose name ends in `ending`, used or not.
    void AddFileCheck(std::string ending, FileCheck check) {
        fileChecks_.emplace_back(std::move(ending), check);
    }
    const std::vector<std::pair<std::string, FileCheck>>& FileChecks() const { return fileChecks_; }

private:
    template <class T>
    static std::unique_ptr<Record> Make() {
        if constexpr (std::derived_from<T, Component>) {
            return Component::Make<T>();
        } else {
            return std::make_unique<T>();
        }
    }

    void Add(ClassOf<Record> entry);

    std::multimap<std::string, ClassOf<Record>, std::less<>> byShortName_;
    std::vector<std::pair<std::string, FileCheck>> fileChecks_;
};

}  // namespace tavik
