#pragma once

#include <string>

#include "Engine/Core/Component.h"

namespace tavik {

/// The train at the siding, which its driver takes out at the pointsman's signal to go. The signals at the
/// engine before that one are to couple up: the train plays its clip `departure` only at signal number
/// `goesAtSignal`, counted from 1.
class SidingTrain : public Component {
public:
    FIELD(std::string, departure, "Depart");
    FIELD(int, goesAtSignal, 2);

    void Signalled();
    OPERATION(Signalled);
    int Signals() const { return signals_; }

private:
    int signals_ = 0;
};

}  // namespace tavik
