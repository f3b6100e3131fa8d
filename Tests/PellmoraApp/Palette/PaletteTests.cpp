/*
 * Exercises spacers and groups that live in the bar beside other programs' items: adding, editing,
 * saving and removing them. An edit travels from the palette to the status item at once, then to
 * the stored configuration after a delay or an explicit save. The tests compare the live bar with
 * the stored layout, and count revisions to see how many writes took place. Time moves on the
 * rig's own clock, so the delays are exact.
 */
#include <PellmoraApp/Hub/Admission.h>
#include <PellmoraApp/Sections/SectionCommands.h>
#include <PellmoraFoundation/Files.h>

#include "PaletteRig.h"

namespace Pellmora {
namespace {

using namespace Testing;
using enum ItemRegion;
using enum RelocationSide;

class PaletteItems : public PaletteRig {
protected:
    void setWidth(int width)
    {
        palette().updatePalette(spacer, [&](PaletteItem& item) { item.spacer()->width = width; });
    }

    // Reads the configuration back from the store, so it counts what was written and not what the
    // model holds in its draft.
    [[nodiscard]] quint64 revision() const { return rig.stored()->revision; }
};

TEST_F(PaletteItems, ANewItemIsSavedAndPlacedWhereItWasDroppedAndThenEdited)
{
    // Both boundaries appear as bars in a layout string: always hidden items, then hidden ones,
    // then visible ones.
    ASSERT_EQ(live(), initialLayout);
    const auto beside = [&](const char16_t* name) { return DropAnchors::Item{runtimeID(QString::fromUtf16(name))}; };
    // An anchor is either a neighbouring item or a boundary, and the side is taken relative to it.
    // Right of the hidden boundary is the first visible place, so "new" comes before b; left of
    // the always hidden boundary is the last place in that section, so it follows x.
    const std::tuple<ItemRegion, DropAnchor, RelocationSide, QString> cases[] = {
        {visible, beside(u"c"), left, u"x | a | b spacer new c group"_s},
        {visible, beside(u"b"), right, u"x | a | b new spacer c group"_s},
        {hidden, beside(u"a"), right, u"x | a new | b spacer c group"_s},
        {visible, DropAnchors::HiddenBoundary{}, right, u"x | a | new b spacer c group"_s},
        {alwaysHidden, DropAnchors::AlwaysBoundary{}, left, u"x new | a | b spacer c group"_s},
    };
    for (const auto& [region, anchor, side, layout] : cases) {
        ASSERT_TRUE(palette().addPaletteItem(PaletteItem::Kind::spacer, region, anchor, side));
        // The layout is stored before the bar has had time to settle, and the same string must
        // still hold once it has.
        EXPECT_EQ(stored(), layout);
        rest();
        EXPECT_EQ(live(), layout);
        EXPECT_EQ(stored(), layout);

        EXPECT_EQ(model().errorMessage(), std::nullopt);
        ASSERT_EQ(edits.size(), 1);
        // Taking the request out empties the list again, which the size check of the next case
        // depends on.
        const PaletteEditRequest edit = edits.takeFirst();
        EXPECT_EQ(edit.anchor, statusItem(edit.logicalID).frame());
        // Removal has to bring back the initial layout, because the following case starts from it.
        palette().removePaletteItem(edit.logicalID);
        rest();
        EXPECT_EQ(live(), initialLayout);
        EXPECT_EQ(stored(), initialLayout);
    }
}

TEST_F(PaletteItems, ARefusedOrUnsavedAdditionLeavesNothingBehind)
{
    const QStringList bar = rig.bar.order();
    // Returns whether the addition was accepted; both refusals below go through the same call.
    const auto add = [&] {
        return palette().addPaletteItem(PaletteItem::Kind::group, visible, DropAnchors::HiddenBoundary{}, right);
    };
    model().admission().setPaused(true);
    EXPECT_FALSE(add());
    EXPECT_EQ(model().errorMessage(), u"实际整理已暂停。"_s);

    model().admission().setPaused(false);
    // Replaces the stored configuration with text that does not parse, so this addition fails at
    // the saving step and not at admission.
    Files::writeAtomically(rig.configurationPath(), "Not a configuration");
    EXPECT_FALSE(add());
    rest();
    EXPECT_EQ(rig.bar.order(), bar);
    EXPECT_TRUE(edits.isEmpty());
}

TEST_F(PaletteItems, EditsShowAtOnceAndAreSavedTogetherAfterAPause)
{
    const quint64 before = revision();
    // The edits come 100 ms apart and leave a single write behind: four changes, three widths and
    // a title, raise the revision by one.
    for (const int width : {30, 40, 50}) {
        rig.bar.clock.advance(100ms);
        setWidth(width);
        settle();
    }
    palette().updatePalette(group, [](PaletteItem& item) { item.group()->title = u"Work"_s; });
    settle();
    EXPECT_EQ(statusItem(spacer).length(), 50);
    EXPECT_EQ(statusItem(group).title(), u"Work"_s);

    // The delay runs from the last edit. One millisecond short of it nothing is written, and the
    // next millisecond writes.
    rig.bar.clock.advance(Palette::saveDelay - 1ms);
    EXPECT_EQ(revision(), before);
    rig.bar.clock.advance(1ms);
    EXPECT_EQ(revision(), before + 1);

    setWidth(60);
    // An explicit save does not wait for the clock, which stands still here.
    palette().savePaletteChanges();
    EXPECT_EQ(revision(), before + 2);
}

TEST_F(PaletteItems, ASaveWaitsOutAnOperationAndAFailedOneIsTakenBack)
{
    // This width is set before the section command blocks editing, so it outlives the operation.
    // The 90 set while editing is blocked does not: the spacer ends at 50.
    setWidth(50);
    model().sectionCommands().performSection(SectionCommand::toggleHidden);
    ASSERT_TRUE(model().editingBlocked());
    setWidth(90);
    palette().savePaletteChanges();
    rest();
    EXPECT_EQ(rig.stored(), model().draft());
    EXPECT_EQ(statusItem(spacer).length(), 50);

    // With the store unreadable the save of 70 fails, and the item goes back to 50, the last width
    // that was saved.
    Files::writeAtomically(rig.configurationPath(), "Not a configuration");
    setWidth(70);
    rest();
    EXPECT_EQ(statusItem(spacer).length(), 50);
}

TEST_F(PaletteItems, AnEditIsSavedWhenTheOperationThatHeldItBackIsAbandoned)
{
    setWidth(50);
    model().sectionCommands().performSection(SectionCommand::toggleHidden);
    // The draft already has the new width while the store lacks it, so the edit is still waiting
    // at this point.
    ASSERT_NE(rig.stored(), model().draft());
    model().admission().abandonOperations();
    palette().savePaletteChanges();
    EXPECT_EQ(rig.stored(), model().draft());
}

TEST(PaletteAtLaunch, ASpacerDoesNotUseUpTheFirstArrangement)
{
    // At launch the spacer is the one configured item present; "late" turns up a second afterwards
    // and must still be moved to its hidden place.
    AppRig rig;
    Configuration configuration{.revision = 1, .preferences = {.onboardingCompleted = true}};
    configuration.entries = {
        AppRig::entry(u"org.example.late"_s, u"late"_s, hidden),
        PaletteItem::entry({PaletteSpacer{}}, ProductIdentifiers::application, visible, QUuid::createUuid())};
    rig.store(configuration);
    rig.start();
    rig.bar.clock.advance(1s);

    const StatusItem& late = rig.bar.add(u"org.example.late"_s, u"late"_s);
    rig.model().discovery().refreshIfStale(0s);
    // A right edge at or below zero means the item lies wholly off the left of the screen.
    EXPECT_TRUE(rig.advanceUntil([&] { return late.frame()->right() <= 0; }));
}

TEST_F(PaletteItems, ClicksInTheMenuBarOpenTheEditor)
{
    // Swaps the collected requests for an empty list, so a click counts when it caused exactly one
    // request, for this item and at its frame, and nothing carries over to the next click.
    const auto opensEditor = [&](QUuid id, PaletteClick click) {
        palette().click(id, click);
        return std::exchange(edits, {}) == QList<PaletteEditRequest>{{id, statusItem(id).frame(), true}};
    };
    ASSERT_TRUE(model().setPreference(u"spacerSettingsNeedModifier", false));
    EXPECT_TRUE(opensEditor(spacer, PaletteClick::primary));
    ASSERT_TRUE(model().setPreference(u"spacerSettingsNeedModifier", true));
    EXPECT_FALSE(opensEditor(spacer, PaletteClick::primary));
    EXPECT_TRUE(opensEditor(spacer, PaletteClick::secondary));

    // An empty group opens its editor on a primary click. Once it holds x, the primary click no
    // longer does so and the secondary one is needed.
    EXPECT_TRUE(opensEditor(group, PaletteClick::primary));
    ASSERT_TRUE(groups().addToGroup(group, runtimeID(u"x"_s)));
    EXPECT_TRUE(opensEditor(group, PaletteClick::secondary));
    EXPECT_FALSE(opensEditor(group, PaletteClick::primary));
}

} // namespace
} // namespace Pellmora
