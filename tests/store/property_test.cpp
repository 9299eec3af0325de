// Random store room sessions over many seeds: cells, buttons and menu
// entries clicked with both mouse buttons and the pad, the character-screen
// toggle, closing and reopening. The room keeps its 90 slots, the backpack
// its bounds, no slot a count below one, and every unit its kind, except
// that scrapping n units makes exactly n scrap.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "camp/camp.h"
#include "camp/store.h"
#include "content/content.h"
#include "items/items.h"
#include "rl_test.h"
#include "shell/app.h"
#include "shell/shell.h"
#include "store_support.h"
#include "ui/ui.h"

namespace {

const char *const kinds[] = {"hp potion full", "mana potion half", "lead",   "gold",      "scrap",
                             "map",            "cook book",        "garlic", "dice",      "rollo",
                             "backpack",       "sneakers",         "pearl",  "medikit",   "flamingo",
                             "weapon case",    "zombie head",      "drill",  "candy cane"};

std::map<std::string, int64_t> count() {
    std::map<std::string, int64_t> m;
    for (const auto &[nm, n] : allunits()) m[nm] = n;
    return m;
}

struct Random : Store {
    std::mt19937_64 rng;
    int64_t below(int64_t n) { return n < 1 ? 0 : static_cast<int64_t>(rng() % static_cast<uint64_t>(n)); }

    xitm any() {
        const int64_t n = below(3) == 0 ? 1 + below(30) : 1 + below(3);
        return item(kinds[below(std::size(kinds))], n);
    }

    // The pointer straight onto a point: the mouse, or the stick cursor held
    // there without steering.
    void put(Rectangle shop, bool pad) {
        const Vector2 at{shop.x + static_cast<float>(below(static_cast<int64_t>(shop.width))),
                         shop.y + static_cast<float>(below(static_cast<int64_t>(shop.height)))};
        const Vector2 s = GetWorldToScreen2D(at, camStrucs);
        rltest::LiveInput &in = rltest::live();
        if (pad) {
            in.padPresent = true;
            mouseoff = true;
            mouseoffpos = in.mouse;
            gameCursor = s;
        } else {
            in.mouse = s;
        }
        frame(2);
    }

    void act(bool pad) {
        const xstorelayout l = lay();
        const int64_t what = below(20);
        if (what == 0) {
            tab();
            return;
        }
        Rectangle target;
        if (what <= 4) {
            target = l.invCells[static_cast<size_t>(below(static_cast<int64_t>(l.invCells.size())))];
        } else if (what == 5) {
            target = l.quikCells[static_cast<size_t>(below(4))];
        } else if (what <= 10) {
            target = l.storeCells[static_cast<size_t>(below(90))];
        } else if (what <= 14 && (inMenuOn || inMenuOn2)) {
            target = entry(static_cast<int>(below(3)));
        } else if (what == 15) {
            target = l.storeAll;
        } else if (what == 16) {
            target = below(2) ? l.stack : l.pack;
        } else if (what == 17) {
            target = below(4) ? storemenu.rec : l.close;
        } else {
            target = {storeRec.x, 0, storeRec.width, l.stack.y + b2};
        }
        put(target, pad);
        if (what == 19 && pad) {
            padclose();
            return;
        }
        press(below(3) != 0, pad ? Ptr::pad : Ptr::mouse);
        frame(static_cast<int>(below(20)));
    }
};

TEST_F(Random, SessionsKeepTheRoomWholeAndEveryUnitAccountedFor) {
    for (uint64_t seed = 1; seed <= 16; seed++) {
        SCOPED_TRACE(seed);
        open(seed);
        rng.seed(seed);
        emptyall();
        for (int k = 0; k < 40; k++) storeItm[static_cast<size_t>(below(90))] = any();
        if (seed % 4 == 0)
            for (xitm &s : storeItm) s = any();  // a full room
        for (int k = 0; k < 12; k++) pl.invn[static_cast<size_t>(below(18))] = any();
        pl.quik[static_cast<size_t>(below(4))] = item("hp potion full", 2);
        frame();
        for (int step = 0; step < 300; step++) {
            const auto before = count();
            act(below(3) == 0);
            storeon = true;
            if (charscr && below(2)) tab();
            ASSERT_EQ(storeItm.size(), 90u) << step;
            ASSERT_LE(static_cast<int64_t>(pl.invn.size()), invMax) << step;
            for (const std::vector<xitm> *list : {&storeItm, &pl.invn, &pl.quik, &pl.art})
                for (const xitm &s : *list)
                    if (!s.nm.empty()) {
                        ASSERT_GE(s.numof, 1) << s.nm << " at step " << step;
                    }
            const auto after = count();
            std::map<std::string, int64_t> diff;
            for (const auto &[nm, n] : after) diff[nm] += n;
            for (const auto &[nm, n] : before) diff[nm] -= n;
            std::vector<std::pair<std::string, int64_t>> moved;
            for (const auto &[nm, n] : diff)
                if (n != 0) moved.push_back({nm, n});
            if (moved.empty()) continue;
            // Only a scrap: one kind loses n, scrap gains n.
            ASSERT_EQ(moved.size(), 2u) << "step " << step << ": " << moved[0].first << " " << moved[0].second;
            const auto &gone = moved[0].first == "scrap" ? moved[1] : moved[0];
            const auto &made = moved[0].first == "scrap" ? moved[0] : moved[1];
            ASSERT_EQ(made.first, "scrap") << step;
            ASSERT_EQ(made.second, -gone.second) << step;
        }
        stopGame();
        started = false;
    }
}

}  // namespace
