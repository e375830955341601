#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include <glib-object.h>

namespace plimble::content {

struct GlibUnref {
    void operator()(void* object) const { g_object_unref(object); }
};

/// Owns one reference to a GLib object.
template <class Object>
using GlibPtr = std::unique_ptr<Object, GlibUnref>;

/// Throws the error of a GLib call, if it left one.
inline void throwIfSet(GError* error) {
    if (!error) return;
    const std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error(message);
}

}  // namespace plimble::content
