/*
 * Decides between the two languages and caches the decision in one process-wide optional behind a
 * mutex. current() fills an empty cache by passing preferredLanguages() to resolve(); invalidation
 * empties it, so that the next read decides anew, and an override fills it directly.
 */
#include <PellmoraCore/Localization/InterfaceLanguage.h>

#include <PellmoraCore/Identity/ProductIdentifiers.h>
#include <PellmoraFoundation/Defaults.h>

#include <QLocale>

#include <mutex>

namespace Pellmora {

namespace {

constinit std::mutex decisionMutex;
constinit std::optional<InterfaceLanguage> decision;

} // namespace

std::optional<InterfaceLanguage> InterfaceLanguage::fromRawValue(QStringView rawValue)
{
    for (const InterfaceLanguage language : {chinese, english}) {
        if (language.rawValue() == rawValue)
            return language;
    }
    return std::nullopt;
}

QString InterfaceLanguage::rawValue() const
{
    return m_value == chinese ? u"chinese"_s : u"english"_s;
}

InterfaceLanguage InterfaceLanguage::current()
{
    const std::scoped_lock lock(decisionMutex);
    // Decided with the lock held, so that two first readers cannot both decide. The mutex is not
    // recursive, so nothing called from here may call current().
    if (!decision)
        decision = resolve(preferredLanguages());
    return *decision;
}

void InterfaceLanguage::invalidateCurrent()
{
    const std::scoped_lock lock(decisionMutex);
    decision.reset();
}

void InterfaceLanguage::overrideCurrent(InterfaceLanguage language)
{
    const std::scoped_lock lock(decisionMutex);
    decision = language;
}

QStringList InterfaceLanguage::preferredLanguages()
{
    const QString forced = qEnvironmentVariable("PELLMORA_LANGUAGE").trimmed();
    // Replaces the whole list, so a forced "fr" ends at English whatever the system prefers.
    if (!forced.isEmpty())
        return {forced};

    QStringList chosen = UserDefaults(ProductIdentifiers::application).value(u"AppleLanguages"_s).toStringList();
    chosen.removeAll(QString());
    return chosen.isEmpty() ? QLocale::system().uiLanguages() : chosen;
}

InterfaceLanguage InterfaceLanguage::resolve(const QStringList& identifiers)
{
    for (QString identifier : identifiers) {
        // Works on a copy, since replace() changes it: "zh_Hans-CN" becomes "zh-Hans-CN" and gives
        // "zh". Other languages are passed over, so "fr-FR" before "zh-Hans" still decides for
        // Chinese.
        const QString code = identifier.replace(u'_', u'-').section(u'-', 0, 0, QString::SectionSkipEmpty).toLower();
        if (code == u"zh")
            return chinese;
        if (code == u"en")
            return english;
    }
    return english;
}

} // namespace Pellmora
