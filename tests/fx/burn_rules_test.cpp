// Which kinds the two fire effects set burning: the flamingo flame spares
// the flamehead, yellow dino, ghost, fly and red devil; the ring of fire the
// same but for the fly.
#include "support.h"

#include "items/items.h"
#include "level/level.h"
#include "shell/imgs.h"
#include "shell/shell.h"

// Each row starts a fresh yard with one enemy of the row's kind and one fire effect over it, runs
// a single pass, then checks two things: that the enemy burns for three seconds or not at all, and
// that a spared kind says "immune to burn" while a burning one says nothing.
TEST_F(FxTest, FireEffectsSpareTheirOwnBurnProofKinds) {
    struct Row {
        const char *effect;
        const char *kind;
        bool burns;
    };
    // The bird burns under both effects and so shows that each effect sets burning at all; the fly
    // is the one kind that differs between the two.
    const Row rows[] = {
        {"flamingoflame", "flamehead", false}, {"flamingoflame", "yellowdino", false},
        {"flamingoflame", "ghost", false},     {"flamingoflame", "fly", false},
        {"flamingoflame", "reddevil", false},  {"flamingoflame", "bird", true},
        {"ringoffire", "flamehead", false},    {"ringoffire", "yellowdino", false},
        {"ringoffire", "ghost", false},        {"ringoffire", "reddevil", false},
        {"ringoffire", "fly", true},           {"ringoffire", "bird", true},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(std::string(r.effect) + " on " + r.kind);
        yard(24, 16);
        // The enemy stands three blocks right of the yard's centre, and the effect's square is
        // centred on that same point.
        const Vector2 c{cnt.x + b3, cnt.y};
        const size_t e = addenemy(c, 10, r.kind);
        const bool ground = std::string(r.effect) == "flamingoflame";
        // The flamingo flame is a 1.5-block square run in the ground pass; the ring of fire is a
        // two-block square run in the upper pass.
        xfx f = makefx(r.effect, sq(c, ground ? 1.5f * b : b2), ground ? 98 : 202);
        if (ground) {
            // The collision rectangle is the middle three quarters of the effect's square, inset
            // by an eighth on each side, so the centred enemy still lies inside it.
            f.crec = {f.rec.x + f.rec.width / 8, f.rec.y + f.rec.height / 8, f.rec.width * 3 / 4,
                      f.rec.height * 3 / 4};
            f.fade = 0.8f;
            f.T = fps * 3;
            f.below = true;
        }
        addfx(f);
        msgT = 0;
        // Draining the messages before the pass means the call after it returns only what this
        // pass said.
        newmsgs();
        alignframes();
        if (ground) {
            FxTest::ground();
        } else {
            upper();
        }
        // A kind that burns gets exactly three seconds of burn; a spared kind keeps zero.
        EXPECT_EQ(levels[0].enm[e].burnT, r.burns ? fps * 3 : 0);
        const std::vector<std::string> said = newmsgs();
        EXPECT_EQ(said, r.burns ? std::vector<std::string>{} : std::vector<std::string>{"immune to burn"});
    }
}
