#pragma once

#include <PellmoraDesktop/MenuBar/StatusItem.h>

#include <QUuid>

#include <variant>

namespace Pellmora {

/// What a message carries along a link.
struct WidgetPayload {
    /// The status item of a menu-item node, which was clicked or activated.
    struct Item {
        QUuid nodeID;
    };

    /// `std::monostate` is a bare trigger.
    std::variant<std::monostate, QString, double, StatusImage, Item> value{};

    /// Only a text and a number have one.
    [[nodiscard]] std::optional<QString> text() const;
    [[nodiscard]] QList<double> numbers() const;
};

} // namespace Pellmora
