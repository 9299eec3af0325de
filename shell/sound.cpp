// The sound-effect and music tables, and switching the track.
#include <cstdio>

#include "shell/shell.h"
#include "shell/util.h"

namespace {
const char *const trackfiles[] = {"music/title.ogg", "music/boss.ogg", "music/camp.ogg", "music/treasure.ogg",
                                  "music/01.ogg",    "music/02.ogg",   "music/03.ogg"};
}  // namespace

std::string fxfile(int64_t k) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "fx/%02lld.ogg", static_cast<long long>(k));
    return buf;
}

void makesound() {
    for (const char *file : trackfiles) music.push_back(LoadMusicStream(file));
    for (Music &m : music) m.looping = true;
    for (int64_t k = 0; k <= 128; k++) audfx.push_back(LoadSound(fxfile(k).c_str()));
}

void switchmusic(int64_t row) {
    StopMusicStream(music[static_cast<size_t>(currentMusic)]);
    currentMusic = row;
    // A track keeps the volume it was last given, so a track started for the
    // first time would play at full loudness: give it the current one.
    SetMusicVolume(music[static_cast<size_t>(currentMusic)], static_cast<float>(volume) / 10);
    PlayMusicStream(music[static_cast<size_t>(currentMusic)]);
}

int64_t dungeonmusic(int64_t choice) {
    if (choice == 0) return 4 + randBelow(static_cast<int64_t>(music.size()) - 4);
    return 3 + choice;
}
