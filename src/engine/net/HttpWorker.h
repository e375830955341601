#pragma once

#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/net/Transfer.h"

namespace plimble {

/// The thread on which all transfers run, side by side.
class HttpWorker {
public:
    HttpWorker();
    /// Gives the transfers that were not cancelled a moment to finish.
    ~HttpWorker();

    void add(std::shared_ptr<Transfer> transfer);

private:
    void run(const std::stop_token& stop);
    void pump();
    void admitWaiting();
    void finish(CURL* handle, const char* error);

    CURLM* multi_ = curl_multi_init();
    std::mutex mutex_;
    std::vector<std::shared_ptr<Transfer>> waiting_;  ///< Under `mutex_`.
    std::vector<std::shared_ptr<Transfer>> running_;  ///< The thread's own.
    std::jthread thread_;
};

}  // namespace plimble
