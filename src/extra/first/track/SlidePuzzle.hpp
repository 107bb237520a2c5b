#pragma once

#include "extra/first/track/TrackBoard.hpp"
#include "platform/display/Clip.hpp"

namespace larkmoor {

class Shape;
class TextField;

/// The track puzzle: the player slides tiles to lay a track from the walker to the goal. Its art
/// brings the backing and the skip button, `_Unlock`.
class SlidePuzzle : public Clip {
public:
    static constexpr std::string_view WIN = "win";
    static constexpr std::string_view LOST = "lost";

    /// Shuffles the board and starts the walker. `callBack` is called once: at the first tap after
    /// the run has ended, or at a skip. A puzzle is good for one run, and a second call only hands
    /// it another callback.
    void init(Bound<std::string_view> callBack);

    /// From `init` on.
    const track::TrackBoard& board() const { return *board_; }

private:
    void addTiles();
    void addLabel();
    void setLabel(const std::string& text, double top);
    void startTicking();
    void stopTicking();
    void tick();
    void pClick(Event& release);
    void reportOnTap();
    void report(std::string_view result);

    Bound<std::string_view> giocoConcluso_; ///< "game over"
    std::unique_ptr<track::TrackBoard> board_;
    /// By cell.
    std::vector<std::shared_ptr<Container>> tiles_;
    std::shared_ptr<TextField> label_;
    std::shared_ptr<Shape> goalPoint_;
    std::shared_ptr<Shape> walker_;
};

} // namespace larkmoor
