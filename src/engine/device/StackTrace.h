#pragma once

#include <string>

namespace plimble {

/// The calls that led here, innermost first, each as its file and an offset for addr2line. In the handler of an
/// exception they lead to where it was caught, and so tell what kind of event threw it.
std::string stackTrace();

}  // namespace plimble
