#include <PellmoraApp/Palette/GroupBar.h>

#include <PellmoraApp/Hub/AppModel.h>
#include <PellmoraApp/Opening/Sightings.h>
#include <PellmoraApp/Palette/ItemGroups.h>
#include <PellmoraApp/Palette/Palette.h>
#include <PellmoraApp/SecondaryBar/SecondaryBar.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraDesktop/Session/DesktopFacilities.h>
#include <PellmoraFoundation/Clock.h>

namespace Pellmora {
namespace {

std::optional<double> iconCenterX(const AppModel& model, QUuid groupID)
{
    return model.palette().anchorFrame(groupID).transform([](const QRectF& frame) { return frame.center().x(); });
}

BarUpdate groupBarUpdate(const AppModel& model, QUuid groupID, const Screen& screen)
{
    const BarContents contents =
        BarContents::fitting(model.secondaryBar().contentSources(), model.groups().members(groupID), screen);
    if (!contents.decision.isShown)
        return BarUpdates::Skip{};
    return BarUpdates::Place{contents.panelItems(model.secondaryBar().contentSources()), iconCenterX(model, groupID)};
}

} // namespace

GroupBar::GroupBar(AppModel& model)
    : m_model(model)
{
}

void GroupBar::toggleGroupBar(QUuid groupID, bool fromHover)
{
    SecondaryBar& bar = m_model.secondaryBar();
    if (bar.shownGroup() == groupID) {
        if (!fromHover && m_model.clock().now() - bar.barShownAt() >= clickGrace)
            bar.dismissSecondaryBar();
        return;
    }
    if (const auto refusal = presentGroupBar(groupID, iconCenterX(m_model, groupID)); refusal && !fromHover)
        m_model.refuse(*refusal);
}

std::optional<QString> GroupBar::presentGroupBar(QUuid groupID, std::optional<double> centerX)
{
    if (m_model.isPreview())
        return L10n::translate(u"界面预览不显示实际菜单栏的 Pellmora 栏。"_s);
    const QList<DiscoveredItem> members = m_model.groups().members(groupID);
    if (members.isEmpty())
        return L10n::translate(u"这个项目组里还没有项目。按住 Option 点击或右键点击它，可以把项目加进来。"_s);
    const auto screen = Sightings::pointerScreen(m_model.desktop().screens, m_model.desktop().cursor);
    if (!screen)
        return L10n::translate(u"读不到当前屏幕，请稍后重试。"_s);
    const BarContents contents = BarContents::fitting(m_model.secondaryBar().contentSources(), members, *screen);
    if (!contents.decision.isShown)
        return L10n::translate(u"组内项目的大小读不到，请稍后重试。"_s);

    SecondaryBar& bar = m_model.secondaryBar();
    bar.showBar(contents, {.screen = *screen, .centerX = centerX, .group = groupID});
    bar.startBarRefresh(*screen, std::bind_front(groupBarUpdate, std::cref(m_model), groupID, *screen));
    return std::nullopt;
}

} // namespace Pellmora
