#pragma once

#include <PellmoraFoundation/Json/Forward.h>

#include <QHashFunctions>
#include <QString>
#include <QUuid>

namespace Pellmora {

/// One end of a link: a socket of a node of the same widget.
struct WidgetPort {
    QUuid node;
    QString socket;

    void describe(Json::Fields& fields);
    bool operator==(const WidgetPort&) const = default;
};

/// A wire from an output to an input. Several may leave one output, and several may enter one input.
struct WidgetLink {
    WidgetPort from;
    WidgetPort to;

    void describe(Json::Fields& fields);
    bool operator==(const WidgetLink&) const = default;
};

[[nodiscard]] inline std::size_t qHash(const WidgetPort& port, std::size_t seed = 0)
{
    return qHashMulti(seed, port.node, port.socket);
}

[[nodiscard]] inline std::size_t qHash(const WidgetLink& link, std::size_t seed = 0)
{
    return qHashMulti(seed, link.from, link.to);
}

} // namespace Pellmora
