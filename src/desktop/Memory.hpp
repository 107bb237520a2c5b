#pragma once

namespace larkmoor::desktop {

/// Pictures come and go by the megabyte. Left to itself the allocator soon takes blocks of that
/// size from its heap, which keeps what is freed; given back to the system at once, they leave the
/// game's resident size near what it holds. Called first thing.
void giveLargeBlocksBack();

} // namespace larkmoor::desktop
