// The resolution change for every row of both families, the display-mode
// toggles, and monitors that fit neither family.
#include "support.h"

namespace {

// One entry of the resolution list: the text it shows, its size, the class flag that must be the
// only one set, and the expected cam2 zoom, scan-line spacing, inventory zoom and end-camera zoom.
struct xrow {
    const char *text;
    int64_t w, h;
    bool *flag;
    float zoom, spacing, inven, end;
};

// SetUp is empty because each test starts the game itself with its own monitor size.
struct Resolution : Pages {
    void SetUp() override {}
    // Checks the whole state after a change. The four class flags sum to exactly one. camBase.zoom
    // is (h - 720) / 720 + 1, so 1080 gives 1.5 and 2160 gives 3. The window is centred on cnt, so
    // with cnt.x 1920 and w 1280 it sits at x 1280.
    static void expectclass(const xrow &r) {
        EXPECT_EQ(scrW, r.w);
        EXPECT_EQ(scrH, r.h);
        EXPECT_EQ(scrWF32, static_cast<float>(r.w));
        EXPECT_EQ(scrH32, static_cast<int32_t>(r.h));
        EXPECT_EQ(int(xxl) + int(xl) + int(lrg) + int(med), 1);
        EXPECT_TRUE(*r.flag);
        EXPECT_FLOAT_EQ(cam2.zoom, r.zoom);
        EXPECT_FLOAT_EQ(scanlineSpc, r.spacing);
        EXPECT_FLOAT_EQ(camInven.zoom, r.inven);
        EXPECT_FLOAT_EQ(camEnd.zoom, r.end);
        EXPECT_FLOAT_EQ(camBase.zoom, (static_cast<float>(r.h) - 720) / 720 + 1);
        EXPECT_FLOAT_EQ(camStrucs.target.y, static_cast<float>(r.h));
        EXPECT_FLOAT_EQ(camBase.offset.x, static_cast<float>(r.w) / 2);
        EXPECT_FLOAT_EQ(camBoss.zoom, 3);
        EXPECT_FLOAT_EQ(camBoss.offset.x, static_cast<float>(r.w) / 2);
        EXPECT_FLOAT_EQ(camBoss.offset.y, static_cast<float>(r.h) / 2);
        EXPECT_EQ(camBoss.target.x, cnt.x);
        EXPECT_EQ(camBoss.target.y, cnt.y);
        EXPECT_EQ(GetScreenWidth(), r.w);
        EXPECT_EQ(GetScreenHeight(), r.h);
        const Vector2 at = rltest::windowPosition();
        EXPECT_EQ(at.x, static_cast<float>(static_cast<int64_t>(cnt.x) - r.w / 2));
        EXPECT_EQ(at.y, static_cast<float>(static_cast<int64_t>(cnt.y) - r.h / 2));
        ASSERT_FALSE(scan.empty());
        // Scan lines start one spacing above the top and step by spacing, so with n lines the last
        // one is at -s + s·(n - 1). It may overshoot the screen by at most one spacing.
        EXPECT_FLOAT_EQ(scan.back().y, -r.spacing + r.spacing * static_cast<float>(scan.size() - 1));
        EXPECT_LE(scan.back().y, scrHF32 + r.spacing);
    }
    // Sets the index the way the options page would, then applies it.
    static void choose(int64_t i) {
        currentres = i;
        changeresolution();
    }
};

// The order must match reslist on a 16:9 monitor, since the test compares each text at the same
// index.
const xrow rows169[] = {
    {"1280 x 720", 1280, 720, &med, 1.75f, 4, 0.8f, 0.75f},   {"1366 x 768", 1366, 768, &med, 1.75f, 4, 0.8f, 0.75f},
    {"1600 x 900", 1600, 900, &lrg, 2, 8, 1, 1},              {"1760 x 990", 1760, 990, &lrg, 2, 8, 1, 1},
    {"1920 x 1080", 1920, 1080, &lrg, 2.5f, 8, 1, 1},         {"2560 x 1440", 2560, 1440, &xl, 3, 5, 1.5f, 1.5f},
    {"3840 x 2160", 3840, 2160, &xxl, 4, 15, 2.25f, 2.5f},
};
const xrow rows1610[] = {
    {"1280 x 800", 1280, 800, &med, 1.75f, 4, 0.8f, 0.75f},   {"1440 x 900", 1440, 900, &lrg, 2, 8, 1, 1},
    {"1680 x 1050", 1680, 1050, &lrg, 2, 8, 1, 1},            {"1920 x 1200", 1920, 1200, &lrg, 2.5f, 8, 1, 1},
    {"2560 x 1600", 2560, 1600, &xl, 3, 5, 1.5f, 1.5f},       {"3840 x 2400", 3840, 2400, &xxl, 4, 15, 2.25f, 2.5f},
};

}  // namespace

TEST_F(Resolution, EverySixteenByNineRowResizesAndKeepsShaderAndTarget) {
    // A 3840 x 2160 monitor is 16:9 and large enough for all seven rows to be listed.
    startwith("", "", "", 3840, 2160);
    ASSERT_TRUE(asp169);
    ASSERT_EQ(reslist.size(), 7u);
    // Both ids are captured so the loop can show that a 16:9 change keeps the same shader and
    // render target.
    const unsigned int shaderId = shader.id;
    const unsigned int targetId = renderTarget.texture.id;
    for (int64_t i = 0; i < 7; i++) {
        SCOPED_TRACE(rows169[i].text);
        EXPECT_EQ(reslist[static_cast<size_t>(i)], rows169[i].text);
        choose(i);
        expectclass(rows169[i]);
        EXPECT_EQ(prevres, i);
        EXPECT_EQ(shader.id, shaderId);
        EXPECT_EQ(renderTarget.texture.id, targetId);
    }
    // Scan lines and pixel noise go off with the smallest class and stay off.
    choose(0);
    EXPECT_FALSE(scanlines);
    EXPECT_FALSE(pixels);
    choose(4);
    EXPECT_FALSE(scanlines);
    EXPECT_FALSE(pixels);
    // Start-up layout stays where it was.
    EXPECT_FLOAT_EQ(cnt.x, 1920);
    // The options panel keeps its start-up height of twice 2160 after the resolution falls.
    EXPECT_FLOAT_EQ(optionsRec.height, 2 * 2160);
}

TEST_F(Resolution, EverySixteenByTenRowReloadsTheShaderByTheOldClassAndReleasesTheOldTarget) {
    // A 3840 x 2400 monitor is 16:10 and starts with exactly one live render target.
    startwith("", "", "", 3840, 2400);
    ASSERT_TRUE(asp1610);
    ASSERT_EQ(reslist.size(), 6u);
    EXPECT_EQ(rltest::liveTextures(rltest::kRenderTarget), 1);
    bool wasMed = med;
    // The order climbs through every class, drops from 5 back to 0 and jumps from 5 to 3. The
    // shader file follows the class before the change. For example, the first choose(0) comes
    // after an xxl start-up and so loads bloom.fs, and the choose(1) after it follows med and
    // loads bloom_sml.fs.
    for (int64_t i : {0, 1, 2, 3, 4, 5, 0, 5, 3}) {
        SCOPED_TRACE(rows1610[i].text);
        choose(i);
        expectclass(rows1610[i]);
        EXPECT_EQ(rltest::shaderFile(shader), wasMed ? "shaders/bloom_sml.fs" : "shaders/bloom.fs");
        EXPECT_EQ(renderTarget.texture.width, rows1610[i].w);
        EXPECT_EQ(renderTarget.texture.height, rows1610[i].h);
        EXPECT_EQ(rltest::liveTextures(rltest::kRenderTarget), 1) << "the replaced target is released";
        wasMed = med;
    }
    frame(3);  // the loop draws into the new target
}

TEST_F(Resolution, DisplayModeTogglesFromEveryWindowState) {
    startwith("", "", "", 1920, 1080);
    struct xcase {
        const char *name;
        bool fullscreen, borderless;
        int64_t type;
        bool endFullscreen;
    };
    // Window type 0 must end fullscreen and type 1 must end windowed. Borderless is cleared in
    // every case.
    for (xcase c : {xcase{"borderless to fullscreen", false, true, 0, true},
                    xcase{"window to fullscreen", false, false, 0, true},
                    xcase{"fullscreen stays", true, false, 0, true},
                    xcase{"fullscreen to window", true, false, 1, false},
                    xcase{"borderless to window", false, true, 1, false}}) {
        SCOPED_TRACE(c.name);
        // ToggleFullscreen flips the state, so it is called only when the current state differs
        // from the case's start.
        if (IsWindowFullscreen() != c.fullscreen) ToggleFullscreen();
        if (c.borderless) SetWindowState(FLAG_BORDERLESS_WINDOWED_MODE);
        else ClearWindowState(FLAG_BORDERLESS_WINDOWED_MODE);
        // The odd 100 x 100 size lets the type-1 check show that the window was resized to the
        // monitor size.
        SetWindowSize(100, 100);
        rltest::clearAudioLog();
        windowType = c.type;
        changedisplaymode();
        EXPECT_EQ(IsWindowFullscreen(), c.endFullscreen);
        EXPECT_FALSE(IsWindowState(FLAG_BORDERLESS_WINDOWED_MODE));
        EXPECT_EQ(prevWindowType, c.type);
        // The change sound plays exactly once, even when fullscreen is already on.
        EXPECT_EQ(countsound(44), 1);
        if (c.type == 1) {
            EXPECT_EQ(GetScreenWidth(), 1920);
            EXPECT_EQ(GetScreenHeight(), 1080);
            EXPECT_EQ(rltest::windowPosition().x, 0);
        }
    }
}

TEST_F(Resolution, MonitorsOfNeitherFamilyShowEveryEntryAndNeverResize) {
    struct xmonitor {
        int w, h;
        std::vector<std::string> entries;
        int64_t current;
    };
    // Each monitor is neither 16:9 nor 16:10 and has its expected list and starting index. A 1024
    // x 600 monitor lists only its own size.
    const xmonitor monitors[] = {
        {1280, 1024, {"1280 x 720", "1280 x 800", "1440 x 900", "1600 x 900", "1760 x 990"}, 0},
        {3440, 1440,
         {"1280 x 720", "1280 x 800", "1440 x 900", "1600 x 900", "1760 x 990", "1680 x 1050", "1920 x 1080",
          "1920 x 1200", "2560 x 1440"},
         8},
        {1024, 600, {"1024 x 600"}, 0},
    };
    for (const xmonitor &m : monitors) {
        SCOPED_TRACE(std::to_string(m.w) + " x " + std::to_string(m.h));
        // Each monitor needs its own start, so the previous game and its scratch folder are torn
        // down first.
        TearDown();
        startwith("", "", "", m.w, m.h);
        EXPECT_FALSE(asp169 || asp1610);
        EXPECT_EQ(reslist, m.entries);
        EXPECT_EQ(currentres, m.current);
        const bool wasMed = med, wasLrg = lrg, wasXl = xl;
        const float zoom = cam2.zoom;
        inlevel();
        frame();
        openoptions();
        ASSERT_TRUE(options);
        // The ">>" button, given in menu-camera space and mapped to the screen through camInven.
        const Vector2 next = panel(panelX() + optionsRec.width - 64 + 18, 310 + 18);
        std::vector<int64_t> seen;
        // One click more than there are entries, so the walk wraps back round.
        for (size_t k = 0; k < m.entries.size() + 1; k++) {
            click(next);
            seen.push_back(currentres);
            EXPECT_EQ(scrW, m.w);
            EXPECT_EQ(scrH, m.h);
            EXPECT_EQ(GetScreenWidth(), m.w);
            EXPECT_EQ(GetScreenHeight(), m.h);
            EXPECT_EQ(med, wasMed);
            EXPECT_EQ(lrg, wasLrg);
            EXPECT_EQ(xl, wasXl);
            EXPECT_FLOAT_EQ(cam2.zoom, zoom);
        }
        // ">>" visits every entry once and comes back round.
        std::vector<int64_t> want;
        // The expected walk is (current + k) % n. For the 3440-wide monitor, with 9 entries and
        // current 8, that is 0, 1, …, 8 and then 0 again.
        for (size_t k = 1; k <= m.entries.size() + 1; k++) {
            want.push_back(static_cast<int64_t>((static_cast<size_t>(m.current) + k) % m.entries.size()));
        }
        EXPECT_EQ(seen, want);
        // The check applies only when a click could pick a different entry from the start-up one.
        if (m.entries.size() > 1) {
            EXPECT_EQ(windowType, 1) << "a framed window of the start-up size";
        }
    }
}
