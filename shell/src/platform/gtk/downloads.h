// Saving files the page offers (an <a download> of a blob): GTK's save dialog, pre-filled
// with the offered name in the user's Downloads folder.
#pragma once

typedef struct _WebKitWebContext WebKitWebContext;
typedef struct _GtkWindow GtkWindow;

namespace tallowmere::gtk {

/**
 * Routes the context's downloads through the save dialog. With TALLOWMERE_TEST_SAVE_DIR set,
 * no dialog appears: each file is saved into that folder under a name not yet taken.
 */
void attach_download_policy(WebKitWebContext* context, GtkWindow* parent);

}  // namespace tallowmere::gtk
