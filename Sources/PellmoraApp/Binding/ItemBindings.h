#pragma once

#include <PellmoraApp/Binding/ItemPresentation.h>
#include <PellmoraCore/Binding/SessionBindingModel.h>
#include <PellmoraCore/Layout/Planning/LayoutArrangement.h>
#include <PellmoraPlatform/Discovery/DiscoveredItem.h>

#include <QObject>

namespace Pellmora {

class AppDocument;
class DiscoveryModel;
class PresetCommands;

/// The saved layout in terms of running items.
struct SectionBinding {
    QList<SectionAssignment> assignments{};
    int skipped = 0; ///< Entries that should be arranged, but aren't tied to exactly one running item.
    std::optional<QString> error{}; ///< Why there is nothing to arrange.
};

/// Ties the saved entries to the running items, for this run. Nothing here changes the saved layout.
class ItemBindings final : public QObject {
    Q_OBJECT

public:
    /// From logical id to run-time id.
    using Bindings = QHash<QUuid, QUuid>;

    struct Parts {
        AppDocument& document;
        const DiscoveryModel& discovery;
        const PresetCommands& presets;
    };

    explicit ItemBindings(Parts parts);

    [[nodiscard]] const SessionBindingModel& sessionBindings() const { return m_session; }
    /// By run-time id.
    [[nodiscard]] const QHash<QUuid, QString>& itemKeys() const { return m_itemKeys; }
    [[nodiscard]] std::optional<QString> itemKey(const QUuid& runtimeID) const;
    /// The last known bindings, which outlast a time in which the observation can't be used.
    [[nodiscard]] const Bindings& displayBindings() const { return m_displayBindings; }
    /// By logical id.
    [[nodiscard]] const QHash<QUuid, ItemPresentation>& presentations() const { return m_presentations; }
    [[nodiscard]] ObservedItem observed(const DiscoveredItem& item) const;

    /// Takes a new observation of the menu bar.
    void observe(const QList<DiscoveredItem>& items, bool complete, std::uint64_t revision);
    void suspend();

    [[nodiscard]] SessionBindingResolution resolve(const LayoutEntry& entry) const;
    /// None while the observation can't be used.
    [[nodiscard]] std::optional<Bindings> currentBindings() const;
    [[nodiscard]] SectionBinding sectionBinding() const;

    // The user's choices

    [[nodiscard]] QList<DiscoveredItem> bindingCandidates(const LayoutEntry& entry) const;
    /// `revision` is that of the observation from which the user chose.
    void bind(QUuid logicalID, QUuid runtimeID, std::uint64_t revision);
    void clearBinding(QUuid logicalID);

    // Entries that are about to be saved

    /// Binds one of `entries` to the item, or throws `SessionBindingError`.
    void adopt(QUuid logicalID, const DiscoveredItem& item, const std::vector<LayoutEntry>& entries,
               std::uint64_t revision);
    void unbind(const QList<QUuid>& logicalIDs);

Q_SIGNALS:
    /// The bindings, the keys or the presentations have changed.
    void changed();

private:
    [[nodiscard]] bool acceptsChoices() const;
    [[nodiscard]] std::optional<DiscoveredItem> discovered(const ObservedItem& item) const;
    void keepKeys(QHash<QUuid, QString> keys);

    Parts m_parts;
    SessionBindingModel m_session;
    QHash<QUuid, QString> m_itemKeys;
    Bindings m_displayBindings;
    QHash<QUuid, ItemPresentation> m_presentations;
};

} // namespace Pellmora
