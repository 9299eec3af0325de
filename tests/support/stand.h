// What the world, effect and hero fixtures share: standing the hero (or the
// camp figure, in the camp) somewhere with the cameras following at once,
// and counting the audio calls made on one sound row.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "combat/combat.h"
#include "content/hero.h"
#include "rl_test.h"
#include "shell/shell.h"

// Cameras follow only while the world runs; they are let run for the move.
inline void standhero(Vector2 p) {
    xplayer &h = baseon ? pl2 : pl;
    h.cnt = p;
    upplayerrec();
    cam2.target = p;
    const bool paused = pause_;
    pause_ = false;
    cams();
    pause_ = paused;
}

// How often `call` ("PlaySound", "StopSound", ...) was made on audfx[row]
// since the audio log was last cleared.
inline int64_t countsoundcalls(const std::string &call, size_t row) {
    const std::string file = rltest::soundFile(audfx[row]);
    int64_t n = 0;
    for (const rltest::AudioEvent &e : rltest::audioLog())
        if (e.call == call && e.file == file) n++;
    return n;
}
