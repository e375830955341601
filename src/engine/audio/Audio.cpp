#include "engine/audio/Audio.h"

#include "engine/EngineOptions.h"

namespace plimble {

class Mixer {};
class Channel {};

Audio::Audio(Engine& engine, const EngineOptions& options) : engine_(engine), headless_(options.headless) {}
Audio::~Audio() = default;
void Audio::advance(Millis) {}

}  // namespace plimble
