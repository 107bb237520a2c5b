/*
 * Draws the three lit discs once for the run and lets each lamp point at the one for its colour.
 * The constructor stacks disc, rim and tap area, and the disc stays empty until show is called.
 */
#include "riddles/cable/TrafficLight.hpp"

#include "platform/Run.hpp"
#include "platform/assets/Library.hpp"
#include "platform/display/Shape.hpp"

namespace larkmoor {

namespace {

constexpr double INNER_RADIUS = 22;
constexpr double TAP_RADIUS = 34;
constexpr double HALO_RADIUS = 50;

/// By LightColour.
constexpr std::array<std::uint32_t, 3> COLOURS{0x00aa33, 0xffaa00, 0xdd0000};

/// A lit disc of each colour, in its halo.
struct Discs {
    Discs() {
        for (std::size_t i = 0; i < COLOURS.size(); ++i) {
            const std::uint32_t rgb = COLOURS[i];
            // The halo holds its strength up to half its radius, 25, just outside the disc of 22,
            // and fades to nothing at 50.
            const Gradient halo{
                Gradient::Kind::Radial, {}, {HALO_RADIUS, 0}, {{0.5, {rgb, 0.45}}, {1, {rgb, 0}}}};
            lit[i] = std::make_shared<VectorArt>(std::vector<VectorArt::Mark>{
                {.path = Path().circle({}, HALO_RADIUS), .paint = halo},
                {.path = Path().circle({}, INNER_RADIUS), .paint = Colour{rgb}}});
        }
    }

    std::array<std::shared_ptr<const VectorArt>, COLOURS.size()> lit;
};

} // namespace

TrafficLight::TrafficLight() {
    childrenTakeTaps = false;
    addChild(disc_).takesTaps = false;
    addChild(makeSymbol("McRim"));
    // Sets the tap area at 34, wider than the disc but within the halo.
    addChild(std::make_shared<Shape>()).fill(Path().circle({}, TAP_RADIUS), CLEAR);
}

void TrafficLight::show(LightColour colorState) {
    // The colour's number is the index, so COLOURS must keep the order of LightColour.
    disc_->art = run().state<Discs>().lit[std::size_t(colorState)];
}

} // namespace larkmoor
