/*
 * Turns work done elsewhere into callbacks on the main thread. request(), download() and unzip()
 * each start the work and put a job for it in jobs_; update() then asks each job for its events
 * until none is due, and drops the jobs that have ended. A job shares a Transfer with the worker
 * or holds a future, and its callback runs only from update(). Headless, update() waits for each
 * job first, so that the events do not depend on timing.
 */
#include "engine/net/Network.h"

#include <algorithm>
#include <future>

#include <ifaddrs.h>
#include <net/if.h>

#include "engine/Engine.h"
#include "engine/net/HttpWorker.h"
#include "engine/net/Unzip.h"
#include "engine/storage/Storage.h"

namespace plimble {

/// The main thread's side of some work on another. It alone holds the callback, which so never leaves that thread.
class BackgroundJob : public Job {
public:
    BackgroundJob() : Job(Kind::Listener) {}

    virtual void waitUntilDone() = 0;
    /// Calls back with the next event, if one is due, and ends with the last.
    virtual bool deliverNext() = 0;
};

namespace {

class RequestJob final : public BackgroundJob {
public:
    RequestJob(std::shared_ptr<Transfer> transfer, std::function<void(const Response&)> onReply)
        : transfer_(std::move(transfer)), onReply_(std::move(onReply)) {}

    void waitUntilDone() override { transfer_->waitUntilDone(); }

    bool deliverNext() override {
        if (!transfer_->isDone()) return false;
        end();
        if (onReply_) onReply_(transfer_->conclude());
        return true;
    }

private:
    std::shared_ptr<Transfer> transfer_;
    std::function<void(const Response&)> onReply_;
};

class DownloadJob final : public BackgroundJob {
public:
    DownloadJob(std::shared_ptr<Transfer> transfer, std::function<void(const DownloadEvent&)> onEvent)
        : transfer_(std::move(transfer)), onEvent_(std::move(onEvent)) {}
    // The worker holds the transfer too and would carry on; it sees this mark on a later round and
    // gives up. RequestJob has no such call, so a request still goes out.
    ~DownloadJob() override { transfer_->cancel(); }

    void waitUntilDone() override {
        if (!ended()) transfer_->waitUntilDone();
    }

    bool deliverNext() override {
        const bool done = transfer_->isDone();  // first, so that no byte arrives after it
        const std::int64_t unreported = transfer_->bytesReceived() - reported_;
        if (!transfer_->hasBegun()) return false;
        // Each call gives one event at most, and update() calls again until it gets false.
        if (!std::exchange(begun_, true)) return emit(DownloadEvent::Phase::Began);
        if (unreported >= progressStep() || (done && unreported > 0)) {
            // With steps of 100,000 bytes, 250,000 new bytes give two events; the other 50,000
            // wait for more bytes or for the end.
            reported_ += std::min(unreported, progressStep());
            return emit(DownloadEvent::Phase::Progress);
        }
        if (!done) return false;
        end();
        // conclude() also puts the file in place, so it is called even without onEvent_.
        return emit(DownloadEvent::Phase::Ended, transfer_->conclude().error);
    }

private:
    /// Progress comes in even steps, so that it does not depend on how the bytes happened to arrive.
    std::int64_t progressStep() const {
        constexpr std::int64_t kSmallestStep = 16 * 1024;
        constexpr std::int64_t kMostSteps = 100;
        // An expected 10,000,000 bytes give steps of 100,000; for 1,000,000, or an unknown size,
        // the smallest step holds.
        return std::max(kSmallestStep, transfer_->bytesEstimated() / kMostSteps);
    }

    bool emit(DownloadEvent::Phase phase, std::string error = {}) const {
        if (onEvent_) onEvent_({phase, reported_, transfer_->bytesEstimated(), transfer_->status(), std::move(error)});
        return true;
    }

    std::shared_ptr<Transfer> transfer_;
    std::function<void(const DownloadEvent&)> onEvent_;
    std::int64_t reported_ = 0;
    bool begun_ = false;
};

class UnzipJob final : public BackgroundJob {
public:
    UnzipJob(std::launch policy, const Storage& storage, const File& archive, const File& confinedTo,
             std::function<void(const Outcome&)> onDone)
        : outcome_(std::async(policy, unzip, std::cref(storage), archive, confinedTo, stop_.get_token())),
          onDone_(std::move(onDone)) {}
    // A future from an async launch waits in its destructor until the work is over, so the stop
    // has to be asked for before outcome_ is destroyed.
    ~UnzipJob() override { stop_.request_stop(); }

    void waitUntilDone() override {
        if (!ended()) outcome_.wait();
    }

    bool deliverNext() override {
        // Deferred work counts as ready only once waitUntilDone() has run it, which update() does
        // first when headless.
        if (outcome_.wait_for(0s) != std::future_status::ready) return false;
        end();
        if (onDone_) onDone_(outcome_.get());
        return true;
    }

private:
    std::stop_source stop_;
    std::future<Outcome> outcome_;
    std::function<void(const Outcome&)> onDone_;
};

bool leadsOutside(const ifaddrs& link) {
    const bool up = (link.ifa_flags & IFF_RUNNING) && !(link.ifa_flags & IFF_LOOPBACK);
    // An interface may have no address, so the pointer is checked before its family is read.
    return up && link.ifa_addr && (link.ifa_addr->sa_family == AF_INET || link.ifa_addr->sa_family == AF_INET6);
}

}  // namespace

Network::Network(Engine& engine, bool headless) : engine_(engine), headless_(headless) {}

// Members are destroyed in reverse order, so worker_ would go before jobs_. Clearing the jobs
// first lets downloads cancel, so that the worker's last wait is not spent on them.
Network::~Network() { jobs_.clear(); }

Task Network::request(Owner& owner, Request request, std::function<void(const Response&)> onReply) {
    // Listeners are told first, as the request is moved from on the next line.
    requested.emit(request);
    const auto transfer = std::make_shared<Transfer>(std::move(request), timeouts_, trust_);
    worker().add(transfer);
    return track(owner, std::make_shared<RequestJob>(transfer, std::move(onReply)));
}

Task Network::download(Owner& owner, const std::string& url, const File& target,
                       std::function<void(const DownloadEvent&)> onEvent) {
    return download(owner, Request{.url = url}, target, std::move(onEvent));
}

Task Network::download(Owner& owner, Request request, const File& target,
                       std::function<void(const DownloadEvent&)> onEvent) {
    requested.emit(request);
    const auto transfer =
        std::make_shared<Transfer>(std::move(request), timeouts_, trust_, engine_.storage().beginWrite(target));
    worker().add(transfer);
    return track(owner, std::make_shared<DownloadJob>(transfer, std::move(onEvent)));
}

Task Network::unzip(Owner& owner, const File& archive, const File& confinedTo,
                    std::function<void(const Outcome&)> onDone) {
    // Headless, no file may appear in the middle of a frame.
    const std::launch policy = headless_ ? std::launch::deferred : std::launch::async;
    return track(owner, std::make_shared<UnzipJob>(policy, engine_.storage(), archive, confinedTo, std::move(onDone)));
}

bool Network::reachable() const {
    ifaddrs* links = nullptr;
    if (getifaddrs(&links) != 0) return false;
    const ifaddrs* link = links;
    while (link && !leadsOutside(*link)) link = link->ifa_next;
    const bool found = link != nullptr;
    freeifaddrs(links);
    return found;
}

void Network::update() {
    // A copy, as a callback may start more work; that waits for the next frame.
    for (const auto& job : std::vector(jobs_)) {
        if (headless_) job->waitUntilDone();
        for (bool delivered = true; delivered && job->running();) {
            engine_.dispatch([&] { delivered = job->deliverNext(); });
        }
    }
    // What a callback captured may start work as it is destroyed, so the list is put in order first.
    const auto all = jobs_;
    // `all` keeps the erased jobs alive until the function returns, so no job is destroyed inside
    // erase_if.
    std::erase_if(jobs_, [](const auto& job) { return job->ended(); });
}

Millis Network::steadyFor() const { return jobs_.empty() ? Millis::max() : Millis{}; }

HttpWorker& Network::worker() {
    if (!worker_) worker_ = std::make_unique<HttpWorker>();
    return *worker_;
}

// jobs_ holds the job until update() finds it ended, whatever becomes of the returned Task.
Task Network::track(Owner& owner, std::shared_ptr<BackgroundJob> job) {
    return owner.adopt(jobs_.emplace_back(std::move(job)));
}

}  // namespace plimble
