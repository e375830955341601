#pragma once

#include <atomic>
#include <chrono>
#include <memory>

#include <curl/curl.h>

#include "engine/net/Http.h"
#include "engine/net/TrustStore.h"
#include "engine/storage/PendingFile.h"

namespace plimble {

/// One request under way. `HttpWorker` drives it on its own thread, while the main thread watches.
class Transfer {
public:
    /// With a `file` it is a download: the body goes there, and not into the response.
    Transfer(Request request, const Timeouts& timeouts, const TrustStore& trust,
             std::unique_ptr<PendingFile> file = {});

    // For the main thread.
    bool isDownload() const { return file_ != nullptr; }
    void cancel() { cancelled_ = true; }
    /// From then on `status` and `bytesEstimated` hold.
    bool hasBegun() const { return begun_; }
    int status() const { return status_; }
    std::int64_t bytesEstimated() const { return estimated_; }
    std::int64_t bytesReceived() const { return received_; }
    bool isDone() const { return done_; }
    void waitUntilDone() const { done_.wait(false); }
    /// Once, when done. A good download takes its place only now, so that it appears with its last event.
    Response conclude();

    // For the worker.
    CURL* handle() const { return handle_.get(); }
    /// Null for as long as it should go on.
    const char* reasonToGiveUp() const;
    /// `error` is null when all has arrived.
    void finish(const char* error);

private:
    using Clock = std::chrono::steady_clock;

    void configure(const TrustStore& trust);
    void begin();
    bool receive(std::string_view bytes);

    Request request_;
    Timeouts timeouts_;
    std::unique_ptr<PendingFile> file_;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_{curl_easy_init(), curl_easy_cleanup};
    int localStatus_ = 0;  ///< What a server would say of a `file:` address.
    Clock::time_point lastArrival_ = Clock::now();
    Response response_;

    std::atomic<int> status_ = 0;
    std::atomic<std::int64_t> estimated_ = 0;
    std::atomic<std::int64_t> received_ = 0;
    std::atomic<bool> begun_ = false;
    std::atomic<bool> done_ = false;
    std::atomic<bool> cancelled_ = false;
};

}  // namespace plimble
