/*
 * Drives a real RevealModel with pointer events sent through a fake monitor and checks when the
 * hidden section or the secondary bar opens and closes. The hooks close the loop: the model asks
 * the fixture to perform a command, and the fixture flips its flag and reports the result straight
 * back. Time moves when a test advances the manual clock, so delays are exact. The fixture's
 * fields are the answers that the hooks give, so a test changes the surroundings by assigning to
 * them.
 */
#include <PellmoraApp/Reveal/RevealModel.h>
#include <PellmoraFoundation/EnumeratedError.h>
#include <PellmoraPlatform/Reveal/PointerMonitoring.h>
#include <Support/Foundation/ManualClock.h>

#include <gtest/gtest.h>

namespace Pellmora::Testing {
namespace {

using Kind = MenuBarPointerEvent::Kind;

constexpr QRectF bar(0, 0, 1000, 28);
constexpr QPointF emptySpace(500, 10);
constexpr QPointF onItem(910, 10);
constexpr QPointF belowBar(500, 28);

// One optional tells both facts: empty means stopped, false means running without moves, true
// means that moves are watched too.
struct FakeMonitor : PointerMonitoring {
    bool isRunning() const override { return watchesMoves.has_value(); }
    void stop() override { watchesMoves.reset(); }
    void start(bool includingMoves) override
    {
        if (refuses)
            throw EnumeratedError(PointerMonitorError::tapUnavailable);
        watchesMoves = includingMoves;
    }

    void send(const MenuBarPointerEvent& event) const { deliver(event); }

    std::optional<bool> watchesMoves;
    bool refuses = false;
};

struct RevealModelTest : testing::Test {
    RevealModelTest() { model.apply({.clickEmptySpace = true, .scroll = true, .hover = true}, true, true); }

    RevealModel::Hooks hooks()
    {
        return {
            .visibility = [this] { return revealed ? SectionVisibility::expanded : SectionVisibility::collapsed; },
            .unavailableReason = [this] { return refusal; },
            .blockers = [this] { return blockers; },
            .isOwnWindow = [this](QPointF point) { return point.x() == ownWindowX; },
            .ownsRevealedItem = [this](std::int32_t processID) { return processID == ownerID; },
            .perform =
                [this](SectionCommand command, std::optional<RevealSource> source) {
                    // A toggle turns the state over, and a command of another kind collapses. The
                    // source is passed on before the finish is reported, so that the new session
                    // can name it.
                    revealed = command == SectionCommand::toggleHidden && !revealed;
                    model.setPendingSource(source);
                    model.sectionsFinished(revealed ? SectionVisibility::expanded : SectionVisibility::collapsed);
                    return std::nullopt;
                },
            .usesBar = [this](QPointF) { return usesBar; },
            .barShown = [this] { return barShown; },
            .toggleBar =
                [this](RevealSource) {
                    barShown = !barShown;
                    return std::nullopt;
                },
            .onCommandDrag = [this](bool begins) { commandDrags.append(begins); },
            .movesInProgress = [this] { return movesInProgress; },
            .excludesPoint = [this](QPointF point) { return point.x() == excludedX; },
        };
    }

    void send(MenuBarPointerEvent event)
    {
        // Gives consecutive events distinct, rising times; a rest of 9 ms therefore takes 10 ms in
        // all.
        clock.advance(1ms);
        event.time = clock.now();
        monitor.send(event);
    }

    void click(QPointF point)
    {
        send({Kind::leftDown, point});
        send({Kind::leftUp, point});
        clock.advance(RehideRules::settleDelay);
    }

    void rest(QPointF point, Duration time)
    {
        send({Kind::moved, point});
        clock.advance(time);
    }

    void turnWheel(double downward)
    {
        clock.advance(1s);
        send({.kind = Kind::scroll, .location = emptySpace, .downward = downward, .continuous = false});
    }

    MenuBarGeometry measure()
    {
        ++measurements;
        return {bar, 100, {{900, 0, 100, 28}}, std::nullopt};
    }

    ManualClock clock;
    FakeMonitor monitor;
    bool revealed = false;
    int measurements = 0;
    RehideBlockers blockers;
    std::optional<QString> refusal;
    // An empty optional equals no number, so until a test sets one of these, no point or process
    // matches.
    std::optional<qreal> ownWindowX;
    std::optional<qreal> excludedX;
    std::optional<std::int32_t> ownerID;
    bool usesBar = false;
    bool barShown = false;
    bool movesInProgress = false;
    QList<bool> commandDrags;
    // Declared last because its hooks read the fields above, which must be built before it and
    // outlive it.
    RevealModel model{monitor,
                      {.bar = [](QPointF) { return bar; }, .geometry = [this](QPointF) { return measure(); }},
                      clock,
                      hooks()};
};

TEST_F(RevealModelTest, OnlyAPlainClickOnEmptySpaceRevealsAndItsRefusalIsKept)
{
    click(onItem);
    click({50, 10});
    send({Kind::rightDown, emptySpace});
    refusal = u"paused"_s;
    click(emptySpace);
    EXPECT_FALSE(revealed);
    EXPECT_EQ(model.lastIssue(), "paused");

    refusal.reset();
    click(emptySpace);
    EXPECT_EQ(model.session().value().source, RevealSource::emptySpaceClick);
    EXPECT_FALSE(model.lastIssue());
    // A session begun by a click needs no moves; once it is over, hovering can reveal again and
    // they are watched once more.
    EXPECT_EQ(monitor.watchesMoves, false);
    click(emptySpace);
    EXPECT_FALSE(revealed);
    EXPECT_EQ(monitor.watchesMoves, true);
}

TEST_F(RevealModelTest, AClickOutsideRehidesUnlessItIsOlderOrOursOrOpensAMenu)
{
    // This press comes before the wheel opens the section, so its release belongs to an older
    // click and must not close it.
    send({Kind::leftDown, belowBar});
    turnWheel(1);
    send({Kind::leftUp, belowBar});
    clock.advance(1s);

    ownWindowX = 1;
    excludedX = 2;
    click({1, 300});
    click({2, 300});

    // Sent without click(), so that the menu is open before the settle delay has run out.
    send({Kind::rightDown, belowBar});
    send({Kind::rightUp, belowBar});
    blockers.menuOpen = true;
    clock.advance(1s);
    EXPECT_TRUE(revealed);

    blockers = {};
    click(belowBar);
    EXPECT_FALSE(revealed || model.session());
}

TEST_F(RevealModelTest, AnotherApplicationRehidesUnlessItOwnsARevealedItem)
{
    ownerID = 7;
    click(emptySpace);
    // The owner comes first, while the section is open; process 8 then closes it.
    for (const std::int32_t processID : {7, 8}) {
        model.applicationActivated(processID);
        clock.advance(1s);
        EXPECT_EQ(revealed, processID == 7);
    }
}

TEST_F(RevealModelTest, AHoverRevealsOnTimeAndOutlastsAShortAbsence)
{
    // Nineteen steps of 10 ms end 189 ms after the first move, and 11 ms more make 200. A wait
    // that began anew with each move would have reached 20 ms by then.
    for (int step = 0; step < 19; ++step)
        rest(emptySpace + QPointF(step, 0), 9ms);
    EXPECT_FALSE(revealed);
    EXPECT_EQ(measurements, 1);
    clock.advance(11ms);
    EXPECT_TRUE(revealed);

    // Back after 291 ms, the pointer keeps the section open; 400 ms away is too long.
    rest(belowBar, 290ms);
    rest(emptySpace, 1s);
    EXPECT_TRUE(revealed);
    rest(belowBar, 400ms);
    EXPECT_FALSE(revealed);
}

TEST_F(RevealModelTest, AHoverThatIsInterruptedCanBeTriedAgainOnTheSpot)
{
    movesInProgress = true;
    rest(emptySpace, 1s);
    movesInProgress = false;
    rest(emptySpace, 100ms);
    // Ends the hover half-way through its wait of 200 ms, and the second that follows shows that
    // the wait is really gone.
    model.endSession();
    clock.advance(1s);
    EXPECT_FALSE(revealed);
    rest(emptySpace, 1s);
    EXPECT_TRUE(revealed);
}

TEST_F(RevealModelTest, ScrollingOpensAndClosesTheSectionOrElseTheSecondaryBar)
{
    for (const bool secondary : {false, true}) {
        usesBar = secondary;
        // The repeated values matter: a plain toggle would close on the second downward turn,
        // where the section must stay open.
        for (const double downward : {-1, 1, 1, -1, -1}) {
            turnWheel(downward);
            EXPECT_EQ(revealed, !usesBar && downward > 0);
            EXPECT_EQ(barShown, usesBar && downward > 0);
        }
    }
}

TEST_F(RevealModelTest, ACommandDragEndsOnceWithTheReleaseOrWithTheGestures)
{
    const MenuBarPointerEvent grab{.kind = Kind::leftDown, .location = onItem, .commandHeld = true};
    send(grab);
    send({Kind::leftUp, belowBar});
    // A drag still under way ends when the gestures are turned off, so the third grab, which the
    // fake delivers though it is stopped, adds nothing.
    send(grab);
    model.apply({}, false, true);
    send(grab);
    EXPECT_EQ(commandDrags, (QList{true, false, true, false}));
    EXPECT_FALSE(monitor.isRunning());
}

TEST_F(RevealModelTest, AMonitorThatFailedToStartIsTriedAgain)
{
    monitor.refuses = true;
    model.apply({}, true, false);
    EXPECT_TRUE(model.monitorError());
    monitor.refuses = false;
    model.sectionsFinished(SectionVisibility::collapsed);
    EXPECT_FALSE(model.monitorError());
}

} // namespace
} // namespace Pellmora::Testing
