#pragma once

#include <string>

namespace plimble {

class Owner;
class Storage;
struct Mail;

/// Whether an address is one of the web, of a store or of mail.
bool isOpenableLink(const std::string& url);
/// Whether it is one of the web or of a store, as an address that a server hands out must be.
bool isWebOrStoreLink(const std::string& url);
/// Starts the desktop's handler, without a shell, and has `owner` collect it when it ends. False when there is none.
bool openWithDesktop(Owner& owner, const std::string& url);
bool composeWithDesktop(Owner& owner, const Mail& mail, const Storage& storage);

}  // namespace plimble
