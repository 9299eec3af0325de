// The boss level's state machines: one per boss, chosen by bossnum and run
// by upboss while the boss's hittable copy lives.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "raylib.h"
#include "content/enemies.h"
#include "content/weapons.h"
#include "shell/anim.h"
#include "level/level.h"
#include "world/world.h"

void upiceman();
void upfrisbee();
void upspinna();
void upspzman();
void uppyropig();
void upzombo();
void upbattyboss();
void upmushee();
void uprolloboss();

// ------------------------------------------------ shared by the nine bosses

// The boss's hittable copy: the first entry of the current level's enemy
// list. Only valid while that list is not empty; fetch it again after any
// call that may append to the list.
xenm &bosscopy();
// Hands the boss's rec, crec and cnt to the hittable copy, after every move.
void copybossrecs();

// The aim every boss uses: the velocity of findSpdXY from `from` to `to`.
Vector2 findbossaim(Vector2 from, Vector2 to, float spd);

// Whether the boss's body, moved by (dx, dy), is free: clear of the walls,
// and of the hero's body when heroblocks is set.
bool checkbossstep(float dx, float dy, bool heroblocks);
// Moves rec, crec and carec by (dx, dy) (no frame time: bosses step by their
// own speed alone), recentres cnt on rec and hands the result to the copy.
void upbossmove(float dx, float dy);
// The boss step: checkbossstep, then upbossmove when free. Returns whether
// the boss moved; a blocked boss stays where it is.
bool upbossstep(float dx, float dy, bool heroblocks);

// The picture steps on boss.img.x along anm[row]: forward from the strip's
// first frame wrapping back to it past the last, or backward likewise.
void upbossfwd(size_t row);
void upbossback(size_t row);
// Whether boss.img.x lies on one of the cells of strip a, counted forward
// from its X (backward when back) through its last frame.
bool checkbosscell(const xanim &a, bool back);
// Faces the hero: left unless his centre lies right of the boss's (a tie
// faces left).
void upbossfacing();

// The phase timer: lowers T by one while above 0 and answers true in the
// frame it was found at 2, where the caller picks the next phase and sets T
// to 0. A phase started at N therefore runs N - 1 frames.
bool upbosstimer(int32_t &T);

// A square of the given side centred on c.
Rectangle makebosssquare(Vector2 c, float side);
// A boss shot: every field zero but nm, img, rec and crec (crec = rec; the
// caller sets the rest its template names), not yet appended to projEn.
xweap makebossshot(const std::string &nm, Rectangle img, Rectangle rec);
// A boss effect: every field zero but nm, img (the current frame of
// anm[row]) and rec, not yet appended to fx.
xfx makebossfx(const std::string &nm, size_t row, Rectangle rec);

// The boss's death, once: its effect, the hero's rewards, the treasure
// track, the stairs, the reward chest, the kill list, and the off mark.
void makebossdeath();
// The key of this boss level, once: the next boss key and its camp
// structure; the third one ends the game.
void upbosskey();
// The reward chest of boss num (its five slots drawn in slot order).
xchst makebosschest(int64_t num);
