/*
 * Draws small known scenes and checks the pixels, or the batches, that come out. The fixture tests
 * go through the backend in one order: Init, BeginFrame, choose a space, draw, EndFrame, read
 * pixels, Shutdown. Two more tests use the same calls with no renderer and with a real window. The
 * geometry tests go below the backend: they drive the SDL renderer on a surface of their own, to
 * reach large pages and chosen pixel formats. The batching test swaps in a renderer that draws
 * nothing and notes what it is handed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/backend.h"
#include "engine/draw.h"
#include "support/png_file.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

// Headless frames on SDL's software renderer: no display needed.
class SoftwareRenderTest : public ::testing::Test {
protected:
    // World view and overlay both match the frame one to one, so (20, 20) in either space is pixel
    // (20, 20); a test that wants another view sets it afterwards. If Init fails, the ASSERT makes
    // gtest skip the test body, while TearDown still runs.
    void SetUp() override {
        backend::Options o;
        o.headless = true;
        // Headless alone gives no renderer, so there would be no pixels to read back.
        o.renderHeadless = true;
        o.width = 160;
        o.height = 120;
        ASSERT_TRUE(backend::Init(o));
        SetWorldView({0, 0, 160, 120, 0});
        SetOverlaySize(160, 120);
    }
    void TearDown() override { backend::Shutdown(); }

    // Uses EXPECT because gtest's ASSERT macros need a function returning void; a failed read is
    // recorded and the test goes on.
    int Pixel(int x, int y) {
        int c = -1;
        EXPECT_TRUE(backend::ReadPixel(x, y, c));
        return c;
    }
    // Compares channel by channel: on the packed ints, a step of one in a higher channel would
    // look like a difference of hundreds or thousands. The tolerance takes up rounding, such as
    // half of 255 coming out as 127 or 128.
    static bool Near(int a, int b, int tol = 3) {
        return std::abs(ColorR(a) - ColorR(b)) <= tol && std::abs(ColorG(a) - ColorG(b)) <= tol &&
               std::abs(ColorB(a) - ColorB(b)) <= tol;
    }
};

// Both spaces are used within one frame, so changing space must keep what is already drawn. The
// fills are opaque and unscaled, which is why exact equality can be asked for. The black samples
// lie before the red square's start at 10 and past its end at 30.
TEST_F(SoftwareRenderTest, FilledRectangleInWorldAndOverlaySpace) {
    backend::BeginFrame(true);
    backend::BeginWorldSpace();
    draw::SetColor(MakeColor(255, 0, 0));
    draw::Rect(10, 10, 30, 30);
    backend::BeginOverlaySpace();
    draw::SetColor(MakeColor(0, 0, 255));
    draw::Rect(100, 50, 120, 70);
    backend::EndFrame();
    EXPECT_EQ(Pixel(20, 20), MakeColor(255, 0, 0));
    EXPECT_EQ(Pixel(110, 60), MakeColor(0, 0, 255));
    EXPECT_EQ(Pixel(5, 5), c_black);
    EXPECT_EQ(Pixel(40, 20), c_black);
}

// An image file as a sprite: read into a texture when first drawn, at its
// size and origin; one that does not load draws nothing; with no renderer the
// sprite keeps its size and nothing is read.
TEST_F(SoftwareRenderTest, AnImageFileSpriteDrawsItsPixels) {
    const fs::path dir = fs::temp_directory_path() / "survivor-image-sprite";
    fs::create_directories(dir);
    const std::string file = (dir / "two.png").string(), broken = (dir / "broken.png").string();
    // Left half red, right half blue, the bottom row clear.
    std::ofstream(file, std::ios::binary) << test::PngFile(20, 10, [](int x, int y) -> uint32_t {
        if (y == 9) return 0;
        // Packed with red in the top byte and alpha in the lowest: opaque red, opaque blue, and 0
        // above for a fully clear pixel.
        return x < 10 ? 0xFF0000FFu : 0x0000FFFFu;
    });
    // A true PNG signature with junk behind it: it looks like a PNG but cannot be decoded. The
    // stream is a temporary, so the file is closed and complete at the end of the statement.
    std::ofstream(broken, std::ios::binary) << "\x89PNG\r\n\x1A\n not really";
    const SpriteId s = SpriteAddImage("image_two", file, 20, 10, 10, 5);
    const SpriteId b = SpriteAddImage("image_broken", broken, 8, 8, 0, 0);
    // Nothing has been drawn yet, so these sizes come from the registration and not from the file.
    EXPECT_EQ(SpriteWidth(s), 20);
    EXPECT_EQ(SpriteHeight(s), 10);
    EXPECT_EQ(SpriteXOrigin(s), 10);
    backend::BeginFrame(true);
    backend::BeginWorldSpace();
    draw::SetColor(MakeColor(0, 255, 0));
    draw::Rect(100, 0, 130, 30);
    draw::Sprite(s, 0, 40, 40);  // covers 30..50 x 35..45
    draw::Sprite(b, 0, 110, 10);
    backend::EndFrame();
    // With the origin at (10, 5), window (33, 38) is image pixel (3, 3), in the red half, and (47,
    // 42) is (17, 7), in the blue one. Below, (40, 44) is (10, 9), in the clear row.
    EXPECT_TRUE(Near(Pixel(33, 38), MakeColor(255, 0, 0))) << std::hex << Pixel(33, 38);
    EXPECT_TRUE(Near(Pixel(47, 42), MakeColor(0, 0, 255))) << std::hex << Pixel(47, 42);
    EXPECT_EQ(Pixel(40, 44), c_black) << "the clear row";
    EXPECT_EQ(Pixel(28, 40), c_black);
    // The broken sprite would cover 110..118 on both axes, so the green rectangle under it must
    // show through at (113, 13).
    EXPECT_EQ(Pixel(113, 13), MakeColor(0, 255, 0)) << "a file that does not load draws nothing";
    // Ends the fixture's session early, since the rest needs a backend without a renderer;
    // TearDown then closes the second session.
    backend::Shutdown();

    // Headless without a renderer: the size stays, no file is read.
    backend::Options o;
    o.headless = true;
    ASSERT_TRUE(backend::Init(o));
    // With the file gone, the sizes checked below can only come from the registration.
    fs::remove(file);
    const SpriteId again = SpriteAddImage("image_two", file, 20, 10, 10, 5);
    // Sprites outlive Shutdown: adding the same name again gives back the id from the first
    // session.
    EXPECT_EQ(again, s);
    backend::BeginFrame(true);
    draw::Sprite(again, 0, 40, 40);
    backend::EndFrame();
    EXPECT_EQ(SpriteWidth(again), 20);
    fs::remove_all(dir);
}

// A world point lands at (world - 100) * 2, so the rectangle 110..120 covers pixels 20..40.
// Samples 21 and 38 fall just inside, 42 and 18 just outside.
TEST_F(SoftwareRenderTest, WorldViewScalesAndOffsets) {
    // A 80x60 view at (100, 100) doubles everything onto the 160x120 frame.
    SetWorldView({100, 100, 80, 60, 0});
    backend::BeginFrame(true);
    backend::BeginWorldSpace();
    draw::SetColor(c_white);
    draw::Rect(110, 110, 120, 120);
    backend::EndFrame();
    EXPECT_EQ(Pixel(21, 21), c_white);
    EXPECT_EQ(Pixel(38, 38), c_white);
    EXPECT_EQ(Pixel(42, 42), c_black);
    EXPECT_EQ(Pixel(18, 30), c_black);
    double wx, wy;
    // The way back: 40 / 2 + 100 = 120.
    WorldFromWindow(40, 40, wx, wy);
    EXPECT_DOUBLE_EQ(wx, 120);
    EXPECT_DOUBLE_EQ(wy, 120);
    double x1, y1, x2, y2;
    // The visible rectangle is the view itself, from (100, 100) to (180, 160).
    WorldVisibleRect(x1, y1, x2, y2);
    EXPECT_DOUBLE_EQ(x1, 100);
    EXPECT_DOUBLE_EQ(y2, 160);
}

TEST_F(SoftwareRenderTest, ProceduralSpritePaintedLazilyWithOriginScaleAndAngle) {
    int paints = 0;
    SpriteDef d;
    d.name = "test_two_frames";
    d.width = 10;
    d.height = 10;
    d.xorigin = 5;
    d.yorigin = 5;
    d.frames = 2;
    d.paint = [&](int frame) {
        ++paints;
        draw::SetColor(frame == 0 ? MakeColor(0, 255, 0) : MakeColor(255, 255, 0));
        draw::Rect(0, 0, 10, 10);
        draw::SetColor(MakeColor(255, 0, 0));
        draw::Rect(0, 0, 5, 10);  // left half red
    };
    SpriteId s = SpriteAdd(d);
    // Adding a sprite must not call its painter; painting waits for the first draw of a frame.
    EXPECT_EQ(paints, 0);
    backend::BeginFrame(true);
    backend::BeginWorldSpace();
    draw::Sprite(s, 0, 40, 40);                               // covers 35..45
    draw::SpriteExt(s, 1, 100, 60, 2, 2, 0, c_white, 1);      // covers 90..110
    draw::SpriteExt(s, 0, 40, 90, 1, 1, 180, c_white, 1);     // red half on the right
    draw::SpriteExt(s, 3, 130, 20, 1, 1, 0, c_white, 1);      // frame 3 wraps to 1
    backend::EndFrame();
    // Four draws, but only frames 0 and 1 are used, so each is painted once.
    EXPECT_EQ(paints, 2);
    EXPECT_TRUE(Near(Pixel(37, 40), MakeColor(255, 0, 0)));
    EXPECT_TRUE(Near(Pixel(43, 40), MakeColor(0, 255, 0)));
    EXPECT_EQ(Pixel(33, 40), c_black);
    // At scale 2 the sprite covers 90..110 and its red half 90..100: 92 is red, while 107 shows
    // frame 1's yellow.
    EXPECT_TRUE(Near(Pixel(92, 60), MakeColor(255, 0, 0)));
    EXPECT_TRUE(Near(Pixel(107, 60), MakeColor(255, 255, 0)));
    // Turned by 180 degrees about its origin, the red half moves from 35..40 to 40..45.
    EXPECT_TRUE(Near(Pixel(43, 90), MakeColor(255, 0, 0)));
    EXPECT_TRUE(Near(Pixel(37, 90), MakeColor(0, 255, 0)));
    // The sprite covers 125..135 with red up to 130, so yellow at 132 proves that frame 1 was
    // drawn; frame 0 would be green there.
    EXPECT_TRUE(Near(Pixel(132, 20), MakeColor(255, 255, 0)));
    // Painted frames are kept.
    backend::BeginFrame(true);
    draw::Sprite(s, 0, 40, 40);
    backend::EndFrame();
    EXPECT_EQ(paints, 2);
}

TEST_F(SoftwareRenderTest, SpritePaintingKeepsAlphaNestsAndClearsOnlyItsFrame) {
    SpriteDef inner;
    inner.name = "test_inner";
    inner.width = 4;
    inner.height = 4;
    inner.paint = [](int) {
        draw::SetColor(MakeColor(0, 0, 255));
        draw::Rect(0, 0, 4, 4);
    };
    SpriteId in = SpriteAdd(inner);
    SpriteDef outer;
    outer.name = "test_outer";
    outer.width = 20;
    outer.height = 20;
    outer.frames = 2;
    outer.paint = [in](int frame) {
        draw::Clear(MakeColor(255, 0, 0));  // this frame only, not its neighbour
        draw::SetColor(c_white);
        draw::SetAlpha(0.5);
        draw::Rect(0, 0, 10, 20);  // half-transparent white over opaque red
        draw::SetAlpha(1);
        // The inner sprite has no pixels yet, so its painter runs while the outer one is still
        // painting. The renderer must return to the outer frame afterwards, or the blue square
        // would land elsewhere.
        draw::Sprite(in, 0, 12, 12);  // painted on first use, inside this paint
    };
    SpriteId out = SpriteAdd(outer);
    SpriteDef ghost;
    ghost.name = "test_ghost";
    ghost.width = 10;
    ghost.height = 10;
    ghost.paint = [](int) {
        draw::SetColor(c_white);
        draw::SetAlpha(0.5);
        draw::Rect(0, 0, 10, 10);  // over nothing: stays half transparent
    };
    SpriteId gh = SpriteAdd(ghost);
    backend::BeginFrame(true);
    draw::SetColor(MakeColor(0, 255, 0));  // the painter starts from a clean state
    // Frame 1 is painted before frame 0 on purpose: if frame 0's Clear reached past its own cell,
    // it would hit pixels that are already finished.
    draw::Sprite(out, 1, 0, 0);
    draw::Sprite(out, 0, 30, 0);
    draw::Sprite(gh, 0, 60, 0);
    // Three painters have set colours and alphas by now; the caller's green must come back
    // untouched.
    EXPECT_EQ(draw::GetColor(), MakeColor(0, 255, 0));
    backend::EndFrame();
    EXPECT_TRUE(Near(Pixel(15, 5), MakeColor(255, 0, 0)));
    // Half white over red: red stays 255, green and blue rise to about 128.
    EXPECT_TRUE(Near(Pixel(5, 5), MakeColor(255, 128, 128), 4));
    EXPECT_TRUE(Near(Pixel(14, 14), MakeColor(0, 0, 255)));
    EXPECT_TRUE(Near(Pixel(45, 5), MakeColor(255, 0, 0)));
    // The kept frame holds white at half alpha, which blends to about 128 over black. Alpha
    // applied twice would give about 64, alpha lost would give 255.
    EXPECT_TRUE(Near(Pixel(65, 5), MakeColor(128, 128, 128), 4));
    EXPECT_EQ(Pixel(85, 5), c_black);
}

TEST_F(SoftwareRenderTest, SpriteFromSurfaceCopiesPixels) {
    SurfaceId surf = draw::SurfaceCreate(32, 32);
    backend::BeginFrame(true);
    draw::SurfaceSetTarget(surf);
    draw::SetColor(MakeColor(255, 255, 0));
    draw::Rect(8, 8, 16, 16);
    draw::SurfaceResetTarget();
    // Takes the 8x8 block at (8, 8), exactly the yellow square, with its origin in the middle.
    // Drawn at (50, 50) it covers 46..54, so 47 is lit and 55 is not.
    SpriteId s = draw::SpriteFromSurface(surf, 8, 8, 8, 8, 4, 4, "test_from_surface");
    ASSERT_GE(s, 0);
    EXPECT_EQ(SpriteWidth(s), 8);
    // Freed before the sprite is drawn: the sprite must own a copy of the pixels rather than refer
    // to the surface.
    draw::SurfaceFree(surf);
    backend::BeginOverlaySpace();
    draw::Sprite(s, 0, 50, 50);
    backend::EndFrame();
    EXPECT_TRUE(Near(Pixel(50, 50), MakeColor(255, 255, 0)));
    EXPECT_TRUE(Near(Pixel(47, 47), MakeColor(255, 255, 0)));
    EXPECT_EQ(Pixel(55, 50), c_black);
}

TEST_F(SoftwareRenderTest, WrappedTextBreaksAtSpaces) {
    FontId f = FontAdd("test_wrap_font", 16);
    draw::SetFont(f);
    double lh = draw::TextHeight("A");
    double wordW = draw::TextWidth("word word");
    // Counts the lit pixels in rows y0 up to but not including y1, over the frame's full width.
    auto litRows = [&](int y0, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < 160; ++x) n += Pixel(x, y) != c_black;
        return n;
    };
    backend::BeginFrame(true);
    backend::BeginOverlaySpace();
    draw::SetColor(c_white);
    // The limit is one pixel more than two words need, so four words must break into two lines of
    // two.
    draw::TextWrapped(0, 0, "word word word word", -1, wordW + 1);
    backend::EndFrame();
    // The skip comes after the drawing, so measuring and wrapping still run on a machine without
    // the font; just the pixel counts are left out.
    if (!fs::exists("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")) GTEST_SKIP() << "no font";
    EXPECT_GT(litRows(0, int(lh)), 0);
    EXPECT_GT(litRows(int(lh), int(2 * lh)), 0);
    // Nothing may reach a third line; the extra row allows for int() cutting off a fraction of the
    // line height.
    EXPECT_EQ(litRows(int(2 * lh) + 1, 120), 0);
}

TEST_F(SoftwareRenderTest, SurfaceDrawAndAlpha) {
    SurfaceId surf = draw::SurfaceCreate(20, 20);
    ASSERT_TRUE(draw::SurfaceExists(surf));
    backend::BeginFrame(true);
    draw::SurfaceSetTarget(surf);
    draw::SetColor(MakeColor(0, 0, 255));
    // Fills just the left half, so the right half keeps what a new surface holds and must let the
    // frame show through.
    draw::Rect(0, 0, 10, 20);
    draw::SurfaceResetTarget();
    backend::BeginOverlaySpace();
    draw::SurfaceDraw(surf, 50, 50);
    draw::SetColor(c_white);
    draw::SetAlpha(0.5);
    draw::Rect(0, 100, 20, 120);
    backend::EndFrame();
    EXPECT_TRUE(Near(Pixel(55, 60), MakeColor(0, 0, 255)));
    EXPECT_EQ(Pixel(65, 60), c_black);  // transparent half of the surface
    EXPECT_TRUE(Near(Pixel(10, 110), MakeColor(128, 128, 128), 3));
    draw::SurfaceFree(surf);
    // The id must stop being valid once its surface is freed.
    EXPECT_FALSE(draw::SurfaceExists(surf));
}

TEST_F(SoftwareRenderTest, ShapesAndTextPutPixelsAndScreenshotIsAPng) {
    FontId f = FontAdd("test_font", 24, true);
    backend::BeginFrame(true);
    backend::BeginOverlaySpace();
    draw::SetColor(MakeColor(0, 255, 0));
    draw::Circle(30, 30, 10);
    draw::Triangle(60, 10, 80, 10, 70, 30);
    draw::Polygon({100, 10, 120, 10, 120, 30, 100, 30});
    draw::Line(0, 50, 160, 50, 3);
    draw::SetColor(c_white);
    draw::SetFont(f);
    draw::Text(10, 70, "Hello");
    backend::EndFrame();
    EXPECT_EQ(Pixel(30, 30), MakeColor(0, 255, 0));
    EXPECT_EQ(Pixel(70, 15), MakeColor(0, 255, 0));
    EXPECT_EQ(Pixel(110, 20), MakeColor(0, 255, 0));
    EXPECT_EQ(Pixel(80, 50), MakeColor(0, 255, 0));
    // A gap between shapes: the circle ends at y = 40 and the 3 px line around y = 50 starts below
    // 44.
    EXPECT_EQ(Pixel(30, 44), c_black);
    if (fs::exists("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf")) {
        int lit = 0;
        for (int y = 70; y < 100; ++y)
            for (int x = 10; x < 10 + int(draw::TextWidth("Hello")); ++x) lit += Pixel(x, y) != c_black;
        EXPECT_GT(lit, 30);
    }
    fs::path png = fs::temp_directory_path() / "survivor_backend_shot.png";
    // A file left from an earlier run would otherwise satisfy the checks even if nothing were
    // saved.
    fs::remove(png);
    ASSERT_TRUE(backend::SaveScreenshot(png.string()));
    std::ifstream in(png, std::ios::binary);
    char sig[8] = {};
    in.read(sig, 8);
    // A PNG starts with one non-text byte followed by the letters PNG, hence the offset of 1.
    EXPECT_EQ(std::string(sig + 1, 3), "PNG");
    EXPECT_GT(fs::file_size(png), 100u);
    fs::remove(png);
}

// With rendering off for the frame, draw calls are accepted but leave nothing to read or save,
// although a renderer exists.
TEST_F(SoftwareRenderTest, FramesNotRenderedDrawNothing) {
    backend::BeginFrame(false);
    draw::SetColor(c_white);
    draw::Rect(0, 0, 160, 120);
    backend::EndFrame();
    int c;
    EXPECT_FALSE(backend::ReadPixel(0, 0, c));
    EXPECT_FALSE(backend::SaveScreenshot((fs::temp_directory_path() / "survivor_none.png").string()));
}

// A plain TEST, because the fixture would bring a renderer. Sizes, draw state and text metrics
// must work without one, while whatever needs pixels reports failure.
TEST(HeadlessDraw, NoRendererYetSpritesStateAndTextMetricsWork) {
    backend::Options o;
    o.headless = true;
    ASSERT_TRUE(backend::Init(o));
    int paints = 0;
    SpriteDef d;
    d.name = "headless_sprite";
    d.width = 16;
    d.height = 8;
    d.xorigin = 8;
    d.paint = [&](int) { ++paints; };
    SpriteId s = SpriteAdd(d);
    EXPECT_EQ(SpriteFind("headless_sprite"), s);
    EXPECT_EQ(SpriteWidth(s), 16);
    EXPECT_EQ(SpriteXOrigin(s), 8);
    backend::BeginFrame(true);
    draw::Sprite(s, 0, 10, 10);
    draw::SetColor(MakeColor(1, 2, 3));
    EXPECT_EQ(draw::GetColor(), MakeColor(1, 2, 3));
    backend::EndFrame();
    // The sprite was drawn, but with nowhere to put pixels its painter must not run.
    EXPECT_EQ(paints, 0);
    EXPECT_EQ(draw::SurfaceCreate(4, 4) >= 0, true);
    // A surface id is handed out even here, but there are no pixels to copy, so making a sprite
    // from one fails with -1.
    EXPECT_EQ(draw::SpriteFromSurface(0, 0, 0, 4, 4, 0, 0, "x"), -1);
    EXPECT_FALSE(backend::SaveScreenshot("/tmp/never.png"));
    // Layout needs metrics even with no display.
    FontId f = FontAdd("headless_font", 20);
    draw::SetFont(f);
    double w1 = draw::TextWidth("Hi"), w2 = draw::TextWidth("Hi there, longer");
    EXPECT_GT(w1, 0);
    EXPECT_GT(w2, w1);
    // Text of several lines is as wide as its widest line; the short second line adds nothing.
    EXPECT_EQ(draw::TextWidth("Hi there, longer\nHi"), w2);
    double h1 = draw::TextHeight("A");
    EXPECT_GE(h1, 20);
    EXPECT_LE(h1, 30);
    EXPECT_DOUBLE_EQ(draw::TextHeight("A\nB"), 2 * h1);
    EXPECT_GT(draw::TextWidth("Ünïcödé"), 0);
    backend::Shutdown();
}

}  // namespace

namespace {

// The real window path (accelerated renderer when there is one); needs a display, e.g. Xvfb.
TEST(WindowRender, DrawsSpritesWithAlphaAndReadsBack) {
    const char* x11 = std::getenv("DISPLAY");
    const char* wl = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as no display.
    if ((!x11 || !*x11) && (!wl || !*wl)) GTEST_SKIP() << "no display";
    backend::Options o;
    o.width = 320;
    o.height = 240;
    // A display may be named yet not reachable, so a failed Init skips the test instead of failing
    // it.
    if (!backend::Init(o)) GTEST_SKIP() << "no window could be opened";
    EXPECT_FALSE(backend::IsHeadless());
    SpriteDef d;
    d.name = "window_ghost";
    d.width = 10;
    d.height = 10;
    d.paint = [](int) {
        draw::SetColor(c_white);
        draw::SetAlpha(0.5);
        draw::Rect(0, 0, 10, 10);
    };
    SpriteId gh = SpriteAdd(d);
    // The first pass paints the ghost sprite, the second draws it from its kept pixels; the reads
    // below see the second frame.
    for (int frame = 0; frame < 2; ++frame) {
        backend::PumpEvents();
        // Taken from the window after its events are handled, since the desktop may give another
        // size than the one asked for. One world unit stays one pixel, which the fixed sample
        // points rely on.
        SetWorldView({0, 0, double(WindowWidth()), double(WindowHeight()), 0});
        backend::BeginFrame(true);
        backend::BeginWorldSpace();
        draw::SetColor(MakeColor(255, 0, 0));
        draw::Rect(10, 10, 30, 30);
        draw::Sprite(gh, 0, 50, 10);
        backend::EndFrame();
    }
    auto near = [](int a, int b) {
        return std::abs(ColorR(a) - ColorR(b)) <= 4 && std::abs(ColorG(a) - ColorG(b)) <= 4 &&
               std::abs(ColorB(a) - ColorB(b)) <= 4;
    };
    int c = -1;
    ASSERT_TRUE(backend::ReadPixel(20, 20, c));
    EXPECT_EQ(c, MakeColor(255, 0, 0));
    ASSERT_TRUE(backend::ReadPixel(55, 15, c));
    EXPECT_TRUE(near(c, MakeColor(128, 128, 128))) << std::hex << c;
    ASSERT_TRUE(backend::ReadPixel(100, 100, c));
    EXPECT_EQ(c, c_black);
    backend::Shutdown();
}

}  // namespace

// SDL's software renderer overflows on a big triangle that samples far into
// a large texture (a shape scaled up from the lower half of an atlas page):
// such triangles are cut small, and draw whole.
#include <optional>

#include "engine/sdl/sdl_internal.h"

namespace {

// A software renderer drawing into a 1280x720 surface, cleared black, with
// one square page of the given size filled green.
class SoftwareScreen {
public:
    // If the surface or renderer cannot be made, this returns early with r empty, so a test must
    // check ready() before it uses r or at().
    explicit SoftwareScreen(int pageSize, Uint32 format = SDL_PIXELFORMAT_RGB888) {
        surf_ = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, format);
        if (surf_) ren_ = SDL_CreateSoftwareRenderer(surf_);
        if (!ren_) return;
        r.emplace(ren_);
        r->SetFrame(nullptr, 1280, 720);
        page = r->CreateTarget(pageSize, pageSize);
        r->SetTarget(page);
        r->Clear(MakeColor(0, 200, 0), 1);
        // Target -1 is the frame. Without this step the clear below would turn the page black and
        // later draws would land in it.
        r->SetTarget(-1);
        r->Clear(c_black, 1);
    }
    // The wrapper goes first because it works through ren_, and ren_ before the surface it draws
    // into. Without the reset, r would be destroyed only after this body, when its renderer is
    // already gone.
    ~SoftwareScreen() {
        r.reset();
        if (ren_) SDL_DestroyRenderer(ren_);
        if (surf_) SDL_FreeSurface(surf_);
    }
    bool ready() const { return r && page >= 0; }
    // SDL queues its draw commands, so they are flushed before the surface is read. The pitch is
    // in bytes and a pixel takes four, hence the division. Decoding through the surface's own
    // format gives comparable colours for both formats used here.
    int at(int x, int y) {
        SDL_RenderFlush(ren_);
        Uint8 cr, cg, cb;
        SDL_GetRGB(static_cast<Uint32*>(surf_->pixels)[y * surf_->pitch / 4 + x], surf_->format, &cr, &cg, &cb);
        return MakeColor(cr, cg, cb);
    }
    std::optional<sdlx::SdlRenderer> r;
    int page = -1;

private:
    SDL_Surface* surf_ = nullptr;
    SDL_Renderer* ren_ = nullptr;
};

TEST(SoftwareGeometry, BigTrianglesFarIntoAPageDrawWholeAndTheRestAsTheyAre) {
    SoftwareScreen screen(2048);
    ASSERT_TRUE(screen.ready());
    struct Case {
        const char* name;
        float x[4], y[4];  // a quad's corners on screen
        float v0, v1;      // the texel rows it samples
        int px, py;        // a point well inside it
    };
    const Case cases[] = {
        // Rotated, running off the top: this one read outside the page before.
        {"rotated, far down the page", {165.5f, 892.4f, 1114.5f, 387.6f}, {400.4f, -43.9f, 319.6f, 764.0f}, 1457, 1713,
         640, 380},
        {"screen-sized, far down the page", {0, 1280, 1280, 0}, {0, 0, 720, 720}, 1900, 2040, 900, 500},
        {"small, near the top", {10, 60, 60, 10}, {10, 10, 60, 60}, 0, 64, 35, 35},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        screen.r->SetTarget(-1);
        // Cleared for each case, so green left by the one before cannot make this one pass.
        screen.r->Clear(c_black, 1);
        gfx::RVert q[4];
        const float u[4] = {195, 707, 707, 195}, v[4] = {c.v0, c.v0, c.v1, c.v1};
        // White at full alpha leaves the texels' colour as it is; dividing by the page size turns
        // texel positions into the 0..1 range, so row 1457 becomes about 0.711.
        for (int i = 0; i < 4; ++i) q[i] = {c.x[i], c.y[i], 255, 255, 255, 255, u[i] / 2048, v[i] / 2048};
        const int idx[6] = {0, 1, 2, 0, 2, 3};
        screen.r->Geometry(q, 4, idx, 6, screen.page);
        // The quad splits along the line from corner 0 to corner 2. The rotated case's point lies
        // about 20 px below that line, in the second triangle; the screen-sized case's lies just
        // above it, in the first. So each half is tested once at large size.
        EXPECT_EQ(screen.at(c.px, c.py), MakeColor(0, 200, 0));
    }
}

// A ground tile bigger than the limit, a whole page drawn onto it, running
// off the top and the left of the screen: cut, both halves still draw in
// full (handed over together, two pieces that shared an edge went missing).
TEST(SoftwareGeometry, ACutTileDrawsBothHalvesInFull) {
    SoftwareScreen screen(1026);
    ASSERT_TRUE(screen.ready());
    // A square of 657.25 px sampling texels 1 to 1025, which leaves out the page's outermost texel
    // on each side.
    const float x0 = -117.16f, y0 = -397.82f, x1 = 540.09f, y1 = 259.43f, t0 = 1 / 1026.f, t1 = 1025 / 1026.f;
    const gfx::RVert q[4] = {{x0, y0, 255, 255, 255, 255, t0, t0},
                             {x1, y0, 255, 255, 255, 255, t1, t0},
                             {x1, y1, 255, 255, 255, 255, t1, t1},
                             {x0, y1, 255, 255, 255, 255, t0, t1}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    screen.r->Geometry(q, 4, idx, 6, screen.page);
    int missing = 0;
    // A grid of 67 by 32 points kept inside the tile's visible part, which ends near x = 540 and y
    // = 259. A missing half shows up as a large count, a thin gap along the cut as a small one.
    for (int y = 2; y < 258; y += 8)
        for (int x = 2; x < 538; x += 8) missing += screen.at(x, y) != MakeColor(0, 200, 0);
    EXPECT_EQ(missing, 0);
}

// Translucent tiles onto the frame just cleared to black take the road of
// texels blended once over black, blending only where they overlap an earlier
// tile: every pixel as blending them all gives, on the game's frame format
// and on another. The page holds a pattern of colours and alphas.
TEST(SoftwareGeometry, TilesOntoTheClearedFrameDrawTheSamePixelsAsBlending) {
    for (Uint32 format : {Uint32(SDL_PIXELFORMAT_ARGB8888), Uint32(SDL_PIXELFORMAT_RGB888)}) {
        SCOPED_TRACE(SDL_GetPixelFormatName(format));
        // Both screens get the same drawing; they differ only in whether the frame is still known
        // to be black, so the plain one serves as the reference.
        SoftwareScreen fast(1026, format), plain(1026, format);
        ASSERT_TRUE(fast.ready() && plain.ready());
        for (SoftwareScreen* s : {&fast, &plain}) {
            s->r->SetTarget(s->page);
            s->r->Clear(MakeColor(90, 160, 60), 247 / 255.0);
            for (int i = 0; i < 40; ++i) {
                // Fixed arithmetic instead of random numbers, so both pages receive the same
                // pattern. Sizes run from 8 to 97 and alphas from 40 to 255, and some squares run
                // off the page.
                const float x = float(i * 97 % 1000), y = float(i * 61 % 1000), w = float(8 + i * 13 % 90);
                const Uint8 a = Uint8(40 + i * 53 % 216);
                const gfx::RVert q[4] = {{x, y, Uint8(i * 70), 200, Uint8(255 - i * 5), a, 0, 0},
                                         {x + w, y, Uint8(i * 70), 200, Uint8(255 - i * 5), a, 0, 0},
                                         {x + w, y + w, 30, Uint8(i * 40), 90, a, 0, 0},
                                         {x, y + w, 30, Uint8(i * 40), 90, a, 0, 0}};
                const int idx[6] = {0, 1, 2, 0, 2, 3};
                // Texture -1 means plain colour, so the zero texture coordinates above do not
                // matter.
                s->r->Geometry(q, 4, idx, 6, -1);
            }
            s->r->SetTarget(-1);
            s->r->Clear(c_black, 1);
        }
        // Nothing visible, but the plain screen's frame is no longer known black.
        const gfx::RVert dot[3] = {{1, 1, 0, 0, 0, 0, 0, 0}, {2, 1, 0, 0, 0, 0, 0, 0}, {1, 2, 0, 0, 0, 0, 0, 0}};
        const int tri[3] = {0, 1, 2};
        plain.r->Geometry(dot, 3, tri, 3, -1);
        // Four tiles reaching a little past each other, off the frame's edges too.
        const float t0 = 1 / 1026.f, t1 = 1025 / 1026.f, k = 700.5f;
        gfx::RVert v[16];
        int idx[24];
        for (int n = 0; n < 4; ++n) {
            // Tiles are 700.5 px wide but step 698 across and 698.75 down, so neighbours overlap
            // by 2.5 and 1.75 px. Fractional positions put the tile edges between pixels, where
            // the two ways of drawing could most easily disagree.
            const float x0 = -180.25f + (n % 2) * (k - 2.5f), y0 = -301.6f + (n / 2) * (k - 1.75f);
            const float x1 = x0 + k, y1 = y0 + k;
            v[4 * n + 0] = {x0, y0, 255, 255, 255, 255, t0, t0};
            v[4 * n + 1] = {x1, y0, 255, 255, 255, 255, t1, t0};
            v[4 * n + 2] = {x1, y1, 255, 255, 255, 255, t1, t1};
            v[4 * n + 3] = {x0, y1, 255, 255, 255, 255, t0, t1};
            const int q[6] = {0, 1, 2, 0, 2, 3};
            // Shifts the quad's indices to its own four vertices: tile 2 gets 8, 9, 10, 8, 10, 11.
            for (int i = 0; i < 6; ++i) idx[6 * n + i] = 4 * n + q[i];
        }
        fast.r->Geometry(v, 16, idx, 24, fast.page);
        plain.r->Geometry(v, 16, idx, 24, plain.page);
        int differ = 0;
        for (int y = 0; y < 720; ++y)
            for (int x = 0; x < 1280; ++x) differ += fast.at(x, y) != plain.at(x, y);
        EXPECT_EQ(differ, 0);
        // Two empty frames would also be equal; this point lies inside the first tile and must be
        // lit.
        EXPECT_NE(fast.at(300, 200), c_black);
    }
}

// Records the batches drawn onto the frame.
class BatchRecorder final : public gfx::Renderer {
public:
    explicit BatchRecorder(bool anyBatch) : anyBatch_(anyBatch) {}
    struct Batch {
        int tex, triangles;
        float x;  // the first vertex
    };
    std::vector<Batch> batches;

    bool real() const override { return true; }
    // Ids count up from 0, so a drawn page is never negative; the test relies on this to tell
    // sprites from plain rectangles.
    int CreateTarget(int, int) override { return next_++; }
    void DestroyTexture(int) override {}
    int MaxTextureSize() const override { return 4096; }
    void SetTarget(int tex) override { target_ = tex; }
    int Target() const override { return target_; }
    void TargetSize(int& w, int& h) const override { w = 1280, h = 720; }
    void Clear(int, double) override {}
    void SetAdditive(bool) override {}
    void SetClip(bool, int, int, int, int) override {}
    bool TakesAnyBatch() const override { return anyBatch_; }
    void Geometry(const gfx::RVert* v, int, const int* idx, int ni, int tex) override {
        // Painting a sprite into its page also arrives here, with that page as the target; those
        // batches are left out so that just the frame's own remain.
        if (target_ < 0) batches.push_back({tex, ni / 3, v[idx[0]].x});
    }
    void Copy(const gfx::CopyArgs&) override {}
    bool TextTexture(int, std::string_view, int&, int&, int&) override { return false; }

private:
    bool anyBatch_;
    int next_ = 0, target_ = -1;
};

// Plain rectangles and sprites of one page, drawn in turn: with a renderer
// that takes any grouping, each joins the batch before the pending one
// while it overlaps nothing there, and the order stands where it does; the
// software renderer gets the batches as they come.
TEST(Batching, APrimitiveSkipsBackOverAPendingBatchItDoesNotTouch) {
    SpriteDef d;
    d.name = "test_batch_dot";
    d.width = d.height = 10;
    d.paint = [](int) { draw::Rect(0, 0, 10, 10); };
    const SpriteId dot = SpriteAdd(d);
    // Each step is a 10x10 square at y = 50, so whether two of them overlap depends on x alone.
    struct Step {
        bool sprite;
        float x;
    };
    struct Case {
        const char* name;
        bool anyBatch;
        std::vector<Step> steps;
        std::vector<std::pair<bool, std::vector<float>>> want;  // per batch: sprite?, its first x and count
    };
    // In the second case the rectangle at 105..115 touches the sprite at 100..110, so it cannot
    // move ahead of it and opens a third batch. The sprite at 300 touches nothing in that batch
    // and joins the sprite at 100, giving counts of 1, 2 and 1.
    const Case cases[] = {
        {"apart: two batches", true, {{false, 0}, {true, 100}, {false, 200}, {true, 300}, {false, 400}},
         {{false, {0, 3}}, {true, {100, 2}}}},
        {"the rectangle over the first sprite stays after it; the sprite past it moves back", true,
         {{false, 0}, {true, 100}, {false, 105}, {true, 300}},
         {{false, {0, 1}}, {true, {100, 2}}, {false, {105, 1}}}},
        {"a rectangle over an earlier rectangle still moves past the sprite", true,
         {{false, 0}, {true, 100}, {false, 5}},
         {{false, {0, 2}}, {true, {100, 1}}}},
        {"software: as they come", false, {{false, 0}, {true, 100}, {false, 200}},
         {{false, {0, 1}}, {true, {100, 1}}, {false, {200, 1}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BatchRecorder rec(c.anyBatch);
        gfx::SetRenderer(&rec);
        gfx::SetRendering(true);
        SetWorldView({0, 0, 1280, 720, 0});
        // A frame that paints the sprite first (painting hands over what is pending).
        gfx::FrameStart();
        draw::Sprite(dot, 0, 0, 0);
        gfx::Flush();
        // Drops what the warm-up frame recorded, so the counts below cover the steps alone.
        rec.batches.clear();
        gfx::FrameStart();
        for (const Step& s : c.steps) {
            if (s.sprite) {
                draw::Sprite(dot, 0, s.x, 50);
            } else {
                draw::SetColor(MakeColor(200, 10, 10));
                draw::Rect(s.x, 50, s.x + 10, 60);
            }
        }
        gfx::Flush();
        gfx::SetRendering(false);
        // The recorder dies at the end of this pass, so the pointer to it must be taken back
        // first.
        gfx::SetRenderer(nullptr);
        EXPECT_EQ(rec.batches.size(), c.want.size());
        // The size check does not stop the test, so the loop ends at the shorter list and still
        // shows which batches differ.
        for (size_t i = 0; i < std::min(c.want.size(), rec.batches.size()); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(rec.batches[i].tex >= 0, c.want[i].first);
            EXPECT_EQ(rec.batches[i].x, c.want[i].second[0]);
            // A square is two triangles: three rectangles in one batch give 6.
            EXPECT_EQ(rec.batches[i].triangles, 2 * int(c.want[i].second[1]));
        }
    }
}

}  // namespace
