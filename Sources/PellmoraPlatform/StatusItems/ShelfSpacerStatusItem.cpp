/*
 * Shows a blank status item of a given width and confirms that a window for it is really listed.
 * `show` creates or reuses the item, then waits until `listedWindow` can match the item's frame to
 * a listed window, and hides the item again if that fails. `hide` keeps the item for the next
 * `show`, while `remove` destroys it and drops its stored position.
 */
#include <PellmoraPlatform/StatusItems/ShelfSpacerStatusItem.h>

#include <PellmoraCore/Layout/Moves/ShelfSpacerRules.h>
#include <PellmoraDesktop/MenuBar/StatusBar.h>
#include <PellmoraFoundation/Defaults.h>
#include <PellmoraPlatform/Discovery/MenuBarWindowLocator.h>
#include <PellmoraPlatform/StatusItems/WindowConfirmation.h>

namespace Pellmora {

namespace {

constexpr double maxWindowWidth = 1048;
constexpr double widthTolerance = 24;

bool hasItemHeight(const QRectF& frame)
{
    return frame.height() > 0 && frame.height() <= MenuBarWindowLocator::maxWindowSize.height();
}

bool isSpacerWidth(double width)
{
    return width > 0 && width <= maxWindowWidth;
}

} // namespace

ShelfSpacerStatusItem::ShelfSpacerStatusItem(const StatusItemServices& services, Hooks hooks)
    : m_services(services)
    , m_hooks(std::move(hooks))
{
}

ShelfSpacerStatusItem::~ShelfSpacerStatusItem() = default;

std::optional<MenuBarWindowInfo> ShelfSpacerStatusItem::matchedWindow(const QRectF& frame,
                                                                      const QList<MenuBarWindowInfo>& among)
{
    if (!isSpacerWidth(frame.width()) || !hasItemHeight(frame))
        return std::nullopt;

    QList<MenuBarWindowLocator::WindowFrame> candidates;
    for (const auto& window : among) {
        // Fully transparent windows and those of unsuitable height are left out, so they can't be
        // paired with the spacer.
        if (window.alpha > 0 && hasItemHeight(window.frame))
            candidates.append({window.windowID, window.frame});
    }
    // One frame goes in, so the first result is the spacer's. The paired number came from `among`,
    // so the search finds its window.
    return MenuBarWindowLocator::pair({frame}, candidates).first().transform([&](WindowNumber paired) {
        return *std::ranges::find(among, paired, &MenuBarWindowInfo::windowID);
    });
}

Task<> ShelfSpacerStatusItem::show(double width)
{
    // Checked before the item is touched, so a refusal leaves a spacer already shown as it was.
    if (!isSpacerWidth(width) || !m_hooks.canShow())
        throw EnumeratedError(ShelfSpacerFailure::unavailable);

    if (!m_item) {
        m_item = m_services.bar.addItem(width);
        m_item->setAutosaveName(autosaveName.toString());
    }
    m_item->setLength(width);
    m_item->setVisible(true);

    try {
        if (!co_await confirmWindow(&m_services.clock, [this] { return listedWindow().has_value(); }))
            throw EnumeratedError(ShelfSpacerFailure::windowUnavailable);
    } catch (const Error&) {
        // Reached both by the failure thrown above and by an `Error` from the wait itself.
        hide();
        throw;
    }
    // `hide` and `remove` do not clear this number, so it can outlast the window.
    m_lastConfirmedWindowID = listedWindow()->windowID;
}

void ShelfSpacerStatusItem::hide()
{
    if (m_item)
        m_item->setVisible(false);
}

void ShelfSpacerStatusItem::remove()
{
    m_item.reset();
    m_services.defaults.remove(StatusBar::positionKey(autosaveName.toString()));
}

bool ShelfSpacerStatusItem::isVisible() const
{
    return m_item && m_item->isVisible();
}

std::optional<QRectF> ShelfSpacerStatusItem::frame() const
{
    const auto frame = m_item ? m_item->frame() : std::nullopt;
    // For a length of 300, widths from 276 to 324 are accepted.
    return frame && std::abs(frame->width() - m_item->length()) <= widthTolerance ? frame : std::nullopt;
}

std::optional<MenuBarWindowInfo> ShelfSpacerStatusItem::listedWindow() const
{
    return frame().and_then(
        [this](const QRectF& own) { return matchedWindow(own, m_services.windows.menuBarWindows(false)); });
}

} // namespace Pellmora
