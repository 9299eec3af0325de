// The enemy shots in flight: the playfield, the hero (with his dodge), the
// growing and homing kinds, the bouncers, and the end at walls and props.
//
// A hit on the hero can prick an enemy to death with thorns, and a redeye's
// death appends spikes to projEn: the walk goes by index and fetches the shot
// again after the hit.
#include <string>

#include "combat/collision.h"
#include "combat/combat.h"
#include "combat/harm_needs.h"
#include "content/content.h"
#include "enemies/enemies.h"
#include "items/items.h"
#include "level/level.h"
#include "shell/anim.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "world/world.h"

namespace {

bool isany(const std::string &nm, std::initializer_list<const char *> names) {
    for (const char *k : names)
        if (nm == k) return true;
    return false;
}

// The puff a shot leaves at a wall; its name carries the colour. Kinds with
// none give nullptr.
const char *endpuff(const std::string &nm) {
    if (isany(nm, {"bushProj", "redantbull", "redblobbull", "redspikeproj", "mushbossProj"})) return "redWeapEnd";
    if (isany(nm, {"zomboProj", "spacemanProj", "greenplantbull", "greenpigProj"})) return "greenWeapEnd";
    if (isany(nm, {"icemanProj", "spinnaProj", "bluespikeproj"})) return "blueWeapEnd";
    if (isany(nm, {"birdProj", "bonebull", "battyProj"})) return "greyWeapEnd";
    if (isany(nm, {"rolloProj", "mrfrisbeeProj"})) return "yellowWeapEnd";
    if (nm == "pinkcartbull") return "pinkWeapEnd";
    if (nm == "pigProj") return "orangeWeapEnd";
    return nullptr;
}

void birdegg(float side) {
    xfx f;
    f.nm = "birdegg";
    f.img = etc[153];
    f.rec = {pl.cnt.x - side / 2, pl.cnt.y - side / 2, side, side};
    f.cnt = pl.cnt;
    f.fade = 1;
    f.col = WHITE;
    f.below = true;
    fx.push_back(f);
}

// The hero touches shot i with both graces over: he dodges or is hit, and
// the shot is spent either way.
void herocontact(size_t i) {
    pl.enCollisT = fps;
    bool hit = true;
    bool rolled = false;
    if (stats.dex > 1) {
        rolled = true;
        const int64_t r = roll12();
        if (stats.dex >= r) {
            hit = false;
            if (msgT == 0) {
                admsg("dodged > dexterity", GREEN);
                msgT = fps;
            }
        }
    }
    if (hit) {
        hitPLEnProj(static_cast<int64_t>(i));
        if (projEn[i].nm == "birdProj") {
            if (rolled) {
                birdegg(bq3);
                admsg("easter egg", YELLOW);
            } else {
                birdegg(b4);
            }
        }
    }
    projEn[i].off = true;
}

void grow(xweap &s) {
    if (s.rec.width < b3) {
        s.rec.width += 0.2f;
        s.rec.x -= 0.1f;
    }
    if (s.rec.height < b3) {
        s.rec.height += 0.2f;
        s.rec.y -= 0.1f;
    }
    s.crec = s.rec;
    if (s.nm == "rolloProj") {
        const Rectangle r = s.rec;
        s.crec = {r.x + r.width / 8, r.y + r.height / 8, r.width * 0.75f, r.height * 0.75f};
    }
}

// A bouncing kind with bounces left turns at a wall; true when it did.
bool bounceoffwall(xweap &s) {
    if (s.bounce <= 0) return false;
    if (isany(s.nm, {"bonebull", "spinnaProj", "birdProj", "greenpigProj"})) {
        s.dirX = -s.dirX;
        s.dirY = -s.dirY;
    } else if (s.nm == "mushbossProj") {
        const float v = boss.spd;
        s.dirX = s.dirX > 0 ? rF32(-v, -v / 4) : rF32(v / 4, v);
        s.dirY = s.dirY > 0 ? rF32(-v, -v / 4) : rF32(v / 4, v);
    } else if (s.nm == "mrfrisbeeProj") {
        if (flipcoin()) s.dirX = -s.dirX;
        if (flipcoin()) s.dirY = -s.dirY;
    } else {
        return false;
    }
    s.bounce--;
    return true;
}

void move(xweap &s) {
    if (s.below) return;
    s.rec.x += s.dirX + delta;
    s.rec.y += s.dirY + delta;
    s.crec.x += s.dirX + delta;
    s.crec.y += s.dirY + delta;
}

}  // namespace

void upprojEn() {
    bool anyoff = false;
    for (size_t i = 0; i < projEn.size(); i++) {
        if (!projEn[i].off) {
            if (!CheckCollisionRecs(projEn[i].rec, inRec)) projEn[i].off = true;
            if (CheckCollisionRecs(pl.crec, projEn[i].crec) && pl.hpT == 0 && pl.enCollisT == 0) herocontact(i);
        }
        xweap &s = projEn[i];
        if (s.off) {
            anyoff = true;
            continue;
        }
        if (s.nm == "rolloProj" || s.nm == "redblobbull") grow(s);
        if (s.nm == "pinkcartbull") {
            const Vector2 v = findSpdXY(s.cnt, pl.cnt, s.spd);
            s.dirX = v.x;
            s.dirY = v.y;
        }
        if (!checkRecMoveWalls(s.crec, s.dirX, s.dirY)) {
            if (bounceoffwall(s)) {
                move(s);
                s.ro += s.rospd;
                continue;
            }
            if (const char *puff = endpuff(s.nm)) {
                xfx f;
                f.nm = puff;
                f.img = anm[179].rec;
                f.rec = s.rec;
                fx.push_back(f);
            }
            s.off = true;
            anyoff = true;
            // The shots behind this one wait for the next pass.
            break;
        }
        const Rectangle ahead{s.crec.x + s.dirX, s.crec.y + s.dirY, s.crec.width, s.crec.height};
        const xcanmove prop = checkRecEtcSolid(ahead);
        if (prop.canmove) {
            move(s);
            s.ro += s.rospd;
            continue;
        }
        if (s.nm == "bonebull" && s.bounce > 0) {
            s.dirX = -s.dirX;
            s.dirY = -s.dirY;
            s.bounce--;
            s.ro += s.rospd;
            continue;
        }
        xtile &t = levels[static_cast<size_t>(levNum)].etc[static_cast<size_t>(prop.num)];
        if (t.nm == "crate" && t.hpT == 0) {
            t.hpT = fps / 10;
            t.hp -= 1;
        }
        s.off = true;
        anyoff = true;
        break;
    }
    if (anyoff) std::erase_if(projEn, [](const xweap &s) { return s.off; });
}
