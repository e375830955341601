#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/motion/Owner.h"
#include "engine/storage/File.h"

namespace plimble {

struct DeviceFacts;

/// Stands in for the platform's hidden web view, for a page of the app's own. It shows nothing, fetches nothing and
/// runs no script. What it does with a page is the one thing that pages of this app ask of a view: it follows the
/// script's first navigation, an assignment to the location of text and the user agent joined by "+", such as
///
///     <script>location.href = "plimble:userAgent=" + navigator.userAgent;</script>
///
/// Each address that it is asked to load, the page's own first, is told to the app in a later frame, as a platform's
/// view tells it, and to the device's `webViewAsked`. Nothing is told once the view is gone or its owner is.
class WebView {
public:
    using OnRequest = std::function<void(const std::string& url)>;

    WebView(Owner& owner, OnRequest onRequest);

    /// What the view would send: that of the device's own browser engine, or of the device that this one poses as.
    const std::string& userAgent() const { return userAgent_; }

    /// A page of the resources or the documents. One that cannot be read is asked for, and then leads nowhere.
    void load(const File& page);

private:
    Owner owner_;
    OnRequest onRequest_;
    std::string userAgent_;
};

/// The user agent of a web view on such a device.
std::string userAgentOf(const DeviceFacts& facts);

/// The address that a page's scripts first navigate to, as far as the view follows them.
std::optional<std::string> navigationIn(std::string_view page, std::string_view userAgent);

}  // namespace plimble
