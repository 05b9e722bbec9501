#pragma once

#include "Engine/Core/Log.h"

namespace tavik {

/// Writes a world's lines from `least` up to standard error, marked with `name`.
Log::Sink ConsoleLog(const std::string& name, Log::Level least = Log::Level::Info);

}  // namespace tavik
