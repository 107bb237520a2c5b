/*
 * Plays sounds through SDL_mixer and gives each request a playback number that can later stop it.
 * Both play methods wrap their sound in a shared Chunk and pass it to start, which records the
 * channel that took it. If the device did not open, requests still get numbers but nothing sounds.
 */
#include "desktop/Mixer.hpp"

#include "platform/assets/AssetFolder.hpp"
#include "platform/core/Log.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

namespace larkmoor::desktop {

namespace {

constexpr int VOICES = 32;
constexpr int BUFFER_SAMPLES = 1024;

} // namespace

Mixer::Mixer() {
    open_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
            Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, 2, BUFFER_SAMPLES, nullptr, 0) == 0;
    if (open_) {
        Mix_AllocateChannels(VOICES);
    } else {
        logLine("Playing without sound: {}", SDL_GetError());
    }
}

Mixer::~Mixer() {
    stopAll();
    // Chunks are freed while the device is still open.
    decoded_.clear();
    if (open_) {
        Mix_CloseAudio();
        Mix_Quit();
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int Mixer::play(const SoundFile& file, int times) {
    if (open_ && !decoded_.contains(file.path)) {
        Mix_Chunk* chunk =
            Mix_LoadWAV_RW(SDL_RWFromConstMem(file.mp3.data(), int(file.mp3.size())), 1);
        if (chunk == nullptr) {
            logLoadFailure(file.path, FileError(Mix_GetError()));
        }
        // A failed load is kept as null, so it is neither tried nor logged again.
        decoded_[file.path] = Chunk(chunk, Mix_FreeChunk);
    }
    return start(open_ ? decoded_[file.path] : nullptr, times);
}

int Mixer::play(const Samples& samples) {
    if (!open_ || samples.empty()) {
        return start(nullptr, 1);
    }
    const auto kept = std::make_shared<Samples>(samples);
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(kept->data()),
                                         Uint32(kept->size() * sizeof(samples[0])));
    // SDL_mixer plays these samples in place, so the deleter holds them until the chunk goes.
    return start(Chunk(chunk, [kept](Mix_Chunk* done) { Mix_FreeChunk(done); }), 1);
}

int Mixer::start(const Chunk& chunk, int times) {
    ++playbacks_;
    // SDL_mixer counts repeats after the first: 3 times becomes 2 loops.
    if (const int channel = chunk && times > 0 ? Mix_PlayChannel(-1, chunk.get(), times - 1) : -1;
        channel >= 0) {
        // Replaces the finished playback's entry, so stopping that old number cannot silence the
        // newcomer.
        channels_[channel] = {playbacks_, chunk};
    }
    return playbacks_;
}

void Mixer::stop(int playback) {
    std::erase_if(channels_, [&](const auto& channel) {
        return channel.second.playback == playback && Mix_HaltChannel(channel.first) == 0;
    });
}

void Mixer::stopAll() {
    if (open_) {
        Mix_HaltChannel(-1);
    }
    channels_.clear();
}

void Mixer::setMasterVolume(double volume) {
    if (open_) {
        Mix_MasterVolume(int(volume * MIX_MAX_VOLUME));
    }
}

} // namespace larkmoor::desktop
