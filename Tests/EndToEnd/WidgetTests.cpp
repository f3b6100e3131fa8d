/*
 * Runs widgets in the live program against a keyring, a media player, a sound server and calendar
 * files. The fixture builds nodes in which a timer drives the processor's load into a magenta
 * chart on the menu item, and each test links its own nodes to them before sealing and launching.
 * The chart's colour on the screen tells where to click, and a script node writes the shown text
 * to a transcript file that the test polls. Sealing needs a key from the keyring, so that must be
 * up first.
 */
#include <PellmoraCore/Widgets/Widget.h>
#include <PellmoraCore/Widgets/WidgetSeal.h>
#include <PellmoraFoundation/Files.h>
#include <PellmoraPlatform/Widgets/WidgetSealKey.h>
#include <Support/Foundation/Await.h>
#include <Support/Live/MediaPlayers.h>
#include <Support/Live/RealInput.h>
#include <Support/Live/ScreenPixels.h>
#include <Support/Platform/RunningPellmora.h>

#include <QDBusConnectionInterface>
#include <QDir>
#include <QRegularExpression>

namespace Pellmora {
namespace {

using namespace Testing;
using enum WidgetNodeType;

/// A widget with one item, which the test finds by the graph of the processor's load that it shows.
class Widgets : public testing::Test, protected RunningPellmora {
protected:
    static constexpr QLatin1StringView secrets{"org.freedesktop.secrets"};

    Widgets()
    {
        // The keyring was started as a member; this returns once its name is on the bus.
        runProgram(u"gdbus"_s, {u"wait"_s, u"--session"_s, secrets});
        // With the minimum at -100 even a load of 0 stands above the chart's floor, so an idle
        // processor still leaves a bar to find.
        GraphSettings chart{.style = GraphSettings::Style::verticalBars, .minimum = -100};
        chart.lines[0].color = chart.lines[0].fill = WidgetColor{1, 0, 1};
        const QUuid drawing = add(graph, chart);
        link(ticker, "out", load, "in");
        link(load, "out", drawing, "line1");
        link(drawing, "graph", item, "image");
    }

    ~Widgets() override
    {
        // The next test's keyring can't take the name on the bus until this one has let go of it.
        keyring.terminate();
        EXPECT_TRUE(
            eventually([] { return !QDBusConnection::sessionBus().interface()->isServiceRegistered(secrets); }));
    }

    template <typename... Settings>
    QUuid add(WidgetNodeType type, Settings... settings)
    {
        widget.nodes.push_back({.id = QUuid::createUuid(), .kind = WidgetNodeKind::make(type, settings...)});
        return widget.nodes.back().id;
    }

    void link(QUuid source, const char* output, QUuid target, const char* input)
    {
        ASSERT_TRUE(widget.link({{source, QString::fromUtf8(output)}, {target, QString::fromUtf8(input)}})) << output;
    }

    /// Shows an output in the item, and has a script copy it to where `comesToRead` can see it.
    void display(QUuid source, const char* output)
    {
        link(source, output, item, "text");
        // Each run overwrites the file. The path follows the > unquoted, so it must hold no spaces
        // or other characters special to the shell.
        link(source, output, add(script, ScriptSettings{.script = u"print -r -- $1 >"_s + transcript}), "in");
    }

    [[nodiscard]] testing::AssertionResult comesToRead(const QString& pattern) const
    {
        const auto text = [&] { return QString::fromUtf8(Files::read(transcript).value_or(QByteArray())); };
        if (eventually([&] { return text().contains(QRegularExpression(pattern)); }, 60s))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "The item reads " << qPrintable(text());
    }

    [[nodiscard]] static Widget sealed(Widget widget)
    {
        // The parameter is a copy, so the caller's widget stays as it was. The seal is made from
        // the content as it stands now, so nodes and links must be added before.
        widget.seal = WidgetSeal::seal(widget, await(WidgetSealKeychain().key()));
        return widget;
    }

    void launchSealed()
    {
        configuration.preferences.widgets.widgets = {sealed(widget)};
        launch();
    }

    [[nodiscard]] static std::optional<QPoint> graphPlace()
    {
        const QImage bar = ScreenPixels::grab({0, 0, 1440, 28});
        // Goes column by column, so the leftmost match wins. Magenta (255, 0, 255) passes, as 255
        // > 0 + 100; a grey never does. Dividing turns the picture's pixels into places on a bar
        // 28 high: in a picture 56 high, (100, 20) becomes (50, 10).
        for (int x = 0; x < bar.width(); ++x) {
            for (int y = 0; y < bar.height(); ++y) {
                if (const QColor color = bar.pixelColor(x, y);
                    std::min(color.red(), color.blue()) > color.green() + 100)
                    return QPoint(x, y) / (bar.height() / 28.0);
            }
        }
        return std::nullopt;
    }

    static void click(RealInput::Button button = RealInput::Button::left)
    {
        std::optional<QPoint> place;
        ASSERT_TRUE(eventually([&] { return (place = graphPlace()).has_value(); }));
        RealInput::click(*place, button);
    }

    // exec puts the daemon in the shell's place, so terminate() reaches the daemon itself.
    ChildProcess keyring{
        u"bash"_s, {u"-c"_s, u"exec gnome-keyring-daemon --foreground --unlock --components secrets <<<secret"_s}};
    const QTemporaryDir folder;
    const QString transcript = folder.filePath(u"transcript"_s);
    // Must stay above the nodes below, whose initializers append to it.
    Widget widget{.id = QUuid::createUuid()};
    const QUuid item = add(menuItem);
    const QUuid ticker = add(timer);
    const QUuid load = add(cpuUsage);
};

TEST_F(Widgets, ASealedWidgetShowsTheLoadAndOneEditedByHandDoesNotRun)
{
    const QString trace = folder.filePath(u"ran"_s);
    const Widget plain = widget;
    link(ticker, "out", add(script, ScriptSettings{.script = u"true"_s}), "in");
    widget.id = QUuid::createUuid();
    Widget edited = sealed(widget);
    // The script node was added last, so it is the last in the list. Changing it after sealing
    // leaves a seal made for the old script.
    edited.nodes.back().kind.settings<ScriptSettings>()->script = u"touch "_s + trace;

    widget = plain;
    display(load, "out");
    configuration.preferences.widgets.widgets = {edited, sealed(widget)};
    launch();
    EXPECT_TRUE(comesToRead(uR"(^\d+(\.\d)?$)"_s));
    EXPECT_TRUE(eventually([] { return graphPlace().has_value(); }));
    // Checked last, once the sealed widget is known to have run.
    EXPECT_FALSE(QFile::exists(trace));
}

TEST_F(Widgets, AWidgetShowsAndControlsARealPlayer)
{
    const QUuid playing = add(nowPlaying);
    link(ticker, "out", playing, "in");
    display(playing, "text");
    link(item, "leftClick", add(music, MusicSettings{.command = MusicSettings::Command::next}), "in");
    const RealPlayer player;
    launchSealed();
    ASSERT_TRUE(comesToRead(u"First"_s));
    click();
    EXPECT_TRUE(comesToRead(u"Second"_s));
}

TEST_F(Widgets, AClickMutesTheDefaultOutput)
{
    // -n skips the default startup script, so the null sink is the sole output and hence the
    // default one.
    ChildProcess server(u"pulseaudio"_s,
                        {u"-n"_s, u"--exit-idle-time=-1"_s, u"--log-level=info"_s, u"--log-target=stderr"_s,
                         u"--load=module-null-sink"_s, u"--load=module-native-protocol-unix"_s});
    ASSERT_TRUE(server.waitForOutput(u"Daemon startup complete"_s));
    link(item, "leftClick", add(toggleMute), "in");
    launchSealed();
    for (const QString& state : {u"yes"_s, u"no"_s}) {
        click();
        EXPECT_TRUE(eventually(
            [&] { return runProgram(u"pactl"_s, {u"get-sink-mute"_s, u"null"_s}).contains("Mute: "_L1 + state); }));
    }
}

TEST_F(Widgets, AWidgetShowsTheNextInstanceOfARecurringEvent)
{
    const QDir calendars(qEnvironmentVariable("XDG_DATA_HOME") + "/calendars"_L1);
    // Starts 400 days ago, 5 h 15 min later in the day than now, so only the daily rule gives a
    // coming instance: at 10:00 the next is at 15:15. The extra 15 minutes keep the text at 5 h
    // while the program starts.
    const QDateTime first = QDateTime::currentDateTimeUtc().addDays(-400).addSecs(5 * 3600 + 900);
    Files::createFolders(calendars.path());
    // Cut short, and with a byte that is not UTF-8; it must not keep work.ics from being read.
    Files::writeAtomically(calendars.filePath(u"damaged.ics"_s), "BEGIN:VCALENDAR\nBEGIN:VEVENT\nRRULE:\xFF");
    Files::writeAtomically(
        calendars.filePath(u"work.ics"_s),
        "BEGIN:VCALENDAR\nBEGIN:VEVENT\nUID:1\nSUMMARY:Stand-up\nRRULE:FREQ=DAILY\nDURATION:PT15M\nDTSTART:"
            + first.toString(u"yyyyMMddTHHmmssZ").toUtf8() + "\nEND:VEVENT\nEND:VCALENDAR\n");

    const QUuid next = add(nextEvent);
    link(ticker, "out", next, "in");
    display(next, "text");
    launchSealed();
    EXPECT_TRUE(comesToRead(u"^Stand-up in 5 h"_s));
}

} // namespace

} // namespace Pellmora
