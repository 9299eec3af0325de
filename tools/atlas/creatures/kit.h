// Body parts shared by the creature painters: eyes, legs, feet, spikes,
// wings, and the frame-phase helpers that make strips move. Every helper
// draws facing right, flat colours from the palette's ramps; the generator
// adds the outline afterwards.
#pragma once

#include <cmath>

#include "canvas.h"
#include "painters.h"

namespace kit {

constexpr float tau = 6.2831853f;

// Where a frame lies in its loop: 0 at the first frame, approaching 1 at the last.
inline float phase(int frame, int count) { return count > 0 ? float(frame) / float(count) : 0.0f; }
// A wave that loops smoothly over the strip, `k` times.
inline float wave(int frame, int count, float k = 1, float shift = 0) {
    return std::sin((phase(frame, count) * k + shift) * tau);
}

// A round eye looking right: white, ink pupil; `shut` draws a closed lid.
void eye(Canvas &c, float cx, float cy, float r, bool shut = false, rgba white = pal::white);
// A limb as a thick stroke in the ramp's shade with a base-colour core.
void limb(Canvas &c, float x0, float y0, float x1, float y1, float width, const ramp &r);
// A foot or paw: a small flat ball.
void foot(Canvas &c, float cx, float cy, float rx, float ry, const ramp &r);
// `n` triangular spikes around a circle, turned by `turn` (0..1 of a turn).
void spikes(Canvas &c, float cx, float cy, float r, int n, float len, float base, rgba col, float turn = 0);
// A bat/bird wing from the shoulder (sx, sy): `lift` -1 (down) .. 1 (up).
// `side` -1 points it back (left), 1 forward (right), for wings spread wide.
void wing(Canvas &c, float sx, float sy, float span, float lift, const ramp &r, bool feathered = false, int side = -1);
// A filled triangle.
void tri(Canvas &c, float x0, float y0, float x1, float y1, float x2, float y2, rgba col);
// Two feet stepping under a body: returns nothing, draws both, the far one darker.
void steps(Canvas &c, float cx, float groundY, float spread, float stride, float lift, int frame, int count,
           float rx, float ry, const ramp &r);

}  // namespace kit
