#pragma once

#include <Support/Views/ViewDriver.h>

class QMenu;

/// Pictures of every surface, for people to look at, and the checks that every surface must pass.
namespace Pellmora::Testing::Gallery {

/// Turns the view, as it stands, light and dark, English and Chinese. Fails on a QML warning and on Chinese that is
/// left in English, other than the `userTexts`. Saves gallery/NAME.png, which shows all four, in the build folder,
/// and each one in gallery/variants/.
void capture(const ViewDriver& view, const QString& name, const QStringList& userTexts = {});

/// The same for a menu, which `fill` makes anew in each language.
void capture(QMenu& menu, const std::function<void()>& fill, const QString& name);

} // namespace Pellmora::Testing::Gallery
