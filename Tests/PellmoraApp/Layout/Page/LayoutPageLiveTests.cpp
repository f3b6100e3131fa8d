/*
 * Drives the layout page with pointer and keys in the settings window, while sample tray programs
 * stand on the real menu bar. Each test acts through view or an editor popover, then polls places
 * that settle at different times: shown() for the bar, mirrored() for the icons drawn on the page,
 * and stored() or storedIn() for the saved layout. SetUp() builds the app's parts in a fixed order
 * and ends once the bar is at rest. Between two drags a test waits for comesToRest(), since
 * editing can still be blocked.
 */
#include <PellmoraApp/Arrangement/Arrangement.h>
#include <PellmoraApp/Arrangement/MenuBarStartup.h>
#include <PellmoraApp/Discovery/DiscoveryModel.h>
#include <PellmoraApp/Hub/AppDependencies.h>
#include <PellmoraApp/Hub/AppModel.h>
#include <PellmoraApp/Hub/LiveServices.h>
#include <PellmoraApp/Layout/LayoutBoard.h>
#include <PellmoraApp/Layout/LayoutModel.h>
#include <PellmoraApp/Palette/ItemGroups.h>
#include <PellmoraApp/Palette/Palette.h>
#include <PellmoraApp/Palette/PaletteController.h>
#include <PellmoraApp/SecondaryBar/SecondaryBar.h>
#include <PellmoraApp/Settings/Window/SettingsWindowController.h>
#include <PellmoraApp/Shell/PaletteEditing.h>
#include <PellmoraApp/Shell/SessionWatch.h>
#include <PellmoraApp/Shell/SettingsPageFactory.h>
#include <PellmoraApp/Shell/StatusItemParts.h>
#include <PellmoraApp/StatusItem/StatusItemController.h>
#include <PellmoraApp/StatusItem/StatusItemMenu.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraViews/ViewPanel.h>
#include <PellmoraViews/ViewWindow.h>
#include <Support/App/FakePanels.h>
#include <Support/Foundation/Await.h>
#include <Support/Live/RealInput.h>
#include <Support/Live/ScreenPixels.h>
#include <Support/Platform/RunningPellmora.h>
#include <Support/Views/Gallery.h>
#include <Support/Views/ViewDriver.h>

#include <QQuickItem>
#include <QRegularExpression>
#include <QWindow>

namespace Pellmora::Testing {
namespace {

using enum ItemRegion;

/// The settings window over the live model, among real tray programs and under the real pointer. Samples 0 to 2 are
/// shown, 3 and 4 hidden and 5 always hidden.
class LiveLayoutPage : public testing::Test, protected RunningPellmora {
protected:
    void SetUp() override
    {
        // A sample's number is its index in trays, so the order of this list gives each number its
        // section.
        for (const ItemRegion region : {visible, visible, visible, hidden, hidden, alwaysHidden})
            trays.push_back(&addSample(static_cast<int>(trays.size()), region));
        prepare();

        services.emplace();
        model.emplace(services->dependencies());
        icon.emplace(StatusItemParts::icon(*model), shell.commands());
        palette = makePaletteController(*model);
        // Nothing is read or hidden until the session is watched, so the first read finds every item.
        ASSERT_TRUE(eventually([&] { return shown().size() == trays.size(); }, 60s));
        session.emplace(SessionWatch::partsOf(*model));
        model->startup().createBoundariesIfNeeded();
        // The boundaries take their own places on the bar, so it is read once more before the
        // sections are checked.
        model->discovery().scan();
        ASSERT_TRUE(comesToShow({0, 1, 2}));

        settings = makeSettingsWindow(SettingsContext{*model}, model->dependencies().views);
        settings->window().present();
        view.emplace(settings->window());
        // The tests aim at tiles, which must be drawn where they will stay.
        ASSERT_TRUE(comesToMirror(visible, {0, 1, 2}) && comesToMirror(hidden, {3, 4})
                    && comesToMirror(alwaysHidden, {5}));
        ASSERT_TRUE(comesToRest());
    }

    [[nodiscard]] bool comesToRest() const
    {
        // Both must hold: an unblocked page may still have a layout to carry out, and an arranged
        // one may still be busy.
        return eventually([&] { return !model->editingBlocked() && model->arrangement().layoutArranged(); }, 60s);
    }

    [[nodiscard]] static QString tile(const QUuid& id) { return u"tile."_s + id.toString(QUuid::WithoutBraces); }

    [[nodiscard]] QString tile(int sample) const
    {
        const QList<DiscoveredItem>& items = model->discovery().displayItems();
        // The sample must still be listed, so names and points are taken before its program quits.
        return tile(std::ranges::find(items, trays.at(sample)->processID(), &DiscoveredItem::processID)->id);
    }

    // The point is a tenth of the tile's width outside its left edge, halfway down: for a tile 24
    // wide, 2.4 before it.
    [[nodiscard]] QPointF leftOf(int sample) const { return view->pointIn(tile(sample), {-0.1, 0.5}); }

    /// The samples whose icons are drawn in a section's strip, by the screen's pixels.
    [[nodiscard]] Samples mirrored(ItemRegion region) const
    {
        const QQuickItem& strip = view->item(u"layout.strip."_s + rawValue(region));
        // place() searches the screen, so the strip's corner is turned into screen coordinates
        // first.
        const QRect area(strip.mapToGlobal(QPointF()).toPoint(), strip.size().toSize());
        // The key is x, so the samples come out from left to right, whatever their numbers. One
        // whose icon isn't found is left out.
        std::map<int, int> byPosition;
        for (int sample = 0; sample < std::ssize(trays); ++sample) {
            if (const auto centre = place(sample, area))
                byPosition[centre->x()] = sample;
        }
        Samples samples;
        for (const auto& [x, sample] : byPosition)
            samples.push_back(sample);
        return samples;
    }

    [[nodiscard]] bool comesToMirror(ItemRegion region, const Samples& samples) const
    {
        return eventually([&] { return mirrored(region) == samples; }, 60s);
    }

    void pickUp(const QString& name, QPointF to) const
    {
        // The button stays down after this method; the caller ends the drag with mouseUp().
        view->mouseDown(view->pointIn(name));
        // The pointer stops 8 below the target first, so the drag has a movement behind it when it
        // arrives.
        view->moveTo(to + QPointF(0, 8));
        view->moveTo(to);
        ASSERT_TRUE(eventually([&] { return view->has(u"strip.carrier"_s); }));
    }

    [[nodiscard]] ViewDriver editor() const
    {
        EXPECT_TRUE(eventually([&] { return palette->popover() && !model->editingBlocked(); }, 60s));
        // The failed expectation above doesn't end the test, and the driver below needs a popover,
        // so the exception leaves at once.
        if (!palette->popover())
            throw std::runtime_error("No editor has opened");
        return ViewDriver(*palette->popover());
    }

    [[nodiscard]] static std::optional<LayoutEntry> storedPaletteEntry()
    {
        const std::vector<LayoutEntry> entries = stored().entries;
        // The first palette entry is enough, as each test adds at most one.
        const auto entry =
            std::ranges::find_if(entries, [](const LayoutEntry& each) { return each.palette.has_value(); });
        return entry != entries.end() ? std::optional(*entry) : std::nullopt;
    }

    std::vector<SampleTray*> trays;
    QmlWarningGuard warnings;
    // Members go away in reverse order: the view and the window before the model, and the model
    // before its services. They are optional because SetUp() builds them after the samples are in
    // place.
    std::optional<LiveServices> services;
    std::optional<AppModel> model;
    FakeShell shell;
    std::optional<StatusItemController> icon;
    std::unique_ptr<PaletteController> palette;
    std::optional<SessionWatch> session;
    std::unique_ptr<SettingsWindowController> settings;
    std::optional<ViewDriver> view;
};

TEST_F(LiveLayoutPage, DraggedTilesMoveTheRealItemsAndTheHistoryBringsThemBack)
{
    EXPECT_TRUE(comesToMirror(visible, {0, 1, 2}));
    EXPECT_TRUE(comesToMirror(hidden, {3, 4}));
    EXPECT_TRUE(comesToMirror(alwaysHidden, {5}));
    Gallery::capture(*view, u"layout-live"_s);

    view->drag(view->pointIn(tile(2)), leftOf(0));
    EXPECT_TRUE(comesToShow({2, 0, 1}));
    // The bar can show the new order before it is saved, and the next drag needs both done.
    ASSERT_TRUE(eventually([] { return storedIn(visible) == Samples{2, 0, 1}; }, 60s) && comesToRest());

    // It comes from the left, where the gap shifts none of the tiles ahead. A hand doesn't freeze when it lets go.
    const QPointF target = leftOf(1);
    pickUp(tile(3), leftOf(2));
    view->moveTo(target);
    view->mouseUp(target);
    // After the release the pointer drifts 36 left and 12 down, which must not change where the
    // tile lands.
    for (int step = 1; step <= 12; ++step)
        view->moveTo(target + QPointF(-3 * step, step));
    EXPECT_TRUE(comesToShow({2, 0, 3, 1}));
    ASSERT_TRUE(eventually([] { return storedIn(hidden) == Samples{4}; }, 60s) && comesToRest());
    EXPECT_TRUE(comesToMirror(visible, {2, 0, 3, 1}));

    view->click(u"layout.history"_s);
    // One restore undoes both drags: the snapshot has the samples in the places that SetUp() gave
    // them.
    view->click(u"layout.history.snapshot.0"_s);
    Gallery::capture(*view, u"layout-live-history"_s);
    view->click(u"layout.history.restore"_s);
    EXPECT_TRUE(comesToShow({0, 1, 2}));
    EXPECT_TRUE(comesToMirror(hidden, {3, 4}));
}

TEST_F(LiveLayoutPage, EscapeTheClockAndAProgramThatQuitsChangeNothing)
{
    QPointF target = leftOf(4);
    pickUp(tile(0), target);
    view->settle();
    view->press(Qt::Key_Escape);
    // Escape has ended the drag already, so this release drops nothing.
    view->mouseUp(target);
    EXPECT_TRUE(comesToMirror(visible, {0, 1, 2}));
    EXPECT_FALSE(model->layout().busy());

    const QList<DiscoveredItem> items = model->discovery().displayItems();
    view->drag(view->pointIn(tile(std::ranges::find_if(items, LayoutBoard::isPinned)->id)), leftOf(0));
    // The notice is looked up through translate(), so the check doesn't depend on the interface
    // language.
    EXPECT_TRUE(eventually([&] { return view->texts().contains(L10n::translate(u"时钟和控制中心不可移动"_s)); }));
    view->click(u"layout.pinnedNotice.confirm"_s);

    target = leftOf(4);
    pickUp(tile(1), target);
    trays[1]->terminate();
    ASSERT_TRUE(eventually([&] { return model->discovery().displayItems().size() == items.size() - 1; }, 60s));
    // The program is gone but the drag isn't; the release then has no item to move.
    EXPECT_TRUE(view->has(u"strip.carrier"_s));
    view->mouseUp(target);
    EXPECT_TRUE(comesToMirror(hidden, {3, 4}));
    EXPECT_TRUE(comesToMirror(visible, {0, 2}));
    EXPECT_EQ(shown(), (Samples{0, 2}));
    // The saved layout keeps 1 between 0 and 2, although it is no longer on the bar.
    EXPECT_EQ(storedIn(visible), (Samples{0, 1, 2}));
}

TEST_F(LiveLayoutPage, ADroppedSpacerAppearsOnTheBarWithItsEditor)
{
    // The spacer goes between 0 and 1, so its width shows in the distance between their icons.
    const auto distance = [] { return place(1).value_or(QPoint()).x() - place(0).value_or(QPoint()).x(); };
    const int before = distance();
    view->drag(view->pointIn(u"layout.palette.spacer"_s), leftOf(1));

    const ViewDriver spacer = editor();
    spacer.fill(u"palette.widthField"_s, u"120"_s);
    spacer.fill(u"palette.label"_s, u"x"_s);
    EXPECT_TRUE(eventually([&] { return distance() >= before + 120; }));
    // The emoji is added to the typed text, so x becomes x•, and Return closes the editor.
    spacer.click(u"palette.label.emoji"_s);
    spacer.settle();
    spacer.click(u"emoji.•"_s);
    spacer.press(Qt::Key_Return);
    ASSERT_TRUE(eventually([&] { return !palette->popover(); }));
    EXPECT_EQ(storedPaletteEntry().value().palette, (PaletteItem{PaletteSpacer{.width = 120, .label = u"x•"_s}}));

    // A real click goes to the screen, so it needs the item's frame on the bar rather than a point
    // in the window.
    RealInput::click(model->palette().anchorFrame(storedPaletteEntry()->identity.logicalID).value().center());
    std::ignore = editor();
    RealInput::click(view->host().window().mapToGlobal(view->pointIn(u"settings.title"_s)));
    EXPECT_TRUE(eventually([&] { return !palette->popover(); }));
}

TEST_F(LiveLayoutPage, ADroppedGroupTakesMembersInItsEditor)
{
    view->drag(view->pointIn(u"layout.palette.group"_s), leftOf(2));
    const ViewDriver group = editor();
    group.fill(u"palette.title"_s, u"Tools"_s);
    // The tile is dragged within the editor itself, so this goes through the group's driver.
    // Becoming a member takes 0 off the bar.
    group.drag(tile(0), u"palette.members"_s);
    EXPECT_TRUE(comesToShow({1, 2}));
    ASSERT_TRUE(comesToRest() && palette->popover());
    group.settle();
    group.click(u"palette.done"_s);
    EXPECT_TRUE(comesToMirror(visible, {1, 2}));
    EXPECT_EQ(storedPaletteEntry().value().palette->group()->members.size(), 1U);

    // A plain click shows the members. A right click puts their bar away, and opens the editor.
    const QPointF onBar = model->palette().anchorFrame(storedPaletteEntry()->identity.logicalID).value().center();
    RealInput::click(onBar);
    EXPECT_TRUE(eventually([&] { return model->secondaryBar().shownGroup().has_value(); }));
    RealInput::click(onBar, RealInput::Button::right);
    EXPECT_TRUE(editor().has(u"palette.members"_s));
    EXPECT_FALSE(model->secondaryBar().shownGroup().has_value());
}

TEST_F(LiveLayoutPage, TheHealthListShowsWhatTheProgramsUse)
{
    view->click(u"layout.health.toggle"_s);
    const QString figures = u"layout.health.%1"_s.arg(trays[0]->processID());
    // The leading [1-9] turns away empty readings: CPU 0.0% · 12.3 MB fits, while CPU 0.0% · 0.0
    // MB doesn't.
    const QRegularExpression measured(uR"(^CPU \d+\.\d% · [1-9]\d*\.\d [kM]B$)"_s);
    EXPECT_TRUE(eventually([&] { return view->property(figures, "text").toString().contains(measured); }, 60s));
    view->scroll(u"layout.health.toggle"_s, 10);
    Gallery::capture(*view, u"layout-health"_s);
}

} // namespace
} // namespace Pellmora::Testing
