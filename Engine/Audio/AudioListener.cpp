/*
 * Keeps the enabled listeners of each world in the order they were enabled. `Current` drops empty
 * handles and takes the last, so disabling the newest gives hearing back to the one before it.
 */
#include "Engine/Audio/AudioListener.h"

namespace tavik {
namespace {

struct LiveListeners {
    std::vector<Ref<AudioListener>> all;
};

}  // namespace

Ref<AudioListener> AudioListener::Current() {
    auto& live = PerWorld<LiveListeners>().all;
    std::erase_if(live, [](const Ref<AudioListener>& listener) { return !listener; });
    return live.empty() ? Ref<AudioListener>{} : live.back();
}

void AudioListener::OnEnable() {
    PerWorld<LiveListeners>().all.emplace_back(this);
}

void AudioListener::OnDisable() {
    std::erase(PerWorld<LiveListeners>().all, Ref<AudioListener>{this});
}

}  // namespace tavik
