#pragma once

#include <PellmoraCore/Hotkeys/KeyShortcut.h>
#include <PellmoraFoundation/Constrained.h>
#include <PellmoraFoundation/Enumeration.h>
#include <PellmoraFoundation/Json/Forward.h>

#include <QUuid>

#include <vector>

/// What the user sets for each kind of widget node. Scripts, targets and notices may hold placeholders in braces.
namespace Pellmora {

struct MenuItemSettings {
    enum class Layout { textRight, textLeft, iconOnly, textOnly };
    static constexpr QLatin1StringView defaultSymbol{"menubar.rectangle"};

    QString symbol = defaultSymbol;
    QString text{};
    Layout layout = Layout::textRight;
    bool showsAtStart = true;

    void describe(Json::Fields& fields);
    bool operator==(const MenuItemSettings&) const = default;
};

/// sRGB components, stored as they were given.
struct WidgetColor {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    void describe(Json::Fields& fields);
    bool operator==(const WidgetColor&) const = default;
};

struct GraphSettings {
    enum class Style { line, verticalBars, horizontalBars, pie };
    enum class LabelPosition { left, bottom, right };

    struct Line {
        /// None follows the menu bar's text colour.
        std::optional<WidgetColor> color{};
        std::optional<WidgetColor> fill{};
        /// Mirrors the values within the range.
        bool inverted = false;

        void describe(Json::Fields& fields);
        bool operator==(const Line&) const = default;
    };

    static constexpr qint64 maxLines = 10;
    static constexpr std::pair<qint64, qint64> dataPointRange{2, 100};
    static constexpr std::pair<qint64, qint64> widthRange{16, 200};

    Style style = Style::line;
    Clamped<qint64, dataPointRange.first, dataPointRange.second> dataPoints = 10;
    double minimum = 0;
    double maximum = 100;
    /// Spans the chart over the values seen so far instead of `minimum` to `maximum`.
    bool usesSeenRange = false;
    Clamped<qint64, widthRange.first, widthRange.second> width = 44;
    bool bordered = false;
    double cornerRadius = 2;
    QString label{};
    LabelPosition labelPosition = LabelPosition::left;
    Clamped<qint64, 1, maxLines> lineCount = 1;
    /// Only the first `lineCount` are in use.
    std::array<Line, maxLines> lines{};

    void describe(Json::Fields& fields);
    bool operator==(const GraphSettings&) const = default;
};

struct MenuSettings {
    struct Entry {
        /// Names the entry's output.
        QUuid id;
        QString title{};
        bool isSeparator = false;

        void describe(Json::Fields& fields);
        bool operator==(const Entry&) const = default;
    };

    /// Two items, a separator and another item.
    [[nodiscard]] static std::vector<Entry> defaultEntries();

    std::vector<Entry> entries = defaultEntries();

    void describe(Json::Fields& fields);
    bool operator==(const MenuSettings&) const = default;
};

struct ScriptSettings {
    enum class Language { shell, perl, appleScript, javaScript };

    Language language = Language::shell;
    QString script{};

    void describe(Json::Fields& fields);
    bool operator==(const ScriptSettings&) const = default;
};

struct TargetSettings {
    /// A path or an address, as the node's type says.
    QString target{};

    void describe(Json::Fields& fields);
    bool operator==(const TargetSettings&) const = default;
};

struct HotKeySettings {
    std::optional<KeyShortcut> shortcut{};

    void describe(Json::Fields& fields);
    bool operator==(const HotKeySettings&) const = default;
};

struct MusicSettings {
    enum class Player { appleMusic, spotify };
    enum class Command { playPause, next };

    Player player = Player::appleMusic;
    Command command = Command::playPause;

    void describe(Json::Fields& fields);
    bool operator==(const MusicSettings&) const = default;
};

struct ShelfNoticeSettings {
    static constexpr QLatin1StringView defaultSymbol{"bell.fill"};

    QString text{};
    QString symbol = defaultSymbol;
    /// In seconds.
    double duration = 5;

    void describe(Json::Fields& fields);
    bool operator==(const ShelfNoticeSettings&) const = default;
};

struct SwitchSettings {
    /// One way in and two out, rather than two in and one out.
    bool switchesOutputs = true;
    bool startsOnSecond = false;

    void describe(Json::Fields& fields);
    bool operator==(const SwitchSettings&) const = default;
};

struct OnOffSettings {
    bool startsOn = true;

    void describe(Json::Fields& fields);
    bool operator==(const OnOffSettings&) const = default;
};

/// The limits of every time that a node waits or repeats.
namespace WidgetSeconds {

inline constexpr std::pair<double, double> range{0.1, 86'400};

/// What is not finite becomes one second.
[[nodiscard]] double clamp(double seconds);

} // namespace WidgetSeconds

struct DelaySettings {
    Constrained<double, WidgetSeconds::clamp> seconds = 1;

    void describe(Json::Fields& fields);
    bool operator==(const DelaySettings&) const = default;
};

struct TimerSettings {
    Constrained<double, WidgetSeconds::clamp> seconds = 1;
    bool startsOn = true;

    void describe(Json::Fields& fields);
    bool operator==(const TimerSettings&) const = default;
};

struct RandomSettings {
    double minimum = 0;
    double maximum = 100;
    /// Draws any number rather than a whole one.
    bool decimal = false;

    void describe(Json::Fields& fields);
    bool operator==(const RandomSettings&) const = default;
};

struct VariableSettings {
    /// What placeholders call the variable.
    QString name{};
    QString initialValue{};

    void describe(Json::Fields& fields);
    bool operator==(const VariableSettings&) const = default;
};

constexpr auto rawValues(MenuItemSettings::Layout)
{
    return RawValues{"textRight", "textLeft", "iconOnly", "textOnly"};
}

constexpr auto rawValues(GraphSettings::Style)
{
    return RawValues{"line", "verticalBars", "horizontalBars", "pie"};
}

constexpr auto rawValues(GraphSettings::LabelPosition)
{
    return RawValues{"left", "bottom", "right"};
}

constexpr auto rawValues(ScriptSettings::Language)
{
    return RawValues{"shell", "perl", "appleScript", "javaScript"};
}

constexpr auto rawValues(MusicSettings::Player)
{
    return RawValues{"appleMusic", "spotify"};
}

constexpr auto rawValues(MusicSettings::Command)
{
    return RawValues{"playPause", "next"};
}

} // namespace Pellmora
