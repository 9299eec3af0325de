#include "camp/camp.h"
#include "shell/shell.h"
#include "ui/ui.h"

// Stand-ins until the pages land. The intro and the start screen keep their
// hand-overs so the game still reaches the camp.
void drawIntro() {
    intro = false;
    startScreen = true;
}
// stand-in until the start screen lands: straight on to the camp with its track.
void drawStartScreen() {
    startScreen = false;
    baseon = true;
    switchmusic(2);
}
// stand-in until the game-over and end pages land.
void drawgameover() {}
void drawendgame() {}
// stand-in until help and options land.
void drawhelp() {}
void drawOptions() {}
// stand-in until the debug overlay lands.
void drawDebug() {}
