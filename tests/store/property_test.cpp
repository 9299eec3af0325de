// Random store room sessions over many seeds: cells, buttons and menu
// entries clicked with both mouse buttons and the pad, the character-screen
// toggle, closing and reopening. The room keeps its 90 slots, the backpack
// its bounds, no slot a count below one, and every unit its kind, except
// that scrapping n units makes exactly n scrap.
#include <gtest/gtest.h>

#include "session.h"
#include "shell/app.h"
#include "store_support.h"

namespace {

struct Random : Store {};

TEST_F(Random, SessionsKeepTheRoomWholeAndEveryUnitAccountedFor) {
    for (uint64_t seed = 1; seed <= 16; seed++) {
        SCOPED_TRACE(seed);
        open(seed);
        stockstoreroom(seed);
        runstoresession(seed, 300);
        if (HasFatalFailure()) return;
        stopGame();
        started = false;
    }
}

}  // namespace
