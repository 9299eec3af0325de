// The menu, shop, minimap, camp and end cameras as start-up sets them, one
// row per size class: zoom, target and offset, which decide what of the
// shops and menus the screen shows and where a click lands in them.
#include "fixture.h"

namespace {

struct xcamrow {
    Vector2 target, offset;
    float zoom;
};

void expectcam(const Camera2D &c, const xcamrow &want, const char *nm) {
    SCOPED_TRACE(nm);
    EXPECT_FLOAT_EQ(c.zoom, want.zoom);
    EXPECT_FLOAT_EQ(c.target.x, want.target.x);
    EXPECT_FLOAT_EQ(c.target.y, want.target.y);
    EXPECT_NEAR(c.offset.x, want.offset.x, 0.01f);
    EXPECT_NEAR(c.offset.y, want.offset.y, 0.01f);
}

}  // namespace

TEST_F(Game, EachSizeClassSetsTheOtherCamerasAsListed) {
    const struct {
        int w, h;
        float strucsZ, strucsY;  // offset y as a share of the height
        float mapZ;
        float invenZ, invenY;
        float endZ;
    } cases[] = {
        {3840, 2160, 2.25f, 1 / 0.89f, 0.2f, 2.25f, 1 / 0.89f, 2.5f},
        {2560, 1440, 1.5f, 1 / 1.35f, 0.15f, 1.5f, 1 / 1.35f, 1.5f},
        {1920, 1080, 1, 0.5f, 0.1f, 1, 2 / 4.05f, 1},      // the menu panel is twice the height
        {1366, 768, 0.75f, 1 / 2.7f, 0.1f, 0.8f, 2 / 5.0f, 0.75f},
        {1600, 900, 1, 0.5f, 0.1f, 1, 2 / 4.05f, 1},
        {1280, 720, 0.75f, 1 / 2.7f, 0.1f, 0.8f, 2 / 5.0f, 0.75f},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.h);
        start(c.w, c.h);
        const float W = static_cast<float>(c.w), H = static_cast<float>(c.h);
        const Vector2 centre{W / 2, H / 2};
        expectcam(camStrucs, {centre, {W / 2, H * c.strucsY}, c.strucsZ}, "shops");
        EXPECT_FLOAT_EQ(camMap.zoom, c.mapZ);
        expectcam(camInven, {centre, {W / 2, H * c.invenY}, c.invenZ}, "menus");
        expectcam(camBase, {centre, centre, (H - 720) / 720 + 1}, "camp");
        expectcam(camEnd, {centre, centre, c.endZ}, "end");
        TearDown();
    }
}
