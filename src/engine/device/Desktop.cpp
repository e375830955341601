/*
 * Checks links by their scheme and hands links and mail to the desktop's own programs. Both take
 * the same path: a command is built as a list of words, spawned as a child process, and then
 * polled through the caller's owner until it has ended. A true result means that the program was
 * started, not that it managed to open anything.
 */
#include "engine/device/Desktop.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/device/Mail.h"
#include "engine/motion/Owner.h"
#include "engine/storage/Storage.h"

namespace plimble {
namespace {

// In lower case, as `schemeOf` delivers what is compared with them.
constexpr std::array<std::string_view, 6> kOpenableSchemes = {"http", "https", "market", "amzn", "itms-apps", "mailto"};

/// A handler may run for as long as the browser that it starts.
void collectWhenDone(Owner& owner, pid_t child) {
    // Zero means that the child still runs, so the check is repeated a second later. Any other
    // result ends the chain. A child that nobody waits for would remain as a zombie.
    if (waitpid(child, nullptr, WNOHANG) == 0) owner.after(1s, [&owner, child] { collectWhenDone(owner, child); });
}

bool launch(Owner& owner, std::vector<std::string> command) {
    std::vector<char*> arguments;
    // The pointers lead into the strings of `command`, which must not change before the spawn. The
    // list has to end with a null.
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    // In a session of its own, the browser survives a Ctrl-C meant for the app.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    pid_t child = 0;
    const bool started = posix_spawnp(&child, arguments[0], nullptr, &attributes, arguments.data(), environ) == 0;
    posix_spawnattr_destroy(&attributes);
    if (started) collectWhenDone(owner, child);
    return started;
}

/// A desktop's mail program takes only plain text.
std::string withoutTags(std::string_view html) {
    std::string text;
    while (!html.empty()) {
        const std::size_t start = html.find('<');
        const std::size_t end = html.find('>', start);
        // Also true when there is no '<' at all, as the search for '>' then starts past the end.
        // What is left, an unclosed tag included, is kept as text. "a<br>b" becomes two lines, "a"
        // and "b".
        if (end == html.npos) break;
        const std::string_view tag = html.substr(start, end + 1 - start);
        text += html.substr(0, start);
        if (tag.starts_with("<br") || tag == "</div>" || tag == "</p>") text += '\n';
        html.remove_prefix(end + 1);
    }
    return text += html;
}

/// In lower case; none without a colon.
std::optional<std::string> schemeOf(const std::string& url) {
    const std::size_t colon = url.find(':');
    if (colon == url.npos) return std::nullopt;
    std::string scheme = url.substr(0, colon);
    // Taken as unsigned because `tolower` is undefined for the negative values that a plain char
    // may hold.
    std::ranges::transform(scheme, scheme.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return scheme;
}

}  // namespace

bool isOpenableLink(const std::string& url) {
    const std::optional<std::string> scheme = schemeOf(url);
    return scheme && std::ranges::count(kOpenableSchemes, *scheme) > 0;
}

bool isWebOrStoreLink(const std::string& url) { return isOpenableLink(url) && schemeOf(url) != "mailto"; }

bool openWithDesktop(Owner& owner, const std::string& url) { return launch(owner, {"xdg-open", url}); }

bool composeWithDesktop(Owner& owner, const Mail& mail, const Storage& storage) {
    const std::string body = mail.isBodyHtml ? withoutTags(mail.body) : mail.body;
    std::vector<std::string> command = {"xdg-email", "--utf8", "--subject", mail.subject, "--body", body};
    for (const File& file : mail.attachments) {
        // An attachment that is not there is left out, and the mail is still composed.
        if (storage.isFile(file)) command.insert(command.end(), {"--attach", storage.absolutePath(file)});
    }
    command.push_back("mailto:" + mail.to);
    return launch(owner, std::move(command));
}

}  // namespace plimble
