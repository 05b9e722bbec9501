/*
 * Holds the delayed completion and the delayed chime, which callers start without awaiting.
 */
#include "Implementations/corvane-reactor/Module6/Steps.h"

namespace tavik {

Routine Module6Step::CompleteAfter(float ms) {
    co_await Wait(ms);
    CompleteInternalStep();
}

Routine Module6Step::ChimeAfter(float ms) {
    co_await Wait(ms);
    Play(ChimeSound());
}

}  // namespace tavik
