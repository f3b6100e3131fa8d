/*
 * Keeps the row's items and background, works out the panel's size from them, and hands both to
 * the view as a record. `layout` gives the size from which a place can be chosen, and `present`
 * then shows the window, building it on first use. Clicks and pointer reports come back through
 * `select` and `setPointerInside` and go on to the hooks.
 */
#include <PellmoraApp/SecondaryBar/SecondaryBarPanel.h>

#include <PellmoraFoundation/Literals.h>
#include <PellmoraViews/ViewPanel.h>

namespace Pellmora {
namespace {

constexpr int middleGray = 128;

ViewRecord describeItem(const SecondaryBarPanelItem& item)
{
    return {
        {u"id"_s, item.id.toString()},   {u"image"_s, item.image.value_or(ItemPicture()).image},
        {u"width"_s, item.size.width()}, {u"height"_s, item.size.height()},
        {u"name"_s, item.name},
    };
}

MouseButton mouseButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::RightButton: return MouseButton::right;
    case Qt::MiddleButton: return MouseButton::center;
    default: return MouseButton::left;
    }
}

} // namespace

SecondaryBarPanel::SecondaryBarPanel(ViewEngine& views, Hooks hooks, SecondaryBarMetrics metrics)
    : m_views(views)
    , m_hooks(std::move(hooks))
    , m_metrics(metrics)
{
}

SecondaryBarPanel::~SecondaryBarPanel() = default;

QSizeF SecondaryBarPanel::layout(QList<SecondaryBarPanelItem> items, std::optional<QColor> background)
{
    m_items = std::move(items);
    m_background = background.value_or(Qt::gray);
    // The colour is made opaque, so `describe` may choose the ink from red, green and blue alone.
    m_background.setAlphaF(1);
    refresh();
    return size();
}

void SecondaryBarPanel::present(QPointF topLeft)
{
    // Stored as rounded, so that `frame` agrees with the place given to the window: 100.6 becomes
    // 101 in both.
    m_topLeft = topLeft.toPoint();
    host().present(m_topLeft.toPoint());
}

void SecondaryBarPanel::dismiss()
{
    // The view keeps its rows: one of them may be making this call, and most will be shown again.
    m_items.clear();
    // Asking `host()` here would build a window only to close it.
    if (m_host)
        m_host->close();
}

bool SecondaryBarPanel::isVisible() const
{
    return m_host && m_host->isShown();
}

ViewPanel& SecondaryBarPanel::host()
{
    if (!m_host) {
        const View view{u"SecondaryBarView"_s, {{u"bar"_s, QVariant::fromValue(this)}}};
        m_host = std::make_unique<ViewPanel>(m_views, view, PanelOptions{.level = WindowLevel::status});
        m_host->setTitle(u"Pellmora 栏"_s);
    }
    return *m_host;
}

QSizeF SecondaryBarPanel::size() const
{
    if (m_items.isEmpty())
        return {0, 0};
    // Widths add up and the tallest item sets the height: 20 by 22 and 30 by 24 make a row of 50
    // by 24, before the metrics add their share.
    QSizeF row(0, 0);
    for (const SecondaryBarPanelItem& item : m_items)
        row = {row.width() + item.size.width(), std::max(row.height(), item.size.height())};
    return {m_metrics.barWidth(row.width(), m_items.size()), row.height() + 2 * m_metrics.verticalPadding};
}

ViewRecord SecondaryBarPanel::describe() const
{
    // The ink contrasts with the background: a gray value of 129 gives black, 128 gives white.
    return {
        {u"items"_s, viewRecords(m_items, describeItem)},
        {u"size"_s, size()},
        {u"spacing"_s, m_metrics.itemSpacing},
        {u"inset"_s, m_metrics.horizontalPadding},
        {u"background"_s, m_background},
        {u"ink"_s, QColor(qGray(m_background.rgb()) > middleGray ? Qt::black : Qt::white)},
    };
}

void SecondaryBarPanel::select(const QString& id, Qt::MouseButton button)
{
    m_hooks.onSelect(QUuid(id), mouseButton(button));
}

void SecondaryBarPanel::setPointerInside(bool inside)
{
    // A report that arrives once the window is hidden goes no further.
    if (isVisible())
        m_hooks.onPointerInside(inside);
}

} // namespace Pellmora

#include "moc_SecondaryBarPanel.cpp"
