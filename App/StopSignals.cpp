/*
 * Turns SIGINT and SIGTERM into a flag that a loop polls; nothing here clears it, so the first
 * signal counts for good.
 */
#include "App/StopSignals.h"

#include <csignal>

namespace tavik {
namespace {

volatile std::sig_atomic_t signalled = 0;

extern "C" void OnStopSignal(int) {
    signalled = 1;
}

}  // namespace

void CatchStopSignals() {
    struct sigaction action {};
    action.sa_handler = &OnStopSignal;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGINT, SIGTERM}) sigaction(signal, &action, nullptr);
}

bool StopSignalled() {
    return signalled != 0;
}

}  // namespace tavik
