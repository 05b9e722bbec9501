#include "Engine/Visuals/Model.h"

#include "Engine/Core/Content/Value.h"

namespace tavik {

// Models are built from shapes or read from glTF files; until those readers exist, content names none.
Asset<Model> Model::Load(const Value& value) {
    value.Fail("models cannot be read yet");
}

}  // namespace tavik
