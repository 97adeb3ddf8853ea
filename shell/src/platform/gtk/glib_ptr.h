// Owning pointers for GLib memory and objects, so no callback path frees by hand.
#pragma once

#include <glib-object.h>

#include <memory>

namespace tallowmere::gtk {

struct GFreeDeleter {
  void operator()(void* memory) const { g_free(memory); }
};
struct GObjectDeleter {
  void operator()(void* object) const {
    if (object) g_object_unref(object);
  }
};

struct GBytesDeleter {
  void operator()(GBytes* bytes) const { g_bytes_unref(bytes); }
};

/** A strong reference to immutable bytes. */
using GBytesRef = std::unique_ptr<GBytes, GBytesDeleter>;

/** Text allocated by GLib. */
using GText = std::unique_ptr<char, GFreeDeleter>;

/** A strong reference to a GObject. */
template <class T>
using GRef = std::unique_ptr<T, GObjectDeleter>;

/** Takes a new strong reference to `object`. */
template <class T>
GRef<T> add_ref(T* object) {
  return GRef<T>(object ? static_cast<T*>(g_object_ref(object)) : nullptr);
}

}  // namespace tallowmere::gtk
