/*
 * Keeps what settings pages share: the preferences they bind to and the reason that blocks
 * editing. The reason is stored rather than computed by the getter, so it can stay unchanged while
 * a page sleeps and is read again on waking.
 */
#include <PellmoraApp/Settings/PagePresenter.h>

#include <PellmoraApp/Hub/AppDocument.h>
#include <PellmoraApp/Settings/Preference.h>
#include <PellmoraCore/Localization/L10n.h>

namespace Pellmora {

PagePresenter::PagePresenter(AppDocument& document)
    : m_document(document)
{
    follow(document);
    // A page that nobody sees reads the reason when it is seen again, so that an operation leaves its text alone.
    follow(document, [this] {
        if (!isAsleep())
            readBlockedReason();
    });
    connect(this, &Presenter::awoke, this, &PagePresenter::readBlockedReason);
    connect(this, &Presenter::languageChanged, this, &PagePresenter::readBlockedReason);
    readBlockedReason();
}

QObject* PagePresenter::preference(const QString& path)
{
    // A new path inserts a null pointer, which is then filled through the reference. The object is
    // a child of this presenter.
    QObject*& preference = m_preferences[path];
    if (!preference)
        preference = new Preference(m_document, path, this);
    return preference;
}

const AppPreferences& PagePresenter::preferences() const
{
    return m_document.configuration().preferences;
}

QString PagePresenter::textIf(bool applies, const QString& text)
{
    return applies ? L10n::translate(text) : QString();
}

void PagePresenter::readBlockedReason()
{
    const QString reason = m_document.preferenceEditingBlockedReason().value_or(QString());
    // Stores the new reason before the signal, so listeners read it, and emits only on a real
    // change.
    if (std::exchange(m_blockedReason, reason) != reason)
        Q_EMIT blockedReasonChanged();
}

} // namespace Pellmora

#include "moc_PagePresenter.cpp"
