// What both backends share: colours, collision tests, camera maths, input
// edges, the default font's metrics and logging.
#include <fcntl.h>
#include <stb_image.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "rl_internal.h"

// stb_easy_font is header-only and all static; it is the source of our
// default font's glyph shapes, rasterised once into a 10-pixel cell.
#include <stb_easy_font.h>

namespace rlx {

namespace {
// Messages below this level are dropped by log; SetTraceLogLevel replaces it.
int g_logLevel = LOG_INFO;
// The sampled state every query reads. cur and prev hold the last two samples, and each edge
// (pressed, released, delta) comes from comparing them.
InputState g_input;
// Raw input as it stands between samples. It is written through rltest::live and copied into
// g_input.cur by sampleInput.
rltest::LiveInput g_live;

// Rasterises the printable ASCII glyphs 32 to 126 into bitmask rows, one per pixel row, with bit x
// set where column x is inked. Columns past 15 and rows from kFontBase down are clipped. Width is
// what stb_easy_font reports minus one, but at least 1, so even a space advances.
struct FontTable {
    Glyph glyphs[128];
    FontTable() {
        // Vertex scratch for stb_easy_font_print. It is static, so 64 KiB stays off the stack, and
        // it is only used while the table is built once.
        static char buf[64 * 1024];
        for (int c = 32; c < 127; c++) {
            char s[2] = {static_cast<char>(c), 0};
            Glyph &g = glyphs[c];
            g.width = std::max(1, stb_easy_font_width(s) - 1);
            // Each quad is an axis-aligned rectangle whose first vertex (p[0], p[1]) and third
            // (p[8], p[9]) are opposite corners, floored and ceiled outward to whole pixels.
            int quads = stb_easy_font_print(0, 0, s, nullptr, buf, sizeof buf);
            const float *v = reinterpret_cast<const float *>(buf);
            for (int q = 0; q < quads; q++) {
                const float *p = v + q * 16;  // 4 vertices of x, y, z, colour
                int x0 = static_cast<int>(std::floor(p[0])), y0 = static_cast<int>(std::floor(p[1]));
                int x1 = static_cast<int>(std::ceil(p[8])), y1 = static_cast<int>(std::ceil(p[9]));
                // Fills the half-open pixel box from x0 to x1 and y0 to y1, clipped to the cell.
                for (int y = std::max(0, y0); y < std::min(kFontBase, y1); y++)
                    for (int x = std::max(0, x0); x < std::min(16, x1); x++) g.rows[y] |= uint16_t(1u << x);
            }
        }
        glyphs[static_cast<int>('?')].width = std::max(glyphs[static_cast<int>('?')].width, 1);
    }
};
}  // namespace

// The table is built on the first call. Codes outside 32 to 126, including bytes from 127 up, come
// back as the '?' glyph.
const Glyph &glyph(int c) {
    static const FontTable table;
    if (c < 32 || c > 126) c = '?';
    return table.glyphs[c];
}

// One and a half lines of font size, rounded down: 20 gives 30 and 15 gives 22.
int lineAdvance(int fontSize) { return fontSize + fontSize / 2; }

// The level is clamped to the names table's range before indexing, so a level of 9 prints under
// the last, empty name instead of reading past the table.
void log(int level, const std::string &text) {
    if (level < g_logLevel) return;
    static const char *names[] = {"", "TRACE", "DEBUG", "INFO", "WARNING", "ERROR", "FATAL", ""};
    std::fprintf(level >= LOG_WARNING ? stderr : stdout, "%s: %s\n", names[std::clamp(level, 0, 7)],
                 text.c_str());
}

// Writes whatever the log level, flushes stdout, then ends the process with EXIT_FAILURE; it does
// not return.
void fail(const std::string &text) {
    std::fprintf(stderr, "FATAL: %s\n", text.c_str());
    std::fflush(stdout);
    std::exit(EXIT_FAILURE);
}

// Only reports, and the caller carries on with whatever empty result it built. A null file name is
// printed as a placeholder.
void reportLoadFailure(const char *kind, const char *file, const std::string &why) {
    std::fprintf(stderr, "%s: cannot load %s: %s\n", kind, file ? file : "(no file name)", why.c_str());
}

namespace {

// Case-insensitive on s only: tail must be written in lower case, so "A.PNG" matches ".png".
bool endsWith(const std::string &s, const char *tail) {
    size_t n = std::strlen(tail);
    if (s.size() < n) return false;
    for (size_t i = 0; i < n; i++)
        if (std::tolower(static_cast<unsigned char>(s[s.size() - n + i])) != tail[i]) return false;
    return true;
}

// p[3] is widened first because a byte of 128 or more, shifted as an int by 24, would land in the
// sign bit; be32 does the same with p[0].
uint32_t le32(const unsigned char *p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24; }
uint32_t be32(const unsigned char *p) {
    return static_cast<uint32_t>(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3];
}

// The two checksums the asset formats carry: PNG's (reflected) and Ogg's
// (unreflected) CRC-32. A flipped bit anywhere in a chunk or a page shows in
// them, so a damaged file is refused before a decoder guesses at it. Four
// bytes a step (four tables each): every asset is checked whole at start-up.
struct CrcTables {
    // png[0] is the byte-at-a-time table, and png[t] gives the effect of a byte followed by t zero
    // bytes. This lets pngCrc fold four bytes with four independent lookups.
    uint32_t png[4][256];
    // Same layout for the most-significant-bit-first checksum used by Ogg.
    uint32_t ogg[4][256];
    CrcTables() {
        for (uint32_t n = 0; n < 256; n++) {
            uint32_t c = n;
            // Reflected form: it shifts right and feeds the low bit out.
            for (int k = 0; k < 8; k++) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            png[0][n] = c;
            uint32_t r = n << 24;
            // Unreflected form: the byte enters at the top and shifts left.
            for (int k = 0; k < 8; k++) r = r & 0x80000000u ? (r << 1) ^ 0x04C11DB7u : r << 1;
            ogg[0][n] = r;
        }
        // Each next table advances the previous one's entry by one more zero byte through table 0.
        for (int t = 1; t < 4; t++)
            for (uint32_t n = 0; n < 256; n++) {
                png[t][n] = (png[t - 1][n] >> 8) ^ png[0][png[t - 1][n] & 0xFF];
                ogg[t][n] = (ogg[t - 1][n] << 8) ^ ogg[0][ogg[t - 1][n] >> 24];
            }
    }
};
const CrcTables &crcTables() {
    static const CrcTables tables;
    return tables;
}

// Starts from all ones and inverts at the end, as PNG requires, so empty input gives 0. Four bytes
// are taken at a time, read little-endian to suit the reflected bit order, and the 1 to 3 leftover
// bytes are taken singly.
uint32_t pngCrc(const unsigned char *p, size_t n) {
    const auto &t = crcTables().png;
    uint32_t c = 0xFFFFFFFFu;
    size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        c ^= le32(p + i);
        c = t[3][c & 0xFF] ^ t[2][(c >> 8) & 0xFF] ^ t[1][(c >> 16) & 0xFF] ^ t[0][c >> 24];
    }
    for (; i < n; i++) c = t[0][(c ^ p[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// There is no initial or final inversion, and the running value is passed in and returned. A
// buffer can therefore be checksummed in pieces: feeding A then B gives the same result as A and B
// joined.
uint32_t oggCrcOn(uint32_t c, const unsigned char *p, size_t n) {
    const auto &t = crcTables().ogg;
    size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        c ^= be32(p + i);
        c = t[3][c >> 24] ^ t[2][(c >> 16) & 0xFF] ^ t[1][(c >> 8) & 0xFF] ^ t[0][c & 0xFF];
    }
    for (; i < n; i++) c = (c << 8) ^ t[0][((c >> 24) ^ p[i]) & 0xFF];
    return c;
}

// An Ogg page's checksum is taken with its own checksum field as zeros.
uint32_t oggPageCrc(const unsigned char *p, size_t n) {
    // Needs n of at least 26: it takes bytes 0 to 21, then four zeros in place of bytes 22 to 25,
    // then the rest. oggDamage only calls it on a whole page of at least 27 bytes.
    static const unsigned char zeros[4] = {0, 0, 0, 0};
    uint32_t c = oggCrcOn(0, p, 22);
    c = oggCrcOn(c, zeros, 4);
    return oggCrcOn(c, p + 26, n - 26);
}

// Chunk by chunk: the signature, a header within our size limits, every
// checksum right, and the end chunk closing the file.
std::string pngDamage(const unsigned char *b, size_t size) {
    // A file shorter than the signature is compared only over its own length. A matching prefix is
    // therefore reported as cut short by the loop below, not as "not a PNG file".
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (std::memcmp(b, signature, std::min<size_t>(size, 8)) != 0) return "not a PNG file";
    size_t at = 8;
    bool first = true;
    for (;;) {
        // Written so it cannot wrap when at passes size. 12 bytes is a chunk with no data: length,
        // type and checksum.
        if (size - std::min(size, at) < 12) return "the picture is cut short";
        const uint32_t length = be32(b + at);
        // PNG limits chunk lengths to 2^31 - 1.
        if (length > 0x7FFFFFFFu) return "the picture is damaged (a chunk length out of range)";
        // This subtraction cannot wrap, because the check above leaves size - at at least 12.
        if (size - at - 12 < length) return "the picture is cut short";
        const unsigned char *type = b + at + 4;
        // The checksum covers the type and the data but not the length field.
        if (pngCrc(type, 4 + static_cast<size_t>(length)) != be32(type + 4 + length))
            return "the picture is damaged (a checksum does not match)";
        // The first chunk must be a 13-byte IHDR whose first two big-endian words are width and
        // height. Their product is taken in 64 bits so large sides cannot wrap below the pixel
        // limit.
        if (first) {
            if (std::memcmp(type, "IHDR", 4) != 0 || length != 13) return "the picture is damaged (no header)";
            const uint32_t w = be32(type + 4), h = be32(type + 8);
            if (w < 1 || h < 1 || w > kPictureSideMax || h > kPictureSideMax ||
                static_cast<uint64_t>(w) * h > kPicturePixelsMax)
                return "the picture's size is out of range (" + std::to_string(w) + "x" + std::to_string(h) + ")";
            first = false;
        }
        // Each pass moves at forward by at least 12, so the loop ends at IEND or at a cut-short
        // check.
        at += 12 + static_cast<size_t>(length);
        // IEND must close the file. For a signature, a 25-byte IHDR chunk and a 12-byte IEND, at
        // goes 8, 33, 45 and matches a 45-byte file.
        if (std::memcmp(type, "IEND", 4) == 0)
            return at == size ? "" : "the picture is damaged (bytes after its end)";
    }
}

// A Vorbis comment header whose lengths claim more bytes than it holds: a
// decoder that trusts them allocates and fills whatever they say.
bool commentsOverrun(const std::vector<unsigned char> &c) {
    if (c.size() < 7 || c[0] != 3 || std::memcmp(&c[1], "vorbis", 6) != 0) return false;  // the decoder judges
    size_t at = 7;
    // Reads a little-endian length at at and steps past it, failing when fewer than four bytes
    // remain. The subtraction cannot wrap because at never passes c.size().
    auto field = [&](uint32_t &v) {
        if (c.size() - at < 4) return false;
        v = le32(&c[at]);
        at += 4;
        return true;
    };
    uint32_t vendor = 0, count = 0;
    if (!field(vendor) || vendor > c.size() - at) return true;
    at += vendor;
    // Each comment needs at least its four-byte length, so a count above a quarter of what is left
    // cannot fit; this check also bounds the loop by the bytes present.
    if (!field(count) || count > (c.size() - at) / 4) return true;
    for (uint32_t k = 0; k < count; k++) {
        uint32_t length = 0;
        // A comment whose length passes the packet's end is an overrun. Bytes left after the last
        // comment are not examined.
        if (!field(length) || length > c.size() - at) return true;
        at += length;
    }
    return false;
}

// Page by page: every page whole with its checksum right, the last one
// closing the stream exactly at the end of the file; and the lengths in the
// stream's comment header within that header.
std::string oggDamage(const unsigned char *b, size_t size) {
    // Only the first page's capture pattern is checked here; each later page is checked where it
    // starts.
    if (size < 4 || std::memcmp(b, "OggS", 4) != 0) return "not an Ogg file";
    size_t at = 0;
    bool closed = false;
    // Packets read so far, up to the comment header, in the order of the
    // pages in the file whatever stream they name, as the decoder reads them.
    int packet = 0;
    bool vorbis = false;
    std::vector<unsigned char> comment;
    while (at < size) {
        const unsigned char *h = b + at;
        const size_t left = size - at;
        // 27 bytes is a page header with an empty segment table. h[26] counts the lacing values,
        // each adding its value to the body.
        if (left < 27) return "the stream is cut short";
        // Pages must follow one another with no gap, and byte 4, the version, must be 0.
        if (std::memcmp(h, "OggS", 4) != 0 || h[4] != 0) return "the stream is damaged (a page is not where it should be)";
        const size_t segments = h[26];
        if (left < 27 + segments) return "the stream is cut short";
        size_t body = 0;
        // There are at most 255 segments of at most 255 bytes each, so the body stays under 65,536
        // bytes and page cannot overflow.
        for (size_t k = 0; k < segments; k++) body += h[27 + k];
        const size_t page = 27 + segments + body;
        if (left < page) return "the stream is cut short";
        // The stored checksum at offset 22 is read little-endian, although the checksum itself is
        // computed most-significant bit first.
        if (oggPageCrc(h, page) != le32(h + 22)) return "the stream is damaged (a checksum does not match)";
        // Only the last page's flag survives the loop, so an end-of-stream flag on an earlier page
        // does not count.
        closed = (h[5] & 0x04) != 0;  // end-of-stream flag
        size_t data = 27 + segments;
        // A lacing value below 255 ends a packet. A 600-byte comment packet laced 255, 255, 90 is
        // gathered whole, across pages if need be, and packet reaches 2 only at the 90, after
        // which walking stops.
        for (size_t k = 0; k < segments && packet < 2; k++) {
            const size_t lace = h[27 + k];
            // The stream counts as Vorbis only when the file's very first segment opens with type
            // 1 and the word. A lace of 7 or more keeps those reads inside the page.
            if (packet == 0 && data == 27 + segments && k == 0 && at == 0)
                vorbis = lace >= 7 && h[data] == 1 && std::memcmp(h + data + 1, "vorbis", 6) == 0;
            if (packet == 1) comment.insert(comment.end(), h + data, h + data + lace);
            data += lace;
            if (lace < 255) packet++;
        }
        at += page;
    }
    // A file whose final page does not carry the end-of-stream flag is taken as truncated.
    if (!closed) return "the stream is cut short";
    // The comment packet is examined only for Vorbis streams.
    if (vorbis && commentsOverrun(comment)) return "the stream is damaged (its comment lengths overrun it)";
    return "";
}

std::string wavDamage(const unsigned char *b, size_t size) {
    if (size < 12 || std::memcmp(b, "RIFF", 4) != 0) return "not a WAV file";
    // Only the RIFF header is checked. Its size field counts the bytes after the first 8, so the
    // file must be at least that size plus 8, and extra bytes after it are allowed. The 64-bit sum
    // keeps a size field near 4 GiB from wrapping.
    if (static_cast<uint64_t>(size) < static_cast<uint64_t>(le32(b + 4)) + 8) return "the sound is cut short";
    return "";
}

}  // namespace

// Returns an empty string when the bytes pass and a reason otherwise. The size limits come first,
// then the extension, in any case, picks the checker.
std::string damageOf(const std::string &name, const unsigned char *bytes, size_t size) {
    if (size == 0) return "the file is empty";
    if (size > kAssetBytesMax) return "the file is too large";
    if (endsWith(name, ".png")) return pngDamage(bytes, size);
    if (endsWith(name, ".ogg")) return oggDamage(bytes, size);
    if (endsWith(name, ".wav")) return wavDamage(bytes, size);
    // Shader source and other text: a NUL byte would end it early.
    if (std::memchr(bytes, 0, size)) return "not a text file";
    return "";
}

// Returns an empty string when the file may be handed to a decoder, otherwise a reason ready for
// reportLoadFailure. The file is read whole and judged by damageOf.
std::string damage(const char *path) {
    if (!path) return "no file name";
    struct stat st {};
    // A missing file, or a path through something that is not a folder, counts as absent; other
    // errors carry the system's message.
    if (stat(path, &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return "no such file";
        return std::string("cannot be reached (") + std::strerror(errno) + ")";
    }
    if (S_ISDIR(st.st_mode)) return "a folder stands in its place";
    // A pipe or a device (a link to /dev/zero, say) could be read forever.
    if (!S_ISREG(st.st_mode)) return "not a regular file";
    if (st.st_size <= 0) return "the file is empty";
    if (static_cast<unsigned long long>(st.st_size) > kAssetBytesMax) return "the file is too large";
    // Not blocking, and looked at again once open: a pipe put in its place
    // since must not hold the start-up.
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::string("cannot be read (") + std::strerror(errno) + ")";
    // Checked again on the open descriptor, since the path may now name a different object from
    // the one stat saw.
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= 0 ||
        static_cast<unsigned long long>(st.st_size) > kAssetBytesMax) {
        ::close(fd);
        return "changed while it was read";
    }
    // Sized from the fstat result, so if the file grows while it is read, only that many bytes are
    // read and judged.
    std::vector<unsigned char> bytes(static_cast<size_t>(st.st_size));
    size_t got = 0;
    int err = 0;
    // Reads until the buffer is full, the file ends or an error occurs, retrying an interrupted
    // read. Under O_NONBLOCK, a read with nothing ready ends the loop with its error.
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) err = errno;
        if (n <= 0) break;
        got += static_cast<size_t>(n);
    }
    ::close(fd);
    if (err != 0) return std::string("cannot be read (") + std::strerror(err) + ")";
    // Shrunk while read: judged as it now stands, cut short most likely.
    return damageOf(path, bytes.data(), got);
}

// On any failure why holds the reason and the returned Image is all zero with null data; on
// success why is empty. damage checks the file before stbi_load opens it again by name.
Image decodeImage(const char *fileName, std::string &why) {
    Image img{};
    why = damage(fileName);
    if (!why.empty()) return img;
    int comp = 0;
    // The 4 requests four channels whatever the file holds; comp receives the file's own count and
    // is not used afterwards.
    img.data = stbi_load(fileName, &img.width, &img.height, &comp, 4);
    if (!img.data) {
        why = std::string("cannot decode it (") + (stbi_failure_reason() ? stbi_failure_reason() : "?") + ")";
        return Image{};
    }
    img.mipmaps = 1;
    img.format = PIXELFORMAT_UNCOMPRESSED_R8G8B8A8;
    return img;
}

InputState &input() { return g_input; }

// Takes one frame's snapshot: the old cur becomes prev, then live state is copied in. Every edge
// query compares these two, so calling this twice between reads would make every pressed and
// released edge vanish.
void sampleInput() {
    InputState &in = g_input;
    in.prev = in.cur;
    in.cur.mouse = g_live.mouse;
    in.cur.wheel = g_live.wheel;
    // The wheel is an accumulated amount, so it is taken and reset, and each movement appears in
    // one sample only.
    g_live.wheel = 0;
    in.cur.padPresent = g_live.padPresent;
    std::memcpy(in.cur.keys, g_live.keys, sizeof in.cur.keys);
    std::memcpy(in.cur.mouseButtons, g_live.mouseButtons, sizeof in.cur.mouseButtons);
    std::memcpy(in.cur.padButtons, g_live.padButtons, sizeof in.cur.padButtons);
    std::memcpy(in.cur.axes, g_live.axes, sizeof in.cur.axes);
    // With no pad, any stale buttons and axes in live state are zeroed, so a pad that disappears
    // reads as idle rather than frozen.
    if (!in.cur.padPresent) {
        std::memset(in.cur.padButtons, 0, sizeof in.cur.padButtons);
        std::memset(in.cur.axes, 0, sizeof in.cur.axes);
    }
    // Rebuilt from scratch each sample, so keys not taken since the last sample are dropped; the
    // ascending loop orders them by key code.
    in.keyQueue.clear();
    for (int k = 0; k < 512; k++)
        if (in.cur.keys[k] && !in.prev.keys[k]) in.keyQueue.push_back(k);
    // Button 0 is skipped. When several buttons go down in one sample the highest number wins, and
    // the value stays until another goes down.
    for (int bt = 1; bt < 32; bt++)
        if (in.cur.padButtons[bt] && !in.prev.padButtons[bt]) in.lastPadButton = bt;
    // The exit key's hit is latched, and nothing here clears it.
    if (in.exitKey > 0 && in.exitKey < 512 && in.cur.keys[in.exitKey] && !in.prev.keys[in.exitKey])
        in.exitKeyHit = true;
}

// The returned Affine maps (x, y) to (a x + c y + tx, b x + d y + ty). At rotation 90 and zoom 1,
// up to float rounding, a = 0, b = 1, c = -1 and d = 0, so a world step along +x moves down the
// screen.
Affine cameraMatrix(const Camera2D &cam) {
    float rad = cam.rotation * 3.14159265358979f / 180.0f;
    float cs = std::cos(rad) * cam.zoom, sn = std::sin(rad) * cam.zoom;
    // screen = R(rot) * zoom * (world - target) + offset
    Affine m{cs, sn, -sn, cs, 0, 0};
    // tx and ty place target on offset: the linear part is applied to target and subtracted, then
    // offset is added.
    m.tx = -(m.a * cam.target.x + m.c * cam.target.y) + cam.offset.x;
    m.ty = -(m.b * cam.target.x + m.d * cam.target.y) + cam.offset.y;
    return m;
}

// False for null, for missing paths, for folders and for other non-regular files; the contents are
// not looked at.
bool fileExists(const char *path) {
    struct stat st {};
    return path && stat(path, &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace rlx

namespace rltest {
// Gives direct write access to the raw input that the next sampleInput copies.
LiveInput &live() { return rlx::g_live; }
// Lifts every key, button and axis and clears the wheel, leaving mouse position and pad presence
// as they were. The change reaches the queries, as released edges, only at the next sample.
void releaseAll() {
    LiveInput &l = rlx::g_live;
    std::memset(l.keys, 0, sizeof l.keys);
    std::memset(l.mouseButtons, 0, sizeof l.mouseButtons);
    std::memset(l.padButtons, 0, sizeof l.padButtons);
    std::memset(l.axes, 0, sizeof l.axes);
    l.wheel = 0;
}
}  // namespace rltest

using rlx::input;

void SetTraceLogLevel(int logLevel) { rlx::g_logLevel = logLevel; }

// ------------------------------------------------------------------- colours

Color ColorAlpha(Color color, float alpha) {
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    // Truncates rather than rounds: 0.5 gives 127 and 1 gives 255.
    color.a = static_cast<unsigned char>(255.0f * alpha);
    return color;
}

Color Fade(Color color, float alpha) { return ColorAlpha(color, alpha); }

bool ColorIsEqual(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// ---------------------------------------------------------------- collisions

bool CheckCollisionRecs(Rectangle r1, Rectangle r2) {
    return r1.x < r2.x + r2.width && r1.x + r1.width > r2.x && r1.y < r2.y + r2.height &&
           r1.y + r1.height > r2.y;
}

bool CheckCollisionCircles(Vector2 c1, float r1, Vector2 c2, float r2) {
    float dx = c2.x - c1.x, dy = c2.y - c1.y;
    // Touching circles count as colliding, and with a radius of 0 this becomes the point-in-circle
    // test.
    return std::sqrt(dx * dx + dy * dy) <= r1 + r2;
}

bool CheckCollisionCircleRec(Vector2 center, float radius, Rectangle rec) {
    // Works in one quarter of the rectangle: dx and dy are the centre's distances from the
    // rectangle's centre, so a single corner test covers all four corners.
    float hw = rec.width / 2.0f, hh = rec.height / 2.0f;
    float dx = std::fabs(center.x - (rec.x + hw));
    float dy = std::fabs(center.y - (rec.y + hh));
    if (dx > hw + radius || dy > hh + radius) return false;
    // Inside the rectangle's column or row band, the first test has already proved overlap along
    // the other axis.
    if (dx <= hw || dy <= hh) return true;
    float cx = dx - hw, cy = dy - hh;
    return cx * cx + cy * cy <= radius * radius;
}

bool CheckCollisionPointRec(Vector2 p, Rectangle rec) {
    return p.x >= rec.x && p.x < rec.x + rec.width && p.y >= rec.y && p.y < rec.y + rec.height;
}

bool CheckCollisionPointCircle(Vector2 p, Vector2 center, float radius) {
    return CheckCollisionCircles(p, 0, center, radius);
}

Rectangle GetCollisionRec(Rectangle r1, Rectangle r2) {
    float left = std::max(r1.x, r2.x), right = std::min(r1.x + r1.width, r2.x + r2.width);
    float top = std::max(r1.y, r2.y), bottom = std::min(r1.y + r1.height, r2.y + r2.height);
    if (left < right && top < bottom) return {left, top, right - left, bottom - top};
    return {0, 0, 0, 0};
}

// -------------------------------------------------------------------- camera

Vector2 GetWorldToScreen2D(Vector2 p, Camera2D cam) {
    rlx::Affine m = rlx::cameraMatrix(cam);
    return {m.a * p.x + m.c * p.y + m.tx, m.b * p.x + m.d * p.y + m.ty};
}

Vector2 GetScreenToWorld2D(Vector2 p, Camera2D cam) {
    rlx::Affine m = rlx::cameraMatrix(cam);
    float det = m.a * m.d - m.b * m.c;
    // det is zoom squared and is zero only at zoom 0, where every screen point maps to target.
    if (det == 0) return cam.target;
    float x = p.x - m.tx, y = p.y - m.ty;
    // Applies the inverse of the 2x2 part to the point once the translation is removed.
    return {(m.d * x - m.c * y) / det, (-m.b * x + m.a * y) / det};
}

// ---------------------------------------------------------------------- text

// As raylib 5.0 measures: the widest line's glyphs plus the spacing between
// the most characters on any line, so "" (no characters) comes to minus one
// spacing.
int MeasureText(const char *text, int fontSize) {
    // A null text measures 0.
    if (!text) return 0;
    if (fontSize < rlx::kFontBase) fontSize = rlx::kFontBase;
    // spacing is integer-divided and scale is not: size 15 gives a spacing of 1 and a scale of
    // 1.5.
    int spacing = fontSize / rlx::kFontBase;
    float scale = static_cast<float>(fontSize) / rlx::kFontBase;
    float widest = 0, width = 0;
    int most = 0, count = 0;
    for (const char *p = text; *p; p++) {
        // A newline closes a line: its width joins the running widest and the character count
        // restarts, while the newline itself adds no width or spacing.
        if (*p == '\n') {
            widest = std::max(widest, width);
            width = 0;
            count = 0;
            continue;
        }
        width += static_cast<float>(rlx::glyph(static_cast<unsigned char>(*p)).width);
        // most may come from a different line than widest, for example a long line of narrow
        // glyphs beside a shorter line of wide ones.
        most = std::max(most, ++count);
    }
    widest = std::max(widest, width);
    // Truncated toward zero after adding: 7.5 scaled pixels plus a spacing of 1 gives 8.
    return static_cast<int>(widest * scale + static_cast<float>((most - 1) * spacing));
}

// --------------------------------------------------------------------- input

bool IsKeyPressed(int key) { return key > 0 && key < 512 && input().cur.keys[key] && !input().prev.keys[key]; }
// Key codes outside 1 to 511 are rejected before the arrays are indexed.
bool IsKeyDown(int key) { return key > 0 && key < 512 && input().cur.keys[key]; }
bool IsKeyReleased(int key) { return key > 0 && key < 512 && !input().cur.keys[key] && input().prev.keys[key]; }
// Plain negation, so out-of-range codes count as up.
bool IsKeyUp(int key) { return !IsKeyDown(key); }
// Takes from the front, so the queue drains in ascending code order and then yields 0.
int GetKeyPressed() {
    auto &q = input().keyQueue;
    if (q.empty()) return 0;
    int k = q.front();
    q.erase(q.begin());
    return k;
}
void SetExitKey(int key) { input().exitKey = key; }

// Buttons 0 to 7 only; anything else reads as never down.
static bool validButton(int b) { return b >= 0 && b < 8; }
bool IsMouseButtonPressed(int b) {
    return validButton(b) && input().cur.mouseButtons[b] && !input().prev.mouseButtons[b];
}
bool IsMouseButtonDown(int b) { return validButton(b) && input().cur.mouseButtons[b]; }
bool IsMouseButtonReleased(int b) {
    return validButton(b) && !input().cur.mouseButtons[b] && input().prev.mouseButtons[b];
}
bool IsMouseButtonUp(int b) { return !IsMouseButtonDown(b); }
Vector2 GetMousePosition() { return input().cur.mouse; }
// The cast truncates toward zero, so 3.9 gives 3 and -0.5 gives 0.
int GetMouseX() { return static_cast<int>(input().cur.mouse.x); }
int GetMouseY() { return static_cast<int>(input().cur.mouse.y); }
Vector2 GetMouseDelta() {
    return {input().cur.mouse.x - input().prev.mouse.x, input().cur.mouse.y - input().prev.mouse.y};
}
float GetMouseWheelMove() { return input().cur.wheel; }

bool IsGamepadAvailable(int pad) { return pad == 0 && input().cur.padPresent; }
// Presence is checked here as well, so every button query reads false while the pad is absent.
static bool validPadButton(int pad, int b) { return pad == 0 && b > 0 && b < 32 && input().cur.padPresent; }
bool IsGamepadButtonPressed(int pad, int b) {
    return validPadButton(pad, b) && input().cur.padButtons[b] && !input().prev.padButtons[b];
}
bool IsGamepadButtonDown(int pad, int b) { return validPadButton(pad, b) && input().cur.padButtons[b]; }
bool IsGamepadButtonReleased(int pad, int b) {
    return validPadButton(pad, b) && !input().cur.padButtons[b] && input().prev.padButtons[b];
}
bool IsGamepadButtonUp(int pad, int b) { return !IsGamepadButtonDown(pad, b); }
int GetGamepadButtonPressed() { return input().lastPadButton; }
float GetGamepadAxisMovement(int pad, int axis) {
    // Only pad 0 and axes 0 to 5 are read.
    if (pad != 0 || axis < 0 || axis > 5 || !input().cur.padPresent) return 0;
    float v = std::clamp(input().cur.axes[axis], -1.0f, 1.0f);
    // The dead zone applies to the stick axes only and comes after clamping; a value of exactly
    // 0.1 reads as 0.
    if (axis <= GAMEPAD_AXIS_RIGHT_Y && std::fabs(v) <= 0.1f) return 0;
    return v;
}
int GetGamepadAxisCount(int pad) { return IsGamepadAvailable(pad) ? 6 : 0; }
