/*
 * Plays a world's audio sources through OpenAL, either on a real device or into memory. After each
 * frame the listener is placed, voices of dead sources are dropped, and each live source is
 * mirrored onto its own voice. Clips are uploaded once and shared between voices, while streams
 * queue small buffers that are deleted as they finish. OpenAL calls act on whichever context is
 * current, so updating, rendering and destruction each select their own context first.
 */
#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <cstdio>
#include <deque>
#include <unordered_map>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Devices/Sound/Ears.h"
#include "Engine/Devices/Sound/Quietly.h"
#include "Engine/Devices/Sound/Speakers.h"

namespace tavik {
namespace {

/// Our world is left-handed and OpenAL's is right-handed: forward is +Z here and -Z there.
ALfloat* ToDevice(Vec3 point, ALfloat (&out)[3]) {
    // Mirroring one axis switches handedness, so (1, 2, 3) becomes (1, 2, -3). It serves
    // directions as well as positions.
    out[0] = point.x;
    out[1] = point.y;
    out[2] = -point.z;
    return out;
}

/// 60 ms of a stream.
constexpr size_t kStreamCushion = AudioStream::kSampleRate * 6 / 100;

/// The samples of a clip as OpenAL takes them: mono or stereo. Other layouts are mixed down to mono.
struct Buffer {
    ALuint id = 0;
    // OpenAL keeps its own copy of the samples, so the clip is only watched for its end, not kept
    // alive.
    std::weak_ptr<const AudioClip> clip;

    explicit Buffer(const std::shared_ptr<const AudioClip>& from) : clip{from} {
        alGenBuffers(1, &id);
        const AudioClip& sound = *from;
        if (sound.channels == 1 || sound.channels == 2) {
            alBufferData(id, sound.channels == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32,
                         sound.samples.data(), static_cast<ALsizei>(sound.samples.size() * sizeof(float)),
                         sound.sampleRate);
            return;
        }
        // Each frame becomes the average of its channels, so mixing cannot get louder than the
        // loudest one: 12 samples in 6 channels give 2 mono samples. The lower bound of 1 avoids
        // dividing by zero.
        std::vector<float> mono(sound.samples.size() / std::max(sound.channels, 1));
        for (size_t frame = 0; frame < mono.size(); ++frame) {
            for (int channel = 0; channel < sound.channels; ++channel)
                mono[frame] += sound.samples[frame * sound.channels + channel] / sound.channels;
        }
        alBufferData(id, AL_FORMAT_MONO_FLOAT32, mono.data(),
                     static_cast<ALsizei>(mono.size() * sizeof(float)), sound.sampleRate);
    }
    // A copy would delete the same OpenAL name twice.
    Buffer(const Buffer&) = delete;
    ~Buffer() { alDeleteBuffers(1, &id); }
};

/// The device's side of one audio source.
struct Voice {
    Ref<AudioSource> source;
    ALuint id = 0;
    const AudioClip* clip = nullptr;
    // The start count last acted on. Any difference from the source's own count means that a start
    // is still to be carried out.
    unsigned starts = 0;
    /// A streaming source's buffers that the device has not played yet, oldest first.
    std::deque<ALuint> queued;
    /// How many samples those buffers hold.
    std::unordered_map<ALuint, size_t> lengths;
    // The sum of `lengths`, kept up to date as buffers come and go.
    size_t queuedSamples = 0;

    Voice() { alGenSources(1, &id); }
    Voice(const Voice&) = delete;
    ~Voice() {
        // The order matters: OpenAL refuses to delete a buffer that a source still holds, so the
        // source is stopped, emptied and deleted before its queued buffers go.
        alSourceStop(id);
        alSourcei(id, AL_BUFFER, 0);
        alDeleteSources(1, &id);
        for (const ALuint buffer : queued) alDeleteBuffers(1, &buffer);
    }

    /// Gives back the buffers that have played, or all of them once the source is stopped.
    void Unqueue() {
        ALint played = 0;
        alGetSourcei(id, AL_BUFFERS_PROCESSED, &played);
        // Stops at an empty queue because a clip's finished buffer also counts as processed, yet
        // it belongs to the shared buffers and must not be deleted here.
        for (; played > 0 && !queued.empty(); --played) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(id, 1, &buffer);
            std::erase(queued, buffer);
            queuedSamples -= lengths[buffer];
            lengths.erase(buffer);
            alDeleteBuffers(1, &buffer);
        }
    }

    ALint State() const {
        ALint state = AL_INITIAL;
        alGetSourcei(id, AL_SOURCE_STATE, &state);
        return state;
    }
};

}  // namespace

struct Speakers::Device {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool spatializeExtension = false;
    Ears ears;
    std::unordered_map<const AudioSource*, std::unique_ptr<Voice>> voices;
    std::unordered_map<const AudioClip*, std::unique_ptr<Buffer>> buffers;

    // On failure, whatever was opened stays in the fields for the destructor to release, so the
    // caller only has to drop the object.
    bool Open(ALCdevice* opened, const ALCint* attributes) {
        device = opened;
        if (!device) return false;
        context = alcCreateContext(device, attributes);
        if (!context || !alcMakeContextCurrent(context)) return false;
        alDistanceModel(AL_LINEAR_DISTANCE_CLAMPED);
        spatializeExtension = alIsExtensionPresent("AL_SOFT_source_spatialize");
        return true;
    }

    ~Device() {
        // Deleting voices and buffers acts on the current context, which may be another world's.
        // Voices go before the buffers they hold, and the context is released before it is
        // destroyed.
        if (context) alcMakeContextCurrent(context);
        voices.clear();
        buffers.clear();
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }

    ALuint BufferOf(const std::shared_ptr<const AudioClip>& clip) {
        // Sources that play the same clip share one buffer, filled on first use.
        auto& buffer = buffers[clip.get()];
        // An address can come back for another clip once the first has gone.
        if (!buffer || buffer->clip.expired()) buffer = std::make_unique<Buffer>(clip);
        return buffer->id;
    }

    void PlaceEars(const World& world) {
        const Pose pose = ears.Find(world);
        ALfloat position[3], forward[3], up[3];
        alListenerfv(AL_POSITION, ToDevice(pose.position, position));
        ToDevice(pose.rotation * kForward, forward);
        ToDevice(pose.rotation * kUp, up);
        // OpenAL takes both directions in one array, forward first and then up.
        const ALfloat orientation[6] = {forward[0], forward[1], forward[2], up[0], up[1], up[2]};
        alListenerfv(AL_ORIENTATION, orientation);
    }

    void Mirror(const AudioSource& source, Voice& voice) {
        const ALuint id = voice.id;
        alSourcef(id, AL_GAIN, std::max(source.volume, 0.0f));
        // OpenAL accepts only a pitch above zero.
        alSourcef(id, AL_PITCH, std::max(source.pitch, 0.01f));
        alSourcei(id, AL_LOOPING, source.loop ? AL_TRUE : AL_FALSE);

        ALfloat position[3] = {0, 0, 0};
        const bool placed = source.spatialBlend > 0;
        if (placed) ToDevice(source.GetObject().Position(), position);
        // A source without a place sits at the origin relative to the listener, so it stays with
        // the ears wherever they move.
        alSourcei(id, AL_SOURCE_RELATIVE, placed ? AL_FALSE : AL_TRUE);
        alSourcefv(id, AL_POSITION, position);
        // Full volume lasts up to this distance, then fades in a straight line. With a maximum of
        // 10, a source at 5.5 is heard at half volume; with a blend of 0.5 it only drops to 0.75.
        alSourcef(id, AL_REFERENCE_DISTANCE, std::min(1.0f, source.maxDistance));
        alSourcef(id, AL_MAX_DISTANCE, std::max(source.maxDistance, 0.01f));
        // Linear fading reaches nothing at the maximum distance; a partial blend fades part of the way.
        alSourcef(id, AL_ROLLOFF_FACTOR, placed ? std::min(source.spatialBlend, 1.0f) : 0.0f);
        // Stereo sound is not normally placed in space by OpenAL; the extension makes it so for
        // placed sources and leaves the rest as recorded.
        if (spatializeExtension) alSourcei(id, AL_SOURCE_SPATIALIZE_SOFT, placed ? AL_TRUE : AL_FALSE);
        if (source.Stream()) return MirrorStream(source, voice);

        const bool sounding = source.IsStarted() && source.clip && (source.IsPlaying() || source.IsPaused());
        if (!sounding) {
            if (voice.State() != AL_STOPPED && voice.State() != AL_INITIAL) alSourceStop(id);
            // One less than the present count, so the voice counts as not started and loads its
            // clip again when the source next sounds. At a count of 0 this wraps round and still
            // differs.
            voice.starts = source.StartCount() - 1;
            return;
        }
        if (voice.starts != source.StartCount() || voice.clip != source.clip.Get()) {
            // A buffer cannot be exchanged while the source plays. The offset then takes up the
            // source's own time, so a voice made halfway through a clip joins it there; later
            // frames leave the position to the device.
            alSourceStop(id);
            alSourcei(id, AL_BUFFER, static_cast<ALint>(BufferOf(source.clip.Shared())));
            alSourcef(id, AL_SEC_OFFSET, static_cast<ALfloat>(source.Time().count()));
            voice.clip = source.clip.Get();
            voice.starts = source.StartCount();
            if (!source.IsPaused()) alSourcePlay(id);
            return;
        }
        // The state is checked first because playing a source that already plays would begin it
        // again.
        const ALint state = voice.State();
        if (source.IsPaused() && state == AL_PLAYING) alSourcePause(id);
        if (!source.IsPaused() && state == AL_PAUSED) alSourcePlay(id);
    }

    /// Queues what has arrived behind what is still playing, and starts the source again once it has enough.
    void MirrorStream(const AudioSource& source, Voice& voice) {
        // Undoes the loop flag set by `Mirror`: a looping source never marks its buffers as
        // played, so none could be given back.
        alSourcei(voice.id, AL_LOOPING, AL_FALSE);
        // Comes first so that sound already played does not count towards the cushion.
        voice.Unqueue();
        // Taken even while the source is paused or not started; what arrives then is dropped
        // instead of being heard late.
        const std::vector<float> arrived = source.Stream()->TakeAll();
        if (!source.IsStarted() || source.IsPaused()) {
            if (voice.State() == AL_PLAYING) alSourcePause(voice.id);
            return;
        }
        if (!arrived.empty()) {
            ALuint buffer = 0;
            alGenBuffers(1, &buffer);
            alBufferData(buffer, AL_FORMAT_MONO_FLOAT32, arrived.data(),
                         static_cast<ALsizei>(arrived.size() * sizeof(float)), AudioStream::kSampleRate);
            alSourceQueueBuffers(voice.id, 1, &buffer);
            voice.queued.push_back(buffer);
            voice.lengths[buffer] = arrived.size();
            // Three arrivals of 20 ms, for example, make up the 60 ms that a dry source waits for.
            voice.queuedSamples += arrived.size();
        }
        // Sound arrives a frame at a time, and frames do not keep the device's time exactly: a source that
        // has run dry starts again only with a little in hand, so that it does not stutter.
        if (voice.State() != AL_PLAYING && voice.queuedSamples >= kStreamCushion) alSourcePlay(voice.id);
    }

    void Update(const World& world) {
        alcMakeContextCurrent(context);
        PlaceEars(world);
        // Erasing a voice also silences it, through its destructor.
        std::erase_if(voices, [](const auto& entry) {
            const Ref<AudioSource>& source = entry.second->source;
            return !source || !source->IsLive();
        });
        for (const Ref<AudioSource>& source : AudioSource::AllLive()) {
            auto& voice = voices[source.Get()];
            // The map is keyed by address, which a new source may have taken over; comparing the
            // references tells them apart.
            if (!voice || voice->source != source) {
                voice = std::make_unique<Voice>();
                voice->source = source;
                voice->starts = source->StartCount() - 1;
            }
            Mirror(*source, *voice);
        }
        std::erase_if(buffers, [](const auto& entry) { return entry.second->clip.expired(); });
    }
};

// Defined here, where `Device` is complete, as the `unique_ptr` needs.
Speakers::Speakers() = default;
Speakers::~Speakers() = default;

Speakers& Speakers::Attach(World& world, const std::string& name) {
    Speakers& speakers = world.Get<Speakers>();
    // A second call keeps the device that is open, whatever name it asks for. After a failure
    // there is none, so a later call tries again.
    if (speakers.device_) return speakers;
    auto device = std::make_unique<Device>();
    const auto open = [&] { return alcOpenDevice(name.empty() ? nullptr : name.c_str()); };
    if (!device->Open(Quietly(open), nullptr)) {
        const World::Scope scope{world};
        Log::Warning("There is no sound device: everything runs on, without sound");
        return speakers;
    }
    speakers.device_ = std::move(device);
    return speakers;
}

Speakers& Speakers::AttachLoopback(World& world, int sampleRate) {
    Speakers& speakers = world.Get<Speakers>();
    // Pairs of a key and its value, ended by a zero. Stereo floats are what `Render` makes room
    // for.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 sampleRate,
                                 ALC_HRTF_SOFT,
                                 ALC_FALSE,
                                 0};
    auto device = std::make_unique<Device>();
    if (!device->Open(alcLoopbackOpenDeviceSOFT(nullptr), attributes)) {
        throw std::runtime_error{"OpenAL Soft has no loopback device"};
    }
    // A device that was there before is destroyed here and leaves no context current, which is why
    // each user selects its own.
    speakers.device_ = std::move(device);
    return speakers;
}

bool Speakers::HasDevice() const {
    return device_ != nullptr;
}

std::vector<float> Speakers::Render(int frames) {
    // Two floats for each frame, so 480 frames give 960. They start at zero, which is silence when
    // there is no device.
    std::vector<float> samples(static_cast<size_t>(frames) * 2);
    if (!device_) return samples;
    alcMakeContextCurrent(device_->context);
    alcRenderSamplesSOFT(device_->device, samples.data(), frames);
    return samples;
}

void Speakers::AfterFrame() {
    if (device_) device_->Update(World::Current());
}

}  // namespace tavik
