#pragma once

#include <PellmoraFoundation/Enumeration.h>
#include <PellmoraFoundation/Error.h>

namespace Pellmora {

/// A failure that is one case of an enumeration whose raw values are the sentences for the user:
/// `throw EnumeratedError(NativeSectionError::boundariesMissing);`.
template <TextEnumeration Kind>
class EnumeratedError : public Error {
public:
    explicit EnumeratedError(Kind kind)
        : Error(rawValue(kind))
        , m_kind(kind)
    {
    }

    [[nodiscard]] Kind kind() const noexcept { return m_kind; }

private:
    Kind m_kind;
};

} // namespace Pellmora
