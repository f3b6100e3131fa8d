#pragma once

#include <PellmoraCore/Configuration/MenuBarIconPreferences.h>
#include <PellmoraDesktop/MenuBar/StatusItem.h>

#include <QImage>

namespace Pellmora {

enum class StatusIconState { normal, paused, attention };

/// The picture of Pellmora's own status item, 18 points square.
namespace StatusItemIcon {

/// A template, unless the style is `custom` and there is a custom image, which keeps its colours. Without one, that
/// style looks like the default.
[[nodiscard]] StatusImage make(StatusIconState state, MenuBarIconStyle style, const QImage& custom = {});

/// The PNG file that keeps a chosen image: fitted, never enlarged, on 36 by 36 pixels. None for an empty image.
[[nodiscard]] std::optional<QByteArray> storableImage(const QImage& image);

} // namespace StatusItemIcon

} // namespace Pellmora
