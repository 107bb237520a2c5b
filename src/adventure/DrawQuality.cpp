/*
 * Chooses between two drawing densities by the stage's width and keeps the choice in the run's
 * state, which counts as medium until init() is called.
 */
#include "adventure/DrawQuality.hpp"

#include "platform/Run.hpp"
#include "platform/core/Log.hpp"
#include "platform/render/BitmapData.hpp"

namespace larkmoor::DrawQuality {

namespace {

constexpr int WIDE_SCREEN = 1334;

struct Quality {
    bool isBest = false;
};

} // namespace

void init(int stageWidth) {
    // A width of 1334 is already best; 1333 is medium.
    const bool isBest = run().state<Quality>().isBest = stageWidth >= WIDE_SCREEN;
    logLine("Screen: {} DrawQuality: {}", stageWidth, isBest ? "best" : "medium");
}

double density() {
    return run().state<Quality>().isBest ? BitmapData::SHARP : WIDE_SCREEN / STAGE_WIDTH;
}

} // namespace larkmoor::DrawQuality
