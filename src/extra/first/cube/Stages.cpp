/*
 * Holds the stage table and turns its records into grids and view transforms. stages() builds the
 * table on its first call and returns the same one from then on. cells() splits the text rows into
 * cell codes, and fitInto() uses that grid to find how far the stage reaches and to scale and
 * centre it.
 */
#include "extra/first/cube/Stages.hpp"

#include <algorithm>
#include <ranges>

namespace larkmoor::glimmerbox {

// A table of data, not a long procedure.
// NOLINTNEXTLINE(readability-function-size)
const std::vector<StageRecord>& stages() {
    // clang-format off
    static const std::vector<StageRecord> MAP{
        {"申", {1, 0, R}, {1, 4, R}, {
            ".     D     FD",
            ".     UD/FB FUD",
            "BD    FB/UD FU",
            "BUD   UD/FB .",
            "BU    U     ."}},
        {"Loop", {2, 0, U}, {0, 2, F}, {
            ".     .     FD",
            "RD    LR/FB LU",
            "BU    .     ."}},
        {"Plane", {0, 1, U}, {0, 1, F}, {
            ".     FRD   LRD   FL",
            "BR    LRU   BLU   ."}},
        {"Star", {0, 3, U}, {4, 1, U}, {
            ".     .     .     FD    .",
            ".     RD    LR/FB LR/UD FL",
            ".     UD/FB .     UD/FB .",
            "BR    LR/UD FB/LR LU    .",
            ".     BU    .     .     ."}},
        {"No Illusion : Cube", {2, 0, U}, {0, 4, F}, {
            ".     .     FRD   FLD",
            ".     FB    FB/UD UD",
            "BRD   BLD   FRU   FLU",
            "UD    UD/FB FB    .",
            "BRU   BLU   .     ."}},
        {"No Illusion : ＋", {5, 2, U}, {0, 3, U}, {
            ".     .     .     FD    .     .",
            ".     .     BD    UD    .     .",
            ".     FR    UD/LR LRUD  LR    FL",
            "BR    LR    LRUD  LR/UD BL    .",
            ".     .     UD    FU    .     .",
            ".     .     BU    .     .     ."}},
        {"2-Diamonds", {2, 3, U}, {2, 0, U}, {
            ".     .     FR    LR    FLD",
            ".     FB    FR    LR/FB FLU",
            "BRD   LR/FB BL    FB    .",
            "BRU   LR    BL    .     ."}},
        {"Plane", {0, 1, U}, {0, 1, F}, {
            ".     FRD   LRD   FL",
            "BR    LRU   BLU   ."}},
        {"Symmetry", {1, 3, U}, {2, 0, U}, {
            ".     .     FRD   LR    FLD",
            ".     FB    UD    BR    FLU",
            "BRD   FL    UD    FB    .",
            "BRU   LR    BLU   .     ."}},
        {"dop", {1, 1, R}, {2, 3, R}, {
            ".     .     .     FD",
            ".     D     FBD   FU",
            ".     UD/FB UD/FB .",
            "BD    FBU   U     .",
            "BU    .     .     ."}},
        {"円", {3, 0, U}, {3, 2, F}, {
            ".     .     .     FD",
            ".     .     FB    FUD",
            ".     FBR   FBL   U",
            "BD    FB    .     .",
            "BUD   .     .     .",
            "U     .     .     ."}},
        {"Fractal", {4, 0, U}, {3, 2, R}, {
            ".     .     .     .     FD",
            ".     .     .     FB    FUD",
            ".     .     FB    FBD   UD",
            ".     FB    FBR   LRU   LUD",
            "BR    BLR   LR    LR    LU"}},
        {"X", {1, 6, U}, {1, 4, U}, {
            ".     .     .     .     .     .     FD",
            ".     .     .     .     .     FB    FU",
            ".     .     .     .     FB    FB    .",
            "RD    LR    LR    LR/FB FB/LR LR    LD",
            "RU    LR    FB/LR FBLR  LR    LR    LU",
            ".     FB    FB    .     .     .     .",
            "BD    FB    .     .     .     .     .",
            "BU    .     .     .     .     .     ."}},
        {"Diamond", {2, 2, F}, {2, 0, U}, {
            ".     .     FRD   LRD   FL",
            ".     FBD   UD    FBU   .",
            "BR    LRU   BLU   .     ."}},
        {"Tri-Diamonds", {0, 3, U}, {6, 0, U}, {
            ".     .     .     .     .     FR    FL",
            ".     .     .     FR    FB/LR BL    .",
            ".     FR    FB/LR BL    .     .     .",
            "BR    BL    .     .     .     .     ."}},
    };
    // clang-format on
    return MAP;
}

// The position of the letter in the string is its Dir value, so the string must keep the order of
// the enum. An end that faces away is swapped for its opposite: 'L' is 2, which does not face the
// viewer, and gives R. The letter must be one of the six, as any other yields no valid Dir.
Dir CellCode::nearEnd(char end) {
    const Dir dir = Dir(std::string_view("FBLRUD").find(end));
    return facesViewer(dir) ? dir : -dir;
}

std::vector<std::vector<CellCode>> StageRecord::cells() const {
    std::vector<std::vector<CellCode>> grid;
    for (std::string_view row : rows) {
        auto& codes = grid.emplace_back();
        // Codes are parted by one or more spaces, so the padding that lines up the table does not
        // count. From "RD    LR/FB LU" the first pass takes "RD" and drops six characters. A row
        // must begin with a code, because a leading space would add an empty one.
        while (!row.empty()) {
            codes.push_back({row.substr(0, row.find(' '))});
            // After the last code the search finds nothing and returns npos; the minimum turns
            // that into the rest of the row, which ends the loop.
            row.remove_prefix(
                std::min(row.size(), row.find_first_not_of(' ', codes.back().text.size())));
        }
    }
    return grid;
}

Matrix StageRecord::fitInto(double width, double height) const {
    constexpr double SMALLEST_SCALE = 0.125;
    constexpr double HEADROOM = 80;
    const auto grid = cells();
    std::vector<double> heights;
    for (std::size_t row = 0; row < grid.size(); ++row) {
        for (std::size_t column = 0; column < grid[row].size(); ++column) {
            // Empty cells do not count towards the height. Each column also sits 48 lower than the
            // one before, so the top cell need not be in the first row.
            if (!grid[row][column].isEmpty()) {
                heights.push_back(cellCentre(int(column), int(row)).y);
            }
        }
    }
    // Needs at least one cell that is not empty, since minmax has no result for an empty range.
    const auto [top, bottom] = std::ranges::minmax(heights);
    // The width comes from the first row's cell count, empty cells included, so that row must be
    // as long as the widest. "Loop" has centres from 240 to 336, which gives an extent 249 wide
    // and 256 high, starting at 96, 160.
    const Rect extent{cellCentre(0, 0).x - OFFSET_Y, top - HEADROOM,
                      double(grid.front().size()) * OFFSET_X, bottom - top + 2 * HEADROOM};

    const double fit = std::min(width / extent.width, height / extent.height);
    double scale = 1;
    // The scale is halved until the stage fits, but goes no lower than 0.125 and never above 1. In
    // a square of 465, "Loop" stays at 1, while "X", at 581 by 544, has a fit of 0.80 and goes to
    // 0.5.
    while (fit < scale && scale > SMALLEST_SCALE) {
        scale /= 2;
    }
    // The shift is reckoned with the centre already scaled, so scaling has to come first and the
    // translation second. The middle of the extent then lands on the middle of the area.
    return Matrix::translation(Point{width / 2, height / 2} - extent.centre() * scale) *
           Matrix::scaling(scale);
}

} // namespace larkmoor::glimmerbox
