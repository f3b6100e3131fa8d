/*
 * Joins the item row, the application's menus, the background and the open menu into one model,
 * and tells views when to repaint. Items report their changes here; their width is worked out from
 * their face and spacing and handed to the row, which is laid out afresh for every question rather
 * than cached. A drag asks `rowForDragging`, reorders with `moveItem`, and is stored by
 * `dropItem`.
 */
#include <PellmoraDesktop/MenuBar/Model/MenuBar.h>

#include <PellmoraDesktop/MenuBar/Painting/ItemFace.h>
#include <PellmoraDesktop/MenuBar/SystemOwners.h>
#include <PellmoraFoundation/Defaults.h>

#include <QCoreApplication>

#include <cmath>

namespace Pellmora {

namespace {

/// The air between the bar and a menu that hangs from it.
constexpr double menuGap = 3;

constexpr double widestSpacing = 40;

/// Unlike `QRectF::contains`, gives a point on an edge to only one of two neighbours.
bool holds(const QRectF& frame, QPointF point)
{
    return point.x() >= frame.left() && point.x() < frame.right() && point.y() >= frame.top()
           && point.y() < frame.bottom();
}

template <typename Predicate>
std::optional<PlacedItem> firstOf(const std::vector<PlacedItem>& items, Predicate matches)
{
    // The result is a copy, so it outlives the temporary list that callers search.
    const auto found = std::ranges::find_if(items, matches);
    return found == items.end() ? std::nullopt : std::optional(*found);
}

} // namespace

// `m_activeScreen` reads `m_screens`, so the order of these members matters. An empty list becomes
// one default screen, and `setScreens` refuses an empty one, so `front()` always has a screen to
// give.
MenuBar::MenuBar(Defaults& defaults, std::vector<BarScreen> screens)
    : m_defaults(defaults)
    , m_screens(screens.empty() ? std::vector<BarScreen>(1) : std::move(screens))
    , m_activeScreen(m_screens.front().id)
    , m_row(defaults)
{
    m_background.setScreens(m_screens);
    connect(&m_background, &BarBackground::changed, this, &MenuBar::changed);
    connect(&m_openMenu, &OpenMenu::changed, this, &MenuBar::changed);
}

MenuBar::~MenuBar() = default;

std::unique_ptr<StatusItem> MenuBar::addItem(double length)
{
    return addHostedItem({std::int32_t(QCoreApplication::applicationPid()), QCoreApplication::applicationName()},
                         length);
}

std::unique_ptr<StatusItem> MenuBar::addHostedItem(StatusItemOwner owner, double length)
{
    auto item = std::make_unique<StatusItem>(*this, m_windowNumbers.take(), std::move(owner), length);
    // The spacing goes in before `itemRenamed`, whose `at` would throw without it. That call also
    // gives the item its slot.
    m_spacings[item.get()] = currentSpacing();
    itemRenamed(*item);
    return item;
}

std::unique_ptr<StatusItem> MenuBar::addClockItem(double length)
{
    constexpr auto owner = SystemOwners::controlCenter;
    auto item = addHostedItem({owner.processID, owner.name.toString()}, length);
    item->setAccessibilityIdentifier(SystemOwners::clockIdentifier.toString());
    // Pinning replaces the slot that `addHostedItem` made, so it has to come after.
    m_row.pinToEnd(*item);
    return item;
}

void MenuBar::setSectionBoundaries(QStringList autosaveNames)
{
    m_row.setSectionBoundaries(std::move(autosaveNames));
}

void MenuBar::setMainMenu(QList<QMenu*> menus)
{
    m_applicationMenus.setMainMenu(menus);
    Q_EMIT changed();
}

void MenuBar::setScreens(std::vector<BarScreen> screens)
{
    if (screens.empty() || screens == m_screens)
        return;
    m_screens = std::move(screens);
    m_background.setScreens(m_screens);
    Q_EMIT changed();
}

const BarScreen& MenuBar::activeScreen() const
{
    // The active id may match no screen, say after `setScreens` dropped it. The first screen then
    // stands in, and the id counts again once its screen is back.
    const auto screen = std::ranges::find(m_screens, m_activeScreen, &BarScreen::id);
    return screen == m_screens.end() ? m_screens.front() : *screen;
}

void MenuBar::activateScreen(std::uint32_t id)
{
    if (std::exchange(m_activeScreen, id) != id)
        Q_EMIT changed();
}

void MenuBar::setOwningApplication(StatusItemOwner application)
{
    m_applicationMenus.setOwner(std::move(application));
    Q_EMIT changed();
}

std::vector<PlacedItem> MenuBar::itemsOn(const BarScreen& screen) const
{
    // Compares with `activeScreen()` rather than `m_activeScreen`, so that a screen standing in
    // gets the active layout too.
    return m_row.layout(screen.barFrame(),
                        screen.id == activeScreen().id ? ItemRow::Bar::active : ItemRow::Bar::mirror);
}

std::vector<ApplicationMenus::Title> MenuBar::titlesOn(const BarScreen& screen) const
{
    return m_applicationMenus.titles(screen.barFrame());
}

std::optional<PlacedItem> MenuBar::find(WindowNumber window) const
{
    return firstOf(items(), [&](const PlacedItem& placed) { return placed.item->windowNumber() == window; });
}

std::optional<PlacedItem> MenuBar::itemAt(QPointF point) const
{
    // A covered screen yields no item, because its bar lies above the frame in which `screenAt`
    // looks for the point.
    const BarScreen* screen = screenAt(point);
    if (!screen)
        return std::nullopt;
    return firstOf(itemsOn(*screen), [&](const PlacedItem& placed) { return holds(placed.frame, point); });
}

const BarScreen* MenuBar::screenAt(QPointF point) const
{
    // Of two screens that show the same area, the active one answers.
    if (holds(activeScreen().frame, point))
        return &activeScreen();
    const auto screen =
        std::ranges::find_if(m_screens, [&](const BarScreen& each) { return holds(each.frame, point); });
    return screen == m_screens.end() ? nullptr : &*screen;
}

QPointF MenuBar::menuOrigin(const QRectF& anchor) const
{
    const QRectF bar = activeScreen().barFrame();
    // A long row can run past the left end of the bar; a menu from there still starts on the bar.
    return {std::max(anchor.left(), bar.left()), bar.bottom() + menuGap};
}

std::optional<DropRule::Row> MenuBar::rowForDragging(const StatusItem& item) const
{
    return m_row.rowForDragging(item, activeScreen().frame.right());
}

void MenuBar::moveItem(const StatusItem& item, std::size_t index)
{
    // Only the order changes here. Until `dropItem`, the remembered positions are those from
    // before the drag.
    m_row.move(item, index);
    Q_EMIT changed();
}

void MenuBar::dropItem(const StatusItem& item)
{
    m_row.rewritePositions(item);
}

void MenuBar::itemChanged(StatusItem& item)
{
    // `changed` goes out even when the width is the same, since the layout also depends on whether
    // the item is visible or collapsed.
    m_row.setWidth(item, ItemFace::width(item, m_spacings.at(&item)));
    Q_EMIT changed();
}

void MenuBar::itemFaceChanged(StatusItem& item)
{
    if (m_row.setWidth(item, ItemFace::width(item, m_spacings.at(&item))))
        Q_EMIT changed();
    else
        Q_EMIT faceChanged(&item);
}

void MenuBar::itemRenamed(StatusItem& item)
{
    m_row.place(item, ItemFace::width(item, m_spacings.at(&item)));
    Q_EMIT changed();
}

void MenuBar::itemRemoved(const StatusItem& item)
{
    m_row.remove(item);
    m_spacings.erase(&item);
    Q_EMIT changed();
}

double MenuBar::currentSpacing() const
{
    const auto spacing = m_defaults.number(spacingKey);
    // 12.6 becomes 13, 90 becomes 40 and -3 becomes 0; a missing or non-finite value gives the
    // default.
    return spacing && std::isfinite(*spacing) ? std::clamp(std::round(*spacing), 0.0, widestSpacing) : defaultSpacing;
}

} // namespace Pellmora

#include "moc_MenuBar.cpp"
