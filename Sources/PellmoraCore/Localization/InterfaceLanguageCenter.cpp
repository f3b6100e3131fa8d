#include <PellmoraCore/Localization/InterfaceLanguageCenter.h>

#include <PellmoraCore/Identity/ProductIdentifiers.h>
#include <PellmoraFoundation/Defaults.h>

#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>

namespace Pellmora {

void InterfaceLanguageCenter::start()
{
    if (m_watcher)
        return;

    m_watcher = new QFileSystemWatcher(this);
    const QString file = UserDefaults(ProductIdentifiers::application).filePath();
    const auto follow = [this, file] {
        watch(file);
        refresh();
    };
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, follow);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, follow);
    watch(file);
}

void InterfaceLanguageCenter::refresh()
{
    InterfaceLanguage::invalidateCurrent();
    const InterfaceLanguage language = InterfaceLanguage::current();
    if (language == m_language)
        return;
    m_language = language;
    Q_EMIT changed();
}

/// Saving replaces the file, which ends a watch on it. Every program writes to the folder around it, so that is
/// watched only for as long as the file is missing.
void InterfaceLanguageCenter::watch(const QString& file)
{
    const QString folder = QFileInfo(file).absolutePath();
    QDir().mkpath(folder);
    m_watcher->addPath(folder);
    m_watcher->removePath(file);
    if (m_watcher->addPath(file))
        m_watcher->removePath(folder);
}

} // namespace Pellmora

#include "moc_InterfaceLanguageCenter.cpp"
