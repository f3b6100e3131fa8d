#pragma once

#include <PellmoraFoundation/Time.h>

#include <QByteArray>
#include <QHash>
#include <QList>

namespace Pellmora {

/// Decides when a watched menu bar item has changed its look enough to tell the user: a look it hasn't had among its
/// last four, and not within a minute of the item's last alert. The first look at an item, and going back to a recent
/// one, never alert.
template <typename Key>
class ShelfItemWatcher {
public:
    static constexpr qsizetype remembered = 4;
    static constexpr Duration quietTime = 60s;

    /// Whether this look is news. A look seen in the quiet time is remembered all the same, so it never alerts later.
    bool observe(const Key& key, const QByteArray& fingerprint, Instant now)
    {
        QList<QByteArray>& looks = m_history[key];
        if (looks.isEmpty()) {
            looks.append(fingerprint);
            return false;
        }
        if (const qsizetype seen = looks.indexOf(fingerprint); seen >= 0) {
            looks.move(seen, looks.size() - 1);
            return false;
        }
        looks.append(fingerprint);
        if (looks.size() > remembered)
            looks.remove(0, looks.size() - remembered);
        if (const auto last = m_lastAlert.constFind(key); last != m_lastAlert.cend() && now - *last < quietTime)
            return false;
        m_lastAlert.insert(key, now);
        return true;
    }

    /// Forgets the looks, as when the appearance switches and every image changes with it. The quiet time stays.
    void reset() { m_history.clear(); }

private:
    QHash<Key, QList<QByteArray>> m_history;
    QHash<Key, Instant> m_lastAlert;
};

} // namespace Pellmora
