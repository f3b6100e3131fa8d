#pragma once

#include <functional>
#include <type_traits>
#include <utility>

namespace Pellmora {

template <typename Signature>
class Hook;

/// A call that a part makes out to its owner. It has no default and can't be empty, so a `Hooks` struct built with
/// designated initialisers fails to compile when one of its hooks is left out:
///
///     struct Hooks {
///         Hook<SectionVisibility()> visibility;
///         Hook<void(bool begins)> onCommandDrag;
///     };
///
/// A hook that may really be absent says so with `std::optional<Hook<...>>` or a named inert value.
template <typename Result, typename... Arguments>
class Hook<Result(Arguments...)> {
public:
    template <typename Callable>
        requires(!std::is_same_v<std::remove_cvref_t<Callable>, Hook>
                 && std::is_invocable_r_v<Result, Callable&, Arguments...>)
    Hook(Callable callable) // NOLINT(google-explicit-constructor): hooks are given as lambdas.
        : m_call(std::move(callable))
    {
    }

    Result operator()(Arguments... arguments) const { return m_call(std::forward<Arguments>(arguments)...); }

private:
    std::function<Result(Arguments...)> m_call;
};

} // namespace Pellmora
