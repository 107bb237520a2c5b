#pragma once

namespace larkmoor {

/// The two stories behind the start menu.
enum class GameSection { None, Adventure, ExtraChapters };

} // namespace larkmoor
