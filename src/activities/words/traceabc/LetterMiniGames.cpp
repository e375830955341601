#include "activities/words/traceabc/ActivityTraceABC.h"

namespace plimble {

LetterMiniGame letterMiniGameFor(int /*letterNumber*/) { return {}; }

}  // namespace plimble
