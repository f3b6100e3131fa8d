/*
 * Looks up remembered values by key and converts them to the type asked for. The typed readers go
 * through value(), which asks the subclass for a stored value and falls back on the registered
 * one. UserDefaults keeps its values in an INI file through QSettings, escaping keys on the way in
 * and unescaping them when they are listed.
 */
#include <PellmoraFoundation/Defaults.h>

#include <QSettings>
#include <QStandardPaths>

#include <cmath>

namespace Pellmora {
namespace {

// Keys can hold other programs' names, and QSettings takes a slash of either kind for the start of a group.
QString escaped(QString key)
{
    // The percent sign must go first, or the signs that the other two steps add would be escaped
    // again: "a/b" becomes "a%2Fb", not "a%252Fb".
    return key.replace(u'%', u"%25"_s).replace(u'/', u"%2F"_s).replace(u'\\', u"%5C"_s);
}

QString unescaped(const QString& key)
{
    return QString::fromUtf8(QByteArray::fromPercentEncoding(key.toUtf8()));
}

QString pathOfDomain(const QString& domain)
{
    return u"%1/%2.conf"_s.arg(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation), domain);
}

} // namespace

QVariant Defaults::value(const QString& key) const
{
    const QVariant stored = storedValue(key);
    return stored.isValid() ? stored : m_registered.value(key);
}

std::optional<double> Defaults::number(const QString& key) const
{
    bool isNumber = false;
    const double number = value(key).toDouble(&isNumber);
    // Stored text counts as a number if it converts, as "2.5" does. Text such as "inf" converts
    // too, and the finiteness check turns it away.
    return isNumber && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

std::optional<QString> Defaults::text(const QString& key) const
{
    const QVariant found = value(key);
    return found.isValid() ? std::optional(found.toString()) : std::nullopt;
}

std::optional<QByteArray> Defaults::data(const QString& key) const
{
    const QVariant found = value(key);
    return found.isValid() ? std::optional(found.toByteArray()) : std::nullopt;
}

UserDefaults::UserDefaults(const QString& domain)
    : m_settings(std::make_unique<QSettings>(pathOfDomain(domain), QSettings::IniFormat))
{
}

UserDefaults::~UserDefaults() = default;

QString UserDefaults::filePath() const
{
    return m_settings->fileName();
}

QStringList UserDefaults::storedKeys() const
{
    // The top level is enough, since escaped keys hold no slash and so never open a group.
    QStringList keys = m_settings->childKeys();
    std::ranges::transform(keys, keys.begin(), unescaped);
    return keys;
}

void UserDefaults::set(const QString& key, const QVariant& value)
{
    m_settings->setValue(escaped(key), value);
}

void UserDefaults::remove(const QString& key)
{
    m_settings->remove(escaped(key));
}

void UserDefaults::removeAll()
{
    m_settings->clear();
}

bool UserDefaults::synchronize()
{
    m_settings->sync();
    return m_settings->status() == QSettings::NoError;
}

QVariant UserDefaults::storedValue(const QString& key) const
{
    return m_settings->value(escaped(key));
}

} // namespace Pellmora
