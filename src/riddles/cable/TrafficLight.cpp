#include "riddles/cable/TrafficLight.hpp"

#include "platform/assets/Library.hpp"

namespace larkmoor {

namespace {

constexpr double INNER_RADIUS = 22;
constexpr double TAP_RADIUS = 34;
constexpr double HALO_RADIUS = 50;

/// By LightColour.
constexpr std::array<std::uint32_t, 3> COLOURS{0x00aa33, 0xffaa00, 0xdd0000};

} // namespace

TrafficLight::TrafficLight() {
    childrenTakeTaps = false;
    addChild(disc_).takesTaps = false;
    addChild(makeSymbol("McRim"));
    addChild(std::make_shared<Shape>()).fill(Path().circle({}, TAP_RADIUS), CLEAR);
}

void TrafficLight::show(LightColour colorState) {
    const std::uint32_t rgb = COLOURS[std::size_t(colorState)];
    disc_->clear();
    disc_->fill(Path().circle({}, HALO_RADIUS), Gradient{Gradient::Kind::Radial,
                                                         {},
                                                         {HALO_RADIUS, 0},
                                                         {{0.5, {rgb, 0.45}}, {1, {rgb, 0}}}});
    disc_->fill(Path().circle({}, INNER_RADIUS), Colour{rgb});
}

} // namespace larkmoor
