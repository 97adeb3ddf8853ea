// The window's size and position between launches: kept as a small JSON file in the user's
// state folder, and fitted to the screen it opens on.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tallowmere {

/** A rectangle in screen pixels: a window's outer position and inner size, or a screen's work area. */
struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const Rect&) const = default;
};

/** $XDG_STATE_HOME/<application id>/window.json; empty when the system names no state folder. */
std::optional<std::filesystem::path> window_state_file();

/** The geometry the window last closed with; empty on the first launch or when the file is damaged. */
std::optional<Rect> load_window_geometry();

/** Keeps `window` for the next launch; a crash mid-write leaves the geometry saved before. */
void save_window_geometry(const Rect& window);

/** Reads a saved geometry; empty for text that is not one (a damaged file is forgotten, not fatal). */
std::optional<Rect> parse_window_geometry(std::string_view text);

/** The text parse_window_geometry reads. */
std::string window_geometry_text(const Rect& window);

/**
 * `saved` fitted to the screen's work area `screen`: no larger than the screen, never smaller
 * than the minimum size (even on a smaller screen), and moved so that it lies on the screen.
 */
Rect fit_to_screen(Rect saved, const Rect& screen, int min_width, int min_height);

}  // namespace tallowmere
