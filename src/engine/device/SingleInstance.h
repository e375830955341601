#pragma once

#include <string>
#include <vector>

namespace plimble {

/// Keeps two running apps from sharing one documents folder. Made before the engine:
///
///     SingleInstance instance(documents);
///     if (!instance.isFirst()) return instance.handOver(url) ? 0 : 1;
///
/// The lock and the pipe to the first app lie in the runtime folder (or else the cache), named after the documents
/// folder, so that they can be made whatever may be wrong with the documents themselves.
class SingleInstance {
public:
    /// An empty `documents` is the default folder. `lockFolder` is for tests; empty is the runtime folder.
    explicit SingleInstance(std::string documents, std::string lockFolder = {});
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    bool isFirst() const { return standing_ == Standing::First; }
    /// Neither first nor second for sure: the lock could not be taken, and running could overwrite another app's saves.
    bool isUncertain() const { return standing_ == Standing::Uncertain; }
    /// Tells the first app of this launch and of its URL, which may be empty.
    bool handOver(const std::string& url) const;
    /// In the first app: the URL of each later launch since the last call. Never blocks.
    std::vector<std::string> receive();

private:
    enum class Standing { First, Second, Uncertain };

    std::string pipePath_;
    int lock_ = -1;
    int pipe_ = -1;
    Standing standing_ = Standing::Uncertain;
};

}  // namespace plimble
