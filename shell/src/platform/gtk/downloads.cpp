/*
 * Decides where the downloads of a web context are saved. Each one that starts gets a handler that
 * either picks a free name in a fixed folder at once, or opens a native save chooser and returns;
 * the chooser's response then sets the destination or cancels. The policy belongs to the context's
 * signal connection and each save request to its chooser's, so both are freed by destroy notifies.
 */
#include "downloads.h"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <filesystem>
#include <string>

#include "../../file_names.h"
#include "glib_ptr.h"

namespace tallowmere::gtk {

namespace fs = std::filesystem;

namespace {

fs::path downloads_folder() {
  // GLib returns null when no download directory is configured, hence the fallback under the home
  // directory.
  if (const char* dir = g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD); dir && *dir) return dir;
  return fs::path(g_get_home_dir()) / "Downloads";
}

void set_destination(WebKitDownload* download, const fs::path& path) {
  GText uri(g_filename_to_uri(path.c_str(), nullptr, nullptr));
  // The conversion fails for a path that is not absolute; cancelling then ends the download, which
  // would otherwise go on waiting for a destination.
  if (!uri) return webkit_download_cancel(download);
  webkit_download_set_destination(download, uri.get());
}

// Holds a strong reference, so the download object still exists when the user answers the chooser,
// however late.
struct SaveRequest {
  GRef<WebKitDownload> download;
};

void on_save_response(GtkNativeDialog* dialog, gint response, gpointer data) {
  WebKitDownload* download = static_cast<SaveRequest*>(data)->download.get();
  GText file(response == GTK_RESPONSE_ACCEPT ? gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog))
                                             : nullptr);
  if (file) {
    // The chooser already asked before replacing an existing file.
    webkit_download_set_allow_overwrite(download, TRUE);
    set_destination(download, file.get());
  } else {
    webkit_download_cancel(download);  // a cancelled save leaves every file as it was
  }
  // Last: dropping the chooser frees the request through the handler's destroy notify.
  g_object_unref(dialog);
}

// Lives as long as the context's handler, which outlives every download of the context.
struct DownloadPolicy {
  // Borrowed, with no reference taken: the window has to exist whenever a chooser is opened over
  // it.
  GtkWindow* parent;
  std::optional<fs::path> save_dir;
};

gboolean on_decide_destination(WebKitDownload* download, gchar* suggested, gpointer data) {
  const auto* policy = static_cast<const DownloadPolicy*>(data);
  if (policy->save_dir) {
    set_destination(download, first_unused_path(*policy->save_dir, suggested ? suggested : ""));
    return TRUE;
  }
  GtkFileChooserNative* chooser = gtk_file_chooser_native_new(
      "Save File", policy->parent, GTK_FILE_CHOOSER_ACTION_SAVE, "_Save", "_Cancel");
  gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(chooser), TRUE);
  gtk_file_chooser_set_do_overwrite_confirmation(GTK_FILE_CHOOSER(chooser), TRUE);
  fs::path folder = downloads_folder();
  // Taking the error code keeps a failed creation from throwing through the C signal code; the
  // chooser is shown either way.
  std::error_code ignored;
  fs::create_directories(folder, ignored);
  gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(chooser), folder.c_str());
  // A null or empty suggestion is offered as "download", so the name field does not start out
  // blank.
  gtk_file_chooser_set_current_name(GTK_FILE_CHOOSER(chooser),
                                    suggested && *suggested ? suggested : "download");
  g_signal_connect_data(chooser, "response", G_CALLBACK(on_save_response),
                        new SaveRequest{add_ref(download)},
                        [](gpointer data, GClosure*) { delete static_cast<SaveRequest*>(data); },
                        GConnectFlags(0));
  gtk_native_dialog_show(GTK_NATIVE_DIALOG(chooser));
  // Answered later: the download waits until a destination is set or it is cancelled.
  return TRUE;
}

void on_download_started(WebKitWebContext*, WebKitDownload* download, gpointer policy) {
  g_signal_connect(download, "decide-destination", G_CALLBACK(on_decide_destination), policy);
}

}  // namespace

void attach_download_policy(WebKitWebContext* context, GtkWindow* parent, std::optional<fs::path> save_dir) {
  g_signal_connect_data(context, "download-started", G_CALLBACK(on_download_started),
                        new DownloadPolicy{parent, std::move(save_dir)},
                        [](gpointer data, GClosure*) { delete static_cast<DownloadPolicy*>(data); },
                        GConnectFlags(0));
}

}  // namespace tallowmere::gtk
