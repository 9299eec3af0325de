// The save slots. A slot file is rewritten whole through a temporary file and
// a rename, so a failed or cut write leaves the old slot as it was; a store
// room lost to a half-written file would be lost for good. The rename itself
// lives in the folder, which is synced after it: until then a power cut may
// bring back the old slot.
#include "ui/saves.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "camp/camp.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "ui/ui.h"

int64_t currentSave;
bool save1, save2, save3;
std::vector<xitm> savestore1, savestore2, savestore3;
ssize_t (*savewrite)(int fd, const void *buf, std::size_t n) = ::write;
int (*savesync)(int fd) = ::fsync;

namespace {

constexpr const char *kCleared = "777777777";

bool &findslotflag(int64_t num) { return num == 1 ? save1 : num == 2 ? save2 : save3; }
std::vector<xitm> &findslotlist(int64_t num) { return num == 1 ? savestore1 : num == 2 ? savestore2 : savestore3; }

// One line on standard output naming what failed and why.
void printsyserror(const std::string &what, int err) {
    std::printf("%s: %s\n", what.c_str(), std::strerror(err));
    std::fflush(stdout);
}

// The errno of a step that said it failed; a sync hook that fails without
// setting one still counts as a failure to be reported.
int failerrno() { return errno != 0 ? errno : EIO; }

// Syncs the save folder, so that a rename in it outlasts a power cut. A file
// system that cannot sync a folder says so; that is no failure of the save.
// Returns 0, else the errno of the step that failed.
int syncfolder() {
    const int dir = open("save", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return errno;
    int err = 0;
    errno = 0;
    if (savesync(dir) != 0) {
        const int e = failerrno();
        if (e != EINVAL && e != ENOTSUP) err = e;
    }
    if (close(dir) != 0 && err == 0) err = errno;
    return err;
}

// Whether a slot's new file took the old one's place. Once the rename is
// done the new file is the slot, whatever the folder's sync says after it:
// the game must then hold what the file holds.
enum class xslotwrite { failed, written };

// Writes text as slot num's file through a temporary file beside it. Every
// failure is printed once.
xslotwrite writeslotfile(int64_t num, const std::string &text) {
    if (mkdir("save", 0755) != 0 && errno != EEXIST) {
        const int err = errno;
        printsyserror("save", err);
        return xslotwrite::failed;
    }
    const std::string path = makeslotpath(num);
    const std::string tmp = path + ".tmp";
    // A new file of our own: whatever stands at the temporary name (a link
    // planted to another file, say) is removed, never written through.
    unlink(tmp.c_str());
    const int fd = open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        const int err = errno;
        printsyserror(tmp, err);
        return xslotwrite::failed;
    }
    int err = 0;
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = savewrite(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            err = n < 0 ? errno : EIO;
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    errno = 0;
    if (err == 0 && savesync(fd) != 0) err = failerrno();
    if (close(fd) != 0 && err == 0) err = errno;
    if (err == 0 && rename(tmp.c_str(), path.c_str()) != 0) err = errno;
    if (err != 0) {
        printsyserror(path, err);
        unlink(tmp.c_str());
        return xslotwrite::failed;
    }
    // Only a power cut before the folder reaches the disk could bring back
    // the old slot: said, but no lost save.
    err = syncfolder();
    if (err != 0) printsyserror("save", err);
    return xslotwrite::written;
}

enum class xreadresult { ok, missing, failed };

// The whole file, or why not (printed as the reading error, unless the slot
// was simply never written).
xreadresult readslotfile(const std::string &path, std::string &text) {
    int err = 0;
    // Not blocking: a pipe in a slot's place must not stall the start-up.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) err = errno;
    struct stat st {};
    if (fd >= 0 && fstat(fd, &st) != 0) err = errno;
    if (fd >= 0 && err == 0 && !S_ISREG(st.st_mode)) err = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    if (fd >= 0 && err != 0) close(fd);
    if (fd >= 0 && err == 0) {
        char buf[4096];
        for (;;) {
            const ssize_t n = read(fd, buf, sizeof buf);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                err = errno;
                break;
            }
            if (n == 0) break;
            text.append(buf, static_cast<std::size_t>(n));
            if (text.size() > kSaveFileMax) {
                err = EFBIG;
                break;
            }
        }
        close(fd);
    }
    if (err == 0) return xreadresult::ok;
    // A slot never written is the normal state of a fresh game: nothing to
    // say. A name that is there but leads nowhere (a dangling link) is not.
    struct stat here {};
    if (err == ENOENT && lstat(path.c_str(), &here) != 0 && errno == ENOENT) return xreadresult::missing;
    std::printf("File reading error %s: %s\n", path.c_str(), std::strerror(err));
    std::fflush(stdout);
    return err == ENOENT ? xreadresult::missing : xreadresult::failed;
}

}  // namespace

bool savestore() {
    if (currentSave < 1 || currentSave > 3) return false;
    if (writeslotfile(currentSave, makeslottext(storeItm)) == xslotwrite::written) return true;
    admsg("the store room could not be saved", RED);
    return false;
}

void clearsave(int64_t num) {
    if (num < 1 || num > 3) return;
    if (writeslotfile(num, kCleared) == xslotwrite::written) findslotflag(num) = false;
}

// Each slot is read on its own: one that cannot be read must not hide the
// saves after it, which the start screen would then offer as empty and the
// next camp exit would write over.
void readsaves() {
    const int64_t rows = static_cast<int64_t>(itmlist.size());
    for (int64_t num = 1; num <= 3; num++) {
        std::string text;
        const xreadresult r = readslotfile(makeslotpath(num), text);
        if (r == xreadresult::missing) findslotflag(num) = false;
        if (r != xreadresult::ok) continue;
        const xslottext slot = parseslot(text, rows);
        findslotflag(num) = slot.saved;
        if (!slot.saved) continue;
        std::vector<xitm> &list = findslotlist(num);
        list.clear();
        for (const xslotpair &p : slot.pairs) {
            xitm it = itmlist[static_cast<std::size_t>(p.row)];
            it.numof = p.count;
            list.push_back(it);
        }
    }
}

void loadslotstore(int64_t num) {
    if (num < 1 || num > 3) return;
    const std::vector<xitm> &list = findslotlist(num);
    storeItm.assign(kStoreSlots, xitm{});
    for (std::size_t k = 0; k < list.size() && k < kStoreSlots; k++) storeItm[k] = list[k];
}

void resetsaves() {
    currentSave = 0;
    save1 = save2 = save3 = false;
    savestore1.clear();
    savestore2.clear();
    savestore3.clear();
    savewrite = ::write;
    savesync = ::fsync;
}
