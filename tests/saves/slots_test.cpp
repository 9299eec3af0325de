// The save slots on disk: hostile files, the round trip, failed writes and the
// start-up read.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "camp/camp.h"
#include "content/content.h"
#include "bench/fuzz_slot.h"
#include "scratch.h"
#include "shell/app.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "support/game_env.h"
#include "ui/pages.h"
#include "ui/saves.h"
#include "ui/ui.h"

[[maybe_unused]] ::testing::Environment *const g_env = ::testing::AddGlobalTestEnvironment(new xgameenv);

namespace {

xitm makestack(int64_t row, int64_t n) {
    xitm it = itmlist[static_cast<size_t>(row)];
    it.numof = n;
    return it;
}

// Slot 1 as it stood before the read: a save holding one stack no file has.
void markslot1() {
    save1 = true;
    savestore1 = {makestack(7, 77)};
}

bool list1kept() { return savestore1.size() == 1 && savestore1[0].listNum == 7 && savestore1[0].numof == 77; }

std::string repeat(const std::string &s, size_t n) {
    std::string out;
    out.reserve(s.size() * n);
    for (size_t k = 0; k < n; k++) out += s;
    return out;
}

// What slot 1 should come to: no save (its old list left alone), kept as it
// was, or a save of these (row, count) stacks.
enum class xend { nosave, kept, saved };
struct xhostile {
    const char *name;
    std::string bytes;  // "<missing>" and "<folder>" stand for no file and a folder
    xend end;
    std::vector<xslotpair> stacks;
};

// Slot 1's file as the case says: bytes, or a marker for what stands there.
void makehostileslot(const std::string &bytes) {
    namespace fs = std::filesystem;
    fs::create_directories("save");
    if (bytes == "<missing>") return;
    if (bytes == "<folder>") fs::create_directories("save/1s.ave");
    else if (bytes == "<pipe>") ASSERT_EQ(mkfifo("save/1s.ave", 0600), 0);
    else if (bytes == "<zeros>") fs::create_symlink("/dev/zero", "save/1s.ave");
    else if (bytes == "<loop>") {
        fs::create_symlink("1s.ave.b", "save/1s.ave");
        fs::create_symlink("1s.ave", "save/1s.ave.b");
    } else if (bytes == "<dangling>") fs::create_symlink("nowhere", "save/1s.ave");
    else writefile("save/1s.ave", bytes);
}

std::vector<xhostile> hostilefiles() {
    using std::string;
    return {
        {"missing", "<missing>", xend::nosave, {}},
        {"empty file", "", xend::saved, {}},
        {"cleared", "777777777", xend::nosave, {}},
        {"cleared then pairs", "777777777,43,3,", xend::nosave, {}},
        {"row 131", "131,1,43,3,", xend::saved, {{43, 3}}},
        {"row -1", "-1,1,43,3,", xend::saved, {{43, 3}}},
        {"row 2^63", "9223372036854775808,1,43,3,", xend::saved, {{43, 3}}},
        {"count 0", "43,0,5,2,", xend::saved, {{5, 2}}},
        {"count -5", "43,-5,", xend::saved, {}},
        {"count 10^30", "43,1000000000000000000000000000000,", xend::saved, {{43, kStackMax}}},
        {"no final comma", "43,3", xend::saved, {{43, 3}}},
        {"odd field count", "43,3,104", xend::saved, {{43, 3}}},
        {"letters", "ab,3,43,x,43,2,", xend::saved, {{43, 2}}},
        {"blanks", " 43,3,43 ,3,4 3,1,43,4,", xend::saved, {{43, 4}}},
        {"signs", "+43,+3,--5,1,", xend::saved, {{43, 3}}},
        {"binary with NUL", string("43\0,3,\xff\xfe,1,\0,\0,43,2,", 20), xend::saved, {{43, 2}}},
        {"cut mid-pair", "43,3,10", xend::saved, {{43, 3}}},
        {"only commas", ",,,,,,", xend::saved, {}},
        {"100,000 pairs", repeat("43,3,", 100000), xend::saved, {}},
        {"over the size cap", repeat("43,3,", kSaveFileMax / 5 + 10), xend::kept, {}},
        {"folder in its place", "<folder>", xend::kept, {}},
        {"pipe in its place", "<pipe>", xend::kept, {}},
        {"link to an endless device", "<zeros>", xend::kept, {}},
        {"link loop", "<loop>", xend::kept, {}},
        {"link to nothing", "<dangling>", xend::nosave, {}},
    };
}

}  // namespace

TEST(Slots, HostileFilesLoadToASaneStoreRoomOrToNoSave) {
    for (const xhostile &h : hostilefiles()) {
        SCOPED_TRACE(h.name);
        xscratch scratch;
        makehostileslot(h.bytes);
        markslot1();

        testing::internal::CaptureStdout();
        readsaves();
        const std::string out = testing::internal::GetCapturedStdout();
        // A slot never written is the normal state and goes unsaid.
        const bool failedread = h.bytes == "<dangling>" || h.end == xend::kept;
        EXPECT_EQ(out.find("File reading error save/1s.ave") != std::string::npos, failedread) << out;

        for (const xitm &it : savestore1) {
            ASSERT_GE(it.listNum, 0);
            ASSERT_LT(it.listNum, static_cast<int64_t>(itmlist.size()));
            EXPECT_EQ(it.nm, itmlist[static_cast<size_t>(it.listNum)].nm);
            EXPECT_GE(it.numof, 1);
            EXPECT_LE(it.numof, kStackMax);
        }
        EXPECT_LE(savestore1.size(), kStoreSlots);
        if (h.end != xend::saved) {
            EXPECT_EQ(save1, h.end == xend::kept);
            EXPECT_TRUE(list1kept());
        }
        if (h.end != xend::saved) continue;
        ASSERT_TRUE(save1);
        if (h.name == std::string("100,000 pairs")) {
            EXPECT_EQ(savestore1.size(), kStoreSlots);
            continue;
        }
        ASSERT_EQ(savestore1.size(), h.stacks.size());
        for (size_t k = 0; k < h.stacks.size(); k++) {
            EXPECT_EQ(savestore1[k].listNum, h.stacks[k].row);
            EXPECT_EQ(savestore1[k].numof, h.stacks[k].count);
        }
    }
}

// A first slot never written is not mentioned, one that cannot be read is;
// neither hides the slots after it.
TEST(Slots, EachSlotIsReadOnItsOwn) {
    for (const char *first : {"<missing>", "<folder>"}) {
        SCOPED_TRACE(first);
        xscratch scratch;
        makehostileslot(first);
        writefile("save/2s.ave", "43,3,");
        writefile("save/3s.ave", "");
        save1 = save2 = save3 = false;
        testing::internal::CaptureStdout();
        readsaves();
        const std::string out = testing::internal::GetCapturedStdout();
        if (std::string(first) == "<missing>") EXPECT_EQ(out, "");
        else EXPECT_EQ(out.rfind("File reading error save/1s.ave: "), 0u) << out;
        EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), out.empty() ? 0 : 1) << out;
        EXPECT_FALSE(save1);
        EXPECT_TRUE(save2);
        ASSERT_EQ(savestore2.size(), 1u);
        EXPECT_EQ(savestore2[0].nm, itmlist[43].nm);
        EXPECT_TRUE(save3);
        EXPECT_TRUE(savestore3.empty());
    }
}

TEST(Slots, StoreRoomWithGapsIsWrittenAsPairsAndComesBackPacked) {
    xscratch scratch;
    currentSave = 2;
    storeItm.assign(kStoreSlots, xitm{});
    storeItm[0] = makestack(43, 3);
    storeItm[5] = makestack(104, 1);
    ASSERT_TRUE(savestore());
    EXPECT_EQ(readfile("save/2s.ave"), "43,3,104,1,");
    EXPECT_FALSE(std::filesystem::exists("save/2s.ave.tmp"));

    readsaves();
    loadslotstore(2);
    ASSERT_EQ(storeItm.size(), kStoreSlots);
    EXPECT_EQ(storeItm[0].nm, itmlist[43].nm);
    EXPECT_EQ(storeItm[1].nm, itmlist[104].nm);
    EXPECT_EQ(storeItm[1].numof, 1);
    EXPECT_TRUE(storeItm[2].nm.empty());

    // An unlocked empty store room is a 0-byte file and still a save.
    storeItm.assign(kStoreSlots, xitm{});
    ASSERT_TRUE(savestore());
    EXPECT_EQ(std::filesystem::file_size("save/2s.ave"), 0u);
    save2 = false;
    readsaves();
    EXPECT_TRUE(save2);
    EXPECT_TRUE(savestore2.empty());
}

TEST(Slots, RoundTripOverRandomStoreRoomsKeepsTheBytes) {
    xscratch scratch;
    std::mt19937_64 gen(2411);
    const int64_t rows = static_cast<int64_t>(itmlist.size());
    for (int round = 0; round < 120; round++) {
        storeItm.assign(kStoreSlots, xitm{});
        for (xitm &slot : storeItm) {
            if (gen() % 3 == 0) continue;  // a gap
            const int64_t row = static_cast<int64_t>(gen() % static_cast<uint64_t>(rows));
            const int64_t n = gen() % 4 == 0 ? kStackMax - static_cast<int64_t>(gen() % 3)
                                             : 1 + static_cast<int64_t>(gen() % 99);
            slot = makestack(row, n);
        }
        currentSave = 1 + round % 3;
        const std::string path = makeslotpath(currentSave);
        ASSERT_TRUE(savestore());
        const std::string first = readfile(path);
        ASSERT_EQ(first, makeslottext(storeItm));
        readsaves();
        loadslotstore(currentSave);
        ASSERT_TRUE(savestore());
        ASSERT_EQ(readfile(path), first) << "round " << round;
    }
}

TEST(Slots, NoSlotChosenWritesNothing) {
    xscratch scratch;
    currentSave = 0;
    storeItm.assign(kStoreSlots, xitm{});
    storeItm[0] = makestack(43, 3);
    EXPECT_FALSE(savestore());
    EXPECT_FALSE(std::filesystem::exists("save"));
}

TEST(Slots, MissingFolderIsCreatedAndNoFileIsWorldWritable) {
    xscratch scratch;
    umask(0);  // the files' own modes, not the user's mask, keep them safe
    currentSave = 3;
    storeItm.assign(kStoreSlots, xitm{});
    ASSERT_TRUE(savestore());
    clearsave(1);
    umask(022);
    struct stat folder {};
    ASSERT_EQ(stat("save", &folder), 0);
    EXPECT_EQ(folder.st_mode & 0777, 0755u);
    for (const char *path : {"save/3s.ave", "save/1s.ave"}) {
        struct stat st {};
        ASSERT_EQ(stat(path, &st), 0) << path;
        EXPECT_EQ(st.st_mode & 0777, 0644u) << path;
    }
}

namespace {
ssize_t failingwrite(int, const void *, size_t) {
    errno = ENOSPC;
    return -1;
}
ssize_t shortwrite(int fd, const void *buf, size_t n) { return ::write(fd, buf, n > 3 ? 3 : n); }
}  // namespace

TEST(Slots, FailedWriteLeavesTheOldSlotAndReportsIt) {
    xscratch scratch;
    writefile("save/1s.ave", "43,3,");
    currentSave = 1;
    storeItm.assign(kStoreSlots, xitm{});
    storeItm[0] = makestack(104, 9);
    msg.clear();
    savewrite = failingwrite;
    testing::internal::CaptureStdout();
    const bool saved = savestore();
    const std::string out = testing::internal::GetCapturedStdout();
    savewrite = ::write;
    EXPECT_FALSE(saved);
    EXPECT_EQ(readfile("save/1s.ave"), "43,3,");
    EXPECT_FALSE(std::filesystem::exists("save/1s.ave.tmp"));
    EXPECT_NE(out.find("save/1s.ave"), std::string::npos) << out;
    ASSERT_FALSE(msg.empty());
    EXPECT_EQ(msg.back().col.r, RED.r);

    // A failed clear leaves the flag; short writes still write everything.
    save1 = true;
    savewrite = failingwrite;
    testing::internal::CaptureStdout();
    clearsave(1);
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(save1);
    EXPECT_EQ(readfile("save/1s.ave"), "43,3,");
    savewrite = shortwrite;
    EXPECT_TRUE(savestore());
    savewrite = ::write;
    EXPECT_EQ(readfile("save/1s.ave"), "104,9,");
}

namespace {
// What each sync met: the save folder or a file, and what slot 1 held then.
struct xsynced {
    bool folder;
    std::string slot;
};
std::vector<xsynced> g_synced;
// The errno the file's and the folder's sync fail with, 0 for none, -1 for
// a failure without one.
int g_filefails = 0;
int g_folderfails = 0;
// Slot 1's temporary file goes while it is synced, so the rename after fails.
bool g_losetmp = false;
int recordingsync(int fd) {
    struct stat st {};
    EXPECT_EQ(fstat(fd, &st), 0);
    const bool folder = S_ISDIR(st.st_mode);
    g_synced.push_back({folder, readfile("save/1s.ave")});
    if (!folder && g_losetmp) std::filesystem::remove("save/1s.ave.tmp");
    const int fails = folder ? g_folderfails : g_filefails;
    if (fails != 0) {
        // -1 stands for a failure that leaves errno unset.
        errno = fails > 0 ? fails : 0;
        return -1;
    }
    return ::fsync(fd);
}
}  // namespace

TEST(Slots, TheFolderIsSyncedOnceTheNewSlotStandsInIt) {
    xscratch scratch;
    writefile("save/1s.ave", "43,3,");
    currentSave = 1;
    storeItm.assign(kStoreSlots, xitm{});
    storeItm[0] = makestack(104, 9);
    savesync = recordingsync;
    g_synced.clear();
    g_folderfails = 0;
    EXPECT_TRUE(savestore());
    // The data is synced while the old slot still stands, the folder after
    // the rename put the new one in its place.
    ASSERT_EQ(g_synced.size(), 2u);
    EXPECT_FALSE(g_synced[0].folder);
    EXPECT_EQ(g_synced[0].slot, "43,3,");
    EXPECT_TRUE(g_synced[1].folder);
    EXPECT_EQ(g_synced[1].slot, "104,9,");
    // A clear goes the same way.
    g_synced.clear();
    save1 = true;
    clearsave(1);
    EXPECT_FALSE(save1);
    ASSERT_EQ(g_synced.size(), 2u);
    EXPECT_TRUE(g_synced[1].folder);
    EXPECT_EQ(g_synced[1].slot, "777777777");
    savesync = ::fsync;
}

// Once the new file has taken the slot's name it is the slot, whatever the
// folder's sync says after it: the game holds what the file holds. A clear
// that stands leaves the slot unoffered, and a save that stands is no lost
// store room. A failure before the rename leaves file and game as they were.
// Either way the failure is said once.
TEST(Slots, AfterEverySyncOutcomeTheGameHoldsWhatTheSlotFileHolds) {
    const std::string eio = std::strerror(EIO);
    const struct {
        const char *name;
        int filefails, folderfails;
        bool losetmp;
        bool stands;  // the new file took the slot's name
        std::string says;
    } cases[] = {
        {"all synced", 0, 0, false, true, ""},
        {"the file's sync fails", EIO, 0, false, false, "save/1s.ave: " + eio + "\n"},
        {"the rename fails", 0, 0, true, false, std::string("save/1s.ave: ") + std::strerror(ENOENT) + "\n"},
        {"a folder that cannot be synced", 0, EINVAL, false, true, ""},
        {"a folder sync not supported", 0, ENOTSUP, false, true, ""},
        {"the folder's sync fails", 0, EIO, false, true, "save: " + eio + "\n"},
        {"the file's sync fails saying no reason", -1, 0, false, false, "save/1s.ave: " + eio + "\n"},
        {"the folder's sync fails saying no reason", 0, -1, false, true, "save: " + eio + "\n"},
    };
    for (const auto &c : cases) {
        for (const bool clearing : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (clearing ? ", clearing" : ", saving"));
            xscratch scratch;
            writefile("save/1s.ave", "43,3,");
            save1 = true;
            currentSave = 1;
            storeItm.assign(kStoreSlots, xitm{});
            storeItm[0] = makestack(104, 9);
            msg.clear();
            savesync = recordingsync;
            g_filefails = c.filefails;
            g_folderfails = c.folderfails;
            g_losetmp = c.losetmp;
            testing::internal::CaptureStdout();
            bool saved = false;
            if (clearing) clearsave(1);
            else saved = savestore();
            const std::string out = testing::internal::GetCapturedStdout();
            savesync = ::fsync;
            g_filefails = g_folderfails = 0;
            g_losetmp = false;

            const std::string now = readfile("save/1s.ave");
            EXPECT_EQ(now, c.stands ? (clearing ? "777777777" : "104,9,") : "43,3,");
            EXPECT_FALSE(std::filesystem::exists("save/1s.ave.tmp"));
            EXPECT_EQ(out, c.says);
            if (clearing) {
                // Offered on the start screen exactly while the file holds a save.
                EXPECT_EQ(save1, now != "777777777");
                EXPECT_EQ(checkslotsaved(1), save1);
                continue;
            }
            EXPECT_EQ(saved, c.stands);
            EXPECT_EQ(!msg.empty() && msg.back().col.r == RED.r, !c.stands) << "the store room said lost";
        }
    }
}

TEST(Slots, ClearedSlotReadsAsNoSaveAndKeepsItsList) {
    xscratch scratch;
    writefile("save/2s.ave", "43,3,");
    readsaves();
    ASSERT_TRUE(save2);
    clearsave(2);
    EXPECT_FALSE(save2);
    EXPECT_EQ(readfile("save/2s.ave"), "777777777");
    save2 = true;
    readsaves();
    EXPECT_FALSE(save2);
    ASSERT_EQ(savestore2.size(), 1u);  // the old list stays in memory
    clearsave(0);
    clearsave(4);
    EXPECT_FALSE(std::filesystem::exists("save/0s.ave"));
    EXPECT_FALSE(std::filesystem::exists("save/4s.ave"));
}

TEST(Slots, LoadCopiesAtMostTheStoreRoomsSlots) {
    savestore1.assign(120, makestack(43, 1));
    savestore1[89].numof = 89;
    loadslotstore(1);
    ASSERT_EQ(storeItm.size(), kStoreSlots);
    EXPECT_EQ(storeItm[89].numof, 89);
}

TEST(Slots, StartUpWithOnlySlotsTwoAndThreeReadsBoth) {
    stopGame();
    {
        xscratch scratch;
        writefile("save/2s.ave", "43,3,");
        writefile("save/3s.ave", "104,2,5,1,");
        testing::internal::CaptureStdout();
        startGame();
        testing::internal::GetCapturedStdout();
        EXPECT_FALSE(save1);
        EXPECT_TRUE(save2);
        EXPECT_TRUE(save3);
        EXPECT_EQ(savestore2.size(), 1u);
        EXPECT_EQ(savestore3.size(), 2u);
        EXPECT_EQ(currentSave, 0);
        stopGame();
    }
    startGame();
}

// A link planted at the temporary name is replaced, not written through: the
// file it points to keeps its bytes.
TEST(Slots, PlantedLinkAtTheTemporaryNameIsNeverWrittenThrough) {
    xscratch scratch;
    umask(0);
    writefile("./victim.txt", "keep me");
    std::filesystem::create_directories("save");
    std::filesystem::create_symlink("../victim.txt", "save/2s.ave.tmp");
    currentSave = 2;
    storeItm.assign(kStoreSlots, xitm{});
    storeItm[0] = makestack(43, 3);
    const bool saved = savestore();
    umask(022);
    EXPECT_TRUE(saved);
    EXPECT_EQ(readfile("victim.txt"), "keep me");
    EXPECT_EQ(readfile("save/2s.ave"), "43,3,");
    EXPECT_FALSE(std::filesystem::is_symlink("save/2s.ave"));
    EXPECT_FALSE(std::filesystem::exists("save/2s.ave.tmp"));
}

// A short form of the fuzz_saves program: it aborts on a finding.
TEST(Slots, ParserSurvivesSeededMutations) { EXPECT_EQ(runslotmutations(7, 30000), 30000); }
