/*
 * Starts the game, runs frames until runFrame returns false, then stops.
 */
#include "shell/app.h"

int main() {
    startGame();
    while (runFrame()) {
    }
    stopGame();
    return 0;
}
