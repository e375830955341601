/*
 * Reads three JSON resources and decodes each into its own map, from which letters, demonstrations
 * and digits are looked up by key.
 */
#include "activities/words/trace/TraceData.h"

#include "app/App.h"
#include "app/saves/UtilBase.h"
#include "engine/Engine.h"
#include "engine/storage/File.h"

namespace plimble {
namespace {

Json readShipped(App& app, const char* path) { return readFileContent(app.engine().storage(), File::resource(path)); }

}  // namespace

TraceData::TraceData(App& app)
    : TraceData(readShipped(app, "res/trace/letters.json"), readShipped(app, "res/trace/strokes.json"),
                readShipped(app, "res/trace/numberDef.json")) {}

// The maps must stay unchanged after this, since lookups hand out pointers into them and
// LetterLesson keeps one.
TraceData::TraceData(const Json& letters, const Json& strokes, const Json& digits) {
    decode(letters, letters_);
    decode(strokes, strokes_);
    decode(digits, numberDefs_);
}

}  // namespace plimble
