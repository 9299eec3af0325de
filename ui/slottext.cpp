// The text of a slot file: "row,count," pairs. Kept apart from the file
// handling and the game state so that any bytes at all can be fed to it.
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/saves.h"

namespace {

// A strict decimal integer: an optional sign and one or more digits, nothing
// else. Numbers past the 64-bit range stand at its nearest end.
bool readint(std::string_view s, int64_t &out) {
    std::size_t k = 0;
    bool neg = false;
    if (k < s.size() && (s[k] == '-' || s[k] == '+')) {
        neg = s[k] == '-';
        k++;
    }
    if (k == s.size()) return false;
    uint64_t mag = 0;
    const uint64_t lim = neg ? uint64_t(INT64_MAX) + 1 : uint64_t(INT64_MAX);
    for (; k < s.size(); k++) {
        const char c = s[k];
        if (c < '0' || c > '9') return false;
        const uint64_t d = static_cast<uint64_t>(c - '0');
        if (mag > (lim - d) / 10) mag = lim;
        else mag = mag * 10 + d;
    }
    if (neg) out = mag == uint64_t(INT64_MAX) + 1 ? INT64_MIN : -static_cast<int64_t>(mag);
    else out = static_cast<int64_t>(mag);
    return true;
}

}  // namespace

xslottext parseslot(std::string_view text, int64_t rows) {
    xslottext out;
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) {
            fields.push_back(text.substr(start));
            break;
        }
        fields.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    int64_t first = 0;
    if (readint(fields[0], first) && first == kClearedMark) return out;
    out.saved = true;
    for (std::size_t k = 0; k + 1 < fields.size() && out.pairs.size() < kStoreSlots; k += 2) {
        int64_t row = 0;
        int64_t count = 0;
        if (!readint(fields[k], row) || !readint(fields[k + 1], count)) continue;
        if (row < 0 || row >= rows || count < 1) continue;
        out.pairs.push_back({row, count > kStackMax ? kStackMax : count});
    }
    return out;
}

std::string makeslottext(const std::vector<xitm> &store) {
    std::string text;
    for (const xitm &it : store) {
        if (it.nm.empty()) continue;
        text += std::to_string(it.listNum) + "," + std::to_string(it.numof) + ",";
    }
    return text;
}

std::string makeslotpath(int64_t num) { return std::string("save") + "/" + std::to_string(num) + "s.ave"; }

