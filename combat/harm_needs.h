// State the hits, the hero's harm and his death share with other parts of the
// game: the chain lightning's draw timer, the game-over page's values, and
// the hit steps that only the fights call.
#pragma once

#include <cstdint>

#include "raylib.h"

// Frames the chain lightning is still drawn (the world pass draws and applies
// it between the enemies of lightningEnm).
extern int32_t lightningCount;
// The game-over page: its fade, the turn and growing square of its picture,
// and whether it has started the new run yet.
extern float gameoverfd;
extern float gameoverRo;
extern Rectangle gameoverRec;
extern bool gameoverreset;

// An enemy shot projEn[num] reached the hero undodged: its damage and its
// status by name. The shot stays in the list; the caller spends it.
void hitPLEnProj(int64_t num);
// The ring of thorns pricks every enemy touching the hero.
void thorns();
// The hero's hit points are gone: a medikit or a zombie head revives him at
// the world centre, or the run ends.
void playerDeath();
// The settling half of hitEnm, on the enemy as it stands: the hit grace and
// marker for a survivor, or the kill. Never a kill during a boss fight (the
// boss update carries out the boss's death) nor of an enemy already off.
void settleEnm(int64_t enNum);

// Puts every value above back to its start.
void resetharm();
