/*
 * Fills the strip table from the atlas layout rows, then moves a strip's current-frame x by whole
 * frame widths; every stepper measures against the last frame's x, X + W * frames.
 */
#include "shell/anim.h"

#include "atlas_layout.inc"

std::vector<xanim> anm;

void makeanm() {
    for (int r = 0; r < 206; ++r) {
        const float *d = ATLAS_ANM[r];
        xanim a;
        // Each layout row reads frames, width, height, x, y; the height is kept only in rec.
        a.frames = d[0];
        a.W = d[1];
        a.X = d[3];
        a.H = 0;
        // Bosses 2, 7 and 8 move their copy between bands, so their rows keep
        // the band's y.
        bool banded = (r >= 110 && r <= 115) || (r >= 141 && r <= 152);
        a.YT = banded ? d[4] : 0;
        a.rec = Rectangle{d[3], d[4], d[1], d[2]};
        anm.push_back(a);
    }
}

void stepForward(float &cur, const xanim &a) {
    cur += a.W;
    // With X 100, W 16 and frames 3 the last frame sits at 148: from 148 the step gives 164, past
    // it, so cur returns to 100.
    if (cur > a.X + a.W * a.frames) cur = a.X;
}

void stepBackward(float &cur, const xanim &a) {
    cur -= a.W;
    if (cur < a.X - a.W * a.frames) cur = a.X;
}

bool stepOnce(float &cur, const xanim &a) {
    if (cur < a.X + a.W * a.frames) {
        cur += a.W;
        return false;
    }
    return true;
}

bool stepHandOver(float &cur, const xanim &a) {
    cur += a.W;
    return cur > a.X + a.W * a.frames;
}

void stepThereAndBack(float &cur, bool &onoff, const xanim &a) {
    float last = a.X + a.W * a.frames;
    if (onoff && cur < last) {
        cur += a.W;
        if (!(cur < last)) onoff = false;
    }
    if (!onoff && cur > a.X) cur -= a.W;
}
