#pragma once

#include <QList>
#include <QString>
#include <QUuid>

namespace Pellmora {

/// A menu bar item as the search panel offers it.
struct MenuBarSearchCandidate {
    QUuid id;
    QString name;
    bool isSelectable = true;

    bool operator==(const MenuBarSearchCandidate&) const = default;
};

/// Ranks menu bar items by what has been typed into the search panel.
namespace MenuBarSearch {

/// The selectable candidates whose name begins with the query, then those that merely contain it, each in given order.
[[nodiscard]] QList<MenuBarSearchCandidate> results(const QString& query,
                                                    const QList<MenuBarSearchCandidate>& candidates);

} // namespace MenuBarSearch

} // namespace Pellmora
