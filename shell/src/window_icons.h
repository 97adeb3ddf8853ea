// The application's icon at the sizes the window offers the desktop (PNG, generated into the build).
#pragma once

#include <cstddef>
#include <span>

namespace tallowmere {

struct WindowIcon {
  int size;  // width and height in pixels
  const unsigned char* png;
  std::size_t bytes;
};

/** The icons compiled into the program, smallest first. */
std::span<const WindowIcon> window_icons();

}  // namespace tallowmere
