// Switches kind by kind: once up again, the second press keeps a switch down
// for its kind's own re-arm time (three seconds, thirty for the boon), and the
// crystal and ore switches never come back up.
#include "support.h"

#include "shell/imgs.h"
#include "shell/shell.h"
#include "world/world.h"

TEST_F(RestTest, EachSwitchKindComesBackUpAfterItsOwnTime) {
    struct Kind {
        int64_t kind;
        int32_t down;  // frames down after a press, 0: for good
    } kinds[] = {{1, fps * 3}, {2, fps * 3}, {3, fps * 3}, {4, fps * 30}, {5, 0}, {6, 0}};
    for (const Kind &k : kinds) {
        SCOPED_TRACE(k.kind);
        SetUp();
        // Beside the hero, with a short first count-down of its own: the
        // second press runs on what the re-arm left.
        xtile &s = addprop("switch", cnt.x + b3, cnt.y - b / 2, -1);
        s.img = etc[132];
        s.numType = k.kind;
        s.room = 0;
        s.T = 5;
        const Vector2 on{cnt.x + b3 + b / 2, cnt.y}, off{cnt.x - b3, cnt.y};
        for (int press = 1; press <= 2; press++) {
            SCOPED_TRACE(press);
            place(on);
            frame();
            ASSERT_TRUE(prop(0).onoff);
            place(off);
            int down = 1;
            const int limit = press == 1 ? 20 : fps * 40;
            while (prop(0).onoff && down < limit) {
                frame();
                down++;
            }
            if (k.down == 0) {
                EXPECT_TRUE(prop(0).onoff) << "down for good";
                EXPECT_TRUE(same(prop(0).img, etc[133]));
                break;
            }
            EXPECT_FALSE(prop(0).onoff);
            EXPECT_TRUE(same(prop(0).img, etc[132]));
            if (press == 1) {
                EXPECT_EQ(down, 5);
            } else {
                EXPECT_EQ(down, k.down);
            }
            EXPECT_EQ(prop(0).T, k.down) << "set again for the next press";
        }
    }
}
