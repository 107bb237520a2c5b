#pragma once

#include "platform/services/Services.hpp"

#include <map>

struct Mix_Chunk;

namespace larkmoor::desktop {

/// The sound card. Without one, everything works and is silent.
class Mixer final : public SoundOutput {
public:
    static constexpr int SAMPLE_RATE = 44100;
    /// Signed 16-bit samples, left and right in turn.
    using Samples = std::vector<std::int16_t>;

    Mixer();
    ~Mixer() override;
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    int play(const SoundFile& file, int times) override;
    int play(const Samples& samples);
    void stop(int playback) override;
    void stopAll() override;
    void setMasterVolume(double volume) override;

private:
    using Chunk = std::shared_ptr<Mix_Chunk>;
    struct Channel {
        int playback = 0;
        Chunk chunk;
    };

    int start(const Chunk& chunk, int times);

    bool open_ = false;
    int playbacks_ = 0;
    std::map<std::string, Chunk> decoded_;
    std::map<int, Channel> channels_;
};

} // namespace larkmoor::desktop
