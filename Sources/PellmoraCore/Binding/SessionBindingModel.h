#pragma once

#include <PellmoraCore/Binding/SessionBindingError.h>
#include <PellmoraCore/Layout/ItemIdentity.h>
#include <PellmoraCore/Layout/ObservedItem.h>

#include <QHash>
#include <QList>
#include <QSet>

#include <variant>

namespace Pellmora {

struct LayoutEntry;

enum class SessionBindingSource { confirmed, automatic };

namespace SessionBindingResolutions {

struct Bound {
    ObservedItem item;
    SessionBindingSource source = SessionBindingSource::automatic;
    bool operator==(const Bound&) const = default;
};
struct Unavailable {
    SessionObservationIssue issue = SessionObservationIssue::notObserved;
    bool operator==(const Unavailable&) const = default;
};
/// The user linked the item to another entry.
struct Conflict {
    QUuid owner;
    bool operator==(const Conflict&) const = default;
};
struct Unbound {
    bool operator==(const Unbound&) const = default;
};
struct Missing {
    bool operator==(const Missing&) const = default;
};
struct Ambiguous {
    bool operator==(const Ambiguous&) const = default;
};

using Cases = std::variant<Bound, Unavailable, Conflict, Unbound, Missing, Ambiguous>;

} // namespace SessionBindingResolutions

/// What a saved entry stands for right now.
struct SessionBindingResolution : SessionBindingResolutions::Cases {
    using variant::variant;

    /// The item, when the entry is bound to one.
    [[nodiscard]] std::optional<ObservedItem> observed() const;

    bool operator==(const SessionBindingResolution&) const = default;
};

/// Decides, for this login session, which running item stands for each saved layout entry: the one that the user
/// linked it to, or else the one that matches it. It binds nothing while the observation can't be trusted.
///
/// `registered` always means the identities of all saved entries, in the order of the configuration.
class SessionBindingModel {
public:
    enum class Coverage {
        complete,
        answeredOnly, ///< The scan finished, but some applications didn't answer.
        partial,
    };

    [[nodiscard]] std::optional<std::uint64_t> generation() const { return m_generation; }
    [[nodiscard]] const QList<ObservedItem>& observations() const { return m_observations; }
    [[nodiscard]] std::optional<SessionObservationIssue> observationIssue() const { return m_issue; }
    [[nodiscard]] bool isReady() const { return !m_issue; }

    /// Refuses, and changes nothing, unless the generation is newer than any before.
    bool observe(const QList<ObservedItem>& items, Coverage coverage, std::uint64_t generation);
    bool observe(const QList<ObservedItem>& items, bool complete, std::uint64_t generation);
    /// Drops the observation until a newer one arrives. Links survive.
    void suspend();
    /// Also forgets what the user linked and unlinked.
    void invalidate();

    /// Links an entry to an item that was offered at `expectedGeneration`, or throws `SessionBindingError`.
    void bind(const QUuid& logicalID, const QUuid& runtimeID, const QList<ItemIdentity>& registered,
              std::uint64_t expectedGeneration);
    /// Unlinks an entry, and keeps it from being matched automatically until it is linked again.
    void clear(const QUuid& logicalID);

    [[nodiscard]] SessionBindingResolution resolve(const ItemIdentity& identity,
                                                   const QList<ItemIdentity>& registered) const;
    [[nodiscard]] QList<SessionBindingResolution> resolve(const std::vector<LayoutEntry>& entries) const;
    /// The items that the user may link the entry to.
    [[nodiscard]] QList<ObservedItem> suggestions(const ItemIdentity& identity,
                                                  const QList<ItemIdentity>& registered) const;

    bool operator==(const SessionBindingModel&) const = default;

private:
    struct ExplicitBinding {
        ItemIdentity identity;
        ObservedItem item;
        bool operator==(const ExplicitBinding&) const = default;
    };

    [[nodiscard]] bool trackInstances();
    void retireAllBut(const QList<ObservedItem>& items);

    [[nodiscard]] const ObservedItem* findObserved(const QUuid& runtimeID) const;
    [[nodiscard]] const ExplicitBinding* explicitBinding(const ItemIdentity& identity) const;
    [[nodiscard]] bool explicitBindingApplies(const ItemIdentity& identity) const;
    [[nodiscard]] std::optional<QUuid> explicitOwner(const ObservedItem& item, const QUuid& excluding,
                                                     const QList<ItemIdentity>& registered) const;
    [[nodiscard]] std::optional<QUuid> owner(const ObservedItem& item, const QUuid& excluding,
                                             const QList<ItemIdentity>& registered) const;

    [[nodiscard]] SessionBindingResolution resolveRegistered(const ItemIdentity& identity,
                                                             const QList<ItemIdentity>& registered) const;
    [[nodiscard]] SessionBindingResolution resolveExplicitly(const ItemIdentity& identity,
                                                             const QList<ItemIdentity>& registered) const;
    [[nodiscard]] SessionBindingResolution resolveAutomatically(const ItemIdentity& identity,
                                                                const QList<ItemIdentity>& registered) const;

    std::optional<std::uint64_t> m_generation;
    QList<ObservedItem> m_observations;
    std::optional<SessionObservationIssue> m_issue = SessionObservationIssue::notObserved;
    QHash<QUuid, ExplicitBinding> m_explicitBindings; ///< By logical id.
    QSet<QUuid> m_suppressedAutomaticBindings;
    QHash<QUuid, ObservedItem> m_knownInstances; ///< The item first seen under each runtime id that isn't retired.
    QSet<QUuid> m_retiredRuntimeIDs;
};

} // namespace Pellmora
