/*
 * Wraps GLib's key file parser and passes no error pointers, so failures show only as the null or
 * false values that GLib returns.
 */
#include <PellmoraDesktop/Applications/KeyFile.h>

#include <QFile>

#include <glib.h>

namespace Pellmora {

// `group` is kept as a pointer and not copied, so it must outlive the object, as a string literal
// does.
KeyFile::KeyFile(const QString& path, const char* group)
    : m_file(g_key_file_new(), g_key_file_unref)
    , m_group(group)
{
    if (!g_key_file_load_from_file(m_file.get(), QFile::encodeName(path).constData(), G_KEY_FILE_NONE, nullptr))
        m_file.reset(g_key_file_new(), g_key_file_unref);
}

QString KeyFile::text(const char* key) const
{
    g_autofree char* value = g_key_file_get_string(m_file.get(), m_group, key, nullptr);
    return QString::fromUtf8(value);
}

QString KeyFile::localizedText(const char* key) const
{
    g_autofree char* value = g_key_file_get_locale_string(m_file.get(), m_group, key, nullptr, nullptr);
    return QString::fromUtf8(value);
}

bool KeyFile::flag(const char* key) const
{
    return g_key_file_get_boolean(m_file.get(), m_group, key, nullptr);
}

QStringList KeyFile::command(const char* key) const
{
    int count = 0;
    g_auto(GStrv) words = nullptr;
    // An empty text or an unmatched quote makes this fail, which leaves `count` at 0 and `words`
    // null and so gives an empty list.
    g_shell_parse_argv(text(key).toUtf8().constData(), &count, &words, nullptr);
    QStringList command;
    for (const char* word : std::span(words, count))
        command.append(QString::fromUtf8(word));
    return command;
}

} // namespace Pellmora
