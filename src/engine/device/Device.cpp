#include "engine/device/Device.h"

#include "engine/EngineOptions.h"

namespace plimble {

Device::Device(Engine& engine, const EngineOptions& options)
    : engine_(engine), owner_(engine), headless_(options.headless) {}

}  // namespace plimble
