/*
 * Checks the platform's device kind, its safe area and the opening of web pages. For the last, a
 * small shell script stands in as the opener program and records the arguments it receives, which
 * the test then reads from a file.
 */
#include "engine/platform.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/log.hpp"
#include "tests/engine/temp_dir.hpp"
#include "tests/engine/wait.hpp"

using namespace engine;

TEST(Platform, KindScreenAndSafeArea) {
    Platform desktop;
    EXPECT_FALSE(desktop.IsPhone());
    EXPECT_TRUE(Platform(PlatformKind::Android).IsPhone());
    EXPECT_TRUE(Platform(PlatformKind::IPhone).IsPhone());
    EXPECT_FALSE(Platform(PlatformKind::Editor).IsPhone());
    desktop.SetScreenSize(1080, 1920);
    EXPECT_EQ(desktop.safeArea(), (Rect{0, 0, 1080, 1920}));
    // A safe area set by hand stays as it is when the screen size changes later, even where it is
    // larger than the new screen. Until one is set, the whole screen counts.
    desktop.SetSafeArea({0, 80, 1080, 1800});
    desktop.SetScreenSize(540, 960);
    EXPECT_EQ(desktop.safeArea(), (Rect{0, 80, 1080, 1800}));
    EXPECT_EQ(desktop.screenWidth(), 540);
}

TEST(Platform, OpensOnlyWebPagesAndPassesTheUrlAsOneArgument) {
    test::TempDir dir;
    auto opener = dir.path() / "opener";
    auto seen = dir.path() / "seen";
    // The script writes the argument count and the arguments to a temporary name and then renames
    // it. The wait below looks for the final name, so it can't catch a half-written file.
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"" << seen.string() << ".tmp\" && mv \""
                          << seen.string() << ".tmp\" \"" << seen.string() << "\"\n";
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    LogCapture log;
    Platform platform;
    platform.SetUrlOpener(opener.string());

    // The semicolon, ${IFS} and $(id) would have an effect if a shell read this line. One argument
    // arriving unchanged, and no "pwned" file, show that none did.
    const std::string url = "https://store.example/store/apps/details?id=a;touch${IFS}pwned&x=$(id)";
    ASSERT_TRUE(platform.OpenUrl(url));
    ASSERT_TRUE(test::WaitFor([&] { return std::filesystem::exists(seen); }));
    std::ifstream in(seen);
    std::string count, argument;
    std::getline(in, count);
    std::getline(in, argument);
    EXPECT_EQ(count, "1");
    EXPECT_EQ(argument, url);
    EXPECT_FALSE(std::filesystem::exists("pwned"));

    // These have another scheme, no host, a space or line break inside, or no text at all.
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "-x", "https://", "https://a b", "https://a\nb", ""})
        EXPECT_FALSE(platform.OpenUrl(bad)) << bad;
    platform.SetUrlOpener("no-such-opener-program");
    EXPECT_FALSE(platform.OpenUrl("https://store.example/"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no program 'no-such-opener-program'"));
}
