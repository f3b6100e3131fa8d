/*
 * Checks three steps on short texts such as a|bc|def, whose parts are the always hidden, hidden
 * and visible items from left to right. Mirroring sorts scanned items into those sections,
 * liveIntent() turns the sections into layout entries, and keepingUnseen() puts saved entries
 * without a live item back among the live ones.
 */
#include <PellmoraApp/Layout/LiveIntent.h>
#include <Support/App/LayoutScene.h>
#include <Support/Core/NumberedID.h>

#include <QCoreApplication>

namespace Pellmora::Testing {
namespace {

DiscoveredItem itemAt(char16_t letter, std::optional<double> x, double width = 24)
{
    return {.id = id(letter),
            .bundleIdentifier = u"test.scene."_s + letter,
            .title = QChar(letter),
            .frame = x.transform([&](double left) { return QRectF(left, 0, width, 24); })};
}

QString mirrored(const QList<DiscoveredItem>& items, std::optional<LayoutBoard::Boundaries> boundaries)
{
    const auto sections = LayoutBoard::mirror(items, &DiscoveredItem::frame, boundaries);
    return LayoutScene::text(LiveIntent::liveIntent(sections, {}, {}, {}).entries);
}

TEST(LayoutBoardTest, ItemsFallIntoSectionsByTheBoundariesOrElseByWhatIsOffTheScreen)
{
    const QList items{itemAt('f', {}),     itemAt('e', 1230),  itemAt('d', 1200),    itemAt('b', -8900),
                      itemAt('a', -19000), itemAt('c', -8876), itemAt('x', 500, 600)};
    // The boundaries start at -18976 and -8852: a ends at the first, b and c lie between them, and
    // d and e beyond the second. f has no frame and goes last among the visible ones; x, 600 wide,
    // is left out each time.
    EXPECT_EQ(mirrored(items, {{{-18976, 0, 10000, 24}, {-8852, 0, 10000, 24}}}), u"a|bc|def");
    EXPECT_EQ(mirrored(items, {{{1180, 0, 12, 24}, {1224, 0, 4, 24}}}), u"abc|d|ef");
    // Without boundaries a still comes apart from b and c, with a gap of about 10,000 between
    // them.
    EXPECT_EQ(mirrored(items, {}), u"a|bc|def");
    EXPECT_EQ(mirrored({itemAt('a', 0), itemAt('b', 0)}, {}), u"||ab");
}

TEST(LiveIntentTest, UnseenEntriesGoBackBesideTheirNeighbours)
{
    // The capitals are unseen. X follows its left neighbour if that is still in the section, or
    // else precedes the right one. If both have left the section, as with a|c|b, X goes to the end
    // of its own.
    const struct {
        QStringView saved, live, expected;
    } cases[]{
        {u"||aXb", u"||ba", u"||baX"}, {u"||XYa", u"||ba", u"||bXYa"}, {u"|aXb|", u"a|c|b", u"a|cX|b"},
        {u"X||a", u"||a", u"X||a"},    {u"|a|X", u"||", u"|a|X"},      {u"|aXb|", u"|cb|a", u"|cXb|a"},
    };
    for (const auto& [saved, live, expected] : cases) {
        EXPECT_EQ(LiveIntent::keepingUnseen(LayoutScene::entries(live), LayoutScene::entries(saved)),
                  LayoutScene::entries(expected))
            << qPrintable(saved.toString());
    }
}

TEST(LiveIntentTest, EntriesWithoutAKeyAreDroppedOnlyWhileTheirApplicationRuns)
{
    const std::vector<LayoutEntry> saved{{{id(1), u"test.scene.a"_s}}, {{id(2), u"test.scene.a"_s}}};
    // With no live entry of test.scene.a both saved ones stay; a live one makes them go.
    EXPECT_EQ(LiveIntent::keepingUnseen({}, saved), saved);
    EXPECT_EQ(LiveIntent::keepingUnseen(LayoutScene::entries(u"||a"), saved), LayoutScene::entries(u"||a"));
}

TEST(LiveIntentTest, OnlyOtherProgramsItemsGetNewEntries)
{
    const auto spacer = [](uint number) {
        DiscoveredItem item = itemAt('s', 0);
        item.processID = static_cast<std::int32_t>(QCoreApplication::applicationPid());
        item.accessibilityIdentifier = PaletteItem::itemKey(id(number), PaletteItem::Kind::spacer);
        return item;
    };
    DiscoveredItem newcomer = itemAt('n', 0);
    newcomer.title = QString(200, u'n');
    auto saved = LayoutScene::entries(u"||a");
    saved.push_back(PaletteItem::entry({}, u"own"_s, ItemRegion::visible, id(1)));

    // spacer(1) finds its saved entry, which moves to the hidden section. spacer(2) has none and
    // the bare item names no program, so neither gets an entry. The link from the logical id leads
    // a to its saved entry, which takes the new key.
    const auto [entries, added] = LiveIntent::liveIntent(
        {{ItemRegion::hidden, {spacer(1), spacer(2), newcomer, itemAt('a', 0), DiscoveredItem{id(3)}}}}, saved,
        {{saved[0].identity.logicalID, id('a')}}, {{id('a'), u"renamed"_s}});

    ASSERT_EQ(entries.size(), 3U);
    ASSERT_EQ(added.size(), 1);
    EXPECT_EQ(entries[0], PaletteItem::entry({}, u"own"_s, ItemRegion::hidden, id(1)));
    EXPECT_EQ(entries[1].identity.logicalID, added[0].logicalID);
    EXPECT_EQ(entries[1].displayName, QString(160, u'n'));
    EXPECT_EQ(entries[2], (LayoutEntry{saved[0].identity.keyed(u"renamed"_s), ItemRegion::hidden}));
}

} // namespace
} // namespace Pellmora::Testing
