/*
 * Keeps the window's place between launches as a small JSON object in the user's state folder.
 * Loading passes the file's text through the parser, which yields a complete, range-checked
 * rectangle or nothing; saving writes the same four keys. Fitting to a screen is a separate step,
 * since a stored place may lie outside the present one.
 */
#include "window_geometry.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "config.h"
#include "platform.h"
#include "replace_file.h"

namespace tallowmere {

using nlohmann::json;

std::optional<std::filesystem::path> window_state_file() {
  auto root = user_state_home();
  if (!root) return std::nullopt;
  return *root / config::kApplicationId / "window.json";
}

std::optional<Rect> load_window_geometry() {
  auto file = window_state_file();
  if (!file) return std::nullopt;
  std::ifstream in(*file);
  // A missing file leaves the text empty, which the parser rejects like any other malformed JSON.
  std::stringstream text;
  text << in.rdbuf();
  return parse_window_geometry(text.str());
}

void save_window_geometry(const Rect& window) {
  auto file = window_state_file();
  if (!file) return;
  std::error_code ignored;
  std::filesystem::create_directories(file->parent_path(), ignored);
  // A place that cannot be kept is only forgotten: the next launch opens at the default size.
  (void)replace_file_text(*file, window_geometry_text(window));
}

std::optional<Rect> parse_window_geometry(std::string_view text) {
  // With exceptions off, bad JSON gives a discarded value, which is not an object.
  json value = json::parse(text, nullptr, false);
  if (!value.is_object()) return std::nullopt;
  Rect rect;
  for (auto [name, field] : {std::pair{"x", &rect.x}, {"y", &rect.y}, {"width", &rect.width}, {"height", &rect.height}}) {
    auto found = value.find(name);
    if (found == value.end() || !found->is_number_integer()) return std::nullopt;
    auto number = found->get<long long>();
    // Checked before narrowing to int; the bound also keeps later sums of position and size small.
    if (number < -100000 || number > 100000) return std::nullopt;
    *field = static_cast<int>(number);
  }
  if (rect.width <= 0 || rect.height <= 0) return std::nullopt;
  return rect;
}

std::string window_geometry_text(const Rect& window) {
  return json{{"x", window.x}, {"y", window.y}, {"width", window.width}, {"height", window.height}}.dump() + "\n";
}

Rect fit_to_screen(Rect saved, const Rect& screen, int min_width, int min_height) {
  // Sizes are settled first because the positions depend on them. The minimum wins over a smaller
  // screen. On a screen 1920 wide starting at 0, a window 800 wide saved at x 1800 moves to 1120.
  saved.width = std::max(std::min(saved.width, screen.width), min_width);
  saved.height = std::max(std::min(saved.height, screen.height), min_height);
  // Wholly on the screen where it fits; its top left corner on the screen where it does not.
  saved.x = std::max(std::min(saved.x, screen.x + screen.width - saved.width), screen.x);
  saved.y = std::max(std::min(saved.y, screen.y + screen.height - saved.height), screen.y);
  return saved;
}

}  // namespace tallowmere
