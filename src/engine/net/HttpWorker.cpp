/*
 * Runs transfers through one libcurl multi handle on a thread of its own. add() puts a transfer in
 * waiting_ under the lock and wakes the thread; pump() moves it to running_, lets libcurl work,
 * and finishes those that are done or should be given up. Only that thread touches running_, so it
 * needs no lock.
 */
#include "engine/net/HttpWorker.h"

#include <algorithm>

namespace plimble {
namespace {

constexpr int kBusyPollMs = 20;
constexpr int kIdlePollMs = 60'000;
/// Long enough for the last report of a run, short enough not to be felt on closing.
constexpr auto kExitGrace = 500ms;

}  // namespace

HttpWorker::HttpWorker() : thread_([this](const std::stop_token& stop) { run(stop); }) {}

HttpWorker::~HttpWorker() {
    thread_.request_stop();
    // Without this, the thread could sleep in its poll for up to a minute before it sees the stop.
    curl_multi_wakeup(multi_);
    thread_.join();
    curl_multi_cleanup(multi_);
}

void HttpWorker::add(std::shared_ptr<Transfer> transfer) {
    const std::scoped_lock lock(mutex_);
    waiting_.push_back(std::move(transfer));
    curl_multi_wakeup(multi_);
}

void HttpWorker::run(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        curl_multi_poll(multi_, nullptr, 0, running_.empty() ? kIdlePollMs : kBusyPollMs, nullptr);
        pump();
    }
    const auto deadline = std::chrono::steady_clock::now() + kExitGrace;
    // The first pump takes in what was added just before the stop, so that it still gets its
    // moment.
    for (pump(); !running_.empty() && std::chrono::steady_clock::now() < deadline; pump()) {
        curl_multi_poll(multi_, nullptr, 0, kBusyPollMs, nullptr);
    }
    while (!running_.empty()) finish(running_.back()->handle(), "The app is closing");
}

void HttpWorker::pump() {
    admitWaiting();
    int count = 0;
    curl_multi_perform(multi_, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
        // Read before finish(), as removing the handle makes the message invalid.
        const CURLcode result = message->data.result;
        finish(message->easy_handle, result == CURLE_OK ? nullptr : curl_easy_strerror(result));
    }
    // Goes through a copy, as finish() erases from running_.
    for (const auto& transfer : std::vector(running_)) {
        if (const char* reason = transfer->reasonToGiveUp()) finish(transfer->handle(), reason);
    }
}

void HttpWorker::admitWaiting() {
    const std::scoped_lock lock(mutex_);
    for (auto& transfer : waiting_) {
        curl_multi_add_handle(multi_, transfer->handle());
        running_.push_back(std::move(transfer));
    }
    waiting_.clear();
}

void HttpWorker::finish(CURL* handle, const char* error) {
    const auto found = std::ranges::find(running_, handle, &Transfer::handle);
    curl_multi_remove_handle(multi_, handle);
    (*found)->finish(error);
    running_.erase(found);
}

}  // namespace plimble
