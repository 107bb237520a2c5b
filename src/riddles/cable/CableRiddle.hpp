#pragma once

#include "riddles/RiddleWindow.hpp"
#include "tesselby/qv/objects/LightBoard.hpp"

namespace larkmoor {

class TrafficLight;

/// Lamps joined by cables, which are all to be turned green. As it stands it is the corridor's fuse
/// box, with one row of them.
class CableRiddle : public RiddleWindow {
public:
    /// On the stage, once it has hidden itself.
    static constexpr std::string_view COMPLETED = "Cable Riddle Completed";

    CableRiddle() : CableRiddle(1, "Level02_ActivateCableRiddle", COMPLETED) {}

    /// There is none until it is first opened.
    const LightBoard& board() const { return *board_; }

protected:
    CableRiddle(int level, std::string_view activation, std::string_view success);

    void init() override;

private:
    void whenSolved() override;
    std::vector<Point> placeLights() const;
    void processClick(std::size_t light);
    void showColours() const;

    int level_;
    std::string_view success_;
    std::unique_ptr<LightBoard> board_;
    std::vector<TrafficLight*> lights_;
};

/// The last door's cabinet, with four rows.
class CableRiddle2 : public CableRiddle {
public:
    static constexpr std::string_view COMPLETED = "Cable_Riddle_Completed";

    CableRiddle2() : CableRiddle(4, "Level03_ActivateCableRiddle", COMPLETED) {}

private:
    void init() override;
};

} // namespace larkmoor
