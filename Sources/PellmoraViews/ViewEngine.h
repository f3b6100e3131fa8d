#pragma once

#include <QObject>

#include <memory>

class QQmlEngine;

namespace Pellmora {

class DesktopTheme;
class InterfaceLanguageCenter;

/// The QML engine that all windows and panels share. It starts when the first of them is built, so an idle program
/// never pays for it. It must outlive them all.
class ViewEngine final : public QObject {
public:
    ViewEngine(const DesktopTheme& theme, InterfaceLanguageCenter& languages);
    ~ViewEngine() override;

    [[nodiscard]] const DesktopTheme& theme() const { return m_theme; }
    [[nodiscard]] InterfaceLanguageCenter& languages() const { return m_languages; }

    [[nodiscard]] bool isStarted() const { return m_engine != nullptr; }
    /// Starts the engine if need be.
    [[nodiscard]] QQmlEngine& qml();

    /// The file of one of our QML types: "Name" is one of the program's module, "Pellmora.Views.Name" one of the module
    /// that the dots name. An absolute path stands for itself.
    [[nodiscard]] static QUrl urlOf(const QString& type);

private:
    void start();
    void applyLanguage();

    const DesktopTheme& m_theme;
    InterfaceLanguageCenter& m_languages;
    std::unique_ptr<QQmlEngine> m_engine;
};

} // namespace Pellmora
