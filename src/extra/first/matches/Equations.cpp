/*
 * Keeps the matchstick sums in their order of play and tells whether a dropped match makes one
 * true. A puzzle reads its current row for frame labels and match names, then hands the drop to
 * `solvedBy`. The answer points at an entry of the table itself, with the place to snap to and the
 * frame to show.
 */
#include "extra/first/matches/Equations.hpp"

#include <algorithm>

namespace larkmoor {

const Equation::Solution* Equation::solvedBy(int match, Point droppedAt) const {
    // Match number and place both have to fit. One match can have two targets: in the first sum,
    // match 6 dropped at (100, 400) gives "6+3", and at (1000, 400) gives "5+3".
    const auto found = std::ranges::find_if(solutions, [&](const Solution& solution) {
        const Rect& target = solution.target;
        return solution.match == match && target.x < droppedAt.x && droppedAt.x < target.right() &&
               target.y < droppedAt.y && droppedAt.y < target.bottom();
    });
    return found != solutions.end() ? &*found : nullptr;
}

// Built at the first call and kept, so the pointers that `solvedBy` returns into it stay valid.
const std::vector<Equation>& equations() {
    const auto within = Rect::between;
    // clang-format off
    static const std::vector<Equation> TABLE{
        // 5 + 9 = 9
        {"matche1", "matche1_", 17,
         {{6, within({65, 300}, {300, 490}), {165, 390}, "6+3"},
          {6, within({950, 315}, {1080, 465}), {1005, 390}, "5+3"}}, "5+3"},
        // 7 + 7 = 0
        {"matche_easy3", "matche3_", 12,
         {{1, within({1020, 275}, {1155, 340}), {1090, 305}, "1+7"},
          {4, within({1020, 275}, {1155, 340}), {1090, 305}, "7+1"}}, "1+7"},
        // 13 + 16 = 26
        {"matche_medium18", "medium18_", 26,
         {{15, within({1165, 155}, {1290, 325}), {1250, 240}, "13+15"},
          {26, within({1165, 155}, {1290, 325}), {1250, 240}, "13+16"}}, "13+15"},
        // 19 + 19 = 31
        {"matche_medium20", "medium20_", 23,
         {{3, within({475, 325}, {600, 490}), {515, 405}, "13+18"},
          {11, within({55, 325}, {180, 490}), {95, 405}, "18+13"}}, "13+18"},
        // 23 + 36 = 64
        {"matche_hard9", "hard9_", 31,
         {{21, within({180, 165}, {275, 305}), {205, 235}, "29+35"}}, "29+35"},
        // 45 + 48 = 31
        {"matche_hard19", "hard19_", 27,
         {{16, within({900, 165}, {1040, 305}), {970, 235}, "45+46"}}, "45+46"},
    };
    // clang-format on
    return TABLE;
}

} // namespace larkmoor
