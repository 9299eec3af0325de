// The store room drawn by the real game on the real backend (SDL's offscreen
// driver): the three grids stocked, a hovered cell naming its item on the
// message line, an open store menu; then the info view of an item with lore
// lines. Each frame is kept as a PNG for a look.
#include <epoxy/gl.h>
#include <stb_image_write.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "readback.h"
#include "camp/camp.h"
#include "camp/store.h"
#include "content/items.h"
#include "items/items.h"
#include "sdl/rl_sdl.h"
#include "shell/app.h"
#include "shell/shell.h"
#include "ui/ui.h"

namespace {

// Keeps the frame and says how many of its pixels are mostly magenta, the
// colour of the store's panel and of the info view.
long keep(const char *name) {
    const std::vector<unsigned char> px = keeptarget(name);
    long n = 0;
    for (size_t i = 0; i < px.size(); i += 4) n += px[i] > 150 && px[i + 1] < 90 && px[i + 2] > 150;
    return n;
}

void run(int n) {
    for (int i = 0; i < n; i++) runFrame();
}

xitm row(const std::string &nm, int64_t n) {
    for (const xitm &r : itmlist)
        if (r.nm == nm) {
            xitm it = r;
            it.numof = n;
            return it;
        }
    return xitm{};
}

// The stick cursor held on a point of the shop's space.
void pointat(Vector2 shop) {
    mouseoff = true;
    mouseoffpos = GetMousePosition();
    gameCursor = GetWorldToScreen2D(shop, camStrucs);
}

}  // namespace

TEST(StoreFrames, TheRoomWithAMenuAndTheInfoView) {
    startGame();
    // Straight into the camp, as choosing an empty slot leaves the game.
    intro = startScreen = false;
    baseon = true;
    switchmusic(2);
    run(40);
    ASSERT_TRUE(baseon);
    storeunlocked = true;
    const char *const kinds[] = {"hp potion full", "lead", "gold", "scrap", "garlic", "dice", "map", "cook book",
                                 "mana potion half", "platinum"};
    for (size_t i = 0; i < 40; i++) storeItm[i * 2] = row(kinds[i % 10], 1 + static_cast<int64_t>(i * 7 % 23));
    for (size_t i = 0; i < 9; i++) pl.invn[i] = row(kinds[(i + 3) % 10], 1 + static_cast<int64_t>(i % 4));
    pl.quik[0] = row("hp potion full", 3);
    pl.quik[2] = row("mana potion half", 1);
    makebgpix();
    storeon = true;
    run(2);
    const xstorelayout l = makestorelayout();
    openstoremenu(false, 20, l.storeCells[20]);
    pointat({l.storeCells[6].x + 20, l.storeCells[6].y + 20});
    run(3);
    ASSERT_TRUE(storeon);
    ASSERT_TRUE(inMenuOn);
    EXPECT_EQ(storemenu.txt, storeItm[6].nm);
    const long whole = static_cast<long>(scrW32) * scrH32;
    EXPECT_GT(keep("store_room.png"), whole / 10) << "no store panel drawn";

    invenInfo = true;
    storemenu.infoT = fps;
    run(2);
    ASSERT_TRUE(invenInfo);
    EXPECT_GT(keep("store_info.png"), whole / 20) << "no info view drawn";
    stopGame();
}
