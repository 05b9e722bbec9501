/*
 * Builds a log sink that drops lines below a chosen level and passes the rest, stamped with the
 * time from Now(), to a coloured standard error logger.
 */
#include "App/ConsoleLog.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include "Engine/Core/Time.h"

namespace tavik {

Log::Sink ConsoleLog(const std::string& name, Log::Level least) {
    const auto logger =
        std::make_shared<spdlog::logger>(name, std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    logger->set_pattern("[%n] [%^%l%$] %v");
    return [=](Log::Level level, const std::string& line) {
        // The level's numeric value is the index, so this order must match Log::Level, and a
        // fourth level would need an entry.
        constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn,
                                                         spdlog::level::err};
        if (level >= least)
            logger->log(kLevels[static_cast<int>(level)], "{:.2f} s: {}", Now().count(), line);
    };
}

}  // namespace tavik
