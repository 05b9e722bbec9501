/*
 * Hands the registry the web components; `API` is listed along with `TavikApi`, which derives from
 * it.
 */
#include "Framework/Platform/Web/Classes.h"

#include "Engine/Core/Registry.h"
#include "Framework/Platform/Web/CmsStore.h"
#include "Framework/Platform/Web/PlatformFunctions.h"

namespace tavik {

void RegisterPlatformWeb(Registry& registry) {
    registry.Add<API, TavikApi, CmsStore, PlatformFunctions>();
}

}  // namespace tavik
