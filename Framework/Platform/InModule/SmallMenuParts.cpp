/*
 * Small parts of the menu inside a module: leaving for the main menu through the platform link,
 * hiding a panel, and showing the weekday and time. The weekday is written once at start and the
 * time each frame, both through Now, so a Clock that is set governs both labels.
 */
#include "Framework/Platform/InModule/SmallMenuParts.h"

#include <array>
#include <chrono>

#include "Framework/Runtime/PlatformLink.h"

namespace tavik {

void ExitMenu::OnExitRequested() {
    if (PlatformLink* platform = PlatformLink::Get()) platform->BackToMainMenu();
}

void CloseErrorPanel::Run() {
    GetObject().SetActive(false);
}

std::tm GetTimeAndDay::Now() const {
    if (Clock()) return Clock()();
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

void GetTimeAndDay::OnStart() {
    static constexpr std::array<const char*, 7> kDays{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                      "Thursday", "Friday", "Saturday"};
    const std::tm now = Now();
    // tm_wday counts from Sunday as 0, which fixes the table's order.
    if (DayText) DayText->text = kDays[static_cast<size_t>(now.tm_wday) % kDays.size()];
}

void GetTimeAndDay::OnFrame() {
    const std::tm now = Now();
    // Pads one digit, so 9 and 5 give "09:05".
    const auto twoDigits = [](int value) { return (value < 10 ? "0" : "") + std::to_string(value); };
    if (TimeText) TimeText->text = twoDigits(now.tm_hour) + ":" + twoDigits(now.tm_min);
}

}  // namespace tavik
