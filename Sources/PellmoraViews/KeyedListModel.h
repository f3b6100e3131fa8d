#pragma once

#include <QAbstractListModel>

namespace Pellmora {

/// Turns successive lists of records into insertions, removals, moves and changes by their field "id", so that a
/// delegate, with its focus, drag or popover, lives as long as its record does. A delegate reads the role `row`.
class KeyedListModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(QVariantList rows READ rows WRITE setRows NOTIFY rowsChanged)
    Q_PROPERTY(int count READ rowCount NOTIFY rowsChanged)

public:
    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] const QVariantList& rows() const { return m_rows; }
    /// Records that share an id are told apart by their order.
    void setRows(const QVariantList& rows);

    /// -1 if no record has the id.
    Q_INVOKABLE int indexOf(const QString& id) const;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void rowsChanged();

private:
    /// An id, and how many records before this one have the same.
    using Key = std::pair<QString, int>;

    [[nodiscard]] static QList<Key> keysOf(const QVariantList& rows);
    void removeAllBut(const QList<Key>& keys);
    void put(int position, const Key& key, const QVariant& row);

    QVariantList m_rows;
    QList<Key> m_keys;
};

} // namespace Pellmora
