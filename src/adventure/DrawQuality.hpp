#pragma once

/// How finely the scenes' pictures are drawn, by the width of the screen. It counts only where a
/// picture has to be resampled; a plain copy shares the picture's pixels.
namespace larkmoor::DrawQuality {

void init(int stageWidth);

/// For a new bitmap.
double density();

} // namespace larkmoor::DrawQuality
