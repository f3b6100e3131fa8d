#pragma once

#include <QQuickItem>

namespace Pellmora {

/// Lines its children up like the words of a paragraph, each centred vertically in its row. Give it a width; its
/// height follows.
class WrappingLayout : public QQuickItem {
    Q_OBJECT
    /// Between neighbours, and between rows.
    Q_PROPERTY(qreal spacing MEMBER m_spacing NOTIFY spacingChanged)

public:
    explicit WrappingLayout(QQuickItem* parent = nullptr);

Q_SIGNALS:
    void spacingChanged();

private:
    struct Row {
        QList<QQuickItem*> pieces;
        qreal width = 0;
        qreal height = 0;
    };

    [[nodiscard]] QList<Row> rows() const;
    void followModels();
    void updatePolish() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

    qreal m_spacing = 8;
};

} // namespace Pellmora
