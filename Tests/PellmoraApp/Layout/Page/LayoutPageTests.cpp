/*
 * Drives the settings page for the menu bar layout with simulated mouse input and compares three
 * accounts of one layout: the strips on screen, the stored configuration and the live bar. A
 * layout is written as always hidden, hidden and visible items with bars between them, so a|b|c
 * has one item in each section. A page test calls open(), acts through the view driver and calls
 * rest() where it needs the bar and the store to have caught up, since a drop shows in the strips
 * first. The last three tests do without that page view: two run the live refresher alone and one
 * opens the settings window.
 */
#include <PellmoraApp/Arrangement/Arrangement.h>
#include <PellmoraApp/Arrangement/ItemRelocation.h>
#include <PellmoraApp/Discovery/DiscoveryModel.h>
#include <PellmoraApp/Hub/Admission.h>
#include <PellmoraApp/Hub/AppModel.h>
#include <PellmoraApp/Hub/WindowRequests.h>
#include <PellmoraApp/Images/MenuBarImageModel.h>
#include <PellmoraApp/Layout/LayoutEditing.h>
#include <PellmoraApp/Layout/LayoutHistoryModel.h>
#include <PellmoraApp/Layout/LayoutModel.h>
#include <PellmoraApp/Layout/Mirror/LiveMenuBar.h>
#include <PellmoraApp/Layout/Page/LayoutAlert.h>
#include <PellmoraApp/Layout/Page/LayoutPagePresenter.h>
#include <PellmoraApp/Palette/ItemGroups.h>
#include <PellmoraApp/Palette/Palette.h>
#include <PellmoraApp/Preview/InterfacePreview.h>
#include <PellmoraApp/Shell/LayoutPresenters.h>
#include <PellmoraCore/Localization/L10n.h>
#include <Support/App/LayoutScene.h>
#include <Support/App/SettingsRig.h>
#include <Support/Foundation/Await.h>
#include <Support/Views/Gallery.h>

#include <QQuickItem>

namespace Pellmora::Testing {
namespace {

// The view driver finds a tile by this name, so it must be spelled exactly as the page spells it,
// with the id free of braces.
QString tileName(const QUuid& id)
{
    return u"tile."_s + id.toString(QUuid::WithoutBraces);
}

class LayoutPage : public LayoutScene {
protected:
    // The presenter has to exist before the page is opened, because the page gets a bare pointer
    // to it as its property. Pending operations are finished last, so that a test begins with a
    // page at rest.
    void open(QStringView layout)
    {
        start(layout);
        presenter = LayoutPresenters::page(model());
        view.emplace(stage.openPage({u"LayoutPage"_s, {{"page", QVariant::fromValue(&*presenter)}}}, {700, 760}));
        rig.finishOperations();
    }

    [[nodiscard]] QString tile(QChar letter) const { return tileName(runtimeID(letter)); }
    // Points are given as fractions of the item's size: this one lies a tenth of the tile's width
    // outside its left edge, halfway down, and so in the gap before the tile.
    [[nodiscard]] QPointF leftOf(QChar letter) const { return view->pointIn(tile(letter), {-0.1, 0.5}); }

    /// The strips in the form of `live()`, with '?' for any tile but the letters' and the clock's.
    [[nodiscard]] QString strips() const
    {
        QStringList sections;
        // The order of the regions gives the order of the sections in the text, and it must stay
        // that of the layout strings the tests compare with.
        for (const auto* region : {"alwaysHidden", "hidden", "visible"}) {
            QString& letters = sections.emplace_back();
            for (const QVariant& each :
                 view->property(u"layout.strip."_s + QLatin1StringView(region), "tiles").toList()) {
                const ViewRecord record = each.toMap();
                const QString label = record["label"].toString();
                // Pinned tiles such as the clock are left out. A label of one character stands for
                // itself, while a placeholder or a group has another length and reads '?'.
                if (!record["pinned"].toBool())
                    letters += label.size() == 1 ? label : u"?"_s;
            }
        }
        return sections.join(u'|');
    }

    // Leaves the button down, so that a test can look at the strips in the middle of a drag; the
    // caller ends it with mouseUp(). The pointer comes by way of a point 6 below the target, which
    // gives the drag two moves.
    void carry(const QString& name, QPointF to) const
    {
        view->mouseDown(view->pointIn(name));
        view->moveTo(to + QPointF(0, 6));
        view->moveTo(to);
    }

    void rest()
    {
        // The condition is never true, so the full ten seconds of the rig's time pass. What is
        // still running after that is finished by the next call.
        std::ignore = rig.advanceUntil([] { return false; }, 10s);
        rig.finishOperations();
    }

    // Members are destroyed from the last to the first: the view goes before the stage, and both
    // go before the presenter that the page points to.
    std::unique_ptr<LayoutPagePresenter> presenter;
    ViewStage stage;
    std::optional<ViewDriver> view;
};

/// A closed window's page sleeps, and its sections with it: the mirror makes no pictures for nobody.
TEST_F(LayoutPage, ItsSectionsSleepWithItAndTheMirrorCatchesUpOnWaking)
{
    open(u"a|b|c");
    const QStringList sections = {u"mirror"_s, u"board"_s, u"history"_s, u"health"_s, u"previewControls"_s};
    const auto asleep = [&] {
        QStringList sleeping;
        for (const QString& name : sections) {
            // Names are collected in the order of the list above, so a page that is wholly asleep
            // gives back that same list.
            if (qvariant_cast<Presenter*>(presenter->describe()[name])->isAsleep())
                sleeping.append(name);
        }
        return sleeping;
    };
    presenter->setAsleep(true);
    EXPECT_EQ(asleep(), sections);

    // The item moves while the page sleeps, so nothing but the waking below can bring the change
    // into the strips.
    ASSERT_TRUE(
        model().relocation().relocate(runtimeID(u'c'), DropAnchors::Item{runtimeID(u'a')}, RelocationSide::right));
    presenter->setAsleep(false);
    EXPECT_EQ(asleep(), QStringList());
    EXPECT_TRUE(view->has(tile(u'c')));
    // No operations are finished after waking, so the tile must already be in its new strip at
    // this point.
    EXPECT_GT(view->pointIn(tile(u'c'), {0.5, 0.5}).y(), view->pointIn(tile(u'b'), {0.5, 0.5}).y())
        << "The dropped tile shows at once in the strip of the always hidden items, below the hidden ones.";
}

TEST_F(LayoutPage, ATileStaysWhereItWasDroppedWhileTheItemMoves)
{
    open(u"a|bc|def");
    EXPECT_EQ(strips(), u"a|bc|def");
    Gallery::capture(*view, u"layout"_s);

    const QPointF target = leftOf(u'c');
    carry(tile(u'e'), target);
    // The placeholder '?' opens between b and c, while e still stands in its old place: a dragged
    // tile leaves its strip at the drop and not before.
    EXPECT_EQ(strips(), u"a|b?c|def");
    Gallery::capture(*view, u"layout-dragging"_s);

    view->mouseUp(target);
    ASSERT_TRUE(model().layout().busy());
    Gallery::capture(*view, u"layout-moving"_s);
    EXPECT_TRUE(rig.advanceUntil([&] {
        // This check runs at each look at the condition, so a tile that jumps back to its old
        // place even briefly during the move fails the test. The wait ends once the store has the
        // new order too.
        EXPECT_EQ(strips(), u"a|bec|df");
        return stored() == u"a|bec|df";
    }));
    EXPECT_EQ(live(), u"a|bec|df");
}

// With no tile in the section there is nothing to drop beside, so the strip itself is the target.
// From ||abc the first drop gives |a|bc and the second b|a|c. The strips are read before rest(),
// as they must show the drop ahead of the move.
TEST_F(LayoutPage, ADropIntoAnEmptySectionGoesToItsBoundary)
{
    open(u"||abc");
    for (const auto& [letter, region] : {std::pair{u'a', u"hidden"_s}, {u'b', u"alwaysHidden"_s}}) {
        view->drag(tile(letter), u"layout.strip."_s + region);
        EXPECT_EQ(strips(), letter == u'a' ? u"|a|bc"_s : u"b|a|c"_s);
        rest();
    }
    EXPECT_EQ(live(), u"b|a|c");
}

TEST_F(LayoutPage, ATileThatIsGrabbedDuringTheLastMoveFollowsOnceThatIsOver)
{
    open(u"||abc");
    view->drag(tile(u'a'), u"layout.strip.hidden"_s);
    const QPointF target = view->pointIn(u"layout.strip.alwaysHidden"_s);
    view->settle();
    carry(tile(u'c'), target + QPointF(20, 0));
    // The move of a is still under way, so the strip opens no placeholder for c, although c is
    // held above it.
    EXPECT_EQ(strips(), u"|a|bc");
    rest();
    // Once the earlier move is over, the held tile needs a new pointer movement to be taken up. It
    // was parked 20 to the right of the target, so going to the target is a real movement.
    view->moveTo(target);
    view->mouseUp(target);
    rest();
    EXPECT_EQ(live(), u"c|a|b");
}

TEST_F(LayoutPage, ARefusedDropPutsTheTileBackAndSaysWhy)
{
    open(u"a|b|c");
    // Pausing makes the admission refuse relocations. The strips must then read as before the
    // drag, and the message must be the very one that the admission gives as its lasting reason.
    model().admission().setPaused(true);
    view->drag(tile(u'c'), tile(u'a'));
    EXPECT_EQ(strips(), u"a|b|c");
    EXPECT_EQ(model().errorMessage(), model().admission().lastingRelocationRefusal());
}

TEST_F(LayoutPage, ThePinnedNoticeIsNotRepeatedAtOnce)
{
    open(u"||a");
    const auto dragClock = [&] {
        // The clock has no letter to be found by, so it is grabbed by its place near the right end
        // of the visible strip.
        const QPointF clock = view->pointIn(u"layout.strip.visible"_s, {0.96, 0.5});
        view->drag(clock, clock - QPointF(40, 0));
        view->settle();
        return view->has(u"layout.pinnedNotice.confirm"_s);
    };
    ASSERT_TRUE(dragClock());
    Gallery::capture(*view, u"layout-pinned"_s);
    view->click(u"layout.pinnedNotice.confirm"_s);
    // The second try follows at once and must stay quiet. The ten seconds of rest() below are
    // enough for the notice to be allowed again.
    EXPECT_FALSE(dragClock());
    rest();
    EXPECT_TRUE(dragClock());
}

TEST_F(LayoutPage, AnOverfullStripShowsItsRightEndAndScrollsUnderADrag)
{
    // Twenty-five tiles, a to y, are more than the strip can hold, which the overflow check
    // confirms before the test relies on it. The strip shows its right end first, so a is reached
    // only by scrolling.
    open(u"|abcdefghijklmnopqrstuvwxy|z");
    const QString strip = u"layout.strip.hidden"_s;
    ASSERT_GT(view->property(strip, "overflow").toReal(), 0);
    Gallery::capture(*view, u"layout-overfull"_s);

    const QPointF leftEnd = view->pointIn(strip, {0.01, 0.5});
    carry(tile(u'z'), leftEnd);
    // The held pointer rests at the left edge while the strip scrolls beneath it, until the
    // placeholder stands before a. The drop then puts z there.
    EXPECT_TRUE(eventually([&] { return strips().startsWith(u"|?abc"); }));
    view->mouseUp(leftEnd);
    EXPECT_TRUE(strips().startsWith(u"|zabc"));
}

TEST_F(LayoutPage, ThePaletteAddsGroupsAndTakesThemBack)
{
    open(u"a|b|cd");
    view->click(u"layout.palette.group"_s);
    view->click(u"layout.palette.group.visible"_s);
    rest();
    EXPECT_EQ(strips(), u"a|b|?cd");

    const QUuid group = model().palette().paletteGroups().at(0).entry.identity.logicalID;
    ASSERT_TRUE(model().groups().addToGroup(group, runtimeID(u'd')));
    rest();
    // An item inside a group has no tile of its own, so d is gone and the group's '?' stays.
    EXPECT_EQ(strips(), u"a|b|?c");
    Gallery::capture(*view, u"layout-groups"_s);

    // An ordinary item cannot be handed back to the palette, so this drag changes nothing.
    view->drag(tile(u'c'), u"layout.palette"_s);
    EXPECT_EQ(strips(), u"a|b|?c");
    // The group is grabbed by the point one tile width left of c's left edge. Taking it back frees
    // its member, so d must appear in the strips again; its exact place is left open.
    view->drag(view->pointIn(tile(u'c'), {-1, 0.5}), view->pointIn(u"layout.palette"_s));
    EXPECT_TRUE(model().palette().paletteGroups().empty());
    EXPECT_EQ(strips().count(u'?'), 0);
    EXPECT_TRUE(strips().contains(u'd'));
}

TEST_F(LayoutPage, AnEarlierLayoutIsRestoredFromTheHistory)
{
    open(u"a|b|cd");
    view->click(u"layout.history"_s);
    view->click(u"layout.history.close"_s);
    // The recorded layout names an x that is not running. Restoring it therefore shows c|ad|b,
    // without a tile for x.
    model().layoutHistory().record(entries(u"cx|ad|b"), true);

    view->click(u"layout.history"_s);
    // Nothing can be restored until a snapshot has been selected.
    EXPECT_FALSE(view->property(u"layout.history.restore"_s, "enabled").toBool());
    view->click(u"layout.history.snapshot.0"_s);
    Gallery::capture(*view, u"layout-history"_s);
    view->click(u"layout.history.restore"_s);
    rest();
    EXPECT_EQ(strips(), u"c|ad|b");

    view->click(u"layout.history"_s);
    view->click(u"layout.history.clear"_s);
    view->click(u"layout.history.clearing.confirm"_s);
    EXPECT_TRUE(model().layoutHistory().snapshots().empty());
    Gallery::capture(*view, u"layout-history-empty"_s);
}

TEST_F(LayoutPage, MissingPermissionsAreNamedAndLeadToTheSetup)
{
    open(u"a|b|c");
    int requests = 0;
    QObject::connect(&model().windowRequests(), &WindowRequests::permissionsRequested, &*presenter,
                     [&] { ++requests; });
    const auto deny = [&](Permission permission) {
        // The permission is only taken from the simulated desktop here. Discovery and the images
        // each keep their own view of it, so both are asked to look again.
        rig.bar.desktop.permissions.denied.insert(permission);
        model().discovery().refreshCapabilities();
        model().menuBarImages().refresh();
    };

    deny(Permission::screenCapture);
    deny(Permission::eventPosting);
    view->click(u"layout.alert.screenCapture"_s);
    view->click(u"layout.alert.eventAccess"_s);
    EXPECT_EQ(strips(), u"a|b|c");
    Gallery::capture(*view, u"layout-alerts"_s);

    deny(Permission::accessibility);
    view->click(u"layout.openPermissions"_s);
    EXPECT_EQ(requests, 3);
    // Three permissions are missing by now, yet one alert is left: without accessibility the other
    // two are no longer listed.
    EXPECT_EQ(LayoutAlert::all(model().discovery(), model().menuBarImages()).size(), 1);
    Gallery::capture(*view, u"layout-untrusted"_s);
}

TEST_F(LayoutPage, ThePreviewEditsItsSampleAndNothingElse)
{
    open(u"a|b|c");
    model().preview().setPreview(true);
    model().setScenario(PreviewScenario::ambiguous);
    const LayoutEditing& editor = model().editor();
    const auto idsIn = [&](ItemRegion region) {
        QList<QUuid> ids;
        for (const BoardTile& each : editor.boardTiles().value(region))
            ids.append(each.id());
        return ids;
    };
    // The sample has ids of its own, so tiles are found through the editor's board and not by the
    // letters of the stored layout.
    const QUuid moved = idsIn(ItemRegion::visible).first();
    const QUuid neighbour = idsIn(ItemRegion::hidden).first();

    // A drop at 0.8 of the neighbour's width falls in its right half, so the moved tile lands to
    // its right. The inspector's left button then swaps the two.
    view->drag(view->pointIn(tileName(moved)), view->pointIn(tileName(neighbour), {0.8, 0.5}));
    EXPECT_EQ(idsIn(ItemRegion::hidden).first(2), (QList{neighbour, moved}));
    Gallery::capture(*view, u"layout-preview"_s);
    view->click(u"layout.inspector.left"_s);
    EXPECT_EQ(idsIn(ItemRegion::hidden).first(), moved);
    view->choose(u"layout.inspector.region"_s, u"alwaysHidden"_s);
    EXPECT_EQ(idsIn(ItemRegion::alwaysHidden).last(), moved);
    view->click(u"layout.inspector.remove"_s);
    EXPECT_FALSE(view->has(tileName(moved)));
    EXPECT_EQ(stored(), u"a|b|c");
}

TEST_F(LayoutPage, TheMenuBarIsReadAgainOnlyWhileItIsLookedAt)
{
    start(u"||a");
    bool isShown = false;
    LiveMenuBar refresher(
        {.discovery = model().discovery(), .images = model().menuBarImages(), .clock = model().clock()},
        {.isShown = [&] { return isShown; }});
    refresher.setEnabled(true);
    const auto countReads = [&] {
        // A read already under way is finished before the revision is noted, so the difference
        // counts just the reads of the ten seconds in rest().
        rig.finishOperations();
        const std::uint64_t before = model().discovery().observationRevision();
        rest();
        return model().discovery().observationRevision() - before;
    };
    EXPECT_EQ(countReads(), 0U);
    isShown = true;
    EXPECT_GE(countReads(), 2U);
    // The bar still counts as shown here, so the lack of reads comes from disabling alone.
    refresher.setEnabled(false);
    EXPECT_EQ(countReads(), 0U);
}

/// A permission to capture that comes while the page is looked at is used at once, also after the page was closed and
/// opened again; a closed page leaves it for the next look.
TEST_F(LayoutPage, AGrantedCaptureIsUsedAtOnceOnlyWhileTheMenuBarIsLookedAt)
{
    start(u"||a");
    MenuBarImageModel& images = model().menuBarImages();
    // The bar is never reported as shown, which keeps the timed reads out of the way: a picture
    // can then come only from the granted permission.
    LiveMenuBar refresher({.discovery = model().discovery(), .images = images, .clock = model().clock()},
                          {.isShown = [] { return false; }});
    const auto grantWhile = [&](bool isEnabled) {
        rig.bar.desktop.permissions.denied.insert(Permission::screenCapture);
        images.recheckPermission();
        refresher.setEnabled(true);
        rig.finishOperations();
        refresher.setEnabled(isEnabled);
        // On the second and third calls this also shows that losing the permission discards
        // pictures taken before.
        EXPECT_TRUE(images.images().isEmpty());
        rig.bar.desktop.permissions.denied.erase(Permission::screenCapture);
        images.recheckPermission();
        rig.finishOperations();
        return !images.images().isEmpty();
    };
    EXPECT_TRUE(grantWhile(true));
    EXPECT_FALSE(grantWhile(false));
    EXPECT_TRUE(grantWhile(true));
}

TEST(OperationBar, FloatsOverEveryPageButTheOneThatShowsTheProgressItself)
{
    SettingsRig settings;
    settings.app.bar.add(u"org.example.a"_s, u"a"_s);
    settings.app.store({.revision = 1, .entries = {AppRig::entry(u"org.example.a"_s, u"a"_s, ItemRegion::visible)}});
    AppModel& model = settings.app.start();
    // The editor changes the intended layout but not the bar, which gives the arrange button
    // something to do.
    model.editor().move(model.editor().entries().front().identity.logicalID, ItemRegion::hidden);

    const ViewDriver view = settings.open(SettingsPage::layout);
    settings.app.finishOperations();
    view.click(u"layout.arrange"_s);
    ASSERT_TRUE(model.layout().busy());
    EXPECT_FALSE(view.has(u"operation.cancel"_s));

    view.click(u"settings.sidebar.general"_s);
    Gallery::capture(view, u"operation-bar"_s);
    view.click(u"operation.cancel"_s);
    settings.app.finishOperations();
    EXPECT_FALSE(view.has(u"operation.cancel"_s));
    // Cancelling ends the operation without marking the layout as arranged.
    EXPECT_FALSE(model.arrangement().layoutArranged());

    model.preview().setPreview(true);
    model.setScenario(PreviewScenario::working);
    view.click(u"operation.cancel"_s);
    // In the preview the same button only switches the scenario back, as there is no real
    // operation to stop.
    EXPECT_EQ(model.scenario(), PreviewScenario::ready);
}

} // namespace
} // namespace Pellmora::Testing
