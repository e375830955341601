#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/motion/Signal.h"
#include "engine/net/Http.h"
#include "engine/net/TrustStore.h"
#include "engine/storage/File.h"
#include "engine/storage/Outcome.h"

namespace plimble {

class BackgroundJob;
class HttpWorker;

/// Requests, downloads and unpacking. The work is done off the main thread; its events arrive at the start of a later
/// frame, through the owner given. When headless, each frame first waits for all work under way, and the same work
/// always gives the same events in the same order.
class Network {
public:
    Network(Engine& engine, bool headless);
    /// Drops the downloads, and gives the requests a moment to get out.
    ~Network();

    /// The request is sent even when its owner goes; only the reply is dropped.
    Task request(Owner& owner, Request request, std::function<void(const Response&)> onReply = {});
    /// Writes `target`, whose folder must exist, only when all of a 200 answer has arrived. Ends with its owner.
    Task download(Owner& owner, const std::string& url, const File& target,
                  std::function<void(const DownloadEvent&)> onEvent);
    Task download(Owner& owner, Request request, const File& target, std::function<void(const DownloadEvent&)> onEvent);
    /// Unpacks `archive`, whose entries are paths from the base folder of `confinedTo`. Unless every one is a sound,
    /// plain file or folder inside `confinedTo`, nothing is written.
    Task unzip(Owner& owner, const File& archive, const File& confinedTo, std::function<void(const Outcome&)> onDone);

    /// Whether the computer is connected to any network. Nothing is sent to find out.
    bool reachable() const;
    /// For what is started from now on.
    void setTimeouts(const Timeouts& timeouts) { timeouts_ = timeouts; }
    /// Has what is started from now on trust the authorities of a PEM file as well as the system's (see `TrustStore`).
    Outcome trustAlso(const std::string& pemFile) { return trust_.trustAlso(pemFile); }

    /// Delivers what has happened since the last frame.
    void update();
    /// For ever while no work is under way, which is then looked for every frame.
    Millis steadyFor() const;

    /// A request or a download has been started.
    Signal<const Request&> requested;

private:
    HttpWorker& worker();
    Task track(Owner& owner, std::shared_ptr<BackgroundJob> job);

    Engine& engine_;
    bool headless_;
    Timeouts timeouts_;
    TrustStore trust_;
    std::vector<std::shared_ptr<BackgroundJob>> jobs_;
    std::unique_ptr<HttpWorker> worker_;
};

}  // namespace plimble
