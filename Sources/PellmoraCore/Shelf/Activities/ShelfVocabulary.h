#pragma once

#include <PellmoraFoundation/Enumeration.h>

#include <QHashFunctions>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <variant>

/// The plain values that every part of the shelf speaks in: a screen as the shelf sees it, the things its island can
/// show, what one screen's island shows at a moment, and where the companion sits.
///
/// Coordinates are the desktop's global logical pixels, with y growing downwards as everywhere in Qt: a screen's top
/// edge is its frame's top(), and the shelf's frames hang from it, centred horizontally on the screen.
namespace Pellmora {

/// A display, identified by a number that stays the same while it is connected.
using ShelfScreenId = std::uint32_t;

struct ShelfScreen {
    ShelfScreenId id = 0;
    QRectF frame;
    /// 0 means the screen has no notch.
    double notchWidth = 0;
    double menuBarHeight = 24;

    ShelfScreen() = default;
    ShelfScreen(ShelfScreenId screenId, QRectF screenFrame, double notch, double menuBar)
        : id(screenId)
        , frame(screenFrame)
        , notchWidth(notch >= 0 ? notch : 0)
        , menuBarHeight(std::isnan(menuBar) ? 24 : std::max(menuBar, 24.0))
    {
    }

    [[nodiscard]] bool hasNotch() const { return notchWidth > 0; }

    friend bool operator==(const ShelfScreen&, const ShelfScreen&) = default;
};

/// Declaration order is the order of every per-kind table.
enum class ShelfActivityKind {
    volume,
    brightness,
    battery,
    airPods,
    music,
    calendar,
    agents,
    weather,
    focus,
    notice,
    deviceUse,
    approval,
    itemUpdate,
};

constexpr auto rawValues(ShelfActivityKind)
{
    return RawValues{"volume",  "brightness", "battery", "airPods",   "music",    "calendar",  "agents",
                     "weather", "focus",      "notice",  "deviceUse", "approval", "itemUpdate"};
}

inline std::size_t qHash(ShelfActivityKind kind, std::size_t seed = 0) noexcept
{
    return ::qHash(static_cast<int>(kind), seed);
}

/// Every kind but the volume, brightness and device-use indicators grows into a card.
[[nodiscard]] constexpr bool hasHoverCard(ShelfActivityKind kind)
{
    return kind != ShelfActivityKind::volume && kind != ShelfActivityKind::brightness
           && kind != ShelfActivityKind::deviceUse;
}

/// Headphones outrank every other lease.
[[nodiscard]] constexpr int leasePriority(ShelfActivityKind kind)
{
    return kind == ShelfActivityKind::airPods ? 6 : 5;
}

/// What one screen's island shows.
class ShelfPresentationState {
public:
    struct Compact {
        ShelfActivityKind kind;
        friend bool operator==(const Compact&, const Compact&) = default;
    };
    struct Hover {
        ShelfActivityKind kind;
        friend bool operator==(const Hover&, const Hover&) = default;
    };
    struct Idle {
        friend bool operator==(const Idle&, const Idle&) = default;
    };
    struct Tray {
        friend bool operator==(const Tray&, const Tray&) = default;
    };
    using Value = std::variant<Compact, Hover, Idle, Tray>;

    constexpr ShelfPresentationState() = default;
    constexpr ShelfPresentationState(Value value) // NOLINT(google-explicit-constructor)
        : m_value(value)
    {
    }

    [[nodiscard]] static constexpr ShelfPresentationState compact(ShelfActivityKind kind)
    {
        return Value{Compact{kind}};
    }
    [[nodiscard]] static constexpr ShelfPresentationState hover(ShelfActivityKind kind) { return Value{Hover{kind}}; }
    [[nodiscard]] static constexpr ShelfPresentationState idle() { return Value{Idle{}}; }
    [[nodiscard]] static constexpr ShelfPresentationState tray() { return Value{Tray{}}; }

    [[nodiscard]] constexpr const Value& value() const { return m_value; }
    [[nodiscard]] constexpr bool isCollapsed() const
    {
        return std::holds_alternative<Compact>(m_value) || std::holds_alternative<Idle>(m_value);
    }
    [[nodiscard]] constexpr bool isHover() const { return std::holds_alternative<Hover>(m_value); }
    [[nodiscard]] constexpr bool isIdle() const { return std::holds_alternative<Idle>(m_value); }
    [[nodiscard]] constexpr bool isTray() const { return std::holds_alternative<Tray>(m_value); }
    /// The activity shown compact or as a card; none when idle or expanded.
    [[nodiscard]] constexpr std::optional<ShelfActivityKind> kind() const
    {
        if (const auto* compact = std::get_if<Compact>(&m_value))
            return compact->kind;
        if (const auto* hover = std::get_if<Hover>(&m_value))
            return hover->kind;
        return std::nullopt;
    }

    friend constexpr bool operator==(const ShelfPresentationState&, const ShelfPresentationState&) = default;

private:
    Value m_value = Idle{};
};

enum class ShelfCompanionSide { right, left, hidden };

constexpr auto rawValues(ShelfCompanionSide)
{
    return RawValues{"right", "left", "hidden"};
}

} // namespace Pellmora
