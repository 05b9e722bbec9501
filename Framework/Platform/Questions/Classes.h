/*
 * Declares the one call that registers the question classes.
 */
#pragma once

namespace tavik {

class Registry;

void RegisterPlatformQuestions(Registry& registry);

}  // namespace tavik
