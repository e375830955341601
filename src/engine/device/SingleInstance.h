#pragma once

#include <string>
#include <vector>

namespace plimble {

/// Keeps two running apps from sharing one documents folder. Made before the engine:
///
///     SingleInstance instance(documents);
///     if (!instance.isFirst()) return instance.handOver(url) ? 0 : 1;
class SingleInstance {
public:
    /// An empty `documents` is the default folder.
    explicit SingleInstance(std::string documents);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    bool isFirst() const { return first_; }
    /// Tells the first app of this launch and of its URL, which may be empty.
    bool handOver(const std::string& url) const;
    /// In the first app: the URL of each later launch since the last call. Never blocks.
    std::vector<std::string> receive();

private:
    std::string pipePath_;
    int lock_ = -1;
    int pipe_ = -1;
    bool first_ = true;
};

}  // namespace plimble
