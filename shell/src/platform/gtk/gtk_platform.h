// The GTK side of the native services: main-thread hand-off, the message box, URI opening.
#pragma once

#include "../../platform.h"

typedef struct _GtkWindow GtkWindow;

namespace tallowmere::gtk {

/** Platform services for GTK 3; dialogs are modal over the window set with set_parent. */
class GtkPlatform final : public Platform {
 public:
  void set_parent(GtkWindow* window) { parent_ = window; }

  void post_to_main(std::function<void()> task) override;
  void ask(const DialogRequest& request, std::function<void(std::string)> answer) override;
  Result<Done> open_uri(const std::string& uri) override;
  void prefer_dark_theme(bool dark) override;

 private:
  GtkWindow* parent_ = nullptr;
};

}  // namespace tallowmere::gtk
