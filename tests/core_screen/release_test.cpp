// Release flavours, predicates, the crash report and its sending.
#include <gtest/gtest.h>

#include <csignal>
#include <stdexcept>

#include "boot.h"
#include "core/config.h"
#include "core/log.h"
#include "core/release.h"
#include "engine/clock.h"
#include "engine/files.h"
#include "flow/flow.h"
#include "platform/analytics.h"

using namespace game;
using screen_test::Booted;

namespace {

// Noon UTC, so the local date is the same in any time zone within 11 hours.
double Noon(int year, int month, int day) {
    // The tm fields count years from 1900 and months from 0, so 2025-11-20 is stored as 125, 10,
    // 20. timegm reads them as UTC, where mktime would apply the machine's own time zone.
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = 12;
    return double(timegm(&tm));
}

void Throw() { throw std::runtime_error("boom at wave 3"); }
// An exception that leaves a noexcept function ends in the terminate handler.
void Boom() noexcept {
    // The pointer is volatile, so its value has to be read at run time and the compiler cannot
    // reason from Throw's body that this noexcept function always throws.
    void (*volatile f)() = Throw;
    f();
}

// Takes the fixed time away in a destructor, so that it also happens when a test returns early
// from a failed ASSERT. Otherwise later tests in the same process would run on the pinned date.
struct ClockGuard {
    ~ClockGuard() { eng::clock::Set(nullptr); }
};

}  // namespace

TEST(Release, ThisBuildSettlesAsTheMobileFlavour) {
    // The flavour is compiled in, and the values below hold for 6 only, so a build for another
    // flavour skips instead of failing.
    if (SURVIVOR_RELEASE != 6) GTEST_SKIP() << "built for flavour " << SURVIVOR_RELEASE;
    Booted b("flavour");
    const Config& c = config();
    EXPECT_EQ(c.release, 6);
    EXPECT_TRUE(c.mobile);
    EXPECT_TRUE(c.fakeMobile);
    EXPECT_TRUE(c.touch);
    EXPECT_TRUE(c.adsEnabled);
    EXPECT_FALSE(c.browser);
    EXPECT_FALSE(c.zubrix);
    EXPECT_FALSE(c.steam);
    EXPECT_FALSE(c.coop);
    EXPECT_EQ(c.event, "none");
    EXPECT_TRUE(c.spawn);
    EXPECT_EQ(c.forceSpawn, -4);
    EXPECT_EQ(c.zoom, 1);
    EXPECT_EQ(platform::AnalyticsBuild(), PlatformString() + ":1.0.11");
    EXPECT_TRUE(CrashHandlerInstalled());
    // Keys are build settings; an unset pair leaves the service uninitialised.
    if (std::string(SURVIVOR_ANALYTICS_KEY).empty()) {
        EXPECT_FALSE(platform::AnalyticsInitialized());
    }
    for (const auto& line : LogLines()) {
        // Searching for an empty string succeeds at position 0, which is not npos, so without this
        // guard an unset key would fail on every log line.
        if (!std::string(SURVIVOR_ANALYTICS_KEY).empty()) EXPECT_EQ(line.find(SURVIVOR_ANALYTICS_KEY), std::string::npos);
        if (!std::string(SURVIVOR_ANALYTICS_SECRET).empty())
            EXPECT_EQ(line.find(SURVIVOR_ANALYTICS_SECRET), std::string::npos);
    }
}

// Runs SetupRelease on hand-set flags rather than on what the boot left, so each row gives the
// complete input and the expected result.
TEST(Release, SetupReleaseByFlavourNumber) {
    struct Case {
        int release;
        bool mobileAtStart;
        int settled;
        bool browser, zubrix, fakeMobile, adsEnabled, coop;
    };
    // The release can change during setup: 5 with mobile set settles as 6 and gains fakeMobile,
    // while 5 without it stays 5 and loses its ads. The browser builds 3 and 4 keep their number
    // even though mobile is set.
    const Case cases[] = {
        {3, true, 3, true, true, false, true, true},
        {4, true, 4, true, true, false, true, true},
        {6, true, 6, false, false, true, true, false},
        // Config starts out mobile, so any build that is not a browser build ends as 6.
        {5, true, 6, false, false, true, true, false},
        {10, true, 6, false, false, true, true, false},
        {5, false, 5, false, false, false, false, false},
    };
    Booted b("setup");
    Config& c = config();
    for (const auto& k : cases) {
        SCOPED_TRACE("flavour " + std::to_string(k.release) + (k.mobileAtStart ? " mobile" : ""));
        c.release = k.release;
        c.mobile = k.mobileAtStart;
        // All rows share one Config, so the flags of the previous row must be cleared. adsEnabled
        // starts as true so that the false in the last row can only come from SetupRelease.
        c.browser = c.zubrix = c.fakeMobile = c.steam = c.coop = false;
        c.adsEnabled = true;
        SetupRelease();
        EXPECT_EQ(c.release, k.settled);
        EXPECT_EQ(c.browser, k.browser);
        EXPECT_EQ(c.zubrix, k.zubrix);
        EXPECT_EQ(c.fakeMobile, k.fakeMobile);
        EXPECT_EQ(c.adsEnabled, k.adsEnabled);
        EXPECT_EQ(c.coop, k.coop);
        EXPECT_FALSE(c.steam);
        // The predicate is narrower than the field: release 3 sets c.zubrix too, yet IsZubrix()
        // holds for 4 alone.
        EXPECT_EQ(IsZubrix(), k.settled == 4);
    }
}

TEST(Release, PredicatesPerFlavour) {
    struct Case {
        int release;
        bool mobile, fakeMobile, desktop;
        bool isMobile, mobileP, desktopP, steam, zubrix;
    };
    // IsMobile() and Mobile() are not interchangeable. On 6 with both mobile flags off the first
    // still holds and the second does not, while on 5 fakeMobile alone turns both on. Desktop()
    // needs the desktop flag and is also refused on 6, on 4 and while imitating mobile.
    const Case cases[] = {
        {6, true, true, true, true, true, false, false, false},
        {6, false, false, true, true, false, false, false, false},  // Desktop never on 6
        {4, false, false, true, false, false, false, false, true},  // nor on the portal build
        {3, false, false, true, false, false, true, false, false},
        {5, false, false, true, false, false, true, false, false},
        {5, false, true, true, true, true, false, false, false},  // imitating mobile
        {5, false, false, false, false, false, false, false, false},
        {10, false, false, true, false, false, true, true, false},
    };
    Booted b("predicates");
    Config& c = config();
    for (const auto& k : cases) {
        SCOPED_TRACE("flavour " + std::to_string(k.release));
        c.release = k.release;
        c.mobile = k.mobile;
        c.fakeMobile = k.fakeMobile;
        c.desktop = k.desktop;
        EXPECT_EQ(IsMobile(), k.isMobile);
        EXPECT_EQ(Mobile(), k.mobileP);
        EXPECT_EQ(Desktop(), k.desktopP);
        EXPECT_EQ(IsSteam(), k.steam);
        EXPECT_EQ(IsZubrix(), k.zubrix);
        EXPECT_TRUE(ReleaseIs(k.release));
        EXPECT_FALSE(ReleaseIs(k.release + 1));
        // Despite the names, both comparisons include equality. On flavour 5, ReleaseHigherThan(5)
        // and ReleaseLowerThan(5) hold, while ReleaseHigherThan(6) and ReleaseLowerThan(4) do not.
        EXPECT_TRUE(ReleaseHigherThan(k.release));
        EXPECT_FALSE(ReleaseHigherThan(k.release + 1));
        EXPECT_TRUE(ReleaseLowerThan(k.release));
        EXPECT_FALSE(ReleaseLowerThan(k.release - 1));
        // Build switches that are off in this code base.
        EXPECT_FALSE(IsWeb());
        EXPECT_FALSE(IsDesktop());
        EXPECT_FALSE(IsConsole());
        EXPECT_FALSE(IsLocalTest());
        EXPECT_FALSE(IsMobileWeb());
        EXPECT_FALSE(IsDesktopWeb());
    }
    // An entity id wrapped in a Value counts as a reference; a plain number such as 3 does not.
    EXPECT_TRUE(is_ref(eng::Value(c.id())));
    EXPECT_FALSE(is_ref(eng::Value(3)));
}

TEST(Release, SeasonalEvents) {
    Booted b("events");
    ClockGuard restore;
    Config& c = config();
    struct Day {
        int y, m, d;
        bool winter;
    };
    // The days sit on both sides of each boundary: winter runs from 20 November to 31 January
    // inclusive, so the range crosses the new year and cannot be tested as one ascending span of
    // months.
    const Day days[] = {{2025, 11, 19, false}, {2025, 11, 20, true}, {2025, 12, 15, true},
                        {2026, 1, 31, true},   {2026, 2, 1, false},  {2025, 7, 1, false}};
    // With no event set, the date alone decides, and a winter date does not make it Christmas.
    c.event = "none";
    for (const auto& d : days) {
        SCOPED_TRACE(std::to_string(d.y) + "-" + std::to_string(d.m) + "-" + std::to_string(d.d));
        eng::clock::Fix(Noon(d.y, d.m, d.d));
        EXPECT_EQ(IsWinter(), d.winter);
        EXPECT_FALSE(IsChristmas());
        EXPECT_FALSE(IsHalloween());
    }
    c.event = "winter";
    // A July date fails the calendar rule, so IsWinter() can only be true here because of the
    // event name.
    eng::clock::Fix(Noon(2025, 7, 1));
    EXPECT_TRUE(IsChristmas());
    EXPECT_TRUE(IsWinter());
    EXPECT_TRUE(EventIs("winter"));
    c.event = "halloween";
    EXPECT_TRUE(IsHalloween());
    EXPECT_FALSE(IsChristmas());
}

TEST(CrashReport, DebugStrip) {
    EXPECT_EQ(string_debug_strip("a\tb"), "a b");
    EXPECT_EQ(string_debug_strip("a\r\nb"), "a b");
    // Each run of eight spaces shrinks to one, so 16 spaces leave two and 8 leave one.
    EXPECT_EQ(string_debug_strip("a" + std::string(16, ' ') + "b"), "a  b");
    EXPECT_EQ(string_debug_strip("a" + std::string(8, ' ') + "b"), "a b");
    EXPECT_EQ(string_debug_strip("game::Transition::onEndStep()"), "Transition::onEndStep()");
    // The game:: and eng:: prefixes are both dropped, and every frame ends with a newline, the
    // last one included.
    EXPECT_EQ(string_stacktrace({"game::A\tx", "eng::World::step()"}), "A x\nWorld::step()\n");
}

TEST(CrashReport, TextAndReportLayout) {
    const std::vector<std::string> frames = {"game::Foo()", "main"};
    std::string text = CrashText("std::runtime_error", "bad\nthing", "Unhandled exception: bad thing", frames,
                                 "note 1\n");
    const std::string tildes(20, '~');
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    // The same idiom is used for the reports below.
    EXPECT_EQ(text.rfind(tildes + "\nOH, WHAT A CRASH!\nBuild: 0.1.1\n" + tildes + "\n\n", 0), 0u) << text;
    // The blank lines are part of the layout: the stack's own final newline is followed by two
    // more before the notes. The newline inside the message has become a space, which keeps the
    // heading on one line.
    EXPECT_NE(text.find("std::runtime_error: bad thing\n\nUnhandled exception: bad thing\n\nFoo()\nmain\n\n\nnote 1\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("\n" + tildes + "\nSend it in: "), std::string::npos);

    // The report carries the version in brackets and leaves out the banner, the long message and
    // the sending address line.
    std::string report = CrashReport("std::runtime_error", "bad\nthing", frames, "note 1\n");
    EXPECT_EQ(report, "(1.0.11) std::runtime_error: bad thing\nFoo()\nmain\n\n\nnote 1\n");
}

TEST(CrashReport, HandleReplacesTheLogAndShowsTheBoxOffMobile) {
    Booted b("handle");
    Config& c = config();
    int boxes = 0;
    CrashSetMessageBox([&](const std::string& title, const std::string& text) {
        ++boxes;
        EXPECT_EQ(title, "OH, WHAT A CRASH!");
        EXPECT_NE(text.find("OH, WHAT A CRASH!"), std::string::npos);
    });
    // The notes in debugs end up as the tail of the report, which the last check on this log
    // compares.
    c.debugs = {"last note"};
    ASSERT_TRUE(eng::files::WriteText("crash.log", "an old report"));
    c.release = 6;
    CrashHandle("scr", "first", "long", {"f1"});
    EXPECT_EQ(boxes, 0) << "no message box on the mobile flavour";
    auto log = eng::files::ReadText("crash.log");
    ASSERT_TRUE(log.has_value());
    EXPECT_EQ(log->rfind("(1.0.11) scr: first\n", 0), 0u);
    // The file is overwritten, not appended to, so it holds one report at a time.
    EXPECT_EQ(log->find("an old report"), std::string::npos);
    EXPECT_EQ(log->substr(log->size() - std::string("last note\n").size()), "last note\n");

    // The flavour number is the only setting changed between the two calls, so it alone brings the
    // box up.
    c.release = 5;
    CrashHandle("scr", "second", "long", {"f1"});
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(eng::files::ReadText("crash.log")->rfind("(1.0.11) scr: second\n", 0), 0u);
    // The callback refers to the local counter and must not stay registered after this test ends.
    CrashSetMessageBox(nullptr);
}

TEST(CrashReportDeathTest, UnhandledExceptionWritesCrashLog) {
    Booted b("death");
    ASSERT_TRUE(CrashHandlerInstalled());
    // The statement runs in a child process and the pattern is matched against its stderr. The
    // parent lives on and can only learn the rest from the file the child left in the storage
    // folder.
    EXPECT_DEATH(Boom(), "OH, WHAT A CRASH!");
    auto log = eng::files::ReadText("crash.log");
    ASSERT_TRUE(log.has_value()) << "the dying process writes crash.log";
    EXPECT_EQ(log->rfind("(1.0.11) std::runtime_error: boom at wave 3\n", 0), 0u) << *log;

    // The signal path writes the same file, so the report of the first death must be replaced for
    // the next prefix check to pass.
    EXPECT_DEATH(std::raise(SIGSEGV), "OH, WHAT A CRASH!");
    log = eng::files::ReadText("crash.log");
    ASSERT_TRUE(log.has_value());
    EXPECT_EQ(log->rfind("(1.0.11) signal: SIGSEGV (invalid memory access)\n", 0), 0u) << *log;
}

TEST(CrashReport, SentOnceAtTheNextMainSceneStart) {
    Booted b("send");
    // The splash leads to RoomGame, so the report is written before the main scene has started.
    ASSERT_EQ(b.until("RoomGame"), 2);
    const std::string report = "(1.0.11) scr: it broke\nframe\n\n\n";
    ASSERT_TRUE(eng::files::WriteText("crash.log", report));
    // Drops the events recorded since boot, so that the count of one below is the report alone.
    platform::AnalyticsReset();

    b.w().gotoScene("RoomMain");
    // The scene change requested above is carried out within this frame, and the start of the main
    // scene sends the report.
    b.frame();
    ASSERT_EQ(b.w().sceneName(), "RoomMain");
    ASSERT_EQ(platform::AnalyticsEvents().size(), 1u);
    EXPECT_EQ(platform::AnalyticsEvents()[0].severity, 5);
    EXPECT_EQ(platform::AnalyticsEvents()[0].category, "error");
    EXPECT_EQ(platform::AnalyticsEvents()[0].message, report);
    // Removing the file is what makes the sending happen once: the second start of the main scene
    // below finds nothing.
    EXPECT_FALSE(eng::files::Exists("crash.log"));
    // The stand-in keeps it in memory and writes no file of its own; the dump shows it.
    EXPECT_FALSE(eng::files::Exists("analytics_events.log"));
    const eng::Value d = game::DumpState(b.w());
    EXPECT_EQ(d.get("analytics").get("events").num(), 1);
    ASSERT_EQ(d.get("analytics").get("last").size(), 1u);
    EXPECT_EQ(d.get("analytics").get("last").at(0).get("message").str(), report);
    EXPECT_EQ(d.get("analytics").get("last").at(0).get("severity").num(), 5);

    b.w().gotoScene("RoomMain");
    b.frame();
    EXPECT_EQ(platform::AnalyticsEvents().size(), 1u) << "nothing left to send";
}

TEST(CrashReport, NothingToSendAndOversizedFiles) {
    Booted b("oversize");
    platform::AnalyticsReset();
    CrashReportSend();
    EXPECT_TRUE(platform::AnalyticsEvents().empty());

    // At 2 MiB the file is deleted without an event, whereas the 20000 characters below are still
    // sent, cut to kAnalyticsMessageMax.
    ASSERT_TRUE(eng::files::WriteText("crash.log", std::string(2 * 1024 * 1024, 'x')));
    CrashReportSend();
    EXPECT_TRUE(platform::AnalyticsEvents().empty()) << "a file no report could be is dropped unread";
    EXPECT_FALSE(eng::files::Exists("crash.log"));

    ASSERT_TRUE(eng::files::WriteText("crash.log", std::string(20000, 'y')));
    CrashReportSend();
    ASSERT_EQ(platform::AnalyticsEvents().size(), 1u);
    EXPECT_EQ(platform::AnalyticsEvents()[0].message.size(), platform::kAnalyticsMessageMax);
}

TEST(Analytics, KeysMustBeHexOfTheRightLength) {
    platform::AnalyticsReset();
    EXPECT_FALSE(platform::AnalyticsInitialize("", ""));
    // The key needs 32 characters and the secret 40, in lowercase hex: a secret of 39 is refused,
    // and so is a key of capital A.
    EXPECT_FALSE(platform::AnalyticsInitialize(std::string(32, 'a'), std::string(39, 'b')));
    EXPECT_FALSE(platform::AnalyticsInitialize(std::string(32, 'A'), std::string(40, 'b')));
    EXPECT_TRUE(platform::AnalyticsInitialize(std::string(32, 'a'), std::string(40, '0')));
    EXPECT_TRUE(platform::AnalyticsInitialized());
    // Initialisation is global state, so it is undone for the tests that follow.
    platform::AnalyticsReset();
}
