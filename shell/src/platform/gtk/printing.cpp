#include "printing.h"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <memory>

#include "../../file_names.h"
#include "glib_ptr.h"

namespace tallowmere::gtk {

namespace {

using PaperSize = std::unique_ptr<GtkPaperSize, decltype(&gtk_paper_size_free)>;

PaperSize paper_size(Paper paper) {
  return PaperSize(gtk_paper_size_new(paper == Paper::letter ? GTK_PAPER_NAME_LETTER : GTK_PAPER_NAME_A4),
                   gtk_paper_size_free);
}

// WebKit lays a printed page out from GTK's page setup, not from the page's @page rule. Without
// a paper the setup keeps the system's (Letter in US and Canadian locales, A4 elsewhere); GTK's
// default margins of 6.35 mm lie inside what many printers reach, so none is under kPrintMarginMm.
GRef<GtkPageSetup> page_setup(std::optional<Paper> paper) {
  GRef<GtkPageSetup> setup(gtk_page_setup_new());
  GtkPageSetup* page = setup.get();
  if (paper) gtk_page_setup_set_paper_size_and_default_margins(page, paper_size(*paper).get());
  auto at_least = [](double margin) { return margin < kPrintMarginMm ? kPrintMarginMm : margin; };
  gtk_page_setup_set_top_margin(page, at_least(gtk_page_setup_get_top_margin(page, GTK_UNIT_MM)), GTK_UNIT_MM);
  gtk_page_setup_set_bottom_margin(page, at_least(gtk_page_setup_get_bottom_margin(page, GTK_UNIT_MM)), GTK_UNIT_MM);
  gtk_page_setup_set_left_margin(page, at_least(gtk_page_setup_get_left_margin(page, GTK_UNIT_MM)), GTK_UNIT_MM);
  gtk_page_setup_set_right_margin(page, at_least(gtk_page_setup_get_right_margin(page, GTK_UNIT_MM)), GTK_UNIT_MM);
  return setup;
}

// The print settings carry the paper too: the dialog opens on it, and the print job sizes its
// pages from it.
GRef<GtkPrintSettings> print_settings(std::optional<Paper> paper) {
  GRef<GtkPrintSettings> settings(gtk_print_settings_new());
  if (paper) gtk_print_settings_set_paper_size(settings.get(), paper_size(*paper).get());
  return settings;
}

// WebKit prints asynchronously, after the call that started it has returned: the operation is
// kept until it says it has finished (after a failure too).
void keep_until_finished(WebKitPrintOperation* operation) {
  g_object_ref(operation);
  g_signal_connect(operation, "finished", G_CALLBACK(+[](WebKitPrintOperation* finished, gpointer) {
                     g_object_unref(finished);
                   }),
                   nullptr);
}

// Tests: the printout becomes the next free print.pdf in the folder.
void print_to_folder(WebKitPrintOperation* operation, GtkPrintSettings* settings, const std::filesystem::path& folder) {
  GText uri(g_filename_to_uri(first_unused_path(folder, "print.pdf").c_str(), nullptr, nullptr));
  gtk_print_settings_set_printer(settings, "Print to File");
  gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_FILE_FORMAT, "pdf");
  gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_URI, uri.get());
  webkit_print_operation_set_print_settings(operation, settings);
  keep_until_finished(operation);
  webkit_print_operation_print(operation);
}

// A print started by the page's call, once that call has been answered.
struct PendingPrint {
  GRef<WebKitPrintOperation> operation;
  GRef<GtkWindow> parent;
};

gboolean run_print_dialog(gpointer data) {
  auto* pending = static_cast<PendingPrint*>(data);
  // Printing starts once the dialog has closed with "Print"; a cancelled dialog prints nothing.
  if (webkit_print_operation_run_dialog(pending->operation.get(), pending->parent.get()) ==
      WEBKIT_PRINT_OPERATION_RESPONSE_PRINT) {
    keep_until_finished(pending->operation.get());
  }
  return G_SOURCE_REMOVE;
}

gboolean on_print(WebKitWebView*, WebKitPrintOperation* operation, gpointer data) {
  const auto& target = *static_cast<const PrintTarget*>(data);
  webkit_print_operation_set_page_setup(operation, page_setup(std::nullopt).get());
  if (!target.print_dir) return FALSE;  // GTK's dialog, shown by the default handler with this setup
  print_to_folder(operation, print_settings(std::nullopt).get(), *target.print_dir);
  return TRUE;
}

}  // namespace

void print_on_paper(const PrintTarget& target, Paper paper) {
  GRef<WebKitPrintOperation> operation(webkit_print_operation_new(target.view));
  webkit_print_operation_set_page_setup(operation.get(), page_setup(paper).get());
  GRef<GtkPrintSettings> settings = print_settings(paper);
  if (target.print_dir) return print_to_folder(operation.get(), settings.get(), *target.print_dir);
  webkit_print_operation_set_print_settings(operation.get(), settings.get());
  // The dialog runs a loop of its own until it closes: started from idle, not inside the page's call.
  auto* pending = new PendingPrint{std::move(operation), add_ref(target.parent)};
  g_idle_add_full(G_PRIORITY_DEFAULT_IDLE, run_print_dialog, pending,
                  [](gpointer data) { delete static_cast<PendingPrint*>(data); });
}

void attach_print_handler(const PrintTarget& target) {
  g_signal_connect(target.view, "print", G_CALLBACK(on_print), const_cast<PrintTarget*>(&target));
}

}  // namespace tallowmere::gtk
