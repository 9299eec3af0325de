// The boss and the two companions, drawn where their updates left them. Only
// the pets' strips are stepped here; everything else is their updates' work.
#include "enemies/enemies.h"
#include "items/items.h"
#include "level/level.h"
#include "shell/imgs.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "world/draw.h"
#include "world/frame.h"
#include "world/world.h"

namespace {

void drawfrom(Texture2D tex, Rectangle src, Rectangle rec, Color tint) {
    DrawTexturePro(tex, src, rec, {0, 0}, 0, tint);
}

// Four fading copies behind the sprite, each an eighth smaller and two steps
// further back along its motion.
void drawtrail(Texture2D tex, Rectangle src, Rectangle R, float dirX, float dirY) {
    const float fades[4] = {0.2f, 0.15f, 0.1f, 0.05f};
    for (const float f : fades) {
        R.x += -2 * dirX + R.width / 16;
        R.y += -2 * dirY + R.height / 16;
        R.width = R.width * 7 / 8;
        R.height = R.height * 7 / 8;
        drawfrom(tex, src, R, Fade(WHITE, f));
    }
}

// Boss 1 has a texture for each of its four states and none for any other.
const Texture2D *bosstexture() {
    if (bossnum != 1) return &imgs;
    switch (boss.state) {
    case 0:
        return &bossIDL;
    case 1:
        return &bossATK;
    case 2:
        return &bossWALKR;
    case 3:
        return &bossWALKL;
    default:
        return nullptr;
    }
}

}  // namespace

void drawboss() {
    const std::vector<xenm> &enm = levels[static_cast<size_t>(levNum)].enm;
    if (enm.empty() || enm[0].off) return;
    const Texture2D *tex = bosstexture();
    if (!tex) return;
    if (bossnum == 9) drawtrail(*tex, boss.img, boss.rec, boss.dirX, boss.dirY);
    else drawfrom(*tex, boss.img, shrec(boss.rec, bossnum == 5 || bossnum == 7 ? 17 : 7), shcol());
    Color tint = WHITE;
    if (boss.hpT != 0) {
        const Color c = ranCol();
        const float f = rF32(0.5f, 0.7f);
        tint = Fade(c, f);
    }
    drawfrom(*tex, boss.img, boss.rec, tint);
}

void drawrollo() {
    drawsprite(rollocomp.img, shrec(rollocomp.rec, 5), shcol());
    drawtrail(imgs, rollocomp.img, rollocomp.rec, rollocomp.dirX, rollocomp.dirY);
    drawsprite(rollocomp.img, rollocomp.rec, WHITE);
    if (rollocomp.lr) stepback(rollocomp.img.x, 154, 2);
    else stepfwd(rollocomp.img.x, 153, 2);
}

void drawbatty() {
    drawshadowed(batcomp.img, batcomp.rec, 12, WHITE);
    if (batcomp.lr) stepback(batcomp.img.x, 142, 2);
    else stepfwd(batcomp.img.x, 141, 2);
}
