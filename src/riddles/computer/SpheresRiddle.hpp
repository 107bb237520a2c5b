#pragma once

#include "platform/display/Clip.hpp"
#include "tesselby/spheres/SphereBoard.hpp"

namespace larkmoor {

/// Four boards of numbered spheres, each to be slid to the base of its own number. The bases stand
/// in a ring round its origin.
class SpheresRiddle : public Clip {
public:
    /// On the stage, after the last board.
    static constexpr std::string_view SOLVED = "sphere_slider_solved";

    SpheresRiddle();

    const SphereBoard& board() const { return board_; }

private:
    void setup();
    void drawLines();
    void addBase(std::size_t base);
    void addSphere(std::size_t sphere);
    Point placeOf(std::size_t base) const;

    void makeMove(std::size_t sphere, DisplayObject& ball);
    void nextProb();

    std::size_t which_ = 0;
    SphereBoard board_{spherePuzzles()[which_]};
};

} // namespace larkmoor
