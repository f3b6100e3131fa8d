#include <PellmoraDesktop/Theme/DesktopTheme.h>

namespace Pellmora {

void DesktopTheme::change(bool& field, bool value)
{
    if (std::exchange(field, value) != value)
        Q_EMIT changed();
}

} // namespace Pellmora

#include "moc_DesktopTheme.cpp"
