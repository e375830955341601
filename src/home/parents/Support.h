#pragma once

namespace plimble {

class App;

// The two ways in which a parent tells the makers what they think. Both are reported to the analytics.

void rateTheApp(App& app);
/// Also puts off the request for a rating.
void writeToSupport(App& app);

}  // namespace plimble
