/*
 * Holds the storage for the artifact flags, held counts, kill counts toward bursts and frame
 * timers that the header declares, and zeroes all of them in one call.
 */
#include "items/artifacts.h"

bool thornson, cloak, medikiton, frisbee, purplerain, tesla;
int64_t toiletpapernum, cleavernum, tenderisernum, broccolinum, mugnum, garlicnum, gascannum, deathbottlenum,
    shrimpnum, zombienum, medikitnum;
int64_t frisbeecount, purpleraincount, teslacount;
int32_t cloakT, turtleT, saltT, frisbeeT, purplerainT, teslaT, bloodT, gasT, honeycombT, eggsT;
int64_t vineRingArtNum;

// Zeroing the kill counts too means progress toward a burst does not carry over into the next run.
void resetartifacts() {
    thornson = cloak = medikiton = frisbee = purplerain = tesla = false;
    toiletpapernum = cleavernum = tenderisernum = broccolinum = mugnum = garlicnum = gascannum = deathbottlenum = 0;
    shrimpnum = zombienum = medikitnum = 0;
    frisbeecount = purpleraincount = teslacount = 0;
    cloakT = turtleT = saltT = frisbeeT = purplerainT = teslaT = bloodT = gasT = honeycombT = eggsT = 0;
    vineRingArtNum = 0;
}
