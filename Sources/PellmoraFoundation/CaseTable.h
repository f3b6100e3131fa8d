#pragma once

#include <PellmoraFoundation/Enumeration.h>

#include <array>
#include <cstddef>

namespace Pellmora {

/// The facts of each case of an enumeration, as one table with one row per case, in the order of the cases. A table
/// that lacks a case, repeats one or has them out of order fails to build:
///
///     constexpr auto rows = std::to_array<KindFacts>({{.kind = Kind::first, ...}, {.kind = Kind::second, ...}});
///     static_assert(CaseTable::coversEachCase(rows, &KindFacts::kind));
///     const KindFacts& facts = CaseTable::row(rows, kind);
namespace CaseTable {

template <TextEnumeration E, typename Row, std::size_t Count>
[[nodiscard]] consteval bool coversEachCase(const std::array<Row, Count>& rows, E Row::* key)
{
    if (Count != allCases<E>().size())
        return false;
    for (std::size_t index = 0; index < Count; ++index) {
        if (rows[index].*key != static_cast<E>(index))
            return false;
    }
    return true;
}

template <TextEnumeration E, typename Row, std::size_t Count>
[[nodiscard]] constexpr const Row& row(const std::array<Row, Count>& rows, E value)
{
    return rows.at(static_cast<std::size_t>(value));
}

} // namespace CaseTable

} // namespace Pellmora
