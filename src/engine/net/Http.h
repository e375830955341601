#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/motion/Time.h"

namespace plimble {

inline constexpr int kHttpOk = 200;
inline constexpr int kHttpNotFound = 404;

struct Request {
    std::string url;  ///< http, https or file.
    std::string method = "GET";
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    /// A reply that grows beyond it is cut off, and fails; 0 for no limit.
    std::int64_t mostBytes = 0;
};

struct Response {
    int status = 0;     ///< 0 when no server answered. A `file:` address gives 200 or 404.
    std::string error;  ///< Why the answer is absent or incomplete; a 404 is an answer, and no error.
    std::string body;

    bool ok() const { return error.empty() && status == kHttpOk; }
};

/// One `Began`, any number of `Progress`, and one `Ended`, whatever happens.
struct DownloadEvent {
    enum class Phase { Began, Progress, Ended };

    Phase phase = Phase::Began;
    std::int64_t bytesTransferred = 0;
    std::int64_t bytesEstimated = 0;  ///< 0 when the server does not say.
    int status = 0;
    std::string error;  ///< As in `Response`; known only at the end.

    /// The file is there, whole.
    bool succeeded() const { return phase == Phase::Ended && error.empty() && status == kHttpOk; }
};

/// In real time, also when the engine's clock is virtual.
struct Timeouts {
    Millis connect = 15s;
    Millis stall = 30s;    ///< Without a byte arriving.
    Millis request = 60s;  ///< For a whole request. A download may take as long as it keeps moving.
    /// A transfer slower than that all through a `slow` span fails as a stalled one does, though bytes trickle in.
    std::int64_t slowestBytesPerSecond = 512;
    std::chrono::seconds slow = 30s;
};

/// The `file:` address of an absolute path.
std::string fileUrl(const std::string& absolutePath);

}  // namespace plimble
