// The drawing helpers every world pass shares: drop shadows, sprites turned
// about their centre, and the strip steps with their periods. Everything is
// cut from the one atlas `imgs`, so a frame stays a handful of batched draws.
#pragma once

#include <cstdint>

#include "raylib.h"
#include "shell/anim.h"

// The square of the given side centred on c.
Rectangle square(Vector2 c, float side);
// The shadow rectangle of rec at distance d: left by d, down by d.
Rectangle shrec(Rectangle rec, float d);
// The destination and origin for drawing rec turned about its centre.
Rectangle drec(Rectangle rec);
Vector2 orgn(Rectangle rec);

// src into rec, unturned.
void drawsprite(Rectangle src, Rectangle rec, Color tint);
// The same with a drop shadow at distance d drawn first.
void drawshadowed(Rectangle src, Rectangle rec, float d, Color tint);
// src into rec turned by ro degrees about rec's centre.
void drawturned(Rectangle src, Rectangle rec, float ro, Color tint);
// The same with its shadow (centre moved by (-d, +d)) drawn first.
void drawturnedshadowed(Rectangle src, Rectangle rec, float ro, float d, Color tint);
// A jittered copy: the centred destination moved by up to k in x and y.
void drawjitter(Rectangle src, Rectangle rec, float ro, float k, Color tint);

// Whether a periodic step falls on this frame.
bool onperiod(int64_t period);
// Strip steps of `anm[row]` applied to x, only on frames of the period.
void stepfwd(float &x, int64_t row, int64_t period);
void stepback(float &x, int64_t row, int64_t period);
// Play once: true when the strip has ended (x unchanged then).
bool steponce(float &x, int64_t row, int64_t period);
// A strip's own current cell stepped in place: every user shows the same cell.
void stepshared(int64_t row, int64_t period);
