/*
 * Chains values into one MD5 digest: each step hashes the previous digest in hex, a colon and the
 * new bytes. Order and boundaries therefore count: adding "ab" then "c" gives another key than "a"
 * then "bc".
 */
#include "content/core/Key.h"

#include <glib.h>

#include "content/core/Error.h"

namespace plimble::content {

Key& Key::add(std::string_view bytes) {
    GChecksum* checksum = g_checksum_new(G_CHECKSUM_MD5);
    for (const std::string_view part : {std::string_view(hex_), std::string_view(":"), bytes}) {
        g_checksum_update(checksum, reinterpret_cast<const guchar*>(part.data()), std::ssize(part));
    }
    // The string belongs to the checksum, so it is copied before the checksum is freed.
    hex_ = g_checksum_get_string(checksum);
    g_checksum_free(checksum);
    return *this;
}

Key& Key::add(double number) { return add(std::string_view(reinterpret_cast<const char*>(&number), sizeof number)); }

Key& Key::addInstalled(const fs::path& file) {
    if (!fs::is_regular_file(file)) throw Error(file.string(), "is not installed: run scripts/setup");
    return add(file.filename().string()).add(static_cast<double>(fs::file_size(file)));
}

}  // namespace plimble::content
