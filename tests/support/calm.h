// What the world, effect and hero tests reset before each case: every page,
// overlay and place flag back to play in a level, and the sidebar lines
// added since a test last looked.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "camp/camp.h"
#include "enemies/enemies.h"
#include "level/level.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "ui/ui.h"

inline void calmscreens() {
    intro = startScreen = gameover = endgame = false;
    charscr = helpon = options = credits = exit_ = loadon = false;
    baseon = false;
    pause_ = false;
    bosson = bosslevon = false;
    treasureroom = false;
    storeunlocked = false;
}

// The texts of msg from index seen on; seen moves to the end. A list that
// shrank (a new run) is read from its start. A full list drops its oldest
// lines, so its length no longer tells what is new: the case must look
// sooner.
inline std::vector<std::string> collectnewmsgs(size_t &seen) {
    EXPECT_LT(msg.size(), msgMax) << "the sidebar's lines reached their bound between two looks";
    std::vector<std::string> out;
    if (seen > msg.size()) seen = 0;
    for (size_t i = seen; i < msg.size(); i++) out.push_back(msg[i].txt);
    seen = msg.size();
    return out;
}
