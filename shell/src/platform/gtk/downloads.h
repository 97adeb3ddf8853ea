// Saving files the page offers (an <a download> of a blob): GTK's save dialog, pre-filled
// with the offered name in the user's Downloads folder.
#pragma once

#include <filesystem>
#include <optional>

typedef struct _WebKitWebContext WebKitWebContext;
typedef struct _GtkWindow GtkWindow;

namespace tallowmere::gtk {

/**
 * Routes the context's downloads through the save dialog. With a `save_dir` (tests), no dialog
 * appears: each file is saved into that folder under a name not yet taken.
 */
void attach_download_policy(WebKitWebContext* context, GtkWindow* parent,
                            std::optional<std::filesystem::path> save_dir);

}  // namespace tallowmere::gtk
