#pragma once

#include <PellmoraCore/Configuration/MenuBarIconPreferences.h>

#include <QImage>

#include <map>

namespace Pellmora {

/// The styles of Pellmora's status item as pictures for a view. Each is drawn once, so a view sees that it is
/// unchanged.
class IconPictures {
public:
    [[nodiscard]] QImage picture(MenuBarIconStyle style);

private:
    std::map<MenuBarIconStyle, QImage> m_pictures;
};

} // namespace Pellmora
