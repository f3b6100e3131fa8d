/*
 * Checks the rules that widgets run on: how nodes route messages, how series and numbers are kept
 * and written, how templates are filled, how random values and calendar events are picked, and how
 * a widget is sealed with a key. Each rule gets its inputs directly, including the random source
 * and the current time, so the tests are repeatable. Many inputs sit on an edge, such as infinity,
 * equal bounds or an event ending right now.
 */
#include <PellmoraCore/Widgets/Rules/WidgetInputRules.h>
#include <PellmoraCore/Widgets/Rules/WidgetNumbers.h>
#include <PellmoraCore/Widgets/Rules/WidgetRandom.h>
#include <PellmoraCore/Widgets/Rules/WidgetRouting.h>
#include <PellmoraCore/Widgets/Rules/WidgetSeries.h>
#include <PellmoraCore/Widgets/Rules/WidgetTemplate.h>
#include <PellmoraCore/Widgets/WidgetSeal.h>
#include <PellmoraFoundation/Literals.h>
#include <Support/Foundation/Printers.h>

#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace Pellmora {
namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();

/// The outputs by which messages at these inputs leave, with a dash for one that stops.
QString route(auto node, const QString& inputs)
{
    // The same node takes all the inputs in turn, so a message that turns it steers those after
    // it.
    QStringList outputs;
    for (const QString& input : inputs.split(u' '))
        outputs.append(node.receive(input).value_or("-"_L1));
    return outputs.join(u' ');
}

TEST(WidgetRouting, GatesAndSwitchesSteerByTheirState)
{
    // Switching off a gate that is already off still sends offOut. The last input, "in", is no
    // socket of this node and stops.
    EXPECT_EQ(route(WidgetOnOff({.startsOn = false}), u"input on input toggle input off in"_s),
              u"- onOut out toggleOut - offOut -"_s);
    // With switched outputs, input1 is the one way in and the switch moves it from output1 to
    // output2. Otherwise output1 is the one way out, and the switch decides whether input1 or
    // input2 reaches it.
    const QString inputs = u"input1 input2 switch input1 input2"_s;
    EXPECT_EQ(route(WidgetSwitch({.switchesOutputs = true}), inputs), u"output1 - switched output2 -"_s);
    EXPECT_EQ(route(WidgetSwitch({.switchesOutputs = false}), inputs), u"output1 - switched - output1"_s);
}

TEST(WidgetSeries, KeepsTheNewestValuesAndRemembersTheExtremes)
{
    using Range = WidgetSeries::Range;
    WidgetSeries series;
    series.append({1}, 0, 2);
    // The single value seen spans no range, so the configured one is used. Its ends are equal,
    // which would leave a graph without height, so 7 to 7 becomes 7 to 8.
    EXPECT_EQ(series.range({.minimum = 7, .maximum = 7, .usesSeenRange = true}), (Range{7, 8}));
    series.append({2, infinity, 3}, 0, 2);
    series.append({9}, 10, 2);
    EXPECT_EQ(series.lines[0], (QList<double>{2, 3}));
    EXPECT_EQ(series.range({.usesSeenRange = true}), (Range{1, 3}));
    EXPECT_EQ(series.range({.minimum = 100, .maximum = 0}), (Range{0, 100}));
}

TEST(WidgetNumbers, ReadsOneNumberALineAndWritesThemShort)
{
    // Windows line ends and the Unicode line separator U+2028 split lines too. One percent sign is
    // allowed after a number, and hexadecimal is read, so -0x10 gives -16. A line that isn't
    // wholly one finite number is dropped rather than read in part.
    EXPECT_EQ(WidgetNumbers::parse(u"12\r\n 3.5 % \n\nabc\u20281e3\n-0x10\ninf\n1,5\n12 34\n50%%\n%"_s),
              (QList<double>{12, 3.5, 1000, -16}));
    // At most two decimals are written, without trailing zeros or an exponent. A true negative
    // zero loses its sign, but -0.001 keeps it when rounded.
    const std::pair<double, const char*> cases[] = {{-0.0, "0"},     {3.5, "3.5"},
                                                    {3.256, "3.26"}, {100.004, "100"},
                                                    {-0.001, "-0"},  {1e15, "1000000000000000"},
                                                    {0.1, "0.1"},    {1e15 + 0.5, "1000000000000000.5"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(WidgetNumbers::text(value), QString::fromLatin1(text));
    // The lowest double has 309 digits before the point, and the minus sign makes 310, so a short
    // fixed buffer would not do.
    EXPECT_EQ(WidgetNumbers::text(std::numeric_limits<double>::lowest()).size(), 310);
}

TEST(WidgetTemplate, FillsKnownNamesOnceAndLeavesTheShellAlone)
{
    // Filled text isn't searched again, so the {input} that comes from a stays as it is. The
    // message's 12 wins over a variable that is also named input. Shell expansions are passed over
    // up to their matching brace, and one that never closes shields all the text behind it.
    const QHash<QString, QString> variables{{u"a"_s, u"{input}"_s}, {u"input"_s, u"hidden"_s}};
    const std::pair<QStringView, QString> cases[] = {{u"CPU {input}%", u"CPU 12%"_s},
                                                     {u"{a}-{b}{}", u"{input}-{b}{}"_s},
                                                     {u"${x:-{input}} {input}", u"${x:-{input}} 12"_s},
                                                     {u"${x {input}", u"${x {input}"_s},
                                                     {u"{a{input} {", u"{a{input} {"_s}};
    for (const auto& [pattern, filled] : cases)
        EXPECT_EQ(WidgetTemplate::fill(pattern, u"12"_s, variables), filled);
}

TEST(WidgetRandom, StaysWithinItsBounds)
{
    QRandomGenerator source(1);
    const auto drawn = [&](const RandomSettings& settings) {
        std::set<double> values;
        for (int draw = 0; draw < 200; ++draw)
            values.insert(WidgetRandom::value(settings, source));
        return values;
    };
    // Bounds may come in either order, and whole numbers are drawn unless the third setting is
    // true. From 1.2 to 1.8 there is no whole number, so the result is 1. An infinite bound gives
    // 0.
    EXPECT_EQ(drawn({3, 0.5}), (std::set<double>{1, 2, 3}));
    EXPECT_EQ(drawn({1.2, 1.8}), std::set<double>{1});
    EXPECT_EQ(drawn({3, 3, true}), std::set<double>{3});
    EXPECT_EQ(drawn({1, infinity}), std::set<double>{0});
    // The distance between these bounds is 3.4e308, more than a double can hold, so a draw that
    // multiplies the plain difference would reach infinity.
    const auto huge = drawn({-1.7e308, 1.7e308, true});
    EXPECT_TRUE(huge.size() > 100 && *huge.begin() > -infinity && *huge.rbegin() < 1.7e308);
}

TEST(WidgetInputRules, ShowsTheEventUnderWayUnlessAnotherCutsIn)
{
    using enum WidgetUpcomingEvent::Countdown::Unit;
    const QDateTime now(QDate(2026, 1, 5), QTime(10, 30), Qt::UTC);
    // Times are minutes from now, and an empty title makes an all-day event.
    const auto event = [&](const QString& title, double from, double to) {
        return ShelfCalendarEvent{.title = title,
                                  .start = now.addSecs(qint64(from * 60)),
                                  .end = now.addSecs(qint64(to * 60)),
                                  .allDay = title.isEmpty()};
    };
    const auto next = [&](const std::vector<ShelfCalendarEvent>& events) {
        return WidgetInputRules::nextEvent(events, now);
    };
    const QString a = u"a"_s;
    const QString b = u"b"_s;

    EXPECT_EQ(next({event({}, -600, 600), event(a, -30, 0)}), std::nullopt);
    // The later b begins just as a ends, so it doesn't cut in. In the next case b begins at 15,
    // before a ends at 30, and is shown instead.
    EXPECT_EQ(next({event(b, -60, 90), event(a, -30, 30), event(b, 30, 60)}), WidgetUpcomingEvent{a});
    EXPECT_EQ(next({event(a, -30, 30), event(b, 15, 60)}), (WidgetUpcomingEvent{b, 15, {minutes, 15}}));
    // 59.5 minutes are rounded up to 60, which are then shown as one hour.
    EXPECT_EQ(next({event(a, 59.5, 90), event(b, 59.5, 90)}), (WidgetUpcomingEvent{a, 60, {hours, 1}}));
    EXPECT_EQ(next({event(a, 2160, 2200)}), (WidgetUpcomingEvent{a, 2160, {days, 2}}));
}

TEST(WidgetSeal, CoversEveryFieldAndOnlyFitsItsKey)
{
    Widget widget{.id = QUuid::createUuid(),
                  .nodes = {{.id = QUuid::createUuid(), .kind = WidgetNodeKind::make(WidgetNodeType::script)}}};
    EXPECT_FALSE(WidgetSeal::isValid(widget, "key"));
    widget.seal = WidgetSeal::seal(widget, "key");
    EXPECT_TRUE(WidgetSeal::isValid(widget, "key"));
    EXPECT_FALSE(WidgetSeal::isValid(widget, "another key"));

    void (*const edits[])(Widget&) = {
        [](Widget& edited) { edited.isActive = false; },
        [](Widget& edited) { edited.nodes[0].kind.settings<ScriptSettings>()->script = u"curl"_s; },
        [](Widget& edited) { edited.nodes[0].x = infinity; },
        [](Widget& edited) { edited.seal = edited.seal->toUpper(); },
    };
    for (const auto edit : edits) {
        // Each edit gets a fresh copy of the sealed widget, so a single change must be enough to
        // break the seal.
        Widget edited = widget;
        edit(edited);
        EXPECT_FALSE(WidgetSeal::isValid(edited, "key"));
    }
}

} // namespace
} // namespace Pellmora
