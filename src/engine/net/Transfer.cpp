/*
 * Carries out one request with a libcurl easy handle and keeps its result. The constructor sets
 * the handle up; the worker's thread then feeds receive() and ends with finish(), and the main
 * thread calls conclude() once done_ is set. The progress values are atomic so that both threads
 * can use them, while response_ is plain and passes from one thread to the other through done_.
 * begun_ is set after the values it announces.
 */
#include "engine/net/Transfer.h"

#include <algorithm>

#include <sys/stat.h>
#include <unistd.h>

namespace plimble {
namespace {

constexpr long kMostRedirects = 8;

/// Decoded; empty when the address has no such part.
std::string partOf(const std::string& url, CURLUPart part) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    char* text = nullptr;
    curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0);
    curl_url_get(parsed.get(), part, &text, CURLU_URLDECODE);
    const std::unique_ptr<char, decltype(&curl_free)> owned(text, curl_free);
    return text ? text : "";
}

int localStatusOf(const std::string& url) {
    if (partOf(url, CURLUPART_SCHEME) != "file") return 0;
    const std::string path = partOf(url, CURLUPART_PATH);
    struct stat facts {};
    const bool readable = stat(path.c_str(), &facts) == 0 && S_ISREG(facts.st_mode) && access(path.c_str(), R_OK) == 0;
    return readable ? kHttpOk : kHttpNotFound;
}

}  // namespace

Transfer::Transfer(Request request, const Timeouts& timeouts, const TrustStore& trust,
                   std::unique_ptr<PendingFile> file)
    : request_(std::move(request)),
      timeouts_(timeouts),
      file_(std::move(file)),
      localStatus_(localStatusOf(request_.url)) {
    for (const auto& [name, value] : request_.headers) {
        headers_.reset(curl_slist_append(headers_.release(), (name + ": " + value).c_str()));
    }
    configure(trust);
}

void Transfer::configure(const TrustStore& trust) {
    const auto set = [this](CURLoption option, auto value) { curl_easy_setopt(handle(), option, value); };
    set(CURLOPT_URL, request_.url.c_str());
    set(CURLOPT_HTTPHEADER, headers_.get());
    // libcurl does not copy the body, so request_ has to stay unchanged while the transfer runs. A
    // PUT with a body is set up as a POST here and renamed below.
    if (request_.method == "POST" || !request_.body.empty()) {
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
        set(CURLOPT_POSTFIELDS, request_.body.data());
    }
    if (request_.method != "GET" && request_.method != "POST") set(CURLOPT_CUSTOMREQUEST, request_.method.c_str());

    set(CURLOPT_PROTOCOLS_STR, "http,https,file");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, kMostRedirects);
    // An empty proxy also turns off one named in the environment.
    if (partOf(request_.url, CURLUPART_HOST) == "127.0.0.1") set(CURLOPT_PROXY, "");
    trust.applyTo(handle());

    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeouts_.connect.count()));
    if (!isDownload()) set(CURLOPT_TIMEOUT_MS, static_cast<long>(timeouts_.request.count()));
    set(CURLOPT_LOW_SPEED_LIMIT, static_cast<long>(timeouts_.slowestBytesPerSecond));
    set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(timeouts_.slow.count()));
    if (request_.mostBytes > 0) set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request_.mostBytes));

    set(CURLOPT_WRITEDATA, this);
    set(
        CURLOPT_WRITEFUNCTION, +[](char* bytes, std::size_t, std::size_t count, void* self) {
            // A count other than the one given makes libcurl abort the transfer.
            return static_cast<Transfer*>(self)->receive({bytes, count}) ? count : 0;
        });
}

void Transfer::begin() {
    if (begun_) return;
    long status = 0;
    curl_off_t length = 0;
    curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    // libcurl has no HTTP status for a file, so the one worked out beforehand is used.
    status_ = localStatus_ ? localStatus_ : static_cast<int>(status);
    // An unknown length comes as -1 and becomes 0.
    estimated_ = status_ == kHttpOk ? std::max<curl_off_t>(length, 0) : 0;
    begun_ = true;
}

bool Transfer::receive(std::string_view bytes) {
    begin();
    lastArrival_ = Clock::now();
    // A server need not say how long its reply is.
    if (request_.mostBytes > 0 && received_ + std::ssize(response_.body) + std::ssize(bytes) > request_.mostBytes) {
        return false;
    }
    // A download answered with anything but 200 has its body dropped, and received_ stays 0.
    if (!isDownload()) {
        response_.body += bytes;
    } else if (status_ == kHttpOk) {
        if (!file_->append(bytes)) return false;
        received_ += std::ssize(bytes);
    }
    return true;
}

const char* Transfer::reasonToGiveUp() const {
    if (cancelled_) return "Cancelled";
    // Until the first bytes come, the time counts from construction.
    return Clock::now() - lastArrival_ > timeouts_.stall ? "The connection stalled" : nullptr;
}

void Transfer::finish(const char* error) {
    // A reply without a body may not reach receive(), so its status is read here.
    begin();
    response_.status = status_;
    // libcurl fails on a missing file, yet a 404 is an answer, so no error is kept.
    if (error && localStatus_ != kHttpNotFound) response_.error = error;
    if (isDownload() && response_.ok()) file_->flush();
    // Set last, as the main thread may read response_ from then on.
    done_ = true;
    done_.notify_all();
}

Response Transfer::conclude() {
    if (isDownload() && response_.ok()) response_.error = file_->commit().reason;
    // isDownload() is false from here on.
    file_.reset();
    return std::move(response_);
}

}  // namespace plimble
