// The slot-file parser under hostile bytes: what must hold for any input,
// and a seeded mutation loop that feeds it. The suite runs a short loop; the
// fuzz_saves program runs a long one, and fuzz_saves_libfuzzer (clang) lets
// libFuzzer drive the same check.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "ui/saves.h"

// The rows of the item catalogue.
inline constexpr int64_t kFuzzRows = 131;

// Aborts on a broken rule, so every fuzzer sees a finding.
inline void checkslotparse(std::string_view bytes) {
    const xslottext t = parseslot(bytes, kFuzzRows);
    if (t.pairs.size() > kStoreSlots) std::abort();
    if (!t.saved && !t.pairs.empty()) std::abort();
    for (const xslotpair &p : t.pairs) {
        if (p.row < 0 || p.row >= kFuzzRows || p.count < 1 || p.count > kStackMax) std::abort();
    }
    if (!t.saved) return;
    // What was read writes back to text that reads the same.
    std::string again;
    for (const xslotpair &p : t.pairs) again += std::to_string(p.row) + "," + std::to_string(p.count) + ",";
    const xslottext u = parseslot(again, kFuzzRows);
    if (!u.saved || u.pairs.size() != t.pairs.size()) std::abort();
    for (size_t k = 0; k < t.pairs.size(); k++) {
        if (u.pairs[k].row != t.pairs[k].row || u.pairs[k].count != t.pairs[k].count) std::abort();
    }
}

// n inputs made by mutating a pool of seeds (valid files, the cleared mark,
// long numbers, signs, blanks, NUL bytes); returns how many were checked.
inline int64_t runslotmutations(uint64_t seed, int64_t n) {
    std::mt19937_64 gen(seed);
    std::vector<std::string> pool = {"",
                                     "43,3,104,1,",
                                     "777777777",
                                     "777777777,43,3,",
                                     "0,1,130,1000000000,",
                                     "131,1,-1,2,",
                                     "9223372036854775807,9223372036854775808,-9223372036854775808,",
                                     "43,3",
                                     std::string("4\0003,\377,", 6)};
    const std::string alphabet = std::string("0123456789,,,,-+ 7ax\n", 21) + std::string(1, '\0');
    auto pick = [&](uint64_t m) { return static_cast<size_t>(gen() % m); };
    for (int64_t k = 0; k < n; k++) {
        std::string s = pool[pick(pool.size())];
        const int edits = 1 + static_cast<int>(gen() % 8);
        for (int e = 0; e < edits; e++) {
            const uint64_t op = gen() % 6;
            const size_t at = s.empty() ? 0 : pick(s.size() + 1);
            if (op == 0) s.insert(at, 1, alphabet[pick(alphabet.size())]);
            else if (op == 1 && !s.empty() && at < s.size()) s.erase(at, 1 + pick(4));
            else if (op == 2 && !s.empty() && at < s.size()) s[at] = static_cast<char>(gen() & 0xff);
            else if (op == 3) s.insert(at, std::to_string(static_cast<int64_t>(gen())));
            else if (op == 4 && s.size() < 4096) s += s.substr(pick(s.size() + 1));
            else s.insert(at, std::to_string(gen() % 140) + "," + std::to_string(gen() % 5) + ",");
        }
        checkslotparse(s);
        if (s.size() < 2048 && gen() % 64 == 0) pool.push_back(s);
        if (pool.size() > 512) pool.erase(pool.begin() + 9, pool.begin() + 200);
    }
    return n;
}
