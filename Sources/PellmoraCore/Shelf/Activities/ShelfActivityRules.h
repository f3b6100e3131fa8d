#pragma once

#include <PellmoraCore/Shelf/Activities/ShelfAgentActivityRules.h>
#include <PellmoraCore/Shelf/Activities/ShelfAlerts.h>

#include <QString>

#include <optional>
#include <set>

/// How the island draws the system and agent activities from raw readings: symbols, tints, levels and the agents'
/// 5 × 5 pixel picture. None of it holds state, reads a clock or fails.
namespace Pellmora {

namespace ShelfActivityRules {

enum class BatteryTint { low, medium, high };

constexpr auto rawValues(BatteryTint)
{
    return RawValues{"low", "medium", "high"};
}

/// Levels are fractions 0 … 1; none means the reading is unknown.
[[nodiscard]] QString volumeSymbol(std::optional<double> level, bool muted);
[[nodiscard]] QString brightnessSymbol(std::optional<double> level);
[[nodiscard]] QString batterySymbol(int percent);
/// On the island the medium band ends at 50 %, on the battery card at 40 %.
[[nodiscard]] BatteryTint batteryTint(int percent);
[[nodiscard]] BatteryTint batteryCardTint(int percent);
/// The symbol of a pair of headphones, from its name in any letter case.
[[nodiscard]] QString headphoneSymbol(const std::optional<QString>& name, bool isBeats);
/// 0 for an unknown or not-finite level, otherwise the level within 0 … 1.
[[nodiscard]] double fraction(std::optional<double> level);
/// The level as a whole percent 0 … 100, rounded half away from zero.
[[nodiscard]] int percentage(double level);

} // namespace ShelfActivityRules

namespace ShelfAgentPixelPattern {

enum class Status { executing, awaitingInput, ready, needsAttention, justFinished, offline };

constexpr auto rawValues(Status)
{
    return RawValues{"executing", "awaitingInput", "ready", "needsAttention", "justFinished", "offline"};
}

/// Rows and columns of the picture; a cell's index is row × 5 + column.
constexpr int gridSize = 5;

/// Never `offline`: that is for an agent endpoint that is not listening.
[[nodiscard]] Status status(ShelfAgentState state);
[[nodiscard]] const std::set<int>& cells(Status status);
/// 0 … 1 for the cell at `time` seconds; 0 for a cell that the status leaves dark.
[[nodiscard]] double brightness(Status status, int row, int column, double time);

} // namespace ShelfAgentPixelPattern

} // namespace Pellmora
