/*
 * Declares the section presenter for the icon, whose `chooseImage()` QML can call with a path. The
 * `CustomIcon` is held by reference and must outlive it.
 */
#pragma once

#include <PellmoraApp/Settings/General/IconPictures.h>
#include <PellmoraApp/Settings/PagePresenter.h>

namespace Pellmora {

class CustomIcon;

/// Whether and how Pellmora's own status item is shown.
class MenuBarIconSettingsPresenter final : public PagePresenter {
    Q_OBJECT

public:
    MenuBarIconSettingsPresenter(AppDocument& document, CustomIcon& customIcon);

    [[nodiscard]] ViewRecord describe() const override;

    Q_INVOKABLE void chooseImage(const QString& path);

private:
    [[nodiscard]] QVariantList styleMenu() const;
    [[nodiscard]] bool iconIsOnlyWayToReveal() const;

    CustomIcon& m_customIcon;
    // Mutable so that the const `describe()` can draw pictures on demand.
    mutable IconPictures m_icons;
};

} // namespace Pellmora
