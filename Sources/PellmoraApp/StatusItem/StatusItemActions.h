#pragma once

#include <PellmoraCore/Reveal/RehideRules.h>
#include <PellmoraCore/Search/MenuBarSearch.h>
#include <PellmoraCore/SecondaryBar/SecondaryBarLayout.h>
#include <PellmoraCore/SecondaryBar/SecondaryBarPlacement.h>
#include <PellmoraFoundation/Literals.h>
#include <PellmoraFoundation/Time.h>

#include <QRectF>

#include <functional>
#include <optional>

namespace Pellmora {

class AppModel;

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
class StatusItemActions {
public:
    using Refusal = std::optional<QString>;

    struct ShownBar {
        SecondaryBarContent content;
        Instant shownAt;
    };

    explicit StatusItemActions(AppModel& model);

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

    // Installed by the owners of the icon and the panels.

    std::function<std::optional<QRectF>()> iconFrame = [] { return std::nullopt; };
    /// None while the panel is hidden, or shows the members of a group.
    std::function<std::optional<ShownBar>()> shownBar = [] { return std::nullopt; };
    std::function<Refusal(const SecondaryBarRequest&)> presentSecondaryBar = [](const auto&) { return std::nullopt; };
    std::function<void()> dismissSecondaryBar = [] {};
    std::function<void(const QList<MenuBarSearchCandidate>&)> toggleSearchPanel = [](const auto&) {};
    std::function<void()> closeSearchPanel = [] {};

private:
    [[nodiscard]] bool isCollapsed() const;
    [[nodiscard]] std::optional<double> iconCenterX() const;
    [[nodiscard]] SecondaryBarRequest revealRequest(RevealSource source) const;
    [[nodiscard]] bool measureOverflow() const;

    AppModel& m_model;
    bool m_sectionsOverflow = false;
};

} // namespace Pellmora
