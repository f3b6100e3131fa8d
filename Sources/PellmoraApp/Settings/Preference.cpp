/*
 * Keeps a copy of one preference in step with the document and hands edits back to it. An edit
 * never touches the copy: it goes to the document, whose change signal leads to a fresh read. The
 * first change during the page's sleep cuts that connection, and waking restores it and reads
 * once.
 */
#include <PellmoraApp/Settings/Preference.h>

#include <PellmoraApp/Hub/AppDocument.h>
#include <PellmoraViews/Presenter.h>

namespace Pellmora {

Preference::Preference(AppDocument& document, QString path, QObject* parent)
    : QObject(parent)
    , m_document(document)
    , m_path(std::move(path))
    , m_value(document.preference(m_path))
{
    m_following = connect(&document, &AppDocument::changed, this, &Preference::read);
    if (const auto* page = qobject_cast<Presenter*>(parent))
        connect(page, &Presenter::awoke, this, [this] {
            // Without a change during the sleep the connection still stands, and a second one
            // would run read() twice for each change.
            if (!m_stale)
                return;
            m_following = connect(&m_document, &AppDocument::changed, this, &Preference::read);
            read();
        });
}

void Preference::request(const QVariant& value)
{
    if (value == m_value)
        return;
    if (m_document.editingBlocked())
        m_document.setErrorMessage(m_document.preferenceEditingBlockedReason());
    else
        m_document.setPreference(m_path, value);
}

void Preference::read()
{
    // Asleep, it stops hearing the document until the page wakes, so that the changes cost nothing meanwhile.
    if (const auto* page = qobject_cast<const Presenter*>(parent()); page && page->isAsleep()) {
        m_stale = true;
        disconnect(m_following);
        return;
    }
    m_stale = false;
    const QVariant value = m_document.preference(m_path);
    // The copy is replaced before the signal goes out, so a handler that calls value() gets the
    // new one.
    if (std::exchange(m_value, value) != value)
        Q_EMIT valueChanged();
}

} // namespace Pellmora

#include "moc_Preference.cpp"
