/*
 * Stands in for a browser view by reading a page instead of running it. load() reports the page's
 * own address and then the one its scripts would go to, if navigationIn() finds it. That search
 * cuts the scripts out of the page, splits them into tokens and looks for an assignment to the
 * location whose value is made of plain texts and the user agent. Conditions and functions are not
 * evaluated, so an assignment inside one counts as well.
 */
#include "engine/widgets/WebView.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "engine/net/Http.h"
#include "engine/storage/Storage.h"

namespace plimble {
namespace {

/// A word, a piece of text, or one mark of punctuation.
struct Token {
    enum class Kind { Name, Text, Mark };

    Kind kind;
    std::string text;  ///< A name with its dots, a text without its quotes, or the mark.

    bool is(Kind other, std::string_view spelled) const { return kind == other && text == spelled; }
};

bool isNameLetter(char letter) {
    // The dot is included so that "window.location.href" comes out as one name, to be compared
    // whole.
    return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_' || letter == '$' || letter == '.';
}

/// Where `from` starts a comment, the index past its end.
std::size_t pastComment(std::string_view code, std::size_t from) {
    // Stops at the line break, which the caller skips as space; a comment on the last line runs to
    // the end of the code.
    if (code.substr(from, 2) == "//") return std::min(code.size(), code.find('\n', from));
    if (code.substr(from, 2) != "/*") return from;
    const std::size_t end = code.find("*/", from + 2);
    return end == std::string_view::npos ? code.size() : end + 2;
}

std::vector<Token> tokensOf(std::string_view code) {
    std::vector<Token> tokens;
    std::size_t at = 0;
    while (at < code.size()) {
        const char letter = code[at];
        // Quoted text is consumed in one go below, so the "//" inside a quoted address is not
        // taken for a comment.
        if (const std::size_t end = pastComment(code, at); end != at) {
            at = end;
        } else if (std::isspace(static_cast<unsigned char>(letter))) {
            ++at;
        } else if (letter == '"' || letter == '\'') {
            std::string text;
            for (++at; at < code.size() && code[at] != letter; ++at) {
                // The character after a backslash is taken as it stands, so an escaped quote does
                // not end the text and "\/" gives "/".
                if (code[at] == '\\' && at + 1 < code.size()) ++at;
                text += code[at];
            }
            tokens.push_back({Token::Kind::Text, std::move(text)});
            ++at;
        } else if (isNameLetter(letter)) {
            const std::size_t start = at;
            while (at < code.size() && isNameLetter(code[at])) ++at;
            tokens.push_back({Token::Kind::Name, std::string(code.substr(start, at - start))});
        } else {
            tokens.push_back({Token::Kind::Mark, std::string(1, letter)});
            ++at;
        }
    }
    return tokens;
}

bool namesLocation(const Token& token) {
    constexpr std::string_view kLocations[] = {"location",          "location.href",
                                               "window.location",   "window.location.href",
                                               "document.location", "document.location.href"};
    return token.kind == Token::Kind::Name && std::ranges::find(kLocations, token.text) != std::end(kLocations);
}

/// The text that an expression of texts and the user agent joined by "+" makes, from `at` to the end of its statement.
std::optional<std::string> joined(const std::vector<Token>& tokens, std::size_t at, std::string_view userAgent) {
    std::string text;
    // Parts and plus signs alternate, so each round checks a part, then the sign after it, and
    // steps over both.
    for (;; at += 2) {
        if (at >= tokens.size()) return std::nullopt;
        const Token& part = tokens[at];
        if (part.kind == Token::Kind::Text) {
            text += part.text;
        } else if (part.is(Token::Kind::Name, "navigator.userAgent") ||
                   part.is(Token::Kind::Name, "window.navigator.userAgent")) {
            text += userAgent;
        } else {
            // A variable or a call has no known value here; giving up on the whole expression
            // avoids reporting half an address.
            return std::nullopt;
        }
        if (at + 1 == tokens.size() || tokens[at + 1].is(Token::Kind::Mark, ";")) return text;
        if (!tokens[at + 1].is(Token::Kind::Mark, "+")) return std::nullopt;
    }
}

/// What lies between a page's script tags, in their order.
std::vector<std::string_view> scriptsIn(std::string_view page) {
    // Tags are sought in a lower-case copy of the same length, so its indices also fit the page,
    // from which the scripts are cut with their case kept.
    std::string lower(page);
    std::ranges::transform(lower, lower.begin(), [](unsigned char letter) { return std::tolower(letter); });
    std::vector<std::string_view> scripts;
    for (std::size_t at = lower.find("<script"); at != std::string::npos; at = lower.find("<script", at)) {
        const std::size_t start = lower.find('>', at);
        if (start == std::string::npos) break;
        // A script that is not closed runs to the end of the page: in "<script>x" the tag ends at
        // 7 and the size is 9, which leaves the one character "x".
        const std::size_t end = std::min(lower.find("</script", start), lower.size());
        scripts.push_back(page.substr(start + 1, end - start - 1));
        at = end;
    }
    return scripts;
}

std::string iosVersion(const std::string& version) {
    std::string underscored = version;
    // "17.4.1" becomes "17_4_1", the form used in the user agent of iOS.
    std::ranges::replace(underscored, '.', '_');
    return underscored;
}

}  // namespace

// Chooses the form by platform name; a name other than the two tested takes the desktop form at
// the end.
std::string userAgentOf(const DeviceFacts& facts) {
    if (facts.platformName == "iPhone OS") {
        const std::string device = facts.model == "iPad" ? "iPad; CPU OS" : "iPhone; CPU iPhone OS";
        return fmt::format("Mozilla/5.0 ({} {} like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) Mobile/15E148",
                           device, iosVersion(facts.platformVersion));
    }
    if (facts.platformName == "Android") {
        return fmt::format("Mozilla/5.0 (Linux; Android {}; {}; wv) AppleWebKit/537.36 (KHTML, like Gecko) Version/4.0",
                           facts.platformVersion, facts.model);
    }
    return fmt::format("Mozilla/5.0 (X11; {} {}) AppleWebKit/537.36 (KHTML, like Gecko)", facts.platformName,
                       facts.architecture);
}

std::optional<std::string> navigationIn(std::string_view page, std::string_view userAgent) {
    for (const std::string_view script : scriptsIn(page)) {
        const std::vector<Token> tokens = tokensOf(script);
        for (std::size_t at = 0; at + 2 < tokens.size(); ++at) {
            // Marks are single characters, so a comparison shows as two "=" in a row and is ruled
            // out by the third token.
            const bool assigns = namesLocation(tokens[at]) && tokens[at + 1].is(Token::Kind::Mark, "=") &&
                                 !tokens[at + 2].is(Token::Kind::Mark, "=");
            if (!assigns) continue;
            // An assignment that cannot be worked out is passed over, and the first one that can
            // gives the result.
            if (auto address = joined(tokens, at + 2, userAgent)) return address;
        }
    }
    return std::nullopt;
}

WebView::WebView(Owner& owner, OnRequest onRequest)
    : owner_(owner), onRequest_(std::move(onRequest)), userAgent_(userAgentOf(owner.engine().device().facts())) {}

void WebView::load(const File& page) {
    const Engine& engine = owner_.engine();
    std::vector<std::string> addresses{fileUrl(engine.storage().absolutePath(page))};
    // A page that cannot be read still has its own address reported.
    if (const auto text = engine.storage().read(page)) {
        if (auto next = navigationIn(*text, userAgent_)) addresses.push_back(*std::move(next));
    }
    for (std::string& address : addresses) {
        // Deferred so that load() returns before the app hears of an address.
        owner_.after(0ms, [this, address = std::move(address)] {
            owner_.engine().device().webViewAsked.emit(address, userAgent_);
            // A copy, as the app may remove the view as soon as it has heard what it waited for.
            if (const OnRequest tell = onRequest_) tell(address);
        });
    }
}

}  // namespace plimble
