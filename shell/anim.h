// Animation strips: every animated sprite is a run of equal frames side by
// side in the atlas `imgs`. `anm` holds the game's 206 strips; its row number
// is the strip's identity everywhere. Shared rows are stepped in place (a clock
// everything drawn from them shares); copied rows hand their first frame to
// the thing made from them, whose owner steps the copy.
#pragma once

#include <vector>

#include "raylib.h"

struct xanim {
    float frames = 0;  // index of the last frame: frames + 1 images
    float H = 0;       // always 0; a frame's height is rec.height
    float W = 0;       // frame width, also the step between frames
    float X = 0;       // atlas x of the first frame
    float YT = 0;      // atlas y of the strip, kept only where a boss moves its copy between bands
    Rectangle rec{};   // current frame
};

extern std::vector<xanim> anm;

// Builds the 206 rows (called from makeimgs).
void makeanm();

// The five ways a current-frame x (`cur`) walks along a strip `a`.
// Forward loop: one frame right; past the last frame, back to the first.
void stepForward(float &cur, const xanim &a);
// Backward loop, for strips that run leftwards from X.
void stepBackward(float &cur, const xanim &a);
// Play once: one frame right while before the last frame; returns true once
// the last frame has been shown and the strip has ended (cur unchanged then).
bool stepOnce(float &cur, const xanim &a);
// Run once and hand over: one frame right; returns true when it went past the
// last frame (the owner then leaves the state; cur is left past the end).
bool stepHandOver(float &cur, const xanim &a);
// There and back (spike and flame traps): forward while `onoff`, clearing it
// on reaching the last frame, then back towards X in the same step.
void stepThereAndBack(float &cur, bool &onoff, const xanim &a);
