/*
 * Puts a real panel window on an X11 screen, clicks and types at it, and reads pixels back to see
 * what is drawn. A witness process behind the panel logs the events it receives, so a click can be
 * followed to whichever of the two got it. Effects on screen come late, so results are polled
 * until they hold, and the witness's counts keep growing through a test.
 */
#include <PellmoraCore/Localization/InterfaceLanguageCenter.h>
#include <PellmoraDesktop/Input/ForeignPresses.h>
#include <PellmoraDesktop/Theme/DesktopTheme.h>
#include <PellmoraFoundation/Files.h>
#include <PellmoraShelf/Panel/ShelfMotion.h>
#include <PellmoraShelf/Panel/ShelfPanelWindow.h>
#include <PellmoraViews/ViewEngine.h>
#include <Support/Foundation/Await.h>
#include <Support/Live/LiveFacilities.h>
#include <Support/Live/RealInput.h>
#include <Support/Live/ScreenPixels.h>

#include <QElapsedTimer>
#include <QPainter>
#include <QQuickItem>
#include <QRasterWindow>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace Pellmora::Testing {
namespace {

/// Counts the presses and keys that reach a window.
class Arrivals final : public QObject {
public:
    explicit Arrivals(QWindow& window) { window.installEventFilter(this); }

    int presses = 0;
    int keys = 0;

private:
    // Returning false leaves the event to the window, so counting changes nothing about where it
    // goes.
    bool eventFilter(QObject*, QEvent* event) override
    {
        presses += event->type() == QEvent::MouseButtonPress;
        keys += event->type() == QEvent::KeyPress;
        return false;
    }
};

/// A strip along the top of the screen, as the menu bar's is: a dock, which the window manager keeps above others.
class Strip final : public QRasterWindow {
public:
    // The native window must exist before the property can be set on it, and the type is in place
    // before show() so the window manager finds it when the window is mapped. xcb buffers
    // requests, hence the flush.
    explicit Strip(X11Connection& x11)
    {
        setFlag(Qt::FramelessWindowHint);
        // Covers y from 150 to 249, the island included, while besideIsland at y = 250 lies just
        // below it.
        setGeometry(0, 150, 800, 100);
        create();
        const xcb_atom_t dock = x11.atom("_NET_WM_WINDOW_TYPE_DOCK");
        xcb_change_property(x11.xcb(), XCB_PROP_MODE_REPLACE, winId(), x11.atom("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM,
                            32, 1, &dock);
        xcb_flush(x11.xcb());
    }

private:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(QRect({}, size()), Qt::blue); }
};

class ShelfPanelOnScreen : public LiveFacilities {
protected:
    /// Points of the screen: on the drawn island, and in the envelope beside it, over the witness.
    static constexpr QPoint onIsland{400, 180};
    static constexpr QPoint besideIsland{250, 250};
    // The island takes x 300 to 499 and y 150 to 209 of this, so (400, 180) is on it and (250,
    // 250) is not.
    static constexpr QRect envelope{200, 150, 400, 200};

    static bool shows(QPoint point, QColor color)
    {
        return eventually([&] { return ScreenPixels::colorAt(point) == color; });
    }

    /// The island's outline in the panel's points, drawn by the view as well, which moves as the shelf's views do.
    static QPainterPath island()
    {
        QPainterPath path;
        path.addRoundedRect(100, 0, 200, 60, 16, 16);
        return path;
    }

    std::unique_ptr<ShelfPanelWindow> openPanel()
    {
        // The QML rectangle and the shape set below describe the same 200 by 60 outline at x =
        // 100: the one is seen, the other takes clicks. A change to one needs the same change in
        // the other.
        Files::writeAtomically(m_folder.filePath(u"Island.qml"_s),
                               "import QtQuick\nimport Pellmora.Shelf\nItem {\n"
                               "    property int settling: ShelfMotion.duration(\"settle\", false)\n    Rectangle {\n  "
                               "      x: 100; width: 200; "
                               "height: 60; radius: 16; color: \"red\"\n"
                               "        Behavior on width { ShelfMotionAnimation { motion: \"settle\" } }\n    }\n}\n");
        auto panel = std::make_unique<ShelfPanelWindow>(m_views, View{m_folder.filePath(u"Island.qml"_s)}, envelope);
        panel->setShape({island()});
        return panel;
    }

    /// Each pixel around the island's top left corner is the island's red or the white beneath, mixed as they may be.
    static bool cornerIsClean()
    {
        // Spans x 95 to 114 of the panel: five columns outside the island, then fifteen across its
        // rounded corner.
        const QImage corner = ScreenPixels::grab(QRect(envelope.topLeft() + QPoint(95, 0), QSize(20, 20)));
        for (int y = 0; y < corner.height(); ++y) {
            for (int x = 0; x < corner.width(); ++x) {
                // Red and white both have a full red channel, so a mix of them stays near 255,
                // while an edge pixel that is half black would drop to about 128.
                if (qRed(corner.pixel(x, y)) < 250)
                    return false;
            }
        }
        return true;
    }

    [[nodiscard]] static qsizetype count(ChildProcess& witness, const char* event)
    {
        return witness.output().count(event);
    }

private:
    QTemporaryDir m_folder;
    InterfaceLanguageCenter m_languages;
    ViewEngine m_views{desktop.theme, m_languages};
};

TEST_F(ShelfPanelOnScreen, OnlyTheDrawnShapeTakesClicksAndTheKeyboardIsTakenOnlyWhenAsked)
{
    const auto witness = startWitness();
    const auto panel = openPanel();
    const Arrivals arrivals(panel->window());
    std::optional<ChildProcess> compositor;
    for (const int round : {1, 2}) {
        // The first round runs without a compositor and the second with one, once the theme has
        // noticed it.
        ASSERT_TRUE(eventually([&] { return desktop.theme.hasCompositor() == compositor.has_value(); }));
        EXPECT_TRUE(shows(onIsland, Qt::red));
        EXPECT_TRUE(shows(besideIsland, Qt::white));
        EXPECT_TRUE(eventually([] { return cornerIsClean(); })) << "no smoothed edge shows against black";

        RealInput::click(onIsland);
        RealInput::click(besideIsland);
        // The totals run on across rounds, so the number of the round is also the number of clicks
        // each side should have.
        EXPECT_TRUE(eventually([&] { return arrivals.presses == round && count(*witness, "ButtonPress") == round; }));
        RealInput::key("k");
        EXPECT_TRUE(eventually([&] { return count(*witness, "KeyPress") == round; })) << "the island took no focus";
        if (!compositor)
            compositor.emplace("picom", QStringList{"--config", "/dev/null", "--backend", "xrender", "--no-vsync"});
    }

    panel->setAcceptsKeyboard(true);
    RealInput::key("p");
    EXPECT_TRUE(eventually([&] { return arrivals.keys == 1; }));
    panel->setAcceptsKeyboard(false);
    RealInput::key("w");
    // Two keys from the rounds and this one make three; the p went to the panel.
    EXPECT_TRUE(eventually([&] { return count(*witness, "KeyPress") == 3; })) << "the keyboard went back";
    EXPECT_EQ(arrivals.keys, 1);
    EXPECT_EQ(frontmost(), witness->processID());

    compositor.reset();
    EXPECT_TRUE(eventually([&] { return !desktop.theme.hasCompositor(); }));
}

TEST_F(ShelfPanelOnScreen, ReadsTheShelfMotionsAndStaysInFrontOfTheMenuBarStripShownAfterIt)
{
    const auto panel = openPanel();
    ASSERT_TRUE(shows(onIsland, Qt::red));
    EXPECT_EQ(panel->root().property("settling").toInt(),
              ShelfMotion::curve(ShelfMotionName::settle, false).duration.count());
    Strip strip(*x11);
    for (int round = 0; round < 2; ++round) {
        strip.show();
        // Seeing blue first proves that the strip is up, without which red on the island would
        // prove nothing. The point is (250, 210), inside the strip and beside the island.
        ASSERT_TRUE(shows(besideIsland - QPoint(0, 40), Qt::blue));
        EXPECT_TRUE(shows(onIsland, Qt::red));
        strip.hide();
    }
}

TEST_F(ShelfPanelOnScreen, ARemovedPanelLetsClicksThroughAtOnceAndFadesOut)
{
    const auto witness = startWitness();
    const auto panel = openPanel();
    ASSERT_TRUE(shows(onIsland, Qt::red));
    bool removed = false;
    QObject::connect(panel.get(), &ShelfPanelWindow::removed, panel.get(), [&] { removed = true; });

    QElapsedTimer fading;
    fading.start();
    panel->remove();
    // Sent without waiting for the fade, since clicks must pass through from the moment of
    // removal.
    RealInput::click(onIsland);
    EXPECT_TRUE(eventually([&] { return count(*witness, "ButtonPress") == 1; }));
    EXPECT_TRUE(eventually([&] { return removed; }));
    EXPECT_GE(fading.elapsed(), ShelfPanelWindow::fadeMilliseconds);
    EXPECT_FALSE(panel->window().isVisible());
    // In the panel's points this is (200, 30), well inside the shape set earlier, and it is
    // refused all the same.
    EXPECT_FALSE(panel->takesPressAt(QPointF(onIsland - envelope.topLeft())));
}

TEST_F(ShelfPanelOnScreen, PressesInOtherProgramsAreHeardAndThoseOnThePanelAreNot)
{
    const auto witness = startWitness();
    const auto panel = openPanel();
    const Arrivals arrivals(panel->window());
    ASSERT_TRUE(shows(onIsland, Qt::red));
    ForeignPresses& presses = desktop.foreignPresses;
    QList<QPointF> heard;
    QObject::connect(&presses, &ForeignPresses::pressed, &presses, [&](QPointF at) { heard.append(at); });

    RealInput::click(besideIsland);
    // The click must have landed before listening begins, or it could be heard late and spoil the
    // count.
    ASSERT_TRUE(eventually([&] { return count(*witness, "ButtonPress") == 1; }));
    presses.start();
    RealInput::click(besideIsland, RealInput::Button::right);
    RealInput::click(onIsland);
    RealInput::click(besideIsland);
    // Three clicks follow the start: two reach the witness, making three with the earlier one, and
    // one reaches the panel.
    EXPECT_TRUE(eventually([&] { return count(*witness, "ButtonPress") == 3 && arrivals.presses == 1; }));
    EXPECT_TRUE(eventually([&] { return heard.size() == 2; }));
    EXPECT_THAT(heard, testing::Each(QPointF(besideIsland)));
    EXPECT_EQ(presses.pointerLocation(), QPointF(besideIsland));

    presses.stop();
    RealInput::click(besideIsland);
    // The witness shows that the click arrived, so the unchanged list below means unheard and not
    // merely early.
    EXPECT_TRUE(eventually([&] { return count(*witness, "ButtonPress") == 4; }));
    EXPECT_EQ(heard.size(), 2);
}

} // namespace
} // namespace Pellmora::Testing
