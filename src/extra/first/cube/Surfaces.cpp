/*
 * Turns a stage's rows of cells into blocks held row by row, links the neighbours among them, and
 * then looks up the start and goal faces. Linking waits until the grid is complete, because GetMap
 * works from the final column and row counts.
 */
#include "extra/first/cube/Surfaces.hpp"

namespace larkmoor::glimmerbox {

Surfaces::Surfaces(const StageRecord& stage) {
    for (const auto& row : stage.cells()) {
        // The count restarts with each row and ends as the last row's length, so rows must be
        // equally long for GetMap's index to hold.
        columns_ = 0;
        for (const CellCode code : row) {
            blocks_.emplace_back(cellCentre(columns_++, rows_), code);
        }
        ++rows_;
    }
    Refresh_Connection();
    start_ = GetMap(stage.start.column, stage.start.row)->face(stage.start.plane);
    goal_ = GetMap(stage.goal.column, stage.goal.row)->face(stage.goal.plane);
}

void Surfaces::Refresh_Connection() {
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column) {
            // Links go both ways, so three directions reach every pair of neighbours.
            for (const auto& [dir, neighbour] :
                 {std::pair{R, GetMap(column + 1, row)}, std::pair{D, GetMap(column, row + 1)},
                  std::pair{F, GetMap(column - 1, row + 1)}}) {
                if (neighbour != nullptr) {
                    GetMap(column, row)->Connect(*neighbour, dir);
                }
            }
        }
    }
}

HexBlock* Surfaces::GetMap(int column, int row) {
    const bool isInside = column >= 0 && column < columns_ && row >= 0 && row < rows_;
    const int index = row * columns_ + column;
    return isInside ? &blocks_[std::size_t(index)] : nullptr;
}

} // namespace larkmoor::glimmerbox
