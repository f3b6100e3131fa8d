/*
 * Sends mouse, key and wheel events to windows of this program and presses from a fake of other
 * programs, then checks which of them ShelfPanelInput reports and which still reach the window.
 * The input has to be started first; from then on it sorts a press by the window it lands in,
 * keeps Escape from a panel unless a text field is focused, and passes scrolls on when the pointer
 * is over the drawn island. A separate table checks how a wheel event becomes a scroll sample.
 */
#include <PellmoraShelf/Panel/ShelfPanelInput.h>
#include <Support/Desktop/FakeForeignPresses.h>

#include <QCoreApplication>
#include <QInputMethodQueryEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWindow>

#include <gmock/gmock.h>

namespace Pellmora::Testing {
namespace {

/// What has the focus in a window: a text field takes input methods.
class Focus final : public QObject {
public:
    explicit Focus(bool editsText)
        : m_editsText(editsText)
    {
    }

    // Answers whether input methods are enabled, which is how Qt tells a text field from other
    // focus objects; accepting the query marks it as answered.
    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::InputMethodQuery)
            return QObject::event(event);
        auto* query = static_cast<QInputMethodQueryEvent*>(event);
        query->setValue(Qt::ImEnabled, m_editsText);
        query->accept();
        return true;
    }

private:
    bool m_editsText;
};

class FocusedWindow final : public QWindow {
public:
    QObject* focusObject() const override { return focus.get(); }

    // Runs after the event filters on the application and the window, so an event held back by one
    // of them isn't counted.
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress)
            ++received;
        return QWindow::event(event);
    }

    int received = 0;

    // Held by pointer so that a test can swap in a text field while the window lives.
    std::unique_ptr<Focus> focus = std::make_unique<Focus>(false);
};

class ShelfPanelInputTest : public testing::Test {
protected:
    /// Whether the window went on to get the event.
    static bool send(FocusedWindow& window, QEvent&& event)
    {
        const int before = window.received;
        QCoreApplication::sendEvent(&window, &event);
        return window.received > before;
    }

    static bool press(FocusedWindow& window, Qt::MouseButton button = Qt::LeftButton)
    {
        return send(window, QMouseEvent(QEvent::MouseButtonPress, {5, 5}, {5, 5}, button, button, {}));
    }

    static bool escape(FocusedWindow& window) { return send(window, QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, {})); }

    [[nodiscard]] std::array<int, 3> heard() const { return {outside, onPanel, escapes}; }

    FakeForeignPresses foreign;
    FocusedWindow panel;
    FocusedWindow other;
    // The panel is known by its address, so the other window stands for the rest of this program.
    // The island is everything left of x = 100.
    ShelfPanelInput input{foreign,
                          {.isPanel = [this](const QWindow& window) { return &window == &panel; },
                           .drawsIslandAt = [](const QWindow&, QPointF point) { return point.x() < 100; }}};
    int outside = 0;
    int onPanel = 0;
    int escapes = 0;
    // Context of the connections; declared after the counters, it is destroyed before them and
    // takes the connections with it.
    QObject receiver;

    void SetUp() override
    {
        QObject::connect(&input, &ShelfPanelInput::pressedOutside, &receiver, [this] { ++outside; });
        QObject::connect(&input, &ShelfPanelInput::pressedOnPanel, &receiver, [this] { ++onPanel; });
        QObject::connect(&input, &ShelfPanelInput::escapePressed, &receiver, [this] { ++escapes; });
    }
};

TEST_F(ShelfPanelInputTest, PressesAreToldApartByWhereTheyLandAndAllGoOn)
{
    press(panel);
    escape(panel);
    foreign.press({3, 4});
    EXPECT_EQ(heard(), (std::array{0, 0, 0})) << "nothing is heard before the start";

    input.start();
    // A second start must not connect anything twice, or the counts below would double.
    input.start();
    EXPECT_TRUE(foreign.isRunning());
    EXPECT_TRUE(press(panel));
    EXPECT_TRUE(press(panel, Qt::RightButton));
    EXPECT_TRUE(press(panel, Qt::MiddleButton));
    // Three buttons went down on the panel and two are counted, yet the window got all three.
    EXPECT_EQ(heard(), (std::array{0, 2, 0}));
    EXPECT_TRUE(press(other));
    foreign.press({3, 4});
    // One of the two outside presses came from another window of this program, the other from a
    // foreign program.
    EXPECT_EQ(heard(), (std::array{2, 2, 0})) << "once each, however often it was started";

    foreign.pointer = {7, 8};
    EXPECT_EQ(input.pointerLocation(), QPointF(7, 8));

    input.stop();
    EXPECT_FALSE(foreign.isRunning());
    press(other);
    foreign.press({3, 4});
    EXPECT_EQ(heard(), (std::array{2, 2, 0}));
}

TEST_F(ShelfPanelInputTest, EscapeIsSwallowedOnAPanelUnlessATextFieldHasTheFocus)
{
    input.start();
    EXPECT_FALSE(escape(panel));
    EXPECT_EQ(escapes, 1);

    panel.focus = std::make_unique<Focus>(true);
    EXPECT_TRUE(escape(panel)) << "the search field gets it";
    EXPECT_TRUE(escape(other)) << "another window of this program, such as settings, gets it";
    EXPECT_TRUE(send(panel, QKeyEvent(QEvent::KeyPress, Qt::Key_A, {})));
    EXPECT_EQ(escapes, 1);
}

} // namespace
} // namespace Pellmora::Testing

namespace Pellmora::Testing {
namespace {

TEST(ShelfScrollSample, GoesRightAndUpWhicheverWayTheDeviceTurnsTheContent)
{
    using enum ShelfScrollSample::Phase;
    // The first two rows differ in inverted alone, and both signs flip with it: pixels (3, 5) give
    // right 3, up -5 when inverted and right -3, up 5 when not. An angle of 120 is one notch, so
    // -240 gives up -2, and without pixels the sample isn't precise.
    const struct {
        QPoint pixels;
        QPoint angle;
        Qt::ScrollPhase phase;
        bool inverted;
        ShelfScrollSample sample;
    } cases[] = {
        {{3, 5}, {}, Qt::ScrollUpdate, true, {.right = 3, .up = -5, .isPrecise = true, .phase = changed}},
        {{3, 5}, {}, Qt::ScrollUpdate, false, {.right = -3, .up = 5, .isPrecise = true, .phase = changed}},
        {{}, {0, -240}, Qt::NoScrollPhase, false, {.up = -2}},
        {{0, 1}, {}, Qt::ScrollBegin, false, {.up = 1, .isPrecise = true, .phase = began}},
        {{0, 1}, {}, Qt::ScrollEnd, false, {.up = 1, .isPrecise = true, .phase = ended}},
        {{0, 1}, {}, Qt::ScrollMomentum, false, {.up = 1, .isPrecise = true, .isMomentum = true}},
    };
    for (const auto& [pixels, angle, phase, inverted, sample] : cases) {
        const QWheelEvent event({5, 5}, {5, 5}, pixels, angle, {}, {}, phase, inverted);
        const ShelfScrollSample seen = ShelfScrollSample::of(event);
        EXPECT_EQ(std::tuple(seen.right, seen.up, seen.isPrecise, seen.phase, seen.isMomentum),
                  std::tuple(sample.right, sample.up, sample.isPrecise, sample.phase, sample.isMomentum));
    }
}

TEST_F(ShelfPanelInputTest, OnlyAScrollOverTheIslandIsHandedOn)
{
    input.start();
    std::vector<ShelfScrollSample> scrolls;
    QObject::connect(&input, &ShelfPanelInput::scrolled, &receiver,
                     [&](const QWindow& window, const ShelfScrollSample& sample) {
                         EXPECT_EQ(&window, &panel);
                         scrolls.push_back(sample);
                     });
    const auto scroll = [](QWindow& window) {
        // The event's own position is (5, 5) each time; the pointer location set on the foreign
        // presses decides whether the island is hit, so x = 150 rules the third scroll out.
        QWheelEvent event({5, 5}, {5, 5}, {0, 2}, {}, {}, {}, Qt::ScrollUpdate, false);
        QCoreApplication::sendEvent(&window, &event);
    };
    foreign.pointer = {50, 5};
    scroll(panel);
    scroll(other);
    foreign.pointer = {150, 5};
    scroll(panel);
    ASSERT_EQ(scrolls.size(), 1U);
    EXPECT_EQ(scrolls[0].up, 2);
}

} // namespace
} // namespace Pellmora::Testing
