#pragma once

#include "Engine/Core/Component.h"

namespace tavik {

/// A short list of pairs from one object to another that components fill and read: which orientation
/// handle an interactable offers to which hand, for instance.
class ObjectRelations : public Component {
public:
    struct Relation : Record {
        OPTIONAL_FIELD(Ref<Object>, key);
        OPTIONAL_FIELD(Ref<Object>, value);
    };

    FIELD(std::vector<Relation>, relations);

    /// Replaces the value of `key`, or adds a pair for it.
    void Add(Ref<Object> key, Ref<Object> value);
    void Remove(const Ref<Object>& key);
    void Clear() { relations.clear(); }
    /// The value of `key`, if it has one.
    Ref<Object> Find(const Ref<Object>& key) const;
};

}  // namespace tavik
