#pragma once

#include "platform/display/Clip.hpp"

namespace larkmoor {

class Shape;

/// A level of the vertex-shape puzzle: a polygon whose corners are to be dragged onto their
/// targets. The art places the corners, `_vertex01` and on. The first two are fixed; each further
/// one has a handle and a target, both numbered from 01.
class VertexShapeMovePuzzleManager : public Clip {
public:
    /// The event on the container that completes the level in play.
    static constexpr std::string_view SKIPPED = "Lev04ExtraShapeVertexPuzzleLevel_completed";

    struct Pair {
        DisplayObject* handle;
        DisplayObject* corner;
        DisplayObject* target;
    };

    /// A `goal` that is not empty is drawn, and places the targets.
    void init(const std::vector<Point>& goal, Callback completed);

    const std::vector<Pair>& pairs() const { return pairs_; }

private:
    void findParts();
    void createGoalShape(const std::vector<Point>& goal);
    void generateShape();

    void mouseDownDragCheck(Event& press);
    void followPointer();
    void stopDragging();
    void checkProgress();
    void gameCompletedHandler();

    std::vector<DisplayObject*> corners_;
    std::vector<Pair> pairs_;
    const Pair* dragged_ = nullptr;
    Shape* shape_ = nullptr;
    Callback completed_;
};

} // namespace larkmoor
