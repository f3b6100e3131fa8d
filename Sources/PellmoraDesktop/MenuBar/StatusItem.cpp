/*
 * Keeps the state of one bar item and tells the bar when it changes. Each setter here stores its
 * value and then notifies: one route serves place and visibility, one the name, one the face. Menu
 * calls go to the open-menu object that the bar shares among its items, with this item named as
 * the holder.
 */
#include <PellmoraDesktop/MenuBar/StatusItem.h>

#include <PellmoraDesktop/MenuBar/Model/MenuBar.h>
#include <PellmoraDesktop/MenuBar/Painting/IconPainting.h>

#include <cmath>

namespace Pellmora {

namespace {

double validLength(double length)
{
    // The two special lengths are negative, so clamping them would turn both into 0.
    if (length == StatusItem::variableLength || length == StatusItem::squareLength)
        return length;
    // NaN passes through a clamp unchanged and never equals itself, so it becomes 0 first.
    // Otherwise -5 gives 0 and 200'000 gives 100'000.
    return std::isnan(length) ? 0 : std::clamp(length, 0.0, StatusItem::maximumLength);
}

} // namespace

StatusImage StatusImage::fromImage(const QImage& image, bool isTemplate)
{
    // A null image gives the default picture: a null icon, 18 by 18 points, not a template.
    if (image.isNull())
        return {};
    return {.icon = imageIcon({image}), .size = image.deviceIndependentSize().toSize(), .isTemplate = isTemplate};
}

StatusItem::StatusItem(MenuBar& bar, WindowNumber window, StatusItemOwner owner, double length)
    : m_bar(bar)
    , m_window(window)
    , m_owner(std::move(owner))
    , m_length(validLength(length))
{
}

StatusItem::~StatusItem()
{
    // The owner is being torn down as well, and must not hear that the menu closed.
    blockSignals(true);
    closeMenu();
    m_bar.itemRemoved(*this);
}

std::optional<QRectF> StatusItem::frame() const
{
    const auto placed = m_bar.find(m_window);
    return placed ? std::optional(placed->frame) : std::nullopt;
}

QRectF StatusItem::screenFrame() const
{
    return m_bar.activeScreen().frame;
}

void StatusItem::setLength(double length)
{
    length = validLength(length);
    // The comparison follows validation, so going from 150'000 to 200'000 changes nothing: both
    // were stored as 100'000.
    if (std::exchange(m_length, length) != length)
        m_bar.itemChanged(*this);
}

void StatusItem::setAutosaveName(const QString& name)
{
    if (std::exchange(m_autosaveName, name) != name)
        m_bar.itemRenamed(*this);
}

void StatusItem::setVisible(bool visible)
{
    if (std::exchange(m_visible, visible) == visible)
        return;
    m_bar.itemChanged(*this);
    closeMenu();
}

void StatusItem::setCollapsedOnActiveBar(bool collapsed)
{
    if (std::exchange(m_collapsedOnActiveBar, collapsed) != collapsed)
        m_bar.itemChanged(*this);
}

void StatusItem::setImage(StatusImage image)
{
    // Pictures are not compared, so every call notifies the bar.
    m_image = std::move(image);
    m_bar.itemFaceChanged(*this);
}

void StatusItem::setTitle(const QString& title)
{
    if (std::exchange(m_title, title) != title)
        m_bar.itemFaceChanged(*this);
}

void StatusItem::setImagePosition(ImagePosition position)
{
    if (std::exchange(m_imagePosition, position) != position)
        m_bar.itemFaceChanged(*this);
}

void StatusItem::expectMenu()
{
    // An item without a frame hangs its menu from the screen's frame instead.
    m_bar.openMenu().expect(this, m_owner, m_bar.menuOrigin(frame().value_or(screenFrame())));
}

void StatusItem::showMenu(QMenu& menu)
{
    showMenu(menu, m_bar.menuOrigin(frame().value_or(screenFrame())));
}

void StatusItem::showMenu(QMenu& menu, QPointF topLeft)
{
    m_bar.openMenu().show(menu, this, m_owner, topLeft);
}

void StatusItem::closeMenu()
{
    // The open menu may hang from another item, which this check leaves alone.
    if (isMenuOpen())
        m_bar.openMenu().close();
}

bool StatusItem::isMenuOpen() const
{
    return m_bar.openMenu().hangsFrom(*this);
}

} // namespace Pellmora

#include "moc_StatusItem.cpp"
