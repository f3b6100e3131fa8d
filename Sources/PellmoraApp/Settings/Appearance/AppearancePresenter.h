#pragma once

#include <PellmoraApp/Settings/PagePresenter.h>
#include <PellmoraCore/Appearance/MenuBarAppearanceConfiguration.h>

#include <QColor>

namespace Pellmora {

class DesktopTheme;

/// The page that edits how the menu bar is painted, one scheme's style at a time.
class AppearancePresenter final : public PagePresenter {
    Q_OBJECT

public:
    AppearancePresenter(AppDocument& document, const DesktopTheme& theme);

    [[nodiscard]] ViewRecord describe() const override;

    Q_INVOKABLE void setEditing(const QString& scheme);
    /// The role is a key of the state's `colors`.
    Q_INVOKABLE void setColor(const QString& role, const QColor& color);

private:
    [[nodiscard]] MenuBarAppearanceScheme systemScheme() const;
    [[nodiscard]] bool editsDarkStyle() const;
    [[nodiscard]] QString hiddenSchemeNote() const;

    const DesktopTheme& m_theme;
    MenuBarAppearanceScheme m_editing = systemScheme();
};

} // namespace Pellmora
