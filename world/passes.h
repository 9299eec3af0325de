// The world pass's own passes that live in files of their own, called by
// drawcam in its order.
#pragma once

// The light-bulb aura around the hero and the enemies it stuns.
void drawlightbulb();
// The enemy update, then each enemy in view with its marks, then the removal
// of finished enemies.
void drawenemypass();
// The hero, his orbiters and the marks of his timed effects.
void drawhero();

struct xenm;
// Stuns an enemy for two seconds with its burst of stars: the aura and the
// hero's orbiters share it.
void stunenm(xenm &e);
