#pragma once

#include <PellmoraFoundation/Error.h>

#include <QUuid>

#include <optional>

namespace Pellmora {

/// Why an observation of the running items can't be used for binding.
enum class SessionObservationIssue {
    notObserved,
    incomplete,
    duplicateRuntimeIdentity,
    invalidRuntimeIdentity,
    runtimeIdentityChanged,
    invalidRegisteredIdentities
};

/// Why a saved entry could not be linked to a running item.
class SessionBindingError : public Error {
public:
    enum class Kind {
        observationUnavailable,
        runtimeAlreadyBound,
        staleGeneration,
        unknownLogicalID,
        runtimeMissing,
        bundleMismatch,
        stableIdentifierMismatch
    };

    explicit SessionBindingError(Kind kind);
    [[nodiscard]] static SessionBindingError observationUnavailable(SessionObservationIssue issue);
    [[nodiscard]] static SessionBindingError runtimeAlreadyBound(const QUuid& owner);

    [[nodiscard]] Kind kind() const { return m_kind; }
    [[nodiscard]] std::optional<SessionObservationIssue> issue() const { return m_issue; }
    /// The logical id of the entry that holds the item already.
    [[nodiscard]] std::optional<QUuid> owner() const { return m_owner; }

private:
    explicit SessionBindingError(SessionObservationIssue issue);

    Kind m_kind;
    std::optional<SessionObservationIssue> m_issue;
    std::optional<QUuid> m_owner;
};

} // namespace Pellmora
