/*
 * Holds what the condition cards share: the draft they edit, the parts they read and the handling
 * of the location permission. permissionNote() makes a banner from the authorization, and
 * resolveLocationAccess() answers its button by the same authorization, so a case changed in one
 * has to be changed in the other.
 */
#include <PellmoraApp/Triggers/Conditions/ConditionPresenter.h>

#include <PellmoraApp/Hub/AppDocument.h>
#include <PellmoraApp/Triggers/TriggerModel.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraDesktop/Applications/InstalledApplications.h>
#include <PellmoraDesktop/Applications/Launcher.h>

namespace Pellmora {

namespace {

/// The desktop's settings pane for location services, where it has one.
std::optional<QString> locationSettings(const InstalledApplications& installed)
{
    // The order is the preference: the privacy pane is taken only where the location pane is not
    // found.
    for (const QString& pane : {u"gnome-location-panel"_s, u"gnome-privacy-panel"_s}) {
        if (installed.find(pane))
            return pane;
    }
    return std::nullopt;
}

ViewRecord banner(const QString& kind, const QString& message, const QString& actionTitle)
{
    return {{u"kind"_s, kind}, {u"message"_s, message}, {u"actionTitle"_s, actionTitle}};
}

} // namespace

ConditionPresenter::ConditionPresenter(AppDocument& document, Parts parts, Trigger& draft)
    : PagePresenter(document)
    , m_parts(parts)
    , m_draft(draft)
{
    // For the permission note.
    follow(parts.triggers);
}

TriggerSensors* ConditionPresenter::sensors() const
{
    return m_parts.triggers.sensors();
}

ViewRecord ConditionPresenter::permissionNote(const QString& purpose) const
{
    const auto authorization = m_parts.triggers.locationAuthorization();
    if (authorization == LocationAuthorization::notDetermined)
        return banner(u"info"_s, L10n::translate(purpose), L10n::translate(u"允许使用位置"_s));
    // Whatever is neither undecided nor denied needs no banner, which the empty record says.
    if (authorization != LocationAuthorization::denied)
        return {};

    const QString message =
        L10n::format(u"%@定位权限已关闭，请在桌面的定位设置里允许 Pellmora。"_s, L10n::translate(purpose));
    // Without a pane the button gets no title, since resolveLocationAccess() would have nothing to
    // open.
    const bool hasSettings = locationSettings(m_parts.installed).has_value();
    return banner(u"warning"_s, message, textIf(hasSettings, u"打开定位服务设置"_s));
}

void ConditionPresenter::requestLocationAccess()
{
    if (sensors())
        sensors()->location().requestAuthorization();
}

void ConditionPresenter::resolveLocationAccess()
{
    // Asked anew at the click, as the authorization may have changed since the banner was
    // described.
    if (m_parts.triggers.locationAuthorization() != LocationAuthorization::denied)
        requestLocationAccess();
    else if (const auto pane = locationSettings(m_parts.installed))
        m_parts.launcher.openApplication(*pane);
}

} // namespace Pellmora

#include "moc_ConditionPresenter.cpp"
