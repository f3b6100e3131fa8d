#pragma once

#include <PellmoraCore/Reveal/RehideRules.h>
#include <PellmoraCore/Search/MenuBarSearch.h>
#include <PellmoraCore/SecondaryBar/SecondaryBarLayout.h>
#include <PellmoraCore/SecondaryBar/SecondaryBarPlacement.h>
#include <PellmoraFoundation/Hook.h>
#include <PellmoraFoundation/Literals.h>
#include <PellmoraFoundation/Time.h>

#include <QObject>
#include <QRectF>

#include <optional>

namespace Pellmora {

class Accessibility;
class Admission;
class AppDocument;
class Clock;
class Cursor;
class DiscoveryModel;
class InputState;
class LayoutMirror;
class Screens;
class SectionCommands;
class SectionModel;

struct IconClickResult {
    enum class Kind {
        sectionRequested, ///< The section model's status tells how it goes.
        handled,
        message,
    };

    Kind kind = Kind::handled;
    QString text{}; ///< Of a message.

    bool operator==(const IconClickResult&) const = default;
};

struct SecondaryBarRequest {
    SecondaryBarContent content = SecondaryBarContent::hidden;
    std::optional<double> centerX{};
    SecondaryBarPlacement placement = SecondaryBarPlacement::automatic;
    bool shownByHover = false;

    bool operator==(const SecondaryBarRequest&) const = default;
};

/// What a click on our icon does, and the shortcuts and gestures that stand for one. It decides whether hidden items
/// are revealed in the menu bar or in the secondary bar; the panels themselves are reached through hooks.
class StatusItemActions final : public QObject {
    Q_OBJECT

public:
    using Refusal = std::optional<QString>;

    struct ShownBar {
        SecondaryBarContent content;
        Instant shownAt;
    };

    /// What it reads and asks.
    struct Parts {
        const AppDocument& document;
        const SectionModel& sections;
        SectionCommands& sectionCommands;
        const Admission& admission;
        const LayoutMirror& mirror;
        const DiscoveryModel& discovery;
        const Screens& screens;
        const Cursor& cursor;
        const InputState& input;
        const Accessibility& accessibility;
        Clock& clock;
    };

    /// The panels, which belong to others.
    struct Hooks {
        /// None while the panel is hidden, or shows the members of a group.
        Hook<std::optional<ShownBar>()> shownBar;
        Hook<Refusal(const SecondaryBarRequest&)> presentSecondaryBar;
        Hook<void()> dismissSecondaryBar;
        Hook<void(const QList<MenuBarSearchCandidate>&)> toggleSearchPanel;
        Hook<void()> closeSearchPanel;
    };

    StatusItemActions(Parts parts, Hooks hooks);

    IconClickResult clickIcon();
    IconClickResult shiftClickIcon();
    /// The Option-click.
    Refusal toggleSecondaryBar();
    Refusal toggleRevealBar(RevealSource source);
    void toggleSearch();

    /// Without a point, for the screen under the pointer.
    [[nodiscard]] bool revealUsesBar(std::optional<QPointF> point = std::nullopt);
    [[nodiscard]] bool pellmoraBarShown() const { return shownBar().has_value(); }

    /// The shown and the hidden section together don't fit beside the application menus.
    [[nodiscard]] bool sectionsOverflow() const { return m_sectionsOverflow; }
    bool refreshSectionsOverflow();

    [[nodiscard]] bool ownsRevealedItem(std::int32_t processID) const;
    /// Menus and the panels at the menu bar's level don't count.
    [[nodiscard]] static bool ownWindowContains(QPointF point);

    [[nodiscard]] std::optional<ShownBar> shownBar() const { return m_hooks.shownBar(); }
    void dismissSecondaryBar() { m_hooks.dismissSecondaryBar(); }
    void closeSearchPanel() { m_hooks.closeSearchPanel(); }

    /// Where our icon is, while it is on the bar. Its owner gives the frame while the icon lasts.
    [[nodiscard]] std::optional<QRectF> iconFrame() const { return m_iconFrame ? (*m_iconFrame)() : std::nullopt; }
    void setIconFrame(std::optional<Hook<std::optional<QRectF>()>> frame) { m_iconFrame = std::move(frame); }

Q_SIGNALS:
    /// Whether the sections overflow has changed.
    void changed();

private:
    [[nodiscard]] bool isCollapsed() const;
    [[nodiscard]] std::optional<double> iconCenterX() const;
    [[nodiscard]] SecondaryBarRequest revealRequest(RevealSource source) const;
    [[nodiscard]] bool measureOverflow() const;

    Parts m_parts;
    Hooks m_hooks;
    std::optional<Hook<std::optional<QRectF>()>> m_iconFrame;
    bool m_sectionsOverflow = false;
};

} // namespace Pellmora
