// How pictures get into the atlas: every animated or still picture is painted
// by a small function registered under a string key. The atlas generator asks
// for each key once per frame of the strip it lays out, with the cell's box.
//
//   void painter(Canvas &c, int x, int y, int w, int h, int frame, int count)
//
//   (x, y, w, h)  the cell in the atlas; drawing is clipped to it.
//   frame         0 .. count-1, the frame of the strip being painted.
//   count         the number of frames in the strip (a looping strip should
//                 come back smoothly from frame count-1 to frame 0).
//
// Rules for painters:
//  - Paint the creature FACING RIGHT. Left-facing strips are made by the
//    generator by mirroring each painted cell; nobody paints them.
//  - Paint flat shapes with light from the top left (Canvas::ball, box,
//    shadeShape and the ramps of canvas.h). Leave at least one clear pixel on
//    every side of the cell: the generator adds the dark outline afterwards
//    (Canvas::outline over the cell), so do not outline yourself.
//  - Be deterministic: no clocks, no rand(); use noise01/hash32 with fixed
//    seeds if you need jitter.
//  - Move between frames (bob, step, flap, blink): a strip must animate.
//
// Registering: at namespace scope of a .cpp file,
//
//   static PainterRegistration reg("enemy.ghost.walk", &paintGhost, rank);
//
// All tools/atlas/families/*.cpp and tools/atlas/creatures/*.cpp are compiled
// straight into the generator executable, so such registrations always run.
// The highest rank registered under a key wins: the generator's families use
// rank 1 (PAINT_FAMILY), the creature painters rank 2 (PAINT_CREATURE). Every
// key the layout asks for must have a painter: the generator names any that
// has none and stops the build, writing nothing.
//
// Keys the generator asks for, frame size (w x h) and frame count. "walk" and
// the like are the facing-right strip; its mirror is the left strip.
//
//   The hero (also the camp figure, who shares the hero's strips), 32 x 32:
//     hero.stand 4, hero.walk 6, hero.walkup 4 (seen from behind),
//     hero.attack 6, hero.push 6
//   Enemy kinds (the name is the kind's own name):
//     enemy.bluespike.walk   16x16 6    enemy.bluespike.idle   16x16 2
//     enemy.redeye.walk      16x16 6    enemy.redeye.idle      16x16 2
//     enemy.redbomb.walk     18x18 6    enemy.redbomb.idle     18x18 2
//     enemy.ghost.walk       18x18 4    enemy.redantenna.walk  22x22 4
//     enemy.balloon.walk     32x32 2    enemy.crocodile.walk   32x32 7
//     enemy.crocodile.run    32x32 6    enemy.pinkcart.walk    32x32 8
//     enemy.pinkcart.idle    32x32 10   enemy.greenplant.walk  32x32 6
//     enemy.greenplant.idle  32x32 12   enemy.yellowdino.walk  32x32 6
//     enemy.blackdot.walk    12x12 5    enemy.worm.walk        32x32 3
//     enemy.fly.walk         32x32 4    enemy.flamehead.walk   32x32 8
//     enemy.orange.walk      32x32 6    enemy.skeleton.walk    32x32 6
//     enemy.redblob.walk     32x32 3    enemy.carrot.walk      20x20 2
//     enemy.greenpig.walk    90x90 10   enemy.robot.walk       32x32 6
//     enemy.robot.active     32x32 6  (overlay drawn over an active robot)
//     enemy.reddevil.walk    16x16 4    enemy.bird.walk        16x16 3
//     enemy.jersey.walk      32x32 4
//     enemy.jersey.active    64x64 17 (overlay drawn over an active jersey; the game
//                             tints it a random green, so keep it light and grey)
//     enemy.bush.walk        16x16 6    enemy.bush.still       16x16 1 (hidden bush)
//     enemy.spike.walk       32x32 8  (the spike's body; never mirrored)
//     enemy.redantenna.hit   22x22 1    enemy.crocodile.hit    32x32 1  (shown while hurt)
//   Bosses (boss 1 "iceman" has pictures of its own, not in the atlas):
//     boss.2.idle 48x48 9, boss.2.walk 48x48 8, boss.2.attack 48x48 9   (mr frisbee)
//     boss.3.walk 32x32 5, boss.3.attackstart 32x32 5, boss.3.attack 32x32 7
//                          (spinna; attackstart runs straight into attack)
//     boss.4.walk 32x32 5, boss.4.attack 32x32 6, boss.4.hit 32x32 6    (spzman)
//     boss.5.walk 90x90 10                                              (pyro pig)
//     boss.6.walk 64x64 8                                               (zombo)
//     boss.7.pair1 64x64 8, boss.7.pair2 64x64 8, boss.7.pair3 64x64 12 (batty; also the bat pet = pair1)
//     boss.8.pair1 64x64 10, boss.8.pair2 64x64 8                       (mushee)
//     boss.9.walk 16x16 6                                               (rollo; also the rolling pet)
//   Friendly and camp animals:
//     frog.stand 48x48 8, frog.move 48x48 7, pigeon.walk 16x16 4, mouse.walk 16x16 4
//
// Anything else in the atlas (items, shots, effects, tiles, UI, camp
// structures) is painted by the generator's own families.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "canvas.h"

using Painter = std::function<void(Canvas &c, int x, int y, int w, int h, int frame, int count)>;

enum { PAINT_FAMILY = 1, PAINT_CREATURE = 2 };

struct PainterRegistration {
    PainterRegistration(const std::string &key, Painter p, int rank = PAINT_CREATURE);
};

void registerPainter(const std::string &key, Painter p, int rank);
// The winning painter for a key, or nullptr.
const Painter *findPainter(const std::string &key);
// Every key registered (sorted), for listing and checks.
std::vector<std::string> painterKeys();

// Paint one cell: clip to it, clear it, call the painter (none: the cell stays
// clear), add the outline, lift the clip.
void paintCell(Canvas &c, const std::string &key, int x, int y, int w, int h, int frame, int count);
