// A long session: every form of the guide opened and closed again, cycle after cycle. Whatever a
// window builds it must give back when it goes: no window, widget, timer or decoded picture may
// pile up. (Leaks proper are LeakSanitizer's to find, in the sanitizer build.)
#include "assets.h"
#include "featurelist.h"
#include "form.h"
#include "formregistry.h"
#include "forms.h"
#include "guitest.h"
#include "probes.h"

#include <QTest>

#include <iostream>
#include <vector>

#include <gtest/gtest.h>

namespace vostrel::test {
namespace {

// A bare window that stays open throughout, so that the program never ends between cycles.
constexpr FormSpec kKeeper{.name = "Keeper", .caption = "Keeper", .clientWidth = 100, .clientHeight = 100};

std::vector<const FormSpec *> tableWithKeeper()
{
    std::vector<const FormSpec *> table{&kKeeper};
    for (const FormSpec *form : forms::table())
        table.push_back(form);
    return table;
}

constexpr int kCycles = 2000;
// The first cycles may set up what Qt keeps for the whole process (font and style caches, the
// web engine's profile); counting starts after them.
constexpr int kWarmUpCycles = 3;

TEST(LongSession, OpeningAndClosingEveryFormLeavesNothingBehind)
{
    const std::vector<const FormSpec *> table = tableWithKeeper();
    FormRegistry registry(table);
    app::installFeatures(registry);
    registry.Show(kKeeper);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(registry.window(kKeeper)));

    int mostPictures = 0; // while one form is open
    const auto cycle = [&](int n) -> ::testing::AssertionResult {
        for (const FormSpec *form : forms::table()) {
            registry.Show(*form);
            Form *window = registry.window(*form);
            if (!window)
                return ::testing::AssertionFailure() << "cycle " << n << ": " << form->name << " did not load";
            // Let it be laid out and painted, as on the screen.
            QCoreApplication::processEvents();
            if (!window->isVisible())
                return ::testing::AssertionFailure() << "cycle " << n << ": " << form->name << " is not shown";
            mostPictures = std::max(mostPictures, registry.livePictures());
            registry.Unload(*form);
        }
        settle();
        if (registry.hasEnded())
            return ::testing::AssertionFailure() << "cycle " << n << ": the program ended";
        return ::testing::AssertionSuccess();
    };

    for (int n = 0; n < kWarmUpCycles; ++n)
        ASSERT_TRUE(cycle(n));
    const LiveCounts baseline = liveCounts(registry);
    EXPECT_EQ(baseline.pictures, 0) << "with only a bare window open, no decoded picture is left";

    for (int n = kWarmUpCycles; n < kCycles; ++n) {
        ASSERT_TRUE(cycle(n));
        if (n % 100 == 99 || n == kCycles - 1) {
            ASSERT_EQ(liveCounts(registry), baseline) << "after cycle " << n;
        }
    }
    // The count sees what a page decodes: the Weapons page alone shows forty weapon pictures,
    // the banner and the Close picture.
    EXPECT_GE(mostPictures, 42);
    std::cout << kCycles << " cycles of " << forms::table().size() << " forms; live after each hundred: " << baseline
              << std::endl;
}

} // namespace
} // namespace vostrel::test
