#include "engine/net/Network.h"

namespace plimble {

class HttpWorker {};

Network::Network(Engine& engine, bool headless) : engine_(engine), headless_(headless) {}
Network::~Network() = default;
void Network::update() {}

}  // namespace plimble
