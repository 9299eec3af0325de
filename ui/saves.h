// The three save slots: each holds the store room as "row,count," pairs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <sys/types.h>  // ssize_t
#include <vector>

#include "content/items.h"

// The store room has 90 slots; a slot file never gives back more stacks.
inline constexpr std::size_t kStoreSlots = 90;
// No stack read from a file is larger: far above anything the game gathers,
// and far below what a later sum of a few stacks could overflow.
inline constexpr int64_t kStackMax = 1'000'000'000;
// A slot file larger than this is taken as unreadable; the game writes at
// most a few kilobytes.
inline constexpr std::size_t kSaveFileMax = 1 << 20;
// A first field of this value marks a cleared slot (no save).
inline constexpr int64_t kClearedMark = 777777777;

// What the text of a slot file holds: whether it is a save at all, and its
// (row, count) pairs that passed the checks, at most kStoreSlots of them.
struct xslotpair {
    int64_t row;
    int64_t count;
};
struct xslottext {
    bool saved = false;
    std::vector<xslotpair> pairs;
};

// Reads the text of a slot file; rows must lie in [0, rows). Works on bytes
// alone, so any text at all can be fed to it.
xslottext parseslot(std::string_view text, int64_t rows);
// The text savestore writes for a store room.
std::string makeslottext(const std::vector<xitm> &store);
// "save/1s.ave" for slot 1, and so on.
std::string makeslotpath(int64_t num);

// The slot chosen on the start screen or the load page (1 to 3), 0 before.
extern int64_t currentSave;
// Slot N holds a save, and what it held when last read.
extern bool save1, save2, save3;
extern std::vector<xitm> savestore1, savestore2, savestore3;

// The store room becomes slot num's stacks, packed from slot 0, at most 90;
// the rest of the room is emptied. Slots other than 1 to 3 leave it alone.
void loadslotstore(int64_t num);

// The slot files are written through this; tests put a failing one in.
extern ssize_t (*savewrite)(int fd, const void *buf, std::size_t n);
// A written slot file, and the save folder after its rename, are synced
// through this; tests put a recording or failing one in.
extern int (*savesync)(int fd);

// The start-up values of the slots' state.
void resetsaves();
