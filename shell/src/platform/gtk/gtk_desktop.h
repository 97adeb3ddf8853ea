// The desktop on GTK 3: display, the window, the event loop, polite stops.
#pragma once

#include <memory>

#include "../../platform.h"

namespace tallowmere::gtk {

/** Initialises GTK; null (with nothing shown) when no display can be opened. */
std::unique_ptr<Desktop> open_desktop(int& argc, char**& argv);

}  // namespace tallowmere::gtk
