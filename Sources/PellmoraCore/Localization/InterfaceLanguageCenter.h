#pragma once

#include <PellmoraCore/Localization/InterfaceLanguage.h>

#include <QObject>

namespace Pellmora {

/// Publishes the interface language, so that open windows can build their texts anew when it changes.
/// Main thread only.
class InterfaceLanguageCenter final : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    [[nodiscard]] InterfaceLanguage language() const { return m_language; }

    /// Follows the system's language settings from now on. A second call does nothing.
    void start();
    /// Decides the language afresh.
    void refresh();

Q_SIGNALS:
    void changed();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    InterfaceLanguage m_language = InterfaceLanguage::current();
};

} // namespace Pellmora
