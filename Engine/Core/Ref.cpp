/*
 * Throws the error for empty handles, naming the type they wanted.
 */
#include "Engine/Core/Ref.h"

#include "Engine/Core/Text.h"

namespace tavik {

void ThrowMissing(std::string_view typeName) {
    throw MissingReference{Format("a reference to {} is not set, or its target is gone", typeName)};
}

}  // namespace tavik
