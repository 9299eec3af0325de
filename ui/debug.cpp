// The developer read-out over the left edge, behind the `debug` switch that no
// game path sets. It only reads.
#include <charconv>
#include <string>
#include <vector>

#include "combat/combat.h"
#include "items/enemy_needs.h"
#include "items/items.h"
#include "items/world_needs.h"
#include "level/level.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "ui/hud.h"
#include "ui/pages.h"

namespace {

// std::to_chars with no format or precision writes the shortest text that reads back to the same
// float, so 0.55f shows as "0.55" and not as std::to_string's "0.550000".
std::string shortest(float v) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

std::string truth(bool v) { return v ? "true" : "false"; }

}  // namespace

std::vector<std::string> collectdebuglines() {
    // With no levels, or no enemies in the current level, every line is dropped and not just the
    // two that read enm[0]. drawDebug then still draws its band but skips the FPS counter and the
    // centre dot.
    if (levels.empty() || levels[static_cast<size_t>(levNum)].enm.empty()) return {};
    const auto &enm = levels[static_cast<size_t>(levNum)].enm;
    return {
        "levels[levNum].enm[0].dirX " + shortest(enm[0].dirX),
        "levels[levNum].enm[0].dirY " + shortest(enm[0].dirY),
        "tvT " + std::to_string(tvT),
        "bosson " + truth(bosson),
        "xxl " + truth(xxl),
        "xl " + truth(xl),
        "lrg " + truth(lrg),
        "med " + truth(med),
        "camBoss.Zoom " + shortest(camBoss.zoom),
        "camBase.Zoom " + shortest(camBase.zoom),
        "cam2.Zoom " + shortest(cam2.zoom),
        "camInven.Zoom " + shortest(camInven.zoom),
        "stickMov " + std::to_string(findhundredths(stickMov)),
        "",
        "len(levels[levNum].enm) " + std::to_string(enm.size()),
        "scrWF32 " + shortest(scrWF32),
        "scrHF32 " + shortest(scrHF32),
        "poisongasCount " + std::to_string(poisongasCount),
        "maxWeapDmg " + std::to_string(maxWeapDmg),
    };
}

void drawDebug() {
    DrawRectangleRec({0, 0, 300, scrHF32}, Fade(Color{139, 0, 0, 255}, 0.3f));
    const std::vector<std::string> lines = collectdebuglines();
    for (size_t i = 0; i < lines.size(); i++) {
        DrawText(lines[i].c_str(), tx, tx + static_cast<int>(i) * tx, tx, WHITE);
    }
    if (lines.empty()) return;
    DrawFPS(static_cast<int>(b / 4), scrH32 - static_cast<int>(b));
    DrawCircleV(cnt, 8, ranCol());
}
