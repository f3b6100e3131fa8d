/*
 * Edits the spacer and the group in their popover and checks that edits reach the palette, the
 * stored configuration and the bar. The fixture makes the controller that owns the popover; a test
 * then calls edit() and works on the returned view. Edits apply to the draft at once and are saved
 * later, for example when another editor takes over. The popover pointer is null while no editor
 * is open, which closes() relies on.
 */
#include <PellmoraApp/Palette/Editor/PalettePopover.h>
#include <Support/Foundation/Await.h>
#include <Support/Views/Gallery.h>
#include <Support/Views/ViewDriver.h>

#include "PaletteRig.h"

namespace Pellmora::Testing {
namespace {

class PaletteEditor : public PaletteRig {
protected:
    PaletteEditor()
    {
        controller = makePaletteController(model());
        rig.bar.desktop.theme.setReducesMotion(true);
    }

    // The anchor lies on the screen, so a popover must open; without one there would be nothing to
    // dereference.
    ViewDriver edit(QUuid id)
    {
        palette().editPalette({.logicalID = id, .anchor = QRectF(400, 0, 24, 24)});
        return ViewDriver(*controller->popover());
    }

    // Tiles are named after runtime IDs, which are looked up afresh because they are not fixed in
    // advance.
    [[nodiscard]] QString tile(const QString& name) const
    {
        return u"tile."_s + runtimeID(name).toString(QUuid::WithoutBraces);
    }

    [[nodiscard]] bool closes() const
    {
        return eventually([&] { return !controller->popover(); });
    }

    // In place before the constructor body makes the controller, and gone before the base class
    // releases it.
    QmlWarningGuard warnings;
};

TEST_F(PaletteEditor, ASpacerIsEditedAtOnceAndSavedWhenAnotherEditorOpens)
{
    const ViewDriver view = edit(spacer);
    Gallery::capture(view, u"palette-spacer"_s);
    view.fill(u"palette.widthField"_s, u"1000"_s);
    view.fill(u"palette.label"_s, u" a "_s);
    view.click(u"palette.label.emoji"_s);
    Gallery::capture(view, u"palette-emoji"_s);
    view.click(u"emoji.★"_s);
    EXPECT_EQ(view.focused(), u"palette.label");
    // The width of 1000 is cut to 384. The emoji goes in at the end of the label, whose spaces are
    // kept, so " a " becomes " a ★".
    EXPECT_EQ(palette().paletteItem(spacer), (PaletteItem{PaletteSpacer{.width = 384, .label = u" a ★"_s}}));
    EXPECT_NE(rig.stored(), model().draft());

    const ViewDriver next = edit(group);
    EXPECT_EQ(rig.stored(), model().draft());
    // Lets the change of editors finish: closing the old one must not take the new one with it.
    next.settle();
    EXPECT_TRUE(controller->popover());
}

TEST_F(PaletteEditor, MembersAreClickedAndDraggedInAndOut)
{
    const ViewDriver view = edit(group);
    // A click on a tile moves it to the other side, just as a drag does: b joins by click and a by
    // drag, and below they leave the other way round.
    view.click(tile(u"b"_s));
    Gallery::capture(view, u"palette-group-moving"_s);
    rest();
    view.drag(tile(u"a"_s), u"palette.members"_s);
    rest();
    EXPECT_EQ(names(groups().members(group)), u"b a");

    view.fill(u"palette.title"_s, QString(30, u'x'));
    // The title is limited to 24 characters, so 6 of the 30 are dropped.
    EXPECT_EQ(view.property(u"palette.title"_s, "text"), QString(24, u'x'));
    Gallery::capture(view, u"palette-group"_s);
    view.click(u"palette.symbol"_s);
    view.fill(u"symbolPicker.search"_s, u"trash"_s);
    Gallery::capture(view, u"palette-symbols"_s);
    view.click(u"symbolPicker.trash"_s);
    EXPECT_EQ(palette().paletteItem(group)->group()->symbol, u"trash");

    view.drag(tile(u"b"_s), u"palette.candidates"_s);
    view.click(tile(u"a"_s));
    EXPECT_TRUE(groups().members(group).isEmpty());
}

TEST_F(PaletteEditor, ClosesWithItsItem)
{
    edit(spacer).click(u"palette.delete"_s);
    EXPECT_TRUE(closes());
    EXPECT_EQ(stored(), u"x | a | b c group");

    edit(group);
    // Removed from outside the editor this time, which has to close it as well.
    palette().removePaletteItem(group);
    EXPECT_TRUE(closes());
}

TEST_F(PaletteEditor, NeedsAPlaceOnTheScreen)
{
    palette().editPalette({.logicalID = spacer, .anchor = QRectF(-9000, 0, 24, 24)});
    EXPECT_FALSE(controller->popover());
    // The anchor has 300 above it and 420 - 320 = 100 below. The result is the larger side less
    // 24.
    EXPECT_EQ(PalettePopover::availableHeight(QRect(0, 300, 20, 20), QRect(0, 0, 800, 420)), 276);
}

} // namespace
} // namespace Pellmora::Testing
