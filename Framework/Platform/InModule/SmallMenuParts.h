#pragma once

#include <ctime>
#include <functional>

#include "Engine/UI/Graphic.h"

namespace tavik {

/// The way back to the main menu from a module that has no menu beside the trainee. It takes only this
/// member back: a trainer who leaves a room ends it for everyone.
class ExitMenu : public Component {
public:
    void OnExitRequested();
    OPERATION(OnExitRequested);
};

/// A button that closes the panel that it sits on.
class CloseErrorPanel : public Component {
public:
    void Run();
    OPERATION(Run);
};

/// The day of the week and the time of day, as the user's own clock says.
class GetTimeAndDay : public Component {
public:
    OPTIONAL_FIELD(Ref<Text>, TimeText);
    OPTIONAL_FIELD(Ref<Text>, DayText);
    /// The local time; the only wall clock that the application reads.
    CLASS_WIDE(std::function<std::tm()>, Clock);

    void OnStart() override;
    void OnFrame() override;

private:
    std::tm Now() const;
};

}  // namespace tavik
