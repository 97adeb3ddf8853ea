#include "window_geometry.h"

#include <gtest/gtest.h>

#include <vector>

#include "single_instance.h"

namespace tallowmere {
namespace {

TEST(WindowGeometry, ReopensWhereItWasWithinTheScreenAndNeverBelowTheMinimum) {
  const Rect screen{0, 0, 1600, 1000};
  struct Case {
    Rect saved;
    Rect opened;
  };
  for (const auto& [saved, opened] : std::vector<Case>{
           {{100, 50, 1000, 700}, {100, 50, 1000, 700}},     // as it was
           {{100, 50, 300, 200}, {100, 50, 900, 560}},       // grown to the minimum
           {{0, 0, 5000, 4000}, {0, 0, 1600, 1000}},         // shrunk to the screen
           {{5000, 3000, 1000, 700}, {600, 300, 1000, 700}}, // pulled back from off the screen
           {{-400, -300, 1000, 700}, {0, 0, 1000, 700}},
       }) {
    EXPECT_EQ(fit_to_screen(saved, screen, 900, 560), opened)
        << saved.x << "," << saved.y << " " << saved.width << "x" << saved.height;
  }
  // A screen smaller than the minimum: the minimum wins, the corner stays on the screen.
  EXPECT_EQ(fit_to_screen({300, 300, 1200, 760}, {0, 0, 800, 600}, 900, 560), (Rect{0, 0, 900, 600}));
  // A second monitor's work area keeps the window on that monitor.
  EXPECT_EQ(fit_to_screen({3000, 200, 1200, 760}, {1600, 0, 1920, 1080}, 900, 560), (Rect{2320, 200, 1200, 760}));
}

TEST(WindowGeometry, ReadsBackWhatItWritesAndForgetsDamagedFiles) {
  const Rect window{12, -34, 1000, 700};
  EXPECT_EQ(parse_window_geometry(window_geometry_text(window)), window);
  for (const char* text : {"", "{", "[]", R"({"x":1,"y":2,"width":3})", R"({"x":1,"y":2,"width":"3","height":4})",
                           R"({"x":1,"y":2,"width":0,"height":4})", R"({"x":1,"y":2,"width":1e12,"height":4})",
                           R"({"x":1.5,"y":2,"width":3,"height":4})"}) {
    EXPECT_FALSE(parse_window_geometry(text)) << text;
  }
}

TEST(SingleInstance, OneBusNamePerDataFolder) {
  const std::string a = instance_name(std::filesystem::path("/home/ann/.local/share/com.tallowmerelabs.tallowmere"));
  EXPECT_EQ(a, instance_name(std::filesystem::path("/home/ann/.local/share/./com.tallowmerelabs.tallowmere")));
  EXPECT_NE(a, instance_name(std::filesystem::path("/media/usb/com.tallowmerelabs.tallowmere")));
  EXPECT_TRUE(a.starts_with("com.tallowmerelabs.tallowmere.f")) << a;
  EXPECT_EQ(a.size(), std::string("com.tallowmerelabs.tallowmere.f").size() + 16);
  EXPECT_EQ(instance_name(std::nullopt), "com.tallowmerelabs.tallowmere");
}

}  // namespace
}  // namespace tallowmere
