#include <PellmoraApp/Settings/Preference.h>

#include <PellmoraApp/Hub/AppModel.h>

namespace Pellmora {

Preference::Preference(AppModel& model, QString path, QObject* parent)
    : QObject(parent)
    , m_model(model)
    , m_path(std::move(path))
    , m_value(model.preference(m_path))
{
    connect(&model, &AppModel::changed, this, &Preference::read);
}

void Preference::request(const QVariant& value)
{
    if (value == m_value)
        return;
    if (m_model.editingBlocked())
        m_model.setErrorMessage(m_model.preferenceEditingBlockedReason());
    else
        m_model.setPreference(m_path, value);
}

void Preference::read()
{
    const QVariant value = m_model.preference(m_path);
    if (std::exchange(m_value, value) != value)
        Q_EMIT valueChanged();
}

} // namespace Pellmora

#include "moc_Preference.cpp"
