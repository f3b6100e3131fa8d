/*
 * Turns a complete new list into single removals, insertions, moves and changes, so that views can
 * keep the delegates of rows that stay. Rows are matched by a key made of their id and its count
 * of earlier occurrences. Keys and rows are parallel lists and must change together, between the
 * model's begin and end calls.
 */
#include <PellmoraViews/KeyedListModel.h>

#include <PellmoraFoundation/Literals.h>

#include <QImage>
#include <QSet>

namespace Pellmora {

namespace {

constexpr int rowRole = Qt::UserRole;

/// The script engine frees a bare image in a record as soon as the expression that met it has run, so a delegate would
/// find its row without one. It leaves other types alone.
struct KeptImage {
    QImage image;

    bool operator==(const KeptImage&) const = default;
};

QVariant keepingImages(const QVariant& value)
{
    // Registered once, at the first call, so that whoever asks the variant for an image still gets
    // one.
    [[maybe_unused]] static const bool convertsBack =
        QMetaType::registerConverter<KeptImage, QImage>([](const KeptImage& kept) { return kept.image; });
    // Works on a copy and goes down into nested maps and lists; the stored rows keep their bare
    // images.
    const auto eachKeeping = [](auto values) {
        std::ranges::transform(values, values.begin(), keepingImages);
        return values;
    };
    switch (value.typeId()) {
    case QMetaType::QImage: return QVariant::fromValue(KeptImage{value.value<QImage>()});
    case QMetaType::QVariantMap: return eachKeeping(value.toMap());
    case QMetaType::QVariantList: return eachKeeping(value.toList());
    default: return value;
    }
}

} // namespace

void KeyedListModel::setRows(const QVariantList& rows)
{
    if (rows == m_rows)
        return;
    const QList<Key> keys = keysOf(rows);
    // Has to come first: with unwanted keys gone, settling the positions in order leaves nothing
    // over at the end.
    removeAllBut(keys);
    for (int position = 0; position < rows.size(); ++position)
        put(position, keys[position], rows[position]);
    Q_EMIT rowsChanged();
}

QList<KeyedListModel::Key> KeyedListModel::keysOf(const QVariantList& rows)
{
    QHash<QString, int> seen;
    QList<Key> keys;
    for (const QVariant& row : rows) {
        const QString id = row.toMap().value(u"id"_s).toString();
        // The ids a, b, a give (a, 0), (b, 0), (a, 1), so repeated ids still have distinct keys.
        // Rows without an id share the empty one and are told apart by the count.
        keys.append({id, seen[id]++});
    }
    return keys;
}

void KeyedListModel::removeAllBut(const QList<Key>& keys)
{
    const QSet<Key> kept(keys.begin(), keys.end());
    // Backwards, so that a removal does not shift positions still to be visited.
    for (int position = rowCount() - 1; position >= 0; --position) {
        if (kept.contains(m_keys[position]))
            continue;
        beginRemoveRows({}, position, position);
        m_keys.removeAt(position);
        m_rows.removeAt(position);
        endRemoveRows();
    }
}

/// Everything before `position` is in its place already.
void KeyedListModel::put(int position, const Key& key, const QVariant& row)
{
    // Going from a, b, c to c, a, b, the key c is found at 2 and moved to 0, after which a and b
    // are already in place.
    const int found = static_cast<int>(m_keys.indexOf(key, position));
    if (found < 0) {
        beginInsertRows({}, position, position);
        m_keys.insert(position, key);
        m_rows.insert(position, row);
        endInsertRows();
        return;
    }
    if (found != position) {
        // Rows only ever move towards the front, so the destination is the final position, without
        // the extra one that a move towards the end needs.
        beginMoveRows({}, found, found, {}, position);
        m_keys.move(found, position);
        m_rows.move(found, position);
        endMoveRows();
    }
    if (m_rows[position] != row) {
        m_rows[position] = row;
        Q_EMIT dataChanged(index(position), index(position));
    }
}

int KeyedListModel::indexOf(const QString& id) const
{
    // Finds the first row with the id if it is repeated, and gives -1 if there is none.
    return static_cast<int>(m_keys.indexOf(Key(id, 0)));
}

int KeyedListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant KeyedListModel::data(const QModelIndex& index, int role) const
{
    // A row out of range gives an invalid variant.
    return role == rowRole ? keepingImages(m_rows.value(index.row())) : QVariant();
}

QHash<int, QByteArray> KeyedListModel::roleNames() const
{
    return {{rowRole, "row"}};
}

} // namespace Pellmora

#include "moc_KeyedListModel.cpp"
