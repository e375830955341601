/*
 * Describes the music room's activity to the rest of the program, with one pack as both its pack
 * type and its showcase entry.
 */
#include "activities/music/room/MusicTime.h"

#include "activities/music/room/ActivityMusicTime.h"
#include "app/consts/SceneNames.h"

namespace plimble {

ActivityDescriptor musicRoom() {
    return describe<ActivityMusicTime>({.sceneName = consts::MusicTimeSceneName,
                                        .packTypes = {consts::MusicTimePackName},
                                        .showcase = {{consts::MusicTimeSceneName, consts::MusicTimePackName, 1}}});
}

}  // namespace plimble
