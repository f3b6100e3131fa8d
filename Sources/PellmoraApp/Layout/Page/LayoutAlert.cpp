/*
 * Turns the state of discovery and of the pictures into a list of alerts, and gives each kind a
 * fixed identifier. The order of the checks is the order of the list. Silent applications and
 * missing screen capture are reported only once discovery is trusted.
 */
#include <PellmoraApp/Layout/Page/LayoutAlert.h>

#include <PellmoraApp/Discovery/DiscoveryModel.h>
#include <PellmoraApp/Images/MenuBarImageModel.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraFoundation/Literals.h>

namespace Pellmora {

QList<LayoutAlert> LayoutAlert::all(const DiscoveryModel& discovery, const MenuBarImageModel& images)
{
    using enum Kind;
    QList<LayoutAlert> alerts;
    if (!discovery.trusted())
        alerts.append({needsAccessibility, L10n::translate(u"需要辅助功能授权 · 处理…"_s)});
    else if (discovery.eventAccessMissing())
        alerts.append({needsEventAccess, L10n::translate(u"需要事件发送与监听授权 · 处理…"_s)});

    if (!discovery.conflicts().isEmpty()) {
        // Without a time for the environment check, the message says that the managers' state is
        // to be checked again, not that they were detected.
        const QString pattern =
            discovery.environmentCheckedAt() ? u"检测到其他菜单栏管理器：%@"_s : u"管理器状态待重新检查：%@"_s;
        alerts.append({managerConflict, L10n::format(pattern, L10n::list(discovery.conflicts()))});
    }
    if (discovery.trusted() && !discovery.unanswered().isEmpty()) {
        alerts.append({applicationsUnanswered, L10n::format(u"%@ 个应用没有响应，它们的项目这次不整理、不能拖动。"_s,
                                                            discovery.unanswered().size())});
    }
    if (discovery.trusted() && !images.permissionGranted())
        alerts.append({screenCaptureOff, L10n::translate(u"未授权屏幕录制，项目显示为灰色方块 · 处理…"_s)});

    // The conflict is dropped only when it stands alone: with screen capture off as well, both
    // alerts stay.
    if (alerts.size() == 1 && alerts.first().kind == managerConflict)
        return {};
    return alerts;
}

QString LayoutAlert::identifier() const
{
    switch (kind) {
    case Kind::needsAccessibility: return u"layout.alert.accessibility"_s;
    case Kind::needsEventAccess: return u"layout.alert.eventAccess"_s;
    case Kind::managerConflict: return u"layout.alert.conflict"_s;
    case Kind::applicationsUnanswered: return u"layout.alert.unanswered"_s;
    case Kind::screenCaptureOff: return u"layout.alert.screenCapture"_s;
    }
    // Each kind returns above. A new kind needs its own case, because reaching this line is
    // undefined behaviour.
    std::unreachable();
}

} // namespace Pellmora
