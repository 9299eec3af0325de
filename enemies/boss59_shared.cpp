/*
 * Helpers for bosses 5 to 9 on top of the boss frame: a random course within boss.spd, a walk step
 * whose strip follows the facing, and shots placed a block out on the facing side.
 */
#include "enemies/boss59_shared.h"

#include "enemies/boss.h"
#include "enemies/enemies.h"
#include "shell/shell.h"
#include "shell/util.h"

void turnboss() {
    const float x = rF32(-boss.spd, boss.spd);
    boss.dirX = x;
    const float y = rF32(-boss.spd, boss.spd);
    boss.dirY = y;
}

void upbossstrip(size_t right, size_t left) {
    if (boss.lr) {
        upbossback(left);
    } else {
        upbossfwd(right);
    }
}

Vector2 findbossmuzzle() {
    const Vector2 m = makecnt(boss.crec);
    return {boss.lr ? m.x - b : m.x + b, m.y};
}

xweap makemuzzleshot(const std::string &nm, Rectangle img, float side, float spd, int64_t dmg) {
    xweap s = makebossshot(nm, img, makebosssquare(findbossmuzzle(), side));
    // The body is the square's middle half: with side 40 it starts 10 in and is 20 wide.
    s.crec = {s.rec.x + side / 4, s.rec.y + side / 4, side / 2, side / 2};
    s.spd = spd;
    s.dmg = dmg;
    return s;
}
