#pragma once

#include <compare>
#include <string>
#include <string_view>
#include <utility>

namespace plimble {

enum class BaseFolder {
    Resources,  ///< Shipped with the app, and never written.
    Documents,
    Temporary,
    Pictures,  ///< The user's photo library.
};

/// Names a file or a folder, which need not exist. `Storage` does all that can be done with one.
struct File {
    BaseFolder base = BaseFolder::Resources;
    std::string path;  ///< From `base`, with "/" between its names; empty for `base` itself.

    static File resource(std::string path = {}) { return {BaseFolder::Resources, std::move(path)}; }
    static File document(std::string path = {}) { return {BaseFolder::Documents, std::move(path)}; }
    static File temporary(std::string path = {}) { return {BaseFolder::Temporary, std::move(path)}; }
    static File picture(std::string path = {}) { return {BaseFolder::Pictures, std::move(path)}; }

    /// What lies in this folder under `name`.
    File operator/(std::string_view name) const;
    File parent() const;
    /// The last name of the path.
    std::string name() const;
    /// With its dot; empty when there is none.
    std::string extension() const;
    /// "card.png" with "@2x" is "card@2x.png".
    File withSuffix(std::string_view suffix) const;

    auto operator<=>(const File&) const = default;
};

/// Whether a path from outside the app, joined to a folder, stays in that folder.
bool staysInside(std::string_view path);
/// Whether a name from outside the app is that of one file or folder, and no path.
bool isPlainName(std::string_view name);

}  // namespace plimble
