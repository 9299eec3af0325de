// Stand-ins for the boss level and the treasure room until they are built in
// full: a bare hall (and, for the treasure room, one side room with the
// stairs), so that the level sequence can be walked end to end.
#include "level/level.h"
#include "shell/shell.h"

Texture2D bossWALKL{}, bossWALKR{}, bossATK{}, bossIDL{};

namespace {

void bareroom(x1scr &lev, Rectangle rec) {
    lev.recs.push_back(rec);
    xinf in;
    in.vis = true;
    lev.inf.push_back(in);
    lev.dbg.push_back({0, 0});
}

}  // namespace

void makebosslev() {
    x1scr lev;
    bareroom(lev, {cnt.x - 10 * b, cnt.y - 7 * b, 20 * b, 14 * b});
    makeleveltiles(lev);
    lev.inf.clear();
    lev.dbg.clear();
    levels.push_back(std::move(lev));
}

void makeboss() { levels[levNum].enNum = 0; }

void maketreasureroom() {
    x1scr lev;
    const Rectangle hall{cnt.x - 6 * b, cnt.y - 4 * b, 12 * b, 8 * b};
    const Rectangle side{hall.x + hall.width, hall.y, 6 * b, 6 * b};
    bareroom(lev, hall);
    bareroom(lev, side);
    lev.doors.push_back(makedoor(2, hall, side));
    makeleveltiles(lev);
    lev.doors.clear();
    lev.inf.clear();
    lev.dbg.clear();
    levels.push_back(std::move(lev));
    makeexit();
}
