#pragma once

#include "extra/first/cube/Popup.hpp"

namespace larkmoor::glimmerbox {

/// The black card that names a stage, and fades.
class Popup_StageName : public Popup {
public:
    explicit Popup_StageName(std::string_view stageName);

    void Update() override;
    bool IsEnd() const override { return framesLeft_ == 0; }

private:
    static constexpr int WAIT_FRAMES = 60;
    static constexpr int FADE_FRAMES = 30;

    int framesLeft_ = WAIT_FRAMES + FADE_FRAMES;
};

} // namespace larkmoor::glimmerbox
