#pragma once

#include <PellmoraApp/Settings/General/IconPictures.h>
#include <PellmoraApp/Settings/PagePresenter.h>

namespace Pellmora {

/// Whether and how Pellmora's own status item is shown.
class MenuBarIconSettingsPresenter final : public PagePresenter {
    Q_OBJECT

public:
    using PagePresenter::PagePresenter;

    [[nodiscard]] ViewRecord describe() const override;

    Q_INVOKABLE void chooseImage(const QString& path);

private:
    [[nodiscard]] QVariantList styleMenu() const;
    [[nodiscard]] bool iconIsOnlyWayToReveal() const;

    mutable IconPictures m_icons;
};

} // namespace Pellmora
