#pragma once

#include <PellmoraFoundation/Hook.h>
#include <PellmoraFoundation/Tasks/Task.h>
#include <PellmoraPlatform/Discovery/WindowListing.h>
#include <PellmoraPlatform/StatusItems/StatusItemServices.h>

#include <memory>

namespace Pellmora {

class StatusItem;

/// The blank status item that keeps other items from lying under the shelf. It is not on the bar until it is shown.
class ShelfSpacerStatusItem {
public:
    static constexpr QStringView autosaveName = u"PellmoraShelfSpacer";

    struct Hooks {
        /// Asked before the spacer is shown.
        Hook<bool()> canShow;
    };

    ShelfSpacerStatusItem(const StatusItemServices& services, Hooks hooks);
    ~ShelfSpacerStatusItem();

    /// The window that lies at the spacer's frame. The spacer may be far wider than any other item.
    [[nodiscard]] static std::optional<MenuBarWindowInfo> matchedWindow(const QRectF& frame,
                                                                        const QList<MenuBarWindowInfo>& among);

    /// Shows the spacer and waits for its window. Fails with a `ShelfSpacerFailure`; an unconfirmed spacer is hidden
    /// again.
    Task<> show(double width);
    void hide();
    /// Takes the spacer off the bar and forgets where it stood.
    void remove();

    [[nodiscard]] bool isVisible() const;
    /// None while the spacer is hidden, or its window is not as wide as it should be.
    [[nodiscard]] std::optional<QRectF> frame() const;
    [[nodiscard]] std::optional<WindowNumber> lastConfirmedWindowID() const { return m_lastConfirmedWindowID; }

private:
    [[nodiscard]] std::optional<MenuBarWindowInfo> listedWindow() const;

    StatusItemServices m_services;
    Hooks m_hooks;
    std::unique_ptr<StatusItem> m_item;
    std::optional<WindowNumber> m_lastConfirmedWindowID;
};

} // namespace Pellmora
