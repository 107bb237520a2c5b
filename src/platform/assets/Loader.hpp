#pragma once

#include "platform/display/Bitmap.hpp"
#include "platform/display/Clip.hpp"

/// Loads by a path of the game, such as "../GameAssets/Help". The callback gets null if the file is
/// missing, damaged or outside the asset folder, and the log says which.
namespace larkmoor {

template <class T>
using Arrival = Bound<const std::shared_ptr<T>&>;

/// Every load arrives after this much game time, however fast or slow the machine.
constexpr double LOAD_SECONDS = 0.05;

/// `path` leaves out the extension. The movie's symbols join the library; its root is a new clip.
void loadMovie(const std::string& path, Arrival<Clip> arrived);

/// A PNG file, as a bitmap of one unit to the pixel.
void loadPicture(const std::string& path, Arrival<Bitmap> arrived);

} // namespace larkmoor
