#include "shell/app.h"

#include "raylib.h"

namespace {
bool g_quit = false;
}

void startGame() {
    g_quit = false;
    InitWindow(0, 0, "Mr Pockleby Dungeon Adventure");
    SetTargetFPS(60);
}

bool runFrame() {
    if (g_quit || WindowShouldClose()) return false;
    BeginDrawing();
    ClearBackground(BLACK);
    EndDrawing();
    return !g_quit;
}

void stopGame() { CloseWindow(); }

void requestQuit() { g_quit = true; }
bool quitRequested() { return g_quit; }
