/*
 * Maps the readings behind the shelf's activities to symbol names, tints and fractions, and
 * computes the animated pixel picture of an agent. The pixel part works in two steps: an agent
 * state selects a status, and the status selects both the lit cells and the formula for their
 * brightness. The functions keep no changing state, so the caller supplies the time for each
 * frame.
 */
#include <PellmoraCore/Shelf/Activities/ShelfActivityRules.h>

#include <PellmoraFoundation/CaseTable.h>
#include <PellmoraFoundation/Literals.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace Pellmora {

namespace ShelfActivityRules {

QString volumeSymbol(std::optional<double> level, bool muted)
{
    // An unknown level looks the same as a muted one.
    if (muted || !level || *level <= 0)
        return u"speaker.slash.fill"_s;
    if (*level < 0.33)
        return u"speaker.wave.1.fill"_s;
    if (*level < 0.66)
        return u"speaker.wave.2.fill"_s;
    return u"speaker.wave.3.fill"_s;
}

QString brightnessSymbol(std::optional<double> level)
{
    // Unlike the volume, an unknown brightness gets the full symbol.
    if (!level)
        return u"sun.max.fill"_s;
    if (*level < 0.01)
        return u"sun.min"_s;
    if (*level < 0.33)
        return u"sun.min.fill"_s;
    return u"sun.max.fill"_s;
}

QString batterySymbol(int percent)
{
    // Each limit belongs to the next symbol up: 9 gives the empty battery, 10 the 25 percent one,
    // and 75 already the full one.
    if (percent < 10)
        return u"battery.0percent"_s;
    if (percent < 25)
        return u"battery.25percent"_s;
    if (percent < 50)
        return u"battery.50percent"_s;
    if (percent < 75)
        return u"battery.75percent"_s;
    return u"battery.100percent"_s;
}

BatteryTint batteryTint(int percent)
{
    if (percent < 20)
        return BatteryTint::low;
    return percent < 50 ? BatteryTint::medium : BatteryTint::high;
}

BatteryTint batteryCardTint(int percent)
{
    if (percent < 20)
        return BatteryTint::low;
    // The card turns high at 40 and batteryTint at 50, so 45 percent is high here and medium
    // there.
    return percent < 40 ? BatteryTint::medium : BatteryTint::high;
}

QString headphoneSymbol(const std::optional<QString>& name, bool isBeats)
{
    const QString lowered = name.value_or(QString()).toLower();
    if (isBeats) {
        // These must be lower case, since they are looked up in the lowered name.
        constexpr std::array budNames{u"buds", u"fit pro", u"powerbeats", u"flex", u"beatsx"};
        const bool isBuds = std::ranges::any_of(budNames, [&](QStringView word) { return lowered.contains(word); });
        return isBuds ? u"earbuds"_s : u"headphones"_s;
    }
    // Tested before "pro", so a name that contains both gets the Max symbol. A missing name falls
    // through to the plain one.
    if (lowered.contains(u"max"))
        return u"airpodsmax"_s;
    return lowered.contains(u"pro") ? u"airpodspro"_s : u"airpods"_s;
}

double fraction(std::optional<double> level)
{
    // Infinity gives 0 too, not 1, because the check comes before the clamping.
    return level && std::isfinite(*level) ? std::clamp(*level, 0.0, 1.0) : 0;
}

int percentage(double level)
{
    if (!std::isfinite(level))
        return 0;
    // Halves round up: 0.125 becomes 12.5 and then 13.
    return static_cast<int>(std::lround(static_cast<float>(std::clamp(level, 0.0, 1.0)) * 100.0F));
}

} // namespace ShelfActivityRules

namespace ShelfAgentPixelPattern {

namespace {

double wave(double x)
{
    // Shifts the sine from -1...1 to 0...1, so the factor and the offset in each formula below
    // give its range.
    return std::sin(x) * 0.5 + 0.5;
}

} // namespace

Status status(ShelfAgentState state)
{
    struct Row {
        ShelfAgentState state;
        Status status;
    };
    static constexpr auto rows = std::to_array<Row>({{ShelfAgentState::working, Status::executing},
                                                     {ShelfAgentState::waiting, Status::awaitingInput},
                                                     {ShelfAgentState::idle, Status::ready},
                                                     {ShelfAgentState::error, Status::needsAttention},
                                                     {ShelfAgentState::done, Status::justFinished}});
    // A new agent state without a row stops the build here.
    static_assert(CaseTable::coversEachCase(rows, &Row::state));
    return CaseTable::row(rows, state).status;
}

const std::set<int>& cells(Status status)
{
    // Indexed by the value of the status, so the order must follow the enumeration. The assertion
    // below checks only the number of pictures. A cell's number is its row times gridSize plus its
    // column.
    static const std::array<std::set<int>, 6> pictures{
        std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24},
        std::set<int>{1, 2, 3, 5, 9, 12, 13, 17, 22},
        std::set<int>{11, 12, 13, 16, 17, 18},
        std::set<int>{0, 4, 6, 8, 12, 16, 18, 20, 24},
        std::set<int>{4, 8, 10, 12, 16},
        std::set<int>{2, 7, 12, 22},
    };
    static_assert(pictures.size() == allCases<Status>().size());
    return pictures.at(static_cast<std::size_t>(status));
}

double brightness(Status status, int row, int column, double time)
{
    // The range check comes first because a column past the end would otherwise yield the number
    // of a cell in the next row.
    if (row < 0 || row >= gridSize || column < 0 || column >= gridSize
        || !cells(status).contains(row * gridSize + column))
        return 0;
    switch (status) {
    // The phase lags with the distance from the cell at 2, 2, so the pulse travels outwards,
    // between 0.12 and 1.
    case Status::executing: return wave(time / 0.4 - 1.2 * std::hypot(row - 2, column - 2)) * 0.88 + 0.12;
    case Status::awaitingInput: return wave(2 * time) * 0.7 + 0.3;
    // Climbs from 0.25 to 1 within one second, holds for 0.06 and drops back; at 0.5 it is 0.625.
    case Status::ready: return std::min(std::fmod(time, 1.06), 1.0) * 0.75 + 0.25;
    case Status::needsAttention: return wave(time / 0.3) * 0.8 + 0.2;
    case Status::justFinished: return wave(time / 0.36) * 0.55 + 0.45;
    case Status::offline: return wave(time / 0.45) * 0.7 + 0.3;
    }
    return 0;
}

} // namespace ShelfAgentPixelPattern

} // namespace Pellmora
