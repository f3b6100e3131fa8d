/*
 * Checks how messages pass from node to node in a running widget: their order, the limits on
 * loops, the timing, and what ends up shown, sent or reported as a problem. Tests build a graph
 * behind one button, apply it with run() and click. The openURL nodes serve as probes, since the
 * fake actions record each target in order. Tests move time by advancing the rig's clock, except
 * where real scripts run.
 */
#include <PellmoraApp/Widgets/WidgetRunner.h>
#include <PellmoraCore/Localization/L10n.h>
#include <Support/App/WidgetRig.h>
#include <Support/Core/ScopedLanguage.h>

#include <QMenu>

#include <gtest/gtest.h>

namespace Pellmora {
namespace {

using namespace Testing;
using enum WidgetNodeType;

struct Runner : testing::Test, WidgetRig {
    /// Adds a node that a click on the button reaches.
    template <typename... Settings>
    QUuid clicked(WidgetNodeType type, Settings... settings)
    {
        const QUuid node = add(type, settings...);
        // Links to the first input that the type declares, so a node to be reached through another
        // input has to be linked by hand. Calls also set the order of the button's links, and with
        // it the order of delivery.
        widget.link({{button, u"leftClick"_s}, {node, widget.node(node)->kind.inputs().front().name}});
        return node;
    }

    /// Adds a node that notes each message from the output.
    void note(QUuid source, const char* output, const QString& pattern = u"{input}"_s)
    {
        // The pattern's {input} is replaced by the message, so the default records the message
        // itself. A fixed text just marks that something arrived.
        link(source, output, add(openURL, TargetSettings{pattern}), "open");
    }

    [[nodiscard]] QStringList notes() const
    {
        QStringList targets;
        for (const auto& [target, asURL] : actions.record().opened)
            targets.append(target);
        return targets;
    }

    void runAndClick()
    {
        run();
        click(button);
    }

    // Held for the whole test because problems and menu texts are compared in English.
    const ScopedLanguage language{InterfaceLanguage::english};
    const QString loopSentence = u"The connections form a loop without a delay, so passing stopped here."_s;
    const QUuid button = add(menuItem);
};

TEST_F(Runner, DeliversBreadthFirstInLinkOrder)
{
    // The button is linked to x and y, and x to the note. Breadth first serves both of the
    // button's targets before the note, giving x, y, after x. Depth first would put y last.
    note(clicked(openURL, TargetSettings{u"x"_s}), "out", u"after x, {name}"_s);
    clicked(openURL, TargetSettings{u"y"_s});
    // Linked to nothing: the pattern above reads the variable by its name, and it may be added
    // after the node that uses it.
    add(variable, VariableSettings{u"name"_s, u"value"_s});
    runAndClick();
    EXPECT_EQ(notes(), (QStringList{u"x"_s, u"y"_s, u"after x, value"_s}));
}

TEST_F(Runner, ARingStopsAtTheHopLimit)
{
    const QUuid first = clicked(openURL);
    const QUuid second = add(openURL);
    link(first, "out", second, "open");
    link(second, "out", first, "open");
    runAndClick();
    // Both nodes open a target at each delivery, so the notes count the hops. One node of the ring
    // gets the problem, not both.
    EXPECT_EQ(notes().size(), WidgetRunner::hopLimit);
    EXPECT_EQ(model.problems(), (QHash<QUuid, QString>{{second, loopSentence}}));
}

TEST_F(Runner, ARingThatBranchesStopsAtTheDeliveryLimitAndLeavesNothingBehind)
{
    const QUuid hub = clicked(openURL);
    // Each branch leads back to the hub, so the messages double with every round. The limit on all
    // deliveries then ends the ring, not the hops of a single message.
    for (const QUuid branch : {add(openURL), add(openURL)}) {
        link(hub, "out", branch, "open");
        link(branch, "out", hub, "open");
    }
    const QUuid otherButton = add(menuItem);
    note(otherButton, "leftClick");
    runAndClick();
    EXPECT_EQ(model.problems().values(), QStringList{loopSentence});
    click(otherButton);
    // The one on top is the other button's note. Messages left over from the stopped ring would
    // raise this number, and a budget not renewed for the new click would lower it.
    EXPECT_EQ(notes().size(), WidgetRunner::deliveryLimit + 1);
}

TEST_F(Runner, ARingWithADelayGoesOnUntilTheDelayIsRemoved)
{
    const QUuid wait = clicked(delay);
    const QUuid step = add(openURL);
    link(wait, "out", step, "open");
    link(step, "out", wait, "in");
    runAndClick();
    clock.advance(100s);
    // At this moment a message waits in the delay. Removing the node must drop it as well, so the
    // next 100 seconds add nothing to the 100 notes of one round per second.
    widget.removeNode(wait);
    run();
    clock.advance(100s);
    EXPECT_EQ(notes().size(), 100);
    EXPECT_TRUE(model.problems().isEmpty());
}

TEST_F(Runner, ATimerKeepsItsPhaseThroughEditsButForItsOwn)
{
    const QUuid ticker = clicked(timer, TimerSettings{.seconds = 10});
    const QUuid stopButton = add(menuItem);
    link(stopButton, "leftClick", ticker, "off");
    note(ticker, "out");
    run();
    clock.advance(6s);
    widget.updateNode(ticker, [](WidgetNode& node) { node.x = 5; });
    // Six seconds in, the node has moved, the widget is applied again and the button reaches the
    // timer. None of this may restart it: the tick comes at 10 seconds, within the next six, and
    // not at 16.
    runAndClick();
    clock.advance(6s);
    EXPECT_EQ(notes().size(), 1);

    // A change to the timer's own settings does start it afresh. From 12 seconds on, an interval
    // of 20 gives nothing at 31 and a tick at 32, while the old phase would have ticked at 20.
    widget.updateNode(ticker, [](WidgetNode& node) { *node.kind.settings<TimerSettings>() = {20, false}; });
    run();
    clock.advance(19s);
    EXPECT_EQ(notes().size(), 1);
    clock.advance(1s);
    click(stopButton);
    // A timer still running would tick five more times in this span.
    clock.advance(100s);
    EXPECT_EQ(notes().size(), 2);
}

TEST_F(Runner, AnItemShowsWhatItReceivedUntilThatSettingIsEdited)
{
    usage.cpu = 12.34;
    const QUuid reading = clicked(cpuUsage);
    const QUuid item = display(reading, "out");
    const QUuid chart = add(graph);
    link(reading, "out", chart, "line1");
    link(chart, "graph", item, "image");
    runAndClick();

    // Edits the layout but not the text, so the received reading must stay: 12.34, worded with one
    // decimal as 12.3.
    widget.updateNode(item, [](WidgetNode& node) {
        node.kind.settings<MenuItemSettings>()->layout = MenuItemSettings::Layout::textLeft;
    });
    widget.updateNode(chart, [](WidgetNode& node) { node.kind.settings<GraphSettings>()->width = 90; });
    run();
    EXPECT_EQ(text(item), u"12.3"_s);
    // Now the text itself is edited, and the new setting replaces what was received.
    widget.updateNode(item, [](WidgetNode& node) { node.kind.settings<MenuItemSettings>()->text = u"CPU"_s; });
    run();
    EXPECT_EQ(text(item), u"CPU"_s);
    // No click followed the change of width, so the graph was drawn again from what it already had
    // and passed on to the item.
    EXPECT_EQ(host.record().contents[item].image.size, QSize(90, 22));
}

TEST_F(Runner, AMenuOpensBelowTheItemAndSendsFromTheChosenEntry)
{
    const MenuSettings choices{
        {{QUuid::createUuid(), {}, true}, {QUuid::createUuid()}, {QUuid::createUuid(), u"R&D"_s}}};
    const QUuid popUp = clicked(menu, choices);
    note(popUp, qPrintable(WidgetSocketName::menuEntry(choices.entries[2].id)), u"chosen"_s);
    runAndClick();
    ASSERT_EQ(host.record().menus.size(), 1);
    const auto entries = host.record().menus[0].menu->actions();
    // An entry without a title is named by its position, counting the entry before it.
    EXPECT_TRUE(entries[1]->text().endsWith(u" 2"));
    // Qt menus read a single & as the mark of a shortcut key, so it is doubled to show as one.
    EXPECT_EQ(entries[2]->text(), u"R&&D"_s);
    // Each entry has its own output. The second leads nowhere, so one note comes from the two
    // choices.
    entries[1]->trigger();
    entries[2]->trigger();
    EXPECT_EQ(notes(), QStringList{u"chosen"_s});
}

TEST_F(Runner, OnlyTheLatestMessageWaitsForARunningScript)
{
    runScript = [this](QString source, ScriptSettings::Language, QStringList arguments) {
        // The coroutine takes the clock and the text as parameters instead of captures. The lambda
        // is a temporary and would be gone, captures included, by the time the sleep ends.
        return [](Clock* time, QString output) -> Task<ScriptOutcome> {
            co_await time->sleep(1s);
            co_return {.output = output, .status = 0};
        }(&clock, source + arguments.join(QString()) + u"\r\n\n"_s);
    };
    const QUuid gate = add(onOff);
    // The message fills {input} and is passed as an argument too. For 1 the source becomes 1: and
    // the argument adds 1, which gives 1:1.
    const QUuid program = add(script, ScriptSettings{.script = u"{input}:"_s});
    link(clicked(memoryUsage), "out", program, "in");
    link(program, "out", gate, "input");
    note(gate, "out");
    run();
    // The clock stands still during the clicks. The script runs for 1, then 2 waits and is
    // replaced by 3, which starts when the first run ends.
    for (const double value : {1, 2, 3}) {
        usage.memory = value;
        click(button);
    }
    clock.advance(10s);
    // The line ends that the script put after its output are gone from the message.
    EXPECT_EQ(notes(), (QStringList{u"1:1"_s, u"3:3"_s}));
}

TEST_F(Runner, RealScriptsSendTheirOutputOrReportTheirEnd)
{
    // A script that succeeds without output still sends something, namely YES, so that the nodes
    // after it are reached.
    const QUuid silent = display(clicked(script, ScriptSettings{.script = u"true"_s}), "out");
    // The error output begins with an empty line. The report skips it and quotes the first line
    // with text, not the whole output.
    const QUuid failing = clicked(script, ScriptSettings{.script = u"printf '\\nfirst\\nsecond' >&2; exit 2"_s});
    const QUuid foreign = clicked(script, ScriptSettings{.language = ScriptSettings::Language::javaScript});
    runAndClick();
    ASSERT_TRUE(eventually([&] { return text(silent) == u"YES" && model.problems().size() == 2; }));
    EXPECT_EQ(model.problems()[failing], u"The script exited with 2: first"_s);
    // Expects that no interpreter exists at this path, so the test fails on a system that has one
    // there.
    EXPECT_EQ(model.problems()[foreign], u"Couldn't find the JavaScript interpreter (/usr/bin/osascript)."_s);
}

TEST_F(Runner, AFailedActionStopsTheMessageUntilItWorksAgain)
{
    const QUuid mute = clicked(toggleMute);
    const QUuid notice = clicked(shelfNotice, ShelfNoticeSettings{.text = u"two\nlines"_s});
    note(mute, "out");
    note(notice, "out");
    note(clicked(hotKey), "out");
    actions.failures[toggleMute] = {WidgetActionFailure::Kind::cannotMute};
    runAndClick();
    // The mute fails as staged, the notice has nowhere to be shown, and the hot key node has no
    // settings. None of the three passes its message on.
    EXPECT_EQ(model.problems().size(), 3);
    EXPECT_EQ(model.problems()[notice], u"The notch bar is off, so the message wasn't shown."_s);
    EXPECT_TRUE(notes().isEmpty());

    actions.failures.clear();
    // Returning no problem means that the notice was shown. Its line break has become a space by
    // then.
    postShelfNotice = [](const ShelfNotice& posted) {
        EXPECT_EQ(posted.text, u"two lines"_s);
        return std::nullopt;
    };
    click(button);
    // The hot key node still fails. The other two clear their problems by succeeding and send
    // their messages on.
    EXPECT_EQ(model.problems().size(), 1);
    EXPECT_EQ(notes().size(), 2);
}

TEST_F(Runner, ReadingsAreWordedOrElseReported)
{
    note(clicked(batteryLevel), "text");
    note(clicked(networkData), "upload");
    note(clicked(nextEvent), "text");
    note(clicked(nowPlaying), "text");
    // Battery, network and calendar have nothing staged and the music has failed, so each of the
    // four readings reports a problem and sends no text.
    inputs.staged.media.status = ShelfMediaStatus::Failed{};
    runAndClick();
    EXPECT_EQ(model.problems().size(), 4);

    const QDateTime now = clock.wallTime();
    usage.network = {{.upload = 1.2349}};
    // The event began a second ago and ends in a second, so it is worded as under way.
    inputs.staged = {.battery = {{.percent = 83.6}},
                     .calendar = {.events = {{.title = u"Lunch"_s, .start = now.addSecs(-1), .end = now.addSecs(1)}},
                                  .hasLoaded = true},
                     .calendarAuthorization = ShelfCalendarAuthorization::authorized,
                     .media = {.status = ShelfMediaStatus::Active{{.title = u"Song"_s, .artist = u"Band"_s}}}};
    click(button);
    EXPECT_TRUE(model.problems().isEmpty());
    // 83.6 is rounded to a whole percentage and 1.2349 to two decimals. The order is that of the
    // button's links.
    EXPECT_EQ(notes(),
              (QStringList{u"84%"_s, u"1.23"_s, u"Lunch "_s + L10n::translate(u"进行中"_s), u"Song · Band"_s}));
}

} // namespace
} // namespace Pellmora
