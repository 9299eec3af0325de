/*
 * Drives the real store room with seeded random clicks and checks, after every action, that no
 * units appear or vanish. stock fills the room, the backpack and one quick slot from the kinds
 * table. run then repeats act, which picks a target from the current layout, points at it by mouse
 * or stick cursor and presses it. Each step compares count() before and after: the only change
 * allowed is one kind losing n units while scrap gains n. The two entry points seed separate
 * generators, so stocking and the session draw different streams.
 */
#include "session.h"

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

// Every kind's units over the room, backpack, quick slots and pl.art.
std::map<std::string, int64_t> count() {
    std::map<std::string, int64_t> m;
    for (const std::vector<xitm> *list : {&storeItm, &pl.invn, &pl.quik, &pl.art})
        for (const xitm &s : *list)
            if (!s.nm.empty()) m[s.nm] += s.numof;
    return m;
}

struct xsession {
    std::mt19937_64 rng;
    // Uses modulo to give a value in [0, n) and returns 0 for n below 1, so an empty list or a
    // zero-width rectangle never divides by zero; a draw of 10 with n = 3 gives 1.
    int64_t below(int64_t n) { return n < 1 ? 0 : static_cast<int64_t>(rng() % static_cast<uint64_t>(n)); }

    xitm any() {
        // One stack in three gets 1 to 30 units and the rest get 1 to 3, so splits and merges also
        // meet large stacks.
        const int64_t n = below(3) == 0 ? 1 + below(30) : 1 + below(3);
        return item(kinds[below(std::size(kinds))], n);
    }

    // The pointer straight onto a point: the mouse, or the stick cursor held
    // there without steering.
    void put(Rectangle shop, bool pad) {
        // Picks a random point inside the rectangle in shop space, which the store camera then
        // maps to a screen point.
        const Vector2 at{shop.x + static_cast<float>(below(static_cast<int64_t>(shop.width))),
                         shop.y + static_cast<float>(below(static_cast<int64_t>(shop.height)))};
        const Vector2 s = GetWorldToScreen2D(at, camStrucs);
        rltest::LiveInput &in = rltest::live();
        if (pad) {
            in.padPresent = true;
            // With mouseoff set and mouseoffpos pinned to the current mouse, the game takes the
            // stick cursor as the pointer; gameCursor is placed directly instead of being steered.
            mouseoff = true;
            mouseoffpos = in.mouse;
            gameCursor = s;
        } else {
            in.mouse = s;
        }
        // Two frames, so the game reads the new position and then acts on it.
        frame(2);
    }

    void act(bool pad) {
        const xstorelayout l = lay();
        // Out of 20, 0 toggles the character screen. 1 to 4 aim at a backpack cell, 5 at a quick
        // slot and 6 to 10 at a room cell. 11 to 14 aim at a menu entry only when a menu is open;
        // otherwise they fall through to the strip at the end.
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
            // A strip across the room's width, from the screen's top to b2 past the stack button's
            // top.
            target = {storeRec.x, 0, storeRec.width, l.stack.y + b2};
        }
        put(target, pad);
        // With the pad, case 19 presses the close button instead of clicking.
        if (what == 19 && pad) {
            padclose();
            return;
        }
        press(below(3) != 0, pad ? Ptr::pad : Ptr::mouse);
        frame(static_cast<int>(below(20)));
    }

    void stock() {
        emptyall();
        // Forty draws into random cells: repeats overwrite each other and the untouched cells stay
        // empty.
        for (int k = 0; k < 40; k++) storeItm[static_cast<size_t>(below(90))] = any();
        if (seed % 4 == 0)
            for (xitm &s : storeItm) s = any();  // a full room
        for (int k = 0; k < 12; k++) pl.invn[static_cast<size_t>(below(18))] = any();
        pl.quik[static_cast<size_t>(below(4))] = item("hp potion full", 2);
        // One frame, so the game takes in the new lists before the session starts.
        frame();
    }

    void run(int actions, xstorerun &out) {
        for (int step = 0; step < actions; step++) {
            const auto before = count();
            act(below(3) == 0);
            // Forced back on after each action, so a click on close or a pad close never ends the
            // session.
            storeon = true;
            if (charscr && below(2)) tab();
            ASSERT_EQ(storeItm.size(), 90u) << "seed " << seed << " step " << step;
            ASSERT_LE(static_cast<int64_t>(pl.invn.size()), invMax) << "seed " << seed << " step " << step;
            for (const std::vector<xitm> *list : {&storeItm, &pl.invn, &pl.quik, &pl.art})
                for (const xitm &s : *list)
                    if (!s.nm.empty()) {
                        ASSERT_GE(s.numof, 1) << s.nm << " seed " << seed << " step " << step;
                    }
            const auto after = count();
            std::map<std::string, int64_t> diff;
            for (const auto &[nm, n] : after) diff[nm] += n;
            for (const auto &[nm, n] : before) diff[nm] -= n;
            std::vector<std::pair<std::string, int64_t>> moved;
            for (const auto &[nm, n] : diff)
                if (n != 0) moved.push_back({nm, n});
            // An empty diff means nothing moved, or units only changed slots.
            if (moved.empty()) continue;
            // Only a scrap: one kind loses n, scrap gains n.
            ASSERT_EQ(moved.size(), 2u) << "seed " << seed << " step " << step << ": " << moved[0].first << " "
                                        << moved[0].second;
            // The diff map is sorted by name. Scrapping 5 garlic gives garlic -5 and scrap +5, so
            // gone is garlic, made is scrap, and 5 equals -(-5).
            const auto &gone = moved[0].first == "scrap" ? moved[1] : moved[0];
            const auto &made = moved[0].first == "scrap" ? moved[0] : moved[1];
            ASSERT_EQ(made.first, "scrap") << "seed " << seed << " step " << step;
            ASSERT_EQ(made.second, -gone.second) << "seed " << seed << " step " << step;
            out.scraps++;
        }
    }

    uint64_t seed = 0;
};

}  // namespace

void stockstoreroom(uint64_t seed) {
    xsession s;
    s.seed = seed;
    s.rng.seed(seed);
    s.stock();
}

xstorerun runstoresession(uint64_t seed, int actions) {
    xsession s;
    s.seed = seed;
    // Apart from the stocking's draws, so a session does not replay them.
    s.rng.seed(seed + 0x9e3779b97f4a7c15u);
    xstorerun out;
    s.run(actions, out);
    return out;
}
