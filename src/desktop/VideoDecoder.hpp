#pragma once

#include "desktop/Mixer.hpp"

namespace larkmoor::desktop {

class VideoDecoder : public VideoPlayer {
public:
    /// Without a mixer, videos are silent.
    explicit VideoDecoder(Mixer* mixer = nullptr) : mixer_(mixer) {}

    std::unique_ptr<VideoStream> open(const std::filesystem::path& file) override;

private:
    Mixer* mixer_;
};

} // namespace larkmoor::desktop
