// The GTK side of the native services: main-thread hand-off, the message box, URI opening,
// the theme's variant and printing.
#pragma once

#include "../../platform.h"

typedef struct _GtkWindow GtkWindow;

namespace tallowmere::gtk {

struct PrintTarget;

/** Platform services for GTK 3; dialogs are modal over the window set with set_parent. */
class GtkPlatform final : public Platform {
 public:
  void set_parent(GtkWindow* window) { parent_ = window; }
  /** What print() prints: the main window's view; `target` outlives every call. */
  void set_print_target(const PrintTarget* target) { print_target_ = target; }

  void post_to_main(std::function<void()> task) override;
  void ask(const DialogRequest& request, std::function<void(std::string)> answer) override;
  Result<Done> open_uri(const std::string& uri) override;
  void prefer_dark_theme(bool dark) override;
  void print(Paper paper) override;

 private:
  GtkWindow* parent_ = nullptr;
  const PrintTarget* print_target_ = nullptr;
};

}  // namespace tallowmere::gtk
