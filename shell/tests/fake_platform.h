// A platform for tests of the command bridge: nothing on screen, everything recorded.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "platform.h"

namespace tallowmere::testing {

// Records what reaches the platform; the dialog answers with a label chosen by the test.
class FakePlatform : public Platform {
 public:
  std::vector<std::string> opened;
  std::vector<DialogRequest> asked;
  std::string answer = "Yes";
  bool dialog_breaks = false;

  void post_to_main(std::function<void()> task) override { task(); }
  void ask(const DialogRequest& request, std::function<void(std::string)> reply) override {
    if (dialog_breaks) throw std::runtime_error("no window to show it over");
    asked.push_back(request);
    reply(answer);
  }
  Result<Done> open_uri(const std::string& uri) override {
    opened.push_back(uri);
    return Done{};
  }
  std::vector<bool> themes;
  void prefer_dark_theme(bool dark) override { themes.push_back(dark); }
  std::vector<Paper> printed;
  void print(Paper paper) override { printed.push_back(paper); }
};

}  // namespace tallowmere::testing
