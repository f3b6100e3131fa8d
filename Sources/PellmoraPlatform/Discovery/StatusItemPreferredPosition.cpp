#include <PellmoraPlatform/Discovery/StatusItemPreferredPosition.h>

#include <PellmoraDesktop/MenuBar/StatusBar.h>
#include <PellmoraDesktop/Screens/Screens.h>
#include <PellmoraFoundation/Defaults.h>
#include <PellmoraPlatform/Discovery/ApplicationMenuBar.h>

namespace Pellmora::StatusItemPreferredPosition {

void registerDefault(Defaults& defaults, double position, const QString& autosaveName)
{
    defaults.registerValue(StatusBar::positionKey(autosaveName), position);
}

std::optional<double> rightEnd(const QList<MenuBarWindowInfo>& windows, const Screens& screens)
{
    const auto primary = screens.primary();
    if (!primary)
        return std::nullopt;
    const QRectF& display = primary->frame;

    std::optional<double> end;
    for (const auto& window : windows) {
        const QPointF center = window.frame.center();
        if (center.y() < display.top() + ApplicationMenuBar::bandHeight && center.x() >= display.left()
            && center.x() <= display.right())
            end = std::max(end, std::optional(window.frame.right()));
    }
    return end;
}

} // namespace Pellmora::StatusItemPreferredPosition
