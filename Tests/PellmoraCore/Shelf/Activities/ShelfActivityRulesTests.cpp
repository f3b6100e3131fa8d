/*
 * Checks the rules behind the shelf's activities: symbols and tints for volume, brightness,
 * battery and headphones, the wording of elapsed time, the ranking of agent sessions, and the
 * pixel pattern that shows an agent's status. The rules are called as plain functions with fixed
 * input, and time is passed in as a number. Tables of cases sit on both sides of each rule's
 * limits, so moving a limit breaks a row. Sessions are ordered by their update time, and their
 * states then decide which are drawn and how strongly they claim the island.
 */
#include <PellmoraCore/Shelf/Activities/ShelfActivityRules.h>
#include <PellmoraFoundation/Literals.h>
#include <Support/Foundation/Printers.h>

#include <QTimeZone>

#include <gtest/gtest.h>

#include <limits>

namespace Pellmora {
namespace {

namespace Rules = ShelfActivityRules;
namespace AgentRules = ShelfAgentActivityRules;
namespace Pixels = ShelfAgentPixelPattern;
using Elapsed = AgentRules::Elapsed;
using Tint = Rules::BatteryTint;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

TEST(ShelfActivityRules, ChoosesSymbolsAtStrictBounds)
{
    // A value on a bound takes the higher symbol: 0.33 already has two waves and 0.66 three.
    // Muting wins over any level, and a missing level looks like zero.
    const struct {
        std::optional<double> level;
        bool muted;
        const char* symbol;
    } volumes[] = {
        {0.5, true, "speaker.slash.fill"},    {std::nullopt, false, "speaker.slash.fill"},
        {0, false, "speaker.slash.fill"},     {0.01, false, "speaker.wave.1.fill"},
        {0.33, false, "speaker.wave.2.fill"}, {0.659, false, "speaker.wave.2.fill"},
        {0.66, false, "speaker.wave.3.fill"},
    };
    for (const auto& row : volumes)
        EXPECT_EQ(Rules::volumeSymbol(row.level, row.muted), QString::fromUtf8(row.symbol)) << row.level.value_or(-1);

    // Unlike the volume, a missing brightness gets the full symbol instead of the lowest.
    const std::pair<std::optional<double>, const char*> brightness[] = {
        {std::nullopt, "sun.max.fill"}, {0.0, "sun.min"}, {0.01, "sun.min.fill"}, {0.33, "sun.max.fill"}};
    for (const auto& [level, symbol] : brightness)
        EXPECT_EQ(Rules::brightnessSymbol(level), QString::fromUtf8(symbol));

    // The symbol changes at 10, 25, 50 and 75 percent. The tints differ only in where high begins:
    // at 40 the card is already high, while the island is still medium at 45 and high at 50.
    const struct {
        int percent;
        const char* symbol;
        Tint island;
        Tint card;
    } batteries[] = {
        {9, "battery.0percent", Tint::low, Tint::low},         {10, "battery.25percent", Tint::low, Tint::low},
        {20, "battery.25percent", Tint::medium, Tint::medium}, {25, "battery.50percent", Tint::medium, Tint::medium},
        {40, "battery.50percent", Tint::medium, Tint::high},   {45, "battery.50percent", Tint::medium, Tint::high},
        {50, "battery.75percent", Tint::high, Tint::high},     {75, "battery.100percent", Tint::high, Tint::high},
    };
    for (const auto& row : batteries) {
        EXPECT_EQ(Rules::batterySymbol(row.percent), QString::fromUtf8(row.symbol)) << row.percent;
        EXPECT_EQ(Rules::batteryTint(row.percent), row.island) << row.percent;
        EXPECT_EQ(Rules::batteryCardTint(row.percent), row.card) << row.percent;
    }
}

TEST(ShelfActivityRules, NamesHeadphonesByTheirNameInAnyCase)
{
    // The flag chooses the family and the name then refines it. "Buds" anywhere in the name is
    // enough for earbuds, and a name that says nothing, or none at all, gives the family's general
    // symbol.
    const struct {
        std::optional<QString> name;
        bool beats;
        const char* symbol;
    } cases[] = {
        {u"My POWERBEATS Pro"_s, true, "earbuds"}, {u"Studio Buds"_s, true, "earbuds"},
        {u"Beats Fit Pro"_s, true, "earbuds"},     {u"Solo 4"_s, true, "headphones"},
        {std::nullopt, true, "headphones"},        {u"AirPods Max"_s, false, "airpodsmax"},
        {u"airpods pro"_s, false, "airpodspro"},   {std::nullopt, false, "airpods"},
    };
    for (const auto& row : cases)
        EXPECT_EQ(Rules::headphoneSymbol(row.name, row.beats), QString::fromUtf8(row.symbol)) << row.symbol;
}

TEST(ShelfActivityRules, ClampsLevelsAndRoundsPercentagesHalfAwayFromZero)
{
    // Infinity becomes 0, not 1: a level that is not finite counts as missing and is not clamped.
    const std::pair<std::optional<double>, double> fractions[] = {{std::nullopt, 0}, {nan, 0},   {infinity, 0},
                                                                  {-0.2, 0},         {0.4, 0.4}, {1.7, 1}};
    for (const auto& [level, expected] : fractions)
        EXPECT_EQ(Rules::fraction(level), expected);

    // 0.125 is 12.5 percent and rounds to 13, and 0.005 is 0.5 and rounds to 1. 0.994 stays at 99,
    // so 100 is not shown too early.
    const std::pair<double, int> percentages[] = {{0.125, 13},    {1.7, 100}, {-3, 0},    {nan, 0},
                                                  {-infinity, 0}, {0.004, 0}, {0.005, 1}, {0.994, 99}};
    for (const auto& [level, expected] : percentages)
        EXPECT_EQ(Rules::percentage(level), expected) << level;
}

TEST(ShelfAgentActivityRules, SaysHowLongAgoInCoarseSteps)
{
    // Below 45 seconds it is "now", and above that the value is rounded in its unit: 89 / 60 =
    // 1.48 gives 1 minute, and 150 / 60 = 2.5 gives 3. 3590 seconds would round to 60 minutes and
    // so become 1 hour. Hours run up to 36, where 1.5 days round to 2. Infinity is capped, since
    // it cannot be converted to an integer.
    const std::pair<double, Elapsed> cases[] = {
        {nan, Elapsed::now()},
        {-5, Elapsed::now()},
        {44.9, Elapsed::now()},
        {45, Elapsed::minutes(1)},
        {89, Elapsed::minutes(1)},
        {90, Elapsed::minutes(2)},
        {150, Elapsed::minutes(3)},
        {3569, Elapsed::minutes(59)},
        {3590, Elapsed::hours(1)},
        {5400, Elapsed::hours(2)},
        {129'599, Elapsed::hours(36)},
        {129'600, Elapsed::days(2)},
        {infinity, Elapsed::days(1'000'000'000)},
    };
    for (const auto& [seconds, expected] : cases)
        EXPECT_EQ(AgentRules::elapsed(seconds), expected) << seconds;
}

// The sessions share one day and hour, so the minute alone decides how recent each is.
ShelfAgentSession session(const char* id, ShelfAgentState state, int minute)
{
    return {.id = QString::fromUtf8(id),
            .state = state,
            .updatedAt = QDateTime(QDate(2026, 3, 1), QTime(9, minute), QTimeZone::utc())};
}

QStringList ids(const std::vector<ShelfAgentSession>& sessions)
{
    QStringList result;
    for (const ShelfAgentSession& each : sessions)
        result.append(each.id);
    return result;
}

TEST(ShelfAgentActivityRules, OrdersByRecencyAloneAndKeepsTies)
{
    using enum ShelfAgentState;
    // b, c and e share minute 5 and keep the order given here. Waiting gains b no place over the
    // working ones.
    const std::vector sessions{session("a", idle, 1), session("b", waiting, 5), session("c", working, 5),
                               session("d", done, 3), session("e", working, 5)};
    EXPECT_EQ(ids(AgentRules::ordered(sessions)), (QStringList{"b", "c", "e", "d", "a"}));

    // With false, the working sessions are drawn. If none works, the finished and failed ones
    // stand in, latest first, and idle ones never do. With true, the latest session alone is
    // drawn: b, though it is waiting and d is the one that is done.
    const struct {
        std::vector<ShelfAgentSession> sessions;
        bool completed;
        QStringList pixels;
    } cases[] = {
        {sessions, false, {"c", "e"}},
        {sessions, true, {"b"}},
        {{}, true, {}},
        {{session("a", idle, 1), session("b", done, 0), session("c", error, 2)}, false, {"c", "b"}},
        {{session("a", idle, 1)}, false, {}},
    };
    for (const auto& row : cases)
        EXPECT_EQ(ids(AgentRules::pixelSessions(row.sessions, row.completed)), row.pixels)
            << row.pixels.join(u',').toStdString();
}

TEST(ShelfAgentActivityRules, ClaimsTheIslandByTheLatestSession)
{
    using enum ShelfAgentState;
    // No sessions, or idle ones alone, claim nothing at all, which differs from a claim of
    // priority 0.
    EXPECT_EQ(AgentRules::candidate({}), std::nullopt);
    EXPECT_EQ(AgentRules::candidate({session("a", idle, 1), session("b", idle, 2)}), std::nullopt);
    // The latest session is idle, so the claim is the weakest although another one works.
    EXPECT_EQ(AgentRules::candidate({session("w", working, 1), session("i", idle, 2)}),
              (ShelfActivityCandidate{ShelfActivityKind::agents, 0}));
    EXPECT_EQ(AgentRules::candidate({session("w", working, 1), session("q", waiting, 2)}),
              (ShelfActivityCandidate{ShelfActivityKind::agents, 4}));
    // Waiting ranks highest, an error ranks the same as work, and a finished session still
    // outranks an idle one.
    const std::pair<ShelfAgentState, int> priorities[] = {{working, 3}, {waiting, 4}, {idle, 0}, {error, 3}, {done, 1}};
    for (const auto& [state, priority] : priorities)
        EXPECT_EQ(AgentRules::priority(state), priority);
}

TEST(ShelfAgentPixelPattern, DrawsEachStatusAsItsPicture)
{
    using enum Pixels::Status;
    // Each picture is the 5 by 5 grid read row by row, so character 7 stands for row 1, column 2.
    const std::pair<Pixels::Status, const char*> pictures[] = {
        {executing, "#########################"},    {awaitingInput, ".###.#...#..##...#....#.."},
        {ready, "...........###..###......"},        {needsAttention, "#...#.#.#...#...#.#.#...#"},
        {justFinished, "....#...#.#.#...#........"}, {offline, "..#....#....#.........#.."},
    };
    for (const auto& [status, picture] : pictures) {
        QString drawn;
        for (int cell = 0; cell < 25; ++cell)
            drawn += Pixels::cells(status).contains(cell) ? u'#' : u'.';
        EXPECT_EQ(drawn, QString::fromUtf8(picture)) << rawValue(status).toStdString();
    }
    const std::pair<ShelfAgentState, Pixels::Status> statuses[] = {{ShelfAgentState::working, executing},
                                                                   {ShelfAgentState::waiting, awaitingInput},
                                                                   {ShelfAgentState::idle, ready},
                                                                   {ShelfAgentState::error, needsAttention},
                                                                   {ShelfAgentState::done, justFinished}};
    for (const auto& [state, status] : statuses)
        EXPECT_EQ(Pixels::status(state), status);
}

TEST(ShelfAgentPixelPattern, LightsOnlyItsCellsWithinTheirRange)
{
    using enum Pixels::Status;
    for (const Pixels::Status status : allCases<Pixels::Status>()) {
        // 1.03 and 1.059 fall late in the cycle of the ready pattern, which starts over at 1.06,
        // and 117.5 is many cycles on. The range must hold there as well.
        for (const double time : {0.0, 0.37, 1.03, 1.059, 2.9, 117.5}) {
            for (int cell = 0; cell < 25; ++cell) {
                const double value = Pixels::brightness(status, cell / 5, cell % 5, time);
                if (Pixels::cells(status).contains(cell)) {
                    // A lit cell never goes fully dark, so the picture stays readable at its
                    // dimmest. Cells outside it are exactly 0.
                    EXPECT_GE(value, 0.12);
                    EXPECT_LE(value, 1.0);
                } else {
                    EXPECT_EQ(value, 0) << rawValue(status).toStdString() << " cell " << cell;
                }
            }
        }
    }
    // This status lights the whole grid, so the 0 can come only from the row being out of range.
    EXPECT_EQ(Pixels::brightness(executing, 5, 0, 1), 0);
    EXPECT_EQ(Pixels::brightness(executing, -1, 2, 1), 0);

    // The corner of the executing pattern lags behind the centre by 1.2 for each unit of distance,
    // here 1.2 * 2.83 = 3.39. Adding a quarter turn and scaling by 0.4 gives about 1.99 s, the
    // moment of its peak. The ready cell starts at 0.25, is halfway to 1.0 at 0.5 s, which makes
    // 0.625, and has the same value one cycle of 1.06 s later.
    const struct {
        Pixels::Status status;
        int row, column;
        double time, expected;
    } values[] = {
        {executing, 2, 2, 0, 0.56}, // the centre at its midpoint
        {executing, 0, 0, 0.4 * (1.2 * std::hypot(2, 2) + 3.14159265358979 / 2), 1.0},
        {awaitingInput, 0, 1, 0, 0.65},
        {ready, 2, 1, 0, 0.25},
        {ready, 2, 1, 0.5, 0.625},
        {ready, 2, 1, 1.03, 1.0},
        {ready, 2, 1, 1.06 + 0.5, 0.625},
        {needsAttention, 0, 0, 0, 0.6},
        {justFinished, 0, 4, 0, 0.725},
        {offline, 0, 2, 0, 0.65},
    };
    // The tolerance absorbs rounding and the shortened value of pi above.
    for (const auto& row : values)
        EXPECT_NEAR(Pixels::brightness(row.status, row.row, row.column, row.time), row.expected, 1e-9)
            << rawValue(row.status).toStdString() << " at " << row.time;
}

TEST(ShelfHeadphoneAlert, ComparesComponentAndPercent)
{
    using Alert = ShelfHeadphoneAlert;
    // Two alerts are equal only if kind, component and percentage agree. A drop from 9 to 8
    // percent therefore makes a different alert.
    EXPECT_EQ(Alert::lowBattery(Alert::Component::left, 9), Alert::lowBattery(Alert::Component::left, 9));
    EXPECT_NE(Alert::lowBattery(Alert::Component::left, 9), Alert::lowBattery(Alert::Component::right, 9));
    EXPECT_NE(Alert::lowBattery(Alert::Component::left, 9), Alert::lowBattery(Alert::Component::left, 8));
    EXPECT_NE(Alert::lowBattery(Alert::Component::main, 9), Alert::connected());
    // The raw value is matched exactly: "charge" names a component, while "case" yields none.
    EXPECT_EQ(fromRawValue<Alert::Component>(u"charge"), Alert::Component::charge);
    EXPECT_EQ(fromRawValue<Alert::Component>(u"case"), std::nullopt);
}

} // namespace
} // namespace Pellmora
