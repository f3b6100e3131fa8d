/*
 * Checks moves within a layout spelled as letters, and the history that can bring an earlier
 * layout back. Most cases turn letters into entries, apply one operation and compare whole lists,
 * so a wrong order or region shows at once. History dates count from one fixed noon, which makes
 * gaps and ages exact.
 */
#include <PellmoraCore/Layout/Editing/LayoutDraft.h>
#include <PellmoraCore/Layout/Editing/LayoutHistory.h>
#include <PellmoraFoundation/Json/Coding.h>
#include <Support/Core/FakeLayoutDriver.h>
#include <Support/Foundation/Printers.h>

namespace Pellmora {
namespace {

using Testing::BarText::id;
using enum ItemRegion;

/// One entry a letter: a capital is visible, a small one hidden.
std::vector<LayoutEntry> entries(QStringView names)
{
    std::vector<LayoutEntry> list;
    // The identity comes from the capital alone, so "a" and "A" are one item in two regions.
    for (const QChar name : names)
        list.push_back({{id(name.toUpper()), "app", {}, name.toUpper()}, name.isUpper() ? visible : hidden});
    return list;
}

const QDateTime noon(QDate(2026, 1, 5), QTime(12, 0), Qt::UTC);

TEST(LayoutDraft, DropsAnEntryBeforeAnotherOrAtTheEndOfItsSection)
{
    // A put into hidden before C lands last, "bCda", because C is visible and marks no place in
    // the hidden section. An unknown anchor also means the section's end.
    const struct {
        QString layout;
        char16_t moved;
        ItemRegion region;
        char16_t before;
        QString expected;
    } cases[] = {
        {"AbCd", u'C', hidden, u'B', "Acbd"},  {"AbCd", u'A', hidden, u'C', "bCda"},
        {"AbCd", u'D', visible, u'X', "AbCD"}, {"AbCd", u'A', hidden, u'A', "AbCd"},
        {"AbCd", u'X', hidden, u'B', "AbCd"},  {"ABC", u'A', hidden, u'B', "BCa"},
    };
    for (const auto& [layout, moved, region, before, expected] : cases) {
        LayoutDraft draft{entries(layout)};
        draft.move(id(moved), region, id(before));
        EXPECT_EQ(draft.entries, entries(expected)) << expected.toStdString();
    }
}

TEST(LayoutDraft, ShiftsWithinTheSectionAndNeverPastItsEnds)
{
    const QString layout = "AbCdE";
    // Entries of the other region keep their positions. An offset past the end is refused, not cut
    // short: otherwise C with PTRDIFF_MAX would give "AbEdC".
    const std::tuple<char16_t, std::ptrdiff_t, QString> cases[] = {
        {u'C', -1, "CbAdE"}, {u'A', 2, "CbEdA"},          {u'A', -1, layout},          {u'D', 1, layout},
        {u'C', 0, layout},   {u'C', PTRDIFF_MAX, layout}, {u'C', PTRDIFF_MIN, layout}, {u'X', 1, layout},
    };
    for (const auto& [moved, offset, expected] : cases) {
        LayoutDraft draft{entries(layout)};
        EXPECT_EQ(draft.shift(id(moved), offset), expected != layout);
        EXPECT_EQ(draft.entries, entries(expected));
    }
}

TEST(LayoutHistory, KeepsOneSnapshotForEachBurstOfChanges)
{
    // The gap runs from the last change, not the last snapshot: C comes 179 seconds after B, D 180
    // after C. The empty layout at 900 isn't stored but still counts as a change, so F at 901 adds
    // nothing. G's clock has gone back, which starts a new snapshot.
    const struct {
        QString before;
        int seconds;
        bool force;
        QString newest;
    } changes[] = {
        {"A", 0, false, "A"},   {"B", 179, false, "A"}, {"C", 358, false, "A"},
        {"D", 538, false, "D"}, {"E", 539, true, "E"},  {"E", 540, true, "E"},
        {"", 900, false, "E"},  {"F", 901, false, "E"}, {"G", 100, false, "G"},
    };
    LayoutHistory history;
    for (const auto& [before, seconds, force, newest] : changes) {
        history.record(entries(before), noon.addSecs(seconds), force);
        EXPECT_EQ(history.snapshots.front().entries, entries(newest)) << seconds;
    }
    EXPECT_EQ(history.snapshots.size(), 4);
}

TEST(LayoutHistory, DropsTheExcessAndTheAgedButNeverTheNewest)
{
    LayoutHistory history;
    // Layouts alternate because one equal to the newest snapshot isn't stored again.
    for (int day = 0; day < 60; ++day)
        history.record(entries(day % 2 ? u"A" : u"B"), noon.addDays(day));
    EXPECT_EQ(history.snapshots.size(), 50);
    // An empty layout adds nothing but still prunes: days 57 to 59 stay, the oldest exactly 90
    // days old.
    history.record({}, noon.addDays(147));
    EXPECT_EQ(history.snapshots.size(), 3);
    history.record({}, noon.addDays(900));
    EXPECT_EQ(history.snapshots.at(0).date, noon.addDays(59));
    EXPECT_EQ(history.snapshots.size(), 1);
}

TEST(LayoutHistory, RestoresOntoTheItemsAsTheyAreKnownNow)
{
    // A is matched despite its new logicalID, B despite its new itemKey. G, no longer present, is
    // kept once, and the newcomer N goes last.
    auto current = entries(u"NAB");
    auto expected = entries(u"baGN");
    current[1].identity.logicalID = expected[1].identity.logicalID = QUuid::createUuid();
    current[2].identity.itemKey = expected[0].identity.itemKey = "renamed";
    EXPECT_EQ(LayoutHistory::restored({.entries = entries(u"baGG")}, current), expected);

    // Positions count within a section: moving A behind C displaces three entries, while d before
    // or after the visible ones makes no difference.
    for (const auto& [now, count] : {std::pair{u"ABCd", 0}, {u"dABC", 0}, {u"BCAd", 3}, {u"ABCD", 1}, {u"ABC", 1}})
        EXPECT_EQ(LayoutHistory::differences({.entries = entries(u"ABCd")}, entries(now)), count);
}

TEST(LayoutHistory, IsStoredStrictly)
{
    LayoutHistory history;
    EXPECT_EQ(Json::encode(history), R"({"snapshots":[],"version":1})");
    history.record(entries(u"Ab"), noon);
    EXPECT_EQ(Json::decode<LayoutHistory>(Json::encode(history)), history);
    EXPECT_THROW((void)Json::decode<LayoutHistory>(R"({"version":1})"), Json::DecodingError);
}

} // namespace
} // namespace Pellmora
