/*
 * Arranges the visible children in rows during the polish step, and derives the implicit height
 * from them. Changes to the width, the spacing or the children only request a polish, so several
 * of them before a frame cost one pass.
 */
#include <PellmoraViews/Items/WrappingLayout.h>

#include <QAbstractItemModel>

#include <cmath>

namespace Pellmora {

WrappingLayout::WrappingLayout(QQuickItem* parent)
    : QQuickItem(parent)
{
    connect(this, &WrappingLayout::spacingChanged, this, &QQuickItem::polish);
    connect(this, &QQuickItem::widthChanged, this, &QQuickItem::polish);
}

QList<WrappingLayout::Row> WrappingLayout::rows() const
{
    QList<Row> rows;
    for (QQuickItem* piece : childItems()) {
        // Hidden or empty children are passed over, so they leave no double gap.
        if (!piece->isVisible() || piece->size().isEmpty())
            continue;
        // With a width of 100 and a spacing of 8, two pieces of 40 take 88 and a third starts a
        // new row. A piece wider than the item gets a row to itself. The negative start cancels
        // the gap that is added before the first piece.
        if (rows.isEmpty() || rows.last().width + m_spacing + piece->width() > width())
            rows.append({.width = -m_spacing});
        Row& row = rows.last();
        row.pieces.append(piece);
        row.width += m_spacing + piece->width();
        row.height = std::max(row.height, piece->height());
    }
    return rows;
}

void WrappingLayout::updatePolish()
{
    followModels();
    qreal y = 0;
    for (const Row& row : rows()) {
        qreal x = 0;
        for (QQuickItem* piece : row.pieces) {
            // Whole coordinates keep the pieces from landing between units.
            piece->setPosition({std::round(x), std::round(y + (row.height - piece->height()) / 2)});
            x += piece->width() + m_spacing;
        }
        y += row.height + m_spacing;
    }
    // Takes off the gap after the last row; without rows the result would be negative.
    setImplicitHeight(std::max(0.0, y - m_spacing));
}

/// A repeater moves its delegates by restacking them, which no signal tells of. Its model does.
void WrappingLayout::followModels()
{
    for (const QQuickItem* child : childItems()) {
        // This runs at each polish, so the connection must be unique or it would pile up.
        if (const auto* model = child->property("model").value<QAbstractItemModel*>())
            connect(model, &QAbstractItemModel::rowsMoved, this, &QQuickItem::polish, Qt::UniqueConnection);
    }
}

void WrappingLayout::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemChildAddedChange) {
        for (const auto signal : {&QQuickItem::widthChanged, &QQuickItem::heightChanged, &QQuickItem::visibleChanged})
            connect(data.item, signal, this, &QQuickItem::polish);
        polish();
    } else if (change == ItemChildRemovedChange) {
        // A child that has left must no longer cause layouts here.
        data.item->disconnect(this);
        polish();
    }
}

} // namespace Pellmora

#include "moc_WrappingLayout.cpp"
