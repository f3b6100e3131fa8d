#pragma once

#include <QQuickPaintedItem>

namespace Pellmora {

/// Draws a symbol in one colour. Views use it through `SymbolIcon`, which knows the theme.
class SymbolImage : public QQuickPaintedItem {
    Q_OBJECT
    Q_PROPERTY(QString name MEMBER m_name NOTIFY changed)
    /// Drawn when `name` is not a symbol's.
    Q_PROPERTY(QString fallback MEMBER m_fallback NOTIFY changed)
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY changed)
    Q_PROPERTY(bool bold MEMBER m_bold NOTIFY changed)

public:
    explicit SymbolImage(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void changed();

private:
    QString m_name;
    QString m_fallback;
    QColor m_color = Qt::black;
    bool m_bold = false;
};

} // namespace Pellmora
