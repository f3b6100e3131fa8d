/*
 * Keeps one status item per widget node, keyed by node ID. `apply` brings the set of items into
 * line with a list of entries and creates the new ones; `setContent`, `setVisible` and `popUp`
 * then look an item up by ID and do nothing where there is none, so a node has to be listed before
 * it can be given content. Clicks travel the other way, from an item's `pressed` signal to the
 * `onClick` hook.
 */
#include <PellmoraPlatform/StatusItems/WidgetStatusItems.h>

#include <PellmoraCore/Widgets/WidgetItemKey.h>
#include <PellmoraFoundation/Literals.h>

namespace Pellmora {

namespace {

// Added to the bottom left corner of the item's frame: for a corner at (100, 24) the menu opens at
// (100, 28).
constexpr QPointF menuOffset{0, 4};

/// Keeps an item that shows nothing wide enough to be clicked.
constexpr QStringView blankTitle = u" ";

} // namespace

WidgetStatusItems::WidgetStatusItems(const StatusItemServices& services, Hooks hooks)
    : m_items(services, u"PellmoraWidget-"_s)
    , m_hooks(std::move(hooks))
{
}

void WidgetStatusItems::apply(const QList<WidgetStatusEntry>& entries, std::optional<double> placingAt)
{
    QSet<QUuid> listed;
    for (const auto& entry : entries)
        listed.insert(entry.nodeID);
    m_items.removeAllBut(listed);

    for (const auto& entry : entries) {
        auto* const existing = m_items.find(entry.nodeID);
        // `placingAt` matters only to nodes without an item. An existing one keeps its place and
        // content and gets just the new label.
        auto& item = existing ? *existing : add(entry.nodeID, placingAt);
        item.setAccessibilityLabel(entry.title);
    }
}

StatusItem& WidgetStatusItems::add(QUuid nodeID, std::optional<double> placingAt)
{
    // A position remembered for the node wins over `placingAt`.
    if (placingAt && !m_items.remembersPosition(nodeID))
        m_items.preferPosition(nodeID, *placingAt);

    auto& item = m_items.add(nodeID, WidgetItemKey::key(nodeID));
    item.setTitle(blankTitle.toString());
    QObject::connect(&item, &StatusItem::pressed, [this, nodeID](const StatusItemClick& click) {
        // Middle clicks are dropped. Any other button that isn't the right one counts as left.
        if (click.button != Qt::MiddleButton)
            m_hooks.onClick(nodeID, click.button == Qt::RightButton ? WidgetClick::right : WidgetClick::left);
    });
    return item;
}

void WidgetStatusItems::forget(const QList<QUuid>& nodeIDs)
{
    for (const auto nodeID : nodeIDs)
        m_items.forgetPosition(nodeID);
}

void WidgetStatusItems::setContent(QUuid nodeID, const StatusImage& image, const QString& text,
                                   MenuItemSettings::Layout layout)
{
    using enum MenuItemSettings::Layout;

    auto* const item = m_items.find(nodeID);
    if (!item)
        return;

    const auto shownImage = layout == textOnly ? StatusImage{} : image;
    const auto shownText = layout == iconOnly ? QString{} : text;
    item->setImage(shownImage);
    item->setImagePosition(layout == textLeft ? ImagePosition::trailing : ImagePosition::leading);
    // The blank title stands in whenever the layout leaves nothing to show: `iconOnly` with a null
    // image gives " ", and so does `textOnly` with an empty text.
    item->setTitle(shownImage.isNull() && shownText.isEmpty() ? blankTitle.toString() : shownText);
}

void WidgetStatusItems::setVisible(QUuid nodeID, bool visible)
{
    if (auto* const item = m_items.find(nodeID))
        item->setVisible(visible);
}

bool WidgetStatusItems::popUp(QMenu& menu, QUuid below)
{
    auto* const item = m_items.find(below);
    // An item may exist without a frame. There is then nowhere to open the menu, and the caller
    // gets false.
    const auto frame = item ? item->frame() : std::nullopt;
    if (!frame)
        return false;
    item->showMenu(menu, frame->bottomLeft() + menuOffset);
    return true;
}

QList<DiscoveredItem> WidgetStatusItems::observations(const QString& bundleIdentifier) const
{
    return m_items.observations(bundleIdentifier);
}

std::optional<QRectF> WidgetStatusItems::frame(QUuid runtimeID) const
{
    return m_items.frame(runtimeID);
}

} // namespace Pellmora
