/*
 * Makes random boards of hexagon cells and works out beforehand how they can be solved. The
 * constructor picks cells, joins neighbours by pairs of stubs, drops cells without any and turns
 * the rest; findWays() then searches from the lines as made. A turn changes only `rot`, so `ways_`
 * stays valid, and isSolved(), progress() and fits() just compare the present looks with it. A way
 * lists its looks by cell number, so adding, dropping or reordering cells calls for a new search.
 */
#include "tesselby/hexagons/HexBoard.hpp"

#include "platform/core/Random.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace larkmoor {

namespace {

constexpr double CHANCE_OF_CELL = 0.7;
constexpr double CHANCE_OF_LINE = 0.5; ///< tried from both ends

// Entries three apart are each other's negatives, which opposite() relies on: 1 is {1, 0, -1} and
// 4 is {-1, 0, 1}.
constexpr std::array<HexCell::Place, 6> NEIGHBORS{
    {{1, -1, 0}, {1, 0, -1}, {0, 1, -1}, {-1, 1, 0}, {-1, 0, 1}, {0, -1, 1}}};

std::size_t opposite(std::size_t direction) {
    return (direction + 3) % 6;
}

} // namespace

HexBoard::HexBoard(int radius, Random& random) {
    // An empty board counts as solved too, so neither kind reaches the player.
    do {
        chooseCells(radius, random);
        joinCells(random);
        // No neighbour points a stub at a cell without stubs, so dropping it leaves no line open.
        // This must come before findWays(), as it renumbers the cells.
        std::erase_if(cells_, [](const HexCell& cell) { return cell.lines.none(); });
        for (HexCell& cell : cells_) {
            cell.rot = random.below(6);
        }
        findWays();
    } while (isSolved());
}

HexBoard::HexBoard(std::vector<HexCell> cells) : cells_(std::move(cells)) {
    findWays();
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
            // A pair that fails from its first cell gets a second try from the other, so it is
            // joined with a chance of 1 - 0.5 * 0.5 = 0.75.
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

bool HexBoard::isSolved() const {
    return std::ranges::find(ways_, looks()) != ways_.end();
}

double HexBoard::progress() const {
    if (cells_.empty()) {
        // An empty board has one way, the empty one, and counts as solved; returning here also
        // avoids dividing by zero.
        return 100;
    }
    const Looks now = looks();
    std::ptrdiff_t nearest = 0;
    for (const Looks& way : ways_) {
        nearest = std::max(nearest,
                           std::transform_reduce(way.begin(), way.end(), now.begin(),
                                                 std::ptrdiff_t(0), std::plus(), std::equal_to()));
    }
    // The division is done in whole numbers, which cuts rather than rounds: 2 cells of 3 give
    // 20000 / 3 = 6666, and so 66.66.
    return double(nearest * 10000 / std::ssize(cells_)) / 100;
}

// Two cells may fit different ways, so a board can be unsolved although every cell fits.
bool HexBoard::fits(std::size_t cell) const {
    return std::ranges::any_of(ways_,
                               [&](const Looks& way) { return way[cell] == cells_[cell].shown(); });
}

HexBoard::Looks HexBoard::looks() const {
    Looks now(cells_.size());
    std::ranges::transform(cells_, now.begin(), &HexCell::shown);
    return now;
}

void HexBoard::findWays() {
    ways_.clear();
    Looks way(cells_.size());
    extendWay(way, 0);
}

void HexBoard::extendWay(Looks& way, std::size_t next) {
    if (next == cells_.size()) {
        ways_.push_back(way);
        return;
    }
    HexCell cell = cells_[next];
    // Its looks come round again at the first turn at which it looks as made, the sixth at most.
    for (cell.rot = 0; cell.rot == 0 || !cell.looksAsMade(); ++cell.rot) {
        // A cell with just stubs 0 and 3 looks as made again after three turns, so it is tried in
        // three looks, and no way is kept twice.
        const HexCell::Stubs look = cell.shown();
        bool isJoined = true;
        for (std::size_t j = 0; j < NEIGHBORS.size(); ++j) {
            const std::size_t other = neighbour(cell, j);
            if (other == cells_.size()) {
                isJoined &= !look[j];
            } else if (other < next) {
                // Neighbours after `next` have no look yet; the pair is compared when the later
                // one is placed.
                isJoined &= look[j] == way[other][opposite(j)];
            }
        }
        if (isJoined) {
            way[next] = look;
            extendWay(way, next + 1);
        }
    }
}

} // namespace larkmoor
