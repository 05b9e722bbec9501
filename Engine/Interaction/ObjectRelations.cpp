/*
 * Keeps object pairs in a plain list searched from the front, where adding a known key updates its
 * pair in place.
 */
#include "Engine/Interaction/ObjectRelations.h"

namespace tavik {

void ObjectRelations::Add(Ref<Object> key, Ref<Object> value) {
    for (Relation& relation : relations) {
        if (relation.key == key) {
            relation.value = std::move(value);
            return;
        }
    }
    Relation& added = relations.emplace_back();
    added.key = std::move(key);
    added.value = std::move(value);
}

void ObjectRelations::Remove(const Ref<Object>& key) {
    std::erase_if(relations, [&](const Relation& relation) { return relation.key == key; });
}

Ref<Object> ObjectRelations::Find(const Ref<Object>& key) const {
    for (const Relation& relation : relations) {
        // An empty key finds nothing, even if a pair was stored under one.
        if (key && relation.key == key) return relation.value;
    }
    return {};
}

}  // namespace tavik
