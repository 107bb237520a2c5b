#pragma once

#include "extra/first/cube/HexBlock.hpp"

namespace larkmoor::glimmerbox {

/// The graph on which the cube rolls in one stage.
class Surfaces {
public:
    explicit Surfaces(const StageRecord& stage);

    /// Row by row.
    const std::deque<HexBlock>& blocks() const { return blocks_; }
    const Connection& start() const { return *start_; }
    const Connection& goal() const { return *goal_; }

private:
    void Refresh_Connection();
    /// Null outside the grid.
    HexBlock* GetMap(int column, int row);

    int columns_ = 0;
    int rows_ = 0;
    std::deque<HexBlock> blocks_;
    const Connection* start_ = nullptr;
    const Connection* goal_ = nullptr;
};

} // namespace larkmoor::glimmerbox
