#include "tesselby/hexagons/HexBoard.hpp"

#include "platform/core/Random.hpp"

#include <algorithm>
#include <cmath>

namespace larkmoor {

namespace {

constexpr double CHANCE_OF_CELL = 0.7;
constexpr double CHANCE_OF_LINE = 0.5; ///< tried from both ends

constexpr std::array<HexCell::Place, 6> NEIGHBORS{
    {{1, -1, 0}, {1, 0, -1}, {0, 1, -1}, {-1, 1, 0}, {-1, 0, 1}, {0, -1, 1}}};

std::size_t opposite(std::size_t direction) {
    return (direction + 3) % 6;
}

} // namespace

HexBoard::HexBoard(int radius, Random& random) {
    // An empty board counts as solved too, so neither kind reaches the player.
    while (isSolved()) {
        chooseCells(radius, random);
        joinCells(random);
        std::erase_if(cells_, [](const HexCell& cell) { return cell.lines.none(); });
        for (HexCell& cell : cells_) {
            cell.rot = random.below(6);
        }
    }
}

void HexBoard::chooseCells(int radius, Random& random) {
    cells_.clear();
    for (int x = -radius; x <= radius; ++x) {
        for (int y = -radius; y <= radius; ++y) {
            if (std::abs(x + y) <= radius && random.real() < CHANCE_OF_CELL) {
                cells_.push_back({.place = {x, y, -x - y}});
            }
        }
    }
}

void HexBoard::joinCells(Random& random) {
    for (HexCell& cell : cells_) {
        for (std::size_t j = 0; j < NEIGHBORS.size(); ++j) {
            const std::size_t other = neighbour(cell, j);
            if (!cell.lines[j] && other < cells_.size() && random.real() < CHANCE_OF_LINE) {
                cell.lines.set(j);
                cells_[other].lines.set(opposite(j));
            }
        }
    }
}

std::size_t HexBoard::neighbour(const HexCell& cell, std::size_t direction) const {
    HexCell::Place place{};
    std::ranges::transform(cell.place, NEIGHBORS[direction], place.begin(), std::plus());
    return std::size_t(std::ranges::find(cells_, place, &HexCell::place) - cells_.begin());
}

void HexBoard::turn(std::size_t cell) {
    cells_[cell].rot = (cells_[cell].rot + 1) % 6;
}

double HexBoard::progress() const {
    const auto correct = std::ranges::count_if(cells_, &HexCell::isCorrect);
    const auto hundredths = correct * 10000 / std::ssize(cells_);
    return double(hundredths) / 100;
}

bool HexBoard::isSolved() const {
    for (const HexCell& cell : cells_) {
        for (std::size_t j = 0; j < NEIGHBORS.size(); ++j) {
            const std::size_t other = neighbour(cell, j);
            const bool isMet = other < cells_.size() && cells_[other].shown()[opposite(j)];
            if (cell.shown()[j] && !isMet) {
                return false;
            }
        }
    }
    return true;
}

} // namespace larkmoor
