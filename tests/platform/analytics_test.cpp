// The offline analytics keeps events on the device: the key checks, the
// cuts, and no file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/files.h"
#include "platform/analytics.h"
#include "support/harness.h"

namespace {

// Runs the offline analytics object directly, with file storage pointed at a temporary folder so
// that a stray write would be seen. SetUp points storage there before the test body runs and
// TearDown deletes the folder afterwards. As the service is a member of the fixture, each test
// starts with a new one, and build, keys and events do not carry over. storageEmpty looks at the
// folder itself instead of asking the service.
class OfflineAnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = test::TempDir("platform-analytics");
        eng::files::SetStorageDir(dir_);
    }
    void TearDown() override {
        // With an error code passed in, a folder that cannot be removed does not throw out of
        // TearDown.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    // Nothing but the crash log is ever written: the storage folder stays empty.
    bool storageEmpty() { return std::filesystem::is_empty(dir_); }
    std::string dir_;
    platform::OfflineAnalytics a;
};

TEST_F(OfflineAnalyticsTest, KeysMustBeLowerCaseHexOfTheRightLengths) {
    // A good pair is 32 and 40 characters. Most bad rows spoil one thing: a length off by one,
    // upper case, a letter past f, or a space in a string of the right length.
    const std::string g(32, '0'), s(40, 'f');
    struct Case {
        std::string game, secret;
        bool ok;
    } cases[] = {
        {g, s, true},
        {"0123456789abcdef0123456789abcdef", "0123456789abcdef0123456789abcdef01234567", true},
        {"", "", false},
        {g, "", false},
        {g.substr(1), s, false},
        {g + "0", s, false},
        {g, s.substr(1), false},
        {"0123456789ABCDEF0123456789abcdef", s, false},
        {g, std::string(39, 'f') + "g", false},
        {std::string(31, '0') + " ", s, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.game + " / " + c.secret);
        EXPECT_EQ(a.initialize(c.game, c.secret), c.ok);
        // The same object goes through the rows in turn, so the first bad row after two good ones
        // also shows that a refused pair clears an earlier success.
        EXPECT_EQ(a.initialized(), c.ok) << "a bad pair leaves the service uninitialised";
    }
}

TEST_F(OfflineAnalyticsTest, EventsStayInMemoryAndNoFileIsWritten) {
    const std::string game = "0123456789abcdef0123456789abcdef", secret = "fedcba9876543210fedcba9876543210fedcba98";
    a.configureBuild("android:1.0.11");
    ASSERT_TRUE(a.initialize(game, secret));
    a.addErrorEvent(0, "low");
    // Severity is held to the range 1 to 5: the 0 above is stored as 1 and this 9 as 5.
    a.addErrorEvent(9, "high \"quoted\"\nline");
    ASSERT_EQ(a.events().size(), 2u);
    EXPECT_EQ(a.events()[0].severity, 1);
    EXPECT_EQ(a.events()[1].severity, 5);
    EXPECT_EQ(a.events()[1].category, "error");
    EXPECT_EQ(a.events()[1].build, "android:1.0.11");

    EXPECT_EQ(a.events()[1].message, "high \"quoted\"\nline");
    EXPECT_FALSE(eng::files::Exists("analytics_events.log"));
    EXPECT_TRUE(storageEmpty()) << "the events stay in memory";
}

TEST_F(OfflineAnalyticsTest, LongTextsAreCutWithoutSplittingACharacter) {
    // 8191 bytes then a two-byte character: the cut falls inside it, so it goes whole.
    std::string message(platform::kAnalyticsMessageMax - 1, 'a');
    // The hex escape ends by itself at the t, which is no hex digit; a tail starting with a to f
    // would be read as part of it.
    message += "\xC3\xA9tail";
    a.addErrorEvent(3, message);
    EXPECT_EQ(a.events().back().message, std::string(platform::kAnalyticsMessageMax - 1, 'a'));
    // Exactly at the limit nothing is lost.
    std::string exact(platform::kAnalyticsMessageMax, 'b');
    a.addErrorEvent(3, exact);
    EXPECT_EQ(a.events().back().message, exact);

    a.configureBuild(std::string(200, 'v'));
    EXPECT_EQ(a.build().size(), 128u);
}

TEST_F(OfflineAnalyticsTest, TheMemoryStaysBounded) {
    const std::string big(8000, 'x');
    // The number stands in front so that the last event can be told apart from the rest: when the
    // list is full the newest one, 299, must still be there.
    for (int i = 0; i < 300; ++i) a.addErrorEvent(2, std::to_string(i) + big);
    EXPECT_LE(a.events().size(), 256u);
    EXPECT_EQ(a.events().back().message.substr(0, 3), "299");
    EXPECT_TRUE(storageEmpty());
}

TEST_F(OfflineAnalyticsTest, ResetForgetsBuildKeysAndEvents) {
    a.configureBuild("b");
    // A well-formed pair, so that reset has an initialised state to clear.
    a.initialize(std::string(32, 'a'), std::string(40, 'a'));
    a.addErrorEvent(2, "m");
    a.reset();
    EXPECT_TRUE(a.build().empty());
    EXPECT_FALSE(a.initialized());
    EXPECT_TRUE(a.events().empty());
}

}  // namespace
