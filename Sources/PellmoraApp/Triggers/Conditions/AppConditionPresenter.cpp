/*
 * Offers the running applications in a menu and writes the picked one into the draft's application
 * condition. begin() takes a snapshot of the running applications and builds their menu entries
 * once; describe() only joins these with the condition as it stands. A pick comes back through
 * choose(), which finds it in the snapshot or hands over to the chooser of installed applications.
 * Both ways end in setApplication().
 */
#include <PellmoraApp/Triggers/Conditions/AppConditionPresenter.h>

#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraDesktop/Applications/RunningApplications.h>
#include <PellmoraDesktop/Session/DesktopFacilities.h>
#include <PellmoraFoundation/Text.h>

#include <QIcon>

namespace Pellmora {

AppConditionPresenter::AppConditionPresenter(AppDocument& document, Parts parts, Trigger& draft)
    : ConditionPresenter(document, parts, draft)
    , m_chooser(parts.installed)
{
    connect(&m_chooser, &ApplicationChooserPresenter::chosen, this, &AppConditionPresenter::setApplication);
}

ViewRecord AppConditionPresenter::describe() const
{
    const auto condition = value<AppCondition>();
    const QString name = condition.name.isEmpty() ? condition.bundleIdentifier : condition.name;
    QVariantList entries = m_runningEntries;
    if (!entries.isEmpty())
        entries.append(ViewRecord{{u"separator"_s, true}});
    // Added last and in every case, so a menu without running applications still has this one
    // entry, and no separator above it.
    entries.append(ViewRecord{{u"value"_s, QString()}, {u"title"_s, L10n::translate(u"其他应用…"_s)}});
    return {
        {u"name"_s, condition.bundleIdentifier.isEmpty() ? L10n::translate(u"选择应用"_s) : name},
        {u"entries"_s, entries},
        {u"when"_s, rawValue(condition.when)},
    };
}

void AppConditionPresenter::begin()
{
    // Before the refresh, which describes the card from these entries.
    loadRunning();
    refresh();
}

void AppConditionPresenter::loadRunning()
{
    m_running.clear();
    QSet<QString> listed; // Several processes may be one application.
    // A copy, because its name may be filled in below and the whole is then moved into the
    // snapshot.
    for (DesktopApplication application : parts().applications.all()) {
        if (application.activationPolicy != ActivationPolicy::regular || listed.contains(application.bundleIdentifier))
            continue;
        listed.insert(application.bundleIdentifier);
        // Has to come before the sort, so that an application without a name is placed by its
        // identifier.
        if (application.name.isEmpty())
            application.name = application.bundleIdentifier;
        m_running.append(std::move(application));
    }
    std::ranges::stable_sort(m_running, Text::naturallyPrecedes, &DesktopApplication::name);

    m_runningEntries = viewRecords(m_running, [](const DesktopApplication& application) -> ViewRecord {
        return {{u"value"_s, application.bundleIdentifier},
                {u"title"_s, application.name},
                {u"image"_s, QVariant::fromValue(applicationIcon(application.iconName))}};
    });
}

void AppConditionPresenter::choose(const QString& bundleIdentifier)
{
    // Only the snapshot is searched, so an identifier from outside it opens the chooser.
    const auto running = std::ranges::find(m_running, bundleIdentifier, &DesktopApplication::bundleIdentifier);
    if (running != m_running.end())
        setApplication(running->bundleIdentifier, running->name);
    else
        m_chooser.choose();
}

void AppConditionPresenter::setApplication(const QString& bundleIdentifier, const QString& name)
{
    set(&AppCondition::name, name);
    set(&AppCondition::bundleIdentifier, bundleIdentifier);
}

} // namespace Pellmora

#include "moc_AppConditionPresenter.cpp"
