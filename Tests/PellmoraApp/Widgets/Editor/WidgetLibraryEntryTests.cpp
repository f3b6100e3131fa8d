/*
 * Pins down the node library's list: which node each entry id creates, how many entries a section
 * has and that an id is made of its category and its position there. Other tests click entries by
 * these ids, so a node type inserted in the middle of a section shifts the ids after it.
 */
#include <PellmoraApp/Widgets/Editor/Library/WidgetLibraryEntry.h>
#include <PellmoraFoundation/Literals.h>

#include <gtest/gtest.h>

namespace Pellmora {
namespace {

using enum WidgetNodeType;

TEST(WidgetLibrary, EachSectionOffersItsNodesInTheOrderOfTheTypes)
{
    using Player = MusicSettings::Player;
    // A sample rather than the full list: the ends of the sections and some places between, enough
    // to notice a shift.
    const std::vector<std::pair<QString, WidgetNodeKind>> expected = {
        {u"menuItems-0"_s, WidgetNodeKind::make(menuItem)},
        {u"menuItems-1"_s, WidgetNodeKind::make(graph)},
        {u"menuItems-2"_s, WidgetNodeKind::make(menu)},
        {u"actions-0"_s, WidgetNodeKind::make(script)},
        {u"actions-1"_s, WidgetNodeKind::make(appearanceToggle)},
        {u"actions-11"_s, WidgetNodeKind::make(emptyTrash)},
        {u"actions-12"_s, WidgetNodeKind::make(openFile)},
        {u"actions-15"_s, WidgetNodeKind::make(shelfNotice)},
        {u"music-0"_s, WidgetNodeKind::make(music, MusicSettings{Player::appleMusic})},
        {u"music-1"_s, WidgetNodeKind::make(music, MusicSettings{Player::spotify})},
        {u"logic-0"_s, WidgetNodeKind::make(switcher)},
        {u"logic-1"_s, WidgetNodeKind::make(onOff)},
        {u"utility-0"_s, WidgetNodeKind::make(delay)},
        {u"utility-3"_s, WidgetNodeKind::make(variable)},
        {u"input-0"_s, WidgetNodeKind::make(cpuUsage)},
        {u"input-5"_s, WidgetNodeKind::make(nowPlaying)},
        {u"triggers-0"_s, WidgetNodeKind::make(timer)},
    };
    const std::vector<WidgetLibraryEntry>& entries = WidgetLibraryEntry::all();
    // One term for each section, in the order of the table above.
    EXPECT_EQ(entries.size(), 3u + 16u + 2u + 2u + 4u + 6u + 1u);
    for (const auto& [id, kind] : expected) {
        const auto entry = std::ranges::find(entries, id, &WidgetLibraryEntry::id);
        // Has to be an ASSERT, since the lines below dereference the iterator.
        ASSERT_NE(entry, entries.end()) << id.toStdString();
        EXPECT_EQ(entry->kind, kind) << id.toStdString();
        // The part before the dash, so "actions-11" must be in the category "actions".
        EXPECT_EQ(rawValue(entry->category), id.section(u'-', 0, 0));
    }
}

} // namespace
} // namespace Pellmora
