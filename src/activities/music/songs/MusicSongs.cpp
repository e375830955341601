/*
 * Ties the songs scene to its name and to the one pack type it plays, and lists a single showcase
 * entry for it.
 */
#include "activities/music/songs/MusicSongs.h"

#include "activities/music/songs/ActivityMusicSongs.h"
#include "app/consts/SceneNames.h"

namespace plimble {

ActivityDescriptor musicSongs() {
    return describe<music::ActivityMusicSongs>(
        {.sceneName = consts::MusicSongsSceneName,
         .packTypes = {consts::MusicSongsPackName},
         .showcase = {{consts::MusicSongsSceneName, consts::MusicSongsPackName, 1}}});
}

}  // namespace plimble
