/*
 * Opens, refreshes and closes the secondary bar on behalf of a group. toggleGroupBar() decides
 * between closing and opening, and presentGroupBar() checks what is needed, shows the bar and
 * hands it a callback. Through that callback the bar's refreshes come back to groupBarUpdate(),
 * which reads the members and the icon's position anew.
 */
#include <PellmoraApp/Palette/GroupBar.h>

#include <PellmoraApp/Hub/AppDocument.h>
#include <PellmoraApp/Opening/Sightings.h>
#include <PellmoraApp/Palette/ItemGroups.h>
#include <PellmoraApp/Palette/Palette.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraFoundation/Clock.h>

namespace Pellmora {

GroupBar::GroupBar(Parts parts)
    : m_parts(parts)
{
}

std::optional<double> GroupBar::iconCenterX(QUuid groupID) const
{
    return m_parts.palette.anchorFrame(groupID).transform([](const QRectF& frame) { return frame.center().x(); });
}

BarUpdate GroupBar::groupBarUpdate(QUuid groupID, const Screen& screen) const
{
    const BarContents::Sources sources = m_parts.secondaryBar.contentSources();
    const BarContents contents = BarContents::fitting(sources, m_parts.groups.members(groupID), screen);
    // Contents that can't be fitted at the moment leave the bar as it is instead of closing it.
    if (!contents.decision.isShown)
        return BarUpdates::Skip{};
    return BarUpdates::Place{contents.panelItems(sources), iconCenterX(groupID)};
}

void GroupBar::toggleGroupBar(QUuid groupID, bool fromHover)
{
    SecondaryBar& bar = m_parts.secondaryBar;
    if (bar.shownGroup() == groupID) {
        // A hover never closes the bar, and neither does an early click. With the bar shown at 0
        // ms, a click at 300 ms leaves it open and one at 600 ms closes it.
        if (!fromHover && m_parts.clock.now() - bar.barShownAt() >= clickGrace)
            bar.dismissSecondaryBar();
        return;
    }
    // The bar of another group doesn't count as open here, so its place is simply taken.
    if (const auto refusal = presentGroupBar(groupID, iconCenterX(groupID)); refusal && !fromHover)
        m_parts.document.refuse(*refusal);
}

std::optional<QString> GroupBar::presentGroupBar(QUuid groupID, std::optional<double> centerX)
{
    if (m_parts.document.isPreview())
        return L10n::translate(u"界面预览不显示实际菜单栏的 Pellmora 栏。"_s);
    const QList<DiscoveredItem> members = m_parts.groups.members(groupID);
    if (members.isEmpty())
        return L10n::translate(u"这个项目组里还没有项目。按住 Option 点击或右键点击它，可以把项目加进来。"_s);
    const auto screen = Sightings::pointerScreen(m_parts.screens, m_parts.cursor);
    if (!screen)
        return L10n::translate(u"读不到当前屏幕，请稍后重试。"_s);
    const BarContents contents = BarContents::fitting(m_parts.secondaryBar.contentSources(), members, *screen);
    if (!contents.decision.isShown)
        return L10n::translate(u"组内项目的大小读不到，请稍后重试。"_s);

    SecondaryBar& bar = m_parts.secondaryBar;
    bar.showBar(contents, {.screen = *screen, .centerX = centerX, .group = groupID});
    // The callback keeps its own copy of the screen, so refreshes stay on the screen where the bar
    // opened even when the pointer has moved to another. It also uses this object, which must
    // outlive the refreshing.
    bar.startBarRefresh(*screen, [this, groupID, screen = *screen] { return groupBarUpdate(groupID, screen); });
    return std::nullopt;
}

} // namespace Pellmora
