#pragma once

#include <QList>
#include <QUuid>

namespace Pellmora::Testing {

/// An id that a test can name by a small number.
[[nodiscard]] constexpr QUuid id(uint number)
{
    return {number, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
}

[[nodiscard]] inline QList<QUuid> ids(std::initializer_list<uint> numbers)
{
    QList<QUuid> list;
    for (const uint number : numbers)
        list.append(id(number));
    return list;
}

} // namespace Pellmora::Testing
