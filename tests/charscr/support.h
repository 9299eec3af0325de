// The character screen driven through the real loop: the screen opened with
// Tab, clicks placed on its cells, buttons and menu rows by their layout.
#pragma once

#include <string>

#include "content/content.h"
#include "items/items.h"
#include "level/level.h"
#include "shell/fixture.h"
#include "ui/charscr.h"

struct CharScreen : Game {
    void SetUp() override {
        start(1920, 1080, false);
        playing();
        frame(2);
        tapKey(KEY_TAB);
        ASSERT_TRUE(charscr);
        ASSERT_TRUE(pause_);
    }

    static Vector2 onscreen(Rectangle r) {
        return GetWorldToScreen2D({r.x + r.width / 2, r.y + r.height / 2}, camInven);
    }
    // The draw pass sees the mouse two frames after the device sample: the
    // input step reads it one frame after, the next draw pass uses it.
    static void moveto(Vector2 v) {
        rltest::live().mouse = v;
        frame(3);
    }
    // A click, and the frame whose draw pass reads it.
    // Like a player, it waits out the click guard first.
    static void click(Rectangle r, int button = MOUSE_BUTTON_LEFT) {
        if (clickT > 0) frame(clickT);
        moveto(onscreen(r));
        rltest::live().mouseButtons[button] = true;
        frame();
        rltest::live().mouseButtons[button] = false;
        frame(3);
    }
    static void rightclick(Rectangle r) { click(r, MOUSE_BUTTON_RIGHT); }

    static Rectangle invncell(size_t k) { return makecharlayout().invnCells.at(k); }
    static Rectangle weapcell(size_t k) { return makecharlayout().weapCells.at(k); }

    // Row `name` of the open item menu (or of the weapon menu).
    static Rectangle itemrow(const std::string &name) {
        const auto rows = collectitemrows(itemMenu.slot);
        for (size_t i = 0; i < rows.size(); i++)
            if (rows[i] == name) return makerowrec(itemMenu.rec, static_cast<int64_t>(i));
        ADD_FAILURE() << "no row " << name;
        return {};
    }
    static Rectangle weaprow(const std::string &name) {
        const auto rows = collectweaprows();
        for (size_t i = 0; i < rows.size(); i++)
            if (rows[i] == name) return makerowrec(weapMenu.rec, static_cast<int64_t>(i));
        ADD_FAILURE() << "no row " << name;
        return {};
    }
    // Opens the item menu of backpack slot k and clicks one of its rows.
    static void itemaction(size_t k, const std::string &row) {
        rightclick(invncell(k));
        EXPECT_TRUE(inMenuOn);
        click(itemrow(row));
    }

    static xitm kind(const std::string &nm, int64_t n = 1) {
        for (const xitm &row : itmlist)
            if (row.nm == nm) {
                xitm it = row;
                it.numof = n;
                return it;
            }
        ADD_FAILURE() << "no kind " << nm;
        return {};
    }
    template <class Pred>
    static xitm kindwhere(Pred pred) {
        for (const xitm &row : itmlist)
            if (pred(row)) {
                xitm it = row;
                it.numof = 1;
                return it;
            }
        ADD_FAILURE() << "no such kind";
        return {};
    }
    static xweap weapon(size_t row) { return weap.at(row); }
};
