#pragma once

#include <utility>
#include <variant>

namespace Pellmora {

template <typename... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};

/// Calls the handler that fits the variant's alternative. An alternative without a handler does not compile.
template <typename Variant, typename... Handlers>
constexpr decltype(auto) match(Variant&& variant, Handlers... handlers)
{
    return std::visit(Overloaded<Handlers...>{std::move(handlers)...}, std::forward<Variant>(variant));
}

} // namespace Pellmora
