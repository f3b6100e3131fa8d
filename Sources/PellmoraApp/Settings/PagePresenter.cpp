#include <PellmoraApp/Settings/PagePresenter.h>

#include <PellmoraApp/Hub/AppModel.h>
#include <PellmoraApp/Settings/Preference.h>
#include <PellmoraCore/Localization/L10n.h>

namespace Pellmora {

PagePresenter::PagePresenter(AppModel& model)
    : m_model(model)
{
    follow(model);
    connect(&model, &AppModel::changed, this, &PagePresenter::readBlockedReason);
    connect(this, &Presenter::languageChanged, this, &PagePresenter::readBlockedReason);
    readBlockedReason();
}

QObject* PagePresenter::preference(const QString& path)
{
    QObject*& preference = m_preferences[path];
    if (!preference)
        preference = new Preference(m_model, path, this);
    return preference;
}

const AppPreferences& PagePresenter::preferences() const
{
    return m_model.configuration().preferences;
}

QString PagePresenter::textIf(bool applies, const QString& text)
{
    return applies ? L10n::translate(text) : QString();
}

void PagePresenter::readBlockedReason()
{
    const QString reason = m_model.preferenceEditingBlockedReason().value_or(QString());
    if (std::exchange(m_blockedReason, reason) != reason)
        Q_EMIT blockedReasonChanged();
}

} // namespace Pellmora

#include "moc_PagePresenter.cpp"
