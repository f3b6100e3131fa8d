/*
 * Runs the application on a fake desktop and checks what the secondary bar shows, where it stands
 * and what closes it. Items are added to the fake menu bar and to the saved configuration
 * together; start() then stores the configuration and launches, after which present() asks for the
 * bar and press() plays a person's click. Some closings come after a delay, so those tests advance
 * the rig's clock until the bar is gone or the time is up. The last two tests try the comparison
 * of contents and a panel by itself.
 */
#include <PellmoraApp/Discovery/DiscoveryModel.h>
#include <PellmoraApp/Images/MenuBarImageModel.h>
#include <PellmoraApp/Layout/LayoutMirror.h>
#include <PellmoraApp/Preview/InterfacePreview.h>
#include <PellmoraApp/SecondaryBar/SecondaryBar.h>
#include <PellmoraApp/Sections/SectionCommands.h>
#include <PellmoraCore/SecondaryBar/SecondaryBarRules.h>
#include <PellmoraViews/ViewPanel.h>
#include <Support/App/AppRig.h>
#include <Support/Views/Gallery.h>

#include <gtest/gtest.h>

namespace Pellmora {
namespace {

using namespace Testing;
using enum ItemRegion;

constexpr QPointF emptyBar{600, 14};
constexpr QPointF elsewhere{600, 600};

/// "vault" is always hidden, "mail" and "chat" are hidden, and "sync" is visible.
class SecondaryBarTest : public testing::Test {
protected:
    SecondaryBarTest()
    {
        configuration.preferences.onboardingCompleted = true;
        add(u"vault"_s, alwaysHidden);
        add(u"mail"_s, hidden);
        add(u"chat"_s, hidden);
        add(u"sync"_s, visible);
    }

    // Has to come before start(), which stores the configuration; an entry added later than that
    // would not be saved.
    void add(const QString& name, ItemRegion region)
    {
        items[name] = &rig.bar.add(u"org.example."_s + name, name);
        configuration.entries.push_back(AppRig::entry(u"org.example."_s + name, name, region));
    }

    void start()
    {
        rig.store(configuration);
        rig.start();
    }

    [[nodiscard]] SecondaryBar& bar() const { return rig.model().secondaryBar(); }
    [[nodiscard]] bool isOpen() const { return bar().panel().isVisible(); }

    void present(const SecondaryBarRequest& request = {}) const
    {
        EXPECT_EQ(bar().presentSecondaryBar(request), std::nullopt);
    }

    [[nodiscard]] QStringList shown() const
    {
        QStringList names;
        for (const SecondaryBarPanelItem& item : bar().panel().items())
            names.append(rig.model().mirror().displayItem(item.id).value().accessibilityIdentifier.value());
        return names;
    }

    void press(QPointF point, InputEventType type = InputEventType::leftMouseDown)
    {
        rig.bar.desktop.userDoes({.type = type, .location = point});
        // No release is sent, so the button is let go by hand; otherwise it would count as held
        // for the rest of the test.
        rig.bar.desktop.input.heldButtons = {};
    }

    QmlWarningGuard warnings;
    AppRig rig;
    Configuration configuration;
    QHash<QString, StatusItem*> items;
};

TEST_F(SecondaryBarTest, ShowsTheAskedForSectionsWithTheirPicturesUnderTheMenuBar)
{
    start();
    const std::pair<SecondaryBarContent, QStringList> cases[] = {
        {SecondaryBarContent::hidden, {u"mail"_s, u"chat"_s}},
        {SecondaryBarContent::alwaysHidden, {u"vault"_s}},
        {SecondaryBarContent::allHidden, {u"vault"_s, u"mail"_s, u"chat"_s}},
    };
    // Each request after the first comes while the bar is still open, and replaces its contents.
    for (const auto& [content, names] : cases) {
        present({.content = content, .centerX = 900, .placement = SecondaryBarPlacement::followIcon});
        EXPECT_EQ(shown(), names);
        EXPECT_EQ(bar().shownContent(), content);
        EXPECT_TRUE(bar().panel().items().first().image);

        const QRectF frame = bar().panel().host().frame();
        EXPECT_EQ(frame, bar().panel().frame());
        EXPECT_NEAR(frame.center().x(), 900, 1);
        EXPECT_EQ(frame.top(), Screen::menuBarHeight);
    }
}

TEST_F(SecondaryBarTest, RefusesBeforeThereAreBoundariesAndInThePreview)
{
    // launch() alone leaves the section boundaries out, so the request is refused, and that before
    // the views are even started.
    rig.launch();
    EXPECT_TRUE(bar().presentSecondaryBar({}));
    EXPECT_FALSE(rig.views.isStarted());

    start();
    present();
    rig.model().preview().setPreview(true);
    EXPECT_FALSE(isOpen());
    EXPECT_TRUE(bar().presentSecondaryBar({}));
}

TEST_F(SecondaryBarTest, FollowsTheHiddenSectionAndClosesWhenNothingIsLeft)
{
    start();
    present();
    const double centerX = bar().panel().frame().center().x();

    rig.bar.remove(*items[u"mail"_s]);
    ASSERT_TRUE(rig.advanceUntil([&] { return bar().panel().items().size() == 1; }));
    // With "mail" gone the panel is narrower but keeps its centre, not its left edge.
    EXPECT_NEAR(bar().panel().frame().center().x(), centerX, 1);

    // Work begun by the removal has to end first, as the toggle must be accepted at once.
    rig.finishOperations();
    EXPECT_EQ(rig.model().sectionCommands().performSection(SectionCommand::toggleHidden), std::nullopt);
    // In the menu bar itself the hidden items are now in sight, which leaves the panel nothing to
    // show.
    EXPECT_TRUE(rig.advanceUntil([&] { return !isOpen(); }, 3s));
    EXPECT_EQ(bar().shownContent(), std::nullopt);
}

TEST_F(SecondaryBarTest, SaysHowManyItemsDoNotFit)
{
    start();
    Screen narrow = rig.bar.desktop.screens.primary().value();
    // Room for one of the three items; the message counts the other 2.
    narrow.frame.setWidth(60);
    bar().showBar(BarContents::of(rig.model().secondaryBar().contentSources(), SecondaryBarContent::allHidden, narrow),
                  {.screen = narrow});
    EXPECT_EQ(shown(), QStringList{u"vault"_s});
    EXPECT_TRUE(rig.model().message().value().contains(u'2'));

    present();
    EXPECT_EQ(rig.model().message(), std::nullopt);
}

TEST_F(SecondaryBarTest, PressesCloseItByWhereTheyLand)
{
    start();
    const QRectF icon(1000, 0, 24, 28);
    rig.model().statusActions().setIconFrame([&] { return icon; });
    rig.bar.desktop.cursor.position = elsewhere;
    // The table below reads the panel's frame, so the bar has to be open before the table is
    // built.
    present();

    // Without automatic rehiding, just a press on empty menu bar closes it. A press on "sync" or
    // elsewhere needs that setting, and one on our icon or on the panel itself leaves it open
    // either way.
    const struct {
        QPointF point;
        bool closesWithRehide;
        bool closesWithout;
    } cases[] = {
        {elsewhere, true, false},
        {emptyBar, true, true},
        {items[u"sync"_s]->frame().value().center(), true, false},
        {icon.center(), false, false},
        {bar().panel().frame().center(), false, false},
    };
    for (const bool autoRehide : {true, false}) {
        ASSERT_TRUE(rig.model().setPreference(u"reveal.autoRehide", autoRehide));
        for (const auto& [point, closesWithRehide, closesWithout] : cases) {
            rig.bar.desktop.cursor.position = elsewhere;
            present();
            press(point, InputEventType::rightMouseDown);
            EXPECT_EQ(!isOpen(), autoRehide ? closesWithRehide : closesWithout) << point.x() << ' ' << autoRehide;
        }
    }
}

TEST_F(SecondaryBarTest, AnotherApplicationClosesItButOurOwnDoingsDoNot)
{
    start();
    FakeRunningApplications& applications = rig.bar.desktop.applications;
    present();
    // Empty bar is where a person's press would close it; this one comes from our own process.
    rig.bar.desktop.events.post(
        {.type = InputEventType::leftMouseDown, .location = emptyBar, .sourceProcessID = applications.own().processID});
    applications.setFrontmost(applications.own().processID);
    EXPECT_TRUE(isOpen());

    applications.setFrontmost(applications.launch(77, u"org.example.editor"_s).processID);
    EXPECT_FALSE(isOpen());
}

TEST_F(SecondaryBarTest, AClickOnEmptySpaceIsLeftToTheGestureThatTogglesIt)
{
    configuration.preferences.bar.useBar = true;
    configuration.preferences.reveal.clickEmptySpace = true;
    start();
    press(emptyBar);
    // No time has passed since the first press opened the bar, so this one falls within
    // reopenGuard and does not close it.
    press(emptyBar);
    EXPECT_TRUE(isOpen());

    rig.bar.clock.advance(SecondaryBarRules::reopenGuard);
    press(emptyBar);
    EXPECT_FALSE(isOpen());
}

TEST_F(SecondaryBarTest, AHoverOpenedBarClosesOnlyOnceThePointerHasBeenInItAndStaysAway)
{
    start();
    // A false answer has used up the whole time given; a true one stops as soon as the bar closes.
    const auto closesWithin = [&](Duration time) { return rig.advanceUntil([&] { return !isOpen(); }, time); };
    present({.shownByHover = true});
    SecondaryBarPanel& panel = bar().panel();
    // The pointer has not been in the bar yet, so its being outside starts no countdown.
    panel.setPointerInside(false);
    EXPECT_FALSE(closesWithin(2s));

    panel.setPointerInside(true);
    panel.setPointerInside(false);
    EXPECT_FALSE(closesWithin(500ms));
    // Coming back stops the countdown; the next absence starts a new one, which ends between 500
    // and 700 ms.
    panel.setPointerInside(true);
    EXPECT_FALSE(closesWithin(2s));

    panel.setPointerInside(false);
    EXPECT_TRUE(closesWithin(700ms));
}

TEST_F(SecondaryBarTest, OffersVisibleItemsThatAreNotSeenOnlyOnAScreenWithANotch)
{
    start();
    const StatusItem& wide = rig.bar.add(u"org.example.wide"_s, u"wide"_s, 300);
    rig.model().discovery().scan();
    rig.finishOperations();

    Screen screen = FakeScreens::screen(1, {0, 0, 1440, 900});
    EXPECT_EQ(BarContents::of(rig.model().secondaryBar().contentSources(), SecondaryBarContent::hidden, screen)
                  .decision.barItems.size(),
              2);

    // The notch is centred, so twice the distance to the item's middle covers its left half: with
    // the middle at 1000 on this 1440-wide screen, 2 * (1000 - 720) = 560 reaches from 440 to
    // 1000.
    screen.notchWidth = 2 * (wide.frame().value().center().x() - screen.frame.center().x());
    rig.bar.desktop.screens.setScreens({screen});
    rig.model().menuBarImages().refresh();
    present();
    EXPECT_EQ(shown(), (QStringList{u"mail"_s, u"chat"_s, u"wide"_s}));
}

TEST(BarContentsTest, ARecapturedPictureIsAnotherPanelAndANewNameIsNot)
{
    // 60 by 100 pixels at scale 2 are 30 by 50 points, drawn at 0.8 of that to make 24 by 40.
    const QImage pixels(60, 100, QImage::Format_ARGB32);
    const SecondaryBarPanelItem item{.id = QUuid::createUuid(), .image = ItemPicture{pixels, 2}};
    EXPECT_EQ(item.image->drawnSize(), QSizeF(24, 40));
    EXPECT_TRUE(samePanel({item}, {{.id = item.id, .image = item.image, .name = u"Renamed"_s}}));
    // The copy has equal pixels but is another image, which is enough to make another panel.
    EXPECT_FALSE(samePanel({item}, {{.id = item.id, .image = ItemPicture{pixels.copy(), 2}}}));
    EXPECT_FALSE(samePanel({item}, {}));
}

TEST_F(SecondaryBarTest, ThePanelReportsTheButtonAndIsInTheGallery)
{
    start();
    QList<SecondaryBarPanelItem> row =
        BarContents::of(rig.model().secondaryBar().contentSources(), SecondaryBarContent::allHidden,
                        rig.bar.desktop.screens.primary().value())
            .panelItems(rig.model().secondaryBar().contentSources());
    // Takes index 3, and has a size in place of a picture and a name that looks like markup.
    row.append({.id = QUuid::createUuid(), .size = {24, 22}, .name = u"<img src=x>"_s});

    QList<std::pair<QUuid, MouseButton>> selections;
    SecondaryBarPanel panel(rig.views,
                            {.onSelect = [&](const QUuid& id, MouseButton button) { selections.append({id, button}); },
                             .onPointerInside = [](bool) {}});
    panel.layout(row, QColor(240, 240, 243));
    panel.present({100, 100});
    const ViewDriver view(panel.host());
    const auto cell = [&](int index) { return u"secondaryBar."_s + row[index].id.toString(); };

    EXPECT_FALSE(view.property(cell(0) + u".picture"_s, "empty").toBool());
    // A press that ends on another cell chooses neither, so just the two clicks are reported.
    view.drag(cell(0), cell(1));
    view.click(cell(3), Qt::RightButton);
    view.click(cell(1));
    EXPECT_EQ(selections, (decltype(selections){{row[3].id, MouseButton::right}, {row[1].id, MouseButton::left}}));
    Gallery::capture(view, u"secondary-bar"_s);

    rig.bar.desktop.theme.setHasCompositor(true);
    panel.layout(row, QColor(36, 36, 40));
    Gallery::capture(view, u"secondary-bar-composited"_s);
}

} // namespace
} // namespace Pellmora
