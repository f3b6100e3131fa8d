#pragma once

#include <PellmoraApp/SecondaryBar/BarContents.h>
#include <PellmoraApp/SecondaryBar/SecondaryBarDismissal.h>
#include <PellmoraApp/SecondaryBar/SecondaryBarPanel.h>
#include <PellmoraApp/StatusItem/StatusItemActions.h>
#include <PellmoraCore/SecondaryBar/SecondaryBarRules.h>
#include <PellmoraDesktop/Screens/Screens.h>
#include <PellmoraFoundation/Tasks/TaskScope.h>

#include <variant>

namespace Pellmora {

class AppDocument;
class Clock;
class Cursor;
class GroupBar;
class ItemGroups;
class ItemOpener;
class LayoutMirror;
class MenuBarImageModel;
class Palette;
class PowerState;
class RevealModel;
class RunningApplications;
class ViewEngine;
class WindowList;

/// What one refresh does to the open bar.
namespace BarUpdates {

struct Place {
    QList<SecondaryBarPanelItem> items;
    std::optional<double> centerX{}; ///< Without one, the bar keeps its centre.
};
struct Skip {};
struct Dismiss {};

} // namespace BarUpdates

using BarUpdate = std::variant<BarUpdates::Place, BarUpdates::Skip, BarUpdates::Dismiss>;

/// Shows the items that the user can't see, or the members of a group, in a panel under the menu bar. It keeps the
/// panel current while it is open, opens the item that is clicked, and closes the panel when the user turns away.
class SecondaryBar {
public:
    static constexpr auto refreshInterval = 1s;
    /// A group's icon may still be settling when its bar opens, so the bar follows it for a while.
    static constexpr auto followInterval = 200ms;
    static constexpr int followSteps = 10;

    struct Showing {
        Screen screen;
        std::optional<double> centerX{};
        SecondaryBarPlacement placement = SecondaryBarPlacement::followIcon;
        std::optional<QUuid> group{}; ///< The logical id of the group whose members are shown.
        bool shownByHover = false;
    };

    /// What the bar shows, and what it asks when the user acts.
    struct Parts {
        AppDocument& document;
        const LayoutMirror& mirror;
        MenuBarImageModel& images;
        const ItemGroups& groups;
        const RevealModel& reveal;
        const Palette& palette;
        GroupBar& groupBar;
        ItemOpener& itemOpener;
        const StatusItemActions& statusActions;
        const PowerState& power;
        ViewEngine& views;
        EventHub& events;
        const RunningApplications& applications;
        const Screens& screens;
        const Cursor& cursor;
        const WindowList& windows;
        Clock& clock;
    };

    explicit SecondaryBar(Parts parts);

    /// What the bar's contents are made of.
    [[nodiscard]] BarContents::Sources contentSources() const;

    /// Shows the main bar on the screen under the pointer, or closes it when there is nothing to show. Gives the
    /// sentence of a refusal.
    std::optional<QString> presentSecondaryBar(const SecondaryBarRequest& request);
    void dismissSecondaryBar();

    /// Replaces whatever the bar shows.
    void showBar(const BarContents& contents, const Showing& showing);
    /// Follows `showBar`. Asks `update` again and again, until the bar is dismissed or shown anew.
    void startBarRefresh(const Screen& screen, std::function<BarUpdate()> update);

    /// None while the bar is closed, or shows a group.
    [[nodiscard]] std::optional<SecondaryBarContent> shownContent() const { return m_shownContent; }
    [[nodiscard]] std::optional<QUuid> shownGroup() const { return m_shownGroup; }
    [[nodiscard]] Instant barShownAt() const { return m_barShownAt; }
    [[nodiscard]] SecondaryBarPanel& panel() { return m_panel; }

private:
    void forgetShowing();
    [[nodiscard]] QPointF topLeft(const Showing& showing) const;
    void place(QList<SecondaryBarPanelItem> items, const Showing& showing);
    void reportLeftOut(const SecondaryBarDecision& decision);
    [[nodiscard]] BarUpdate mainBarUpdate(SecondaryBarContent content, const Screen& screen) const;
    void apply(const BarUpdate& update, const Screen& screen);
    Task<> keepCurrent(Screen screen, std::function<BarUpdate()> update);
    Task<> followGroupIcon(Showing showing);

    void selectInBar(const QUuid& id, MouseButton button);
    void barPointer(bool inside);
    Task<> dismissAfter(Duration delay);

    void armDismissal();
    [[nodiscard]] bool isOurs(QPointF point) const;
    [[nodiscard]] bool barTriggerContains(QPointF point) const;

    Parts m_parts;
    SecondaryBarPanel m_panel;
    SecondaryBarDismissal m_dismissal;
    std::optional<SecondaryBarContent> m_shownContent;
    std::optional<QUuid> m_shownGroup;
    Instant m_barShownAt;
    SecondaryBarHoverExit m_hoverExit;
    TaskHandle m_refreshTask;
    TaskHandle m_followTask;
    TaskHandle m_hoverExitTask;
    TaskScope m_tasks;
};

} // namespace Pellmora
