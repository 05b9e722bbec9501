/*
 * Walks the fields of the asset and collects the clips they hold, each under its field's name. A
 * list of three set clips gives three entries with the same name.
 */
#include "Framework/Runtime/Feedback/ClipSet.h"

namespace tavik {

std::vector<ClipSet::Entry> ClipSet::Clips() {
    std::vector<Entry> clips;
    for (const Field& field : Fields()) {
        if (const auto* clip = Member<Asset<const AudioClip>>(field); clip && *clip) {
            clips.push_back({field.name, *clip});
        }
        if (const auto* list = Member<std::vector<Asset<const AudioClip>>>(field)) {
            for (const auto& clip : *list) {
                if (clip) clips.push_back({field.name, clip});
            }
        }
    }
    return clips;
}

}  // namespace tavik
