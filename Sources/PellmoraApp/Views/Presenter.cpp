#include <PellmoraApp/Views/Presenter.h>

#include <QJSEngine>
#include <QQmlPropertyMap>
#include <QScopedValueRollback>

namespace Pellmora {

QObject* Presenter::state()
{
    if (!m_state) {
        m_state = new QQmlPropertyMap(this);
        if (const QJSEngine* engine = qjsEngine(this))
            connect(engine, &QJSEngine::uiLanguageChanged, this, &Presenter::languageChanged);
        connect(this, &Presenter::languageChanged, this, &Presenter::refresh);
        refresh();
    }
    return m_state;
}

void Presenter::refresh()
{
    m_stale = true;
    if (!m_state || m_refreshing)
        return;

    // The view may answer one field with a request that changes others; those then get a round of their own.
    const QScopedValueRollback refreshing(m_refreshing, true);
    while (std::exchange(m_stale, false)) {
        const ViewRecord record = describe();
        for (const auto& [field, value] : record.asKeyValueRange())
            m_state->insert(field, value);
    }
}

} // namespace Pellmora

#include "moc_Presenter.cpp"
