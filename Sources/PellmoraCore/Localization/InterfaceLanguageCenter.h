#pragma once

#include <PellmoraCore/Localization/InterfaceLanguage.h>

#include <QObject>

class QFileSystemWatcher;

namespace Pellmora {

/// Publishes the interface language, so that open windows can build their texts anew when it changes.
/// Main thread only.
class InterfaceLanguageCenter final : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    [[nodiscard]] InterfaceLanguage language() const { return m_language; }

    /// Follows the defaults from now on; the session's languages cannot change under a running program.
    /// A second call does nothing.
    void start();
    /// Decides the language afresh.
    void refresh();

Q_SIGNALS:
    void changed();

private:
    void watch(const QString& file);

    InterfaceLanguage m_language = InterfaceLanguage::current();
    QFileSystemWatcher* m_watcher = nullptr;
};

} // namespace Pellmora
