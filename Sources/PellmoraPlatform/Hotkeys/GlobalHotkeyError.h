#pragma once

#include <PellmoraFoundation/Error.h>

namespace Pellmora {

/// Why a shortcut could not be registered or released. Its reason is the sentence for the user.
class GlobalHotkeyError : public Error {
public:
    enum class Kind {
        registrationFailed,
        unregistrationFailed,
        handlerFailed,
        transactionInProgress,
        invalidTransaction,
        identifierExhausted,
    };

    explicit GlobalHotkeyError(Kind kind, int status = 0);

    [[nodiscard]] Kind kind() const { return m_kind; }

    /// What the system answered, for the first three kinds.
    [[nodiscard]] int status() const { return m_status; }

private:
    Kind m_kind;
    int m_status;
};

} // namespace Pellmora
