/*
 * Defines the closed sets of values that the shelf's settings choose from, and gives each value a
 * string form. Every enum has a `rawValues` overload, picked by the type of its argument, whose
 * strings follow the order of the enumerators. Small helpers beside them group the music widgets
 * and turn a dismiss duration into seconds. One enum also has a JSON codec of its own, since it
 * accepts a string beyond its raw values.
 */
#pragma once

#include <PellmoraFoundation/Enumeration.h>
#include <PellmoraFoundation/Json/Forward.h>

/// The choices that the shelf's preferences offer.
namespace Pellmora {

/// `automatic` follows whichever player the system reports.
enum class ShelfMusicProvider { automatic, appleMusic, spotify };
enum class ShelfAgentProvider { codex, claudeCode, both };
// The numeric values index the table in seconds(), so a new duration needs an entry at the same
// place there and in `rawValues`.
enum class ShelfAgentDismissDuration { fifteenSeconds, thirtySeconds, oneMinute, fiveMinutes, tenMinutes };
enum class ShelfDisplayTargetMode { followFocused, preferNotch, allSuitable };
enum class ShelfBackgroundStyle { color, material };
enum class ShelfBackgroundMaterial { ultraThin, thin, regular, thick, ultraThick };
enum class ShelfIslandSize { small, medium, large };
enum class ShelfIslandShape { flat, flared, floating };
/// `lastUsed` is the page that the user last switched to by hand.
enum class ShelfDefaultPage { widgets, files, clipboard, menuBar, lastUsed };
enum class ShelfTrayWidget { none, music, vinyl, weather, calendar, focus };
enum class ShelfWeatherLocationSource { currentLocation, manual };
enum class ShelfTemperatureUnit { celsius, fahrenheit };
enum class ShelfCompanionKind { mochi, peek, wisp };

// Holds every ShelfTrayWidget but `none`, in the order of the enum. A widget added to the enum
// does not appear here by itself.
inline constexpr std::array selectableTrayWidgets{ShelfTrayWidget::music, ShelfTrayWidget::vinyl,
                                                  ShelfTrayWidget::weather, ShelfTrayWidget::calendar,
                                                  ShelfTrayWidget::focus};

[[nodiscard]] constexpr bool isMusic(ShelfTrayWidget widget)
{
    return widget == ShelfTrayWidget::music || widget == ShelfTrayWidget::vinyl;
}

[[nodiscard]] constexpr double seconds(ShelfAgentDismissDuration duration)
{
    // The enumerator's position picks the entry: `oneMinute` is 2, which gives 60.0. A value
    // outside the enum makes at() throw instead of reading past the end.
    return std::array{15.0, 30.0, 60.0, 300.0, 600.0}.at(static_cast<std::size_t>(duration));
}

constexpr auto rawValues(ShelfMusicProvider)
{
    // The strings name no enumerator, so position alone links them: "appleMusic" is second in both
    // lists. Reordering one list without the other would swap meanings.
    return RawValues{"automatic", "appleMusic", "spotify"};
}

constexpr auto rawValues(ShelfAgentProvider)
{
    return RawValues{"codex", "claudeCode", "both"};
}

constexpr auto rawValues(ShelfAgentDismissDuration)
{
    return RawValues{"fifteenSeconds", "thirtySeconds", "oneMinute", "fiveMinutes", "tenMinutes"};
}

constexpr auto rawValues(ShelfDisplayTargetMode)
{
    return RawValues{"followFocused", "preferNotch", "allSuitable"};
}

constexpr auto rawValues(ShelfBackgroundStyle)
{
    return RawValues{"color", "material"};
}

constexpr auto rawValues(ShelfBackgroundMaterial)
{
    return RawValues{"ultraThin", "thin", "regular", "thick", "ultraThick"};
}

constexpr auto rawValues(ShelfIslandSize)
{
    return RawValues{"small", "medium", "large"};
}

constexpr auto rawValues(ShelfIslandShape)
{
    return RawValues{"flat", "flared", "floating"};
}

constexpr auto rawValues(ShelfDefaultPage)
{
    return RawValues{"widgets", "files", "clipboard", "menuBar", "lastUsed"};
}

constexpr auto rawValues(ShelfTrayWidget)
{
    return RawValues{"none", "music", "vinyl", "weather", "calendar", "focus"};
}

constexpr auto rawValues(ShelfWeatherLocationSource)
{
    return RawValues{"currentLocation", "manual"};
}

constexpr auto rawValues(ShelfTemperatureUnit)
{
    return RawValues{"celsius", "fahrenheit"};
}

constexpr auto rawValues(ShelfCompanionKind)
{
    return RawValues{"mochi", "peek", "wisp"};
}

/// Also reads "never", which older files hold, as the longest duration.
template <>
struct Json::Codec<ShelfAgentDismissDuration> {
    static ShelfAgentDismissDuration read(const Reader& reader);
    static void write(Writer writer, ShelfAgentDismissDuration value);
};

} // namespace Pellmora
