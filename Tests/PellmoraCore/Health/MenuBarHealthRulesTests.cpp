/*
 * Checks how processor use is worked out from two samples and how the rows of the health list are
 * ordered.
 */
#include <PellmoraCore/Health/MenuBarHealthRules.h>
#include <PellmoraFoundation/Literals.h>

#include <gmock/gmock.h>

namespace Pellmora::Testing {
namespace {

TEST(MenuBarHealthRules, GivesARateOnlyWhenTimeAndUseMovedForward)
{
    const ProcessResourceSample earlier{1'000'000'000};
    const ProcessResourceSample later{1'500'000'000};
    // Half a second of processor time, 500,000,000 ns, within two seconds is 25 percent.
    EXPECT_EQ(MenuBarHealthRules::cpuPercent(earlier, later, 2s), 25);
    EXPECT_EQ(MenuBarHealthRules::cpuPercent(earlier, later, 0s), std::nullopt);
    EXPECT_EQ(MenuBarHealthRules::cpuPercent(later, earlier, 2s), std::nullopt);
}

TEST(MenuBarHealthRules, PutsTheHeaviestFirst)
{
    // Higher processor use comes first, then the higher fourth value, then the name, where 2 sorts
    // before 10 and case is ignored. A row without a processor figure comes last despite its 900.
    const QList<MenuBarHealthRow> rows{{1, u"z"_s, 12, 1},        {2, u"y"_s, 3.5, 200}, {3, u"app 2"_s, 3.5, 50},
                                       {4, u"App 10"_s, 3.5, 50}, {5, u"b"_s, 0, {}},    {6, u"a"_s, {}, 900}};
    EXPECT_EQ(MenuBarHealthRules::sorted({rows.rbegin(), rows.rend()}), rows);
}

} // namespace
} // namespace Pellmora::Testing
