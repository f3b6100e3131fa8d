#include <PellmoraViews/Items/SymbolImage.h>

#include <PellmoraDesktop/Symbols/Symbols.h>

#include <QPainter>

namespace Pellmora {

SymbolImage::SymbolImage(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    connect(this, &SymbolImage::changed, this, [this] { update(); });
}

void SymbolImage::paint(QPainter* painter)
{
    if (m_name.isEmpty() && m_fallback.isEmpty())
        return;
    const QString name = Symbols::knownOr(m_name, m_fallback);

    // The icon set has one weight. Strokes that are struck several times gain body at their soft edges.
    const int strikes = m_bold ? 3 : 1;
    for (int strike = 0; strike < strikes; ++strike)
        Symbols::paint(*painter, name, boundingRect(), QColor(m_color.rgb()));
    painter->setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter->fillRect(boundingRect(), m_color);
}

} // namespace Pellmora

#include "moc_SymbolImage.cpp"
