#pragma once

namespace plimble::content {

class Plan;

/// Lets every stage read its sources and plan its jobs.
void planAllStages(Plan& plan);

}  // namespace plimble::content
