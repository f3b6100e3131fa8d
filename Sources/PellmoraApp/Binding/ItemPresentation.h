#pragma once

#include <QString>

namespace Pellmora {

/// How a saved item was last seen.
struct ItemPresentation {
    QString title;
    QString application;
    QString symbol;

    bool operator==(const ItemPresentation&) const = default;
};

} // namespace Pellmora
