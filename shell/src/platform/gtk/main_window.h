// The one window: the web view on our private scheme, the page's message handler, the
// navigation rule, its icon, size and place kept between launches, closing with a flush, and printing.
#pragma once

#include <memory>

#include "../../platform.h"
#include "gtk_platform.h"

namespace tallowmere::gtk {

/** The main window "main"; destroying it (after the close flush) ends the event loop. */
class MainWindow {
 public:
  MainWindow(WindowSetup setup, GtkPlatform& platform);
  ~MainWindow();
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  /** Creates and shows the window and starts loading the page. */
  void open();

  /** Brings the window to the front (a second start of the program asked for it). */
  void present();

  /** Asks the page to flush its pending writes (bounded wait), then closes. */
  void request_close();

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace tallowmere::gtk
