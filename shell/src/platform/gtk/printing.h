// Printing what the web view shows: on the paper the page asked for (or the system's, for the
// page's own window.print()), with margins every printer reaches, through GTK's print dialog;
// with a print folder (tests), straight into a PDF there, without a dialog.
#pragma once

#include <filesystem>
#include <optional>

#include "../../print_paper.h"

typedef struct _WebKitWebView WebKitWebView;
typedef struct _GtkWindow GtkWindow;

namespace tallowmere::gtk {

/** Where printouts go: the dialog over `parent`, or PDFs in `print_dir` when set. */
struct PrintTarget {
  WebKitWebView* view = nullptr;
  GtkWindow* parent = nullptr;
  std::optional<std::filesystem::path> print_dir;
};

/** Prints the view on `paper`; the dialog (a loop of its own) opens once the caller has returned. */
void print_on_paper(const PrintTarget& target, Paper paper);

/** Gives the page's own window.print() the margins and the print folder; `target` outlives the view. */
void attach_print_handler(const PrintTarget& target);

}  // namespace tallowmere::gtk
