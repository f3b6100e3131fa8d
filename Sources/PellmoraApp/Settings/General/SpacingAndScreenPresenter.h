#pragma once

#include <PellmoraApp/Settings/PagePresenter.h>

namespace Pellmora {

class ItemSpacing;
class MenuBarSurfaces;
class Screens;

/// The spacing of all status items, and the rules that depend on the screens.
class SpacingAndScreenPresenter final : public PagePresenter {
    Q_OBJECT

public:
    struct Parts {
        const Screens& screens;
        const ItemSpacing& spacing;
        const MenuBarSurfaces& surfaces;
    };

    SpacingAndScreenPresenter(AppDocument& document, Parts parts);

    [[nodiscard]] ViewRecord describe() const override;

private:
    [[nodiscard]] QString wideScreenNote() const;

    Parts m_parts;
};

} // namespace Pellmora
