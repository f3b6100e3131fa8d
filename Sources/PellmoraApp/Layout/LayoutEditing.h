#pragma once

#include <PellmoraApp/Binding/ItemPresentation.h>
#include <PellmoraApp/Layout/LayoutBoard.h>

#include <QObject>

namespace Pellmora {

class AppDocument;
class Arrangement;
class DiscoveryModel;
class ItemBindings;
class LayoutHistoryModel;
class LayoutMirror;
class LayoutWriteBack;
class PresetCommands;
struct LayoutHistorySnapshot;

/// What the layout editor reads of the saved layout and does to it. Entries are named by their logical ids. While
/// editing is blocked, an edit does nothing and says nothing.
class LayoutEditing final : public QObject {
    Q_OBJECT

public:
    struct Parts {
        AppDocument& document;
        const DiscoveryModel& discovery;
        const ItemBindings& bindings;
        const LayoutMirror& mirror;
        const PresetCommands& presets;
        LayoutHistoryModel& history;
        LayoutWriteBack& writeBack;
        Arrangement& arrangement;
    };

    explicit LayoutEditing(Parts parts);

    [[nodiscard]] const std::vector<LayoutEntry>& entries() const;
    [[nodiscard]] LayoutBoard::Tiles boardTiles() const;
    [[nodiscard]] ItemPresentation presentation(const LayoutEntry& entry) const;
    [[nodiscard]] QString identityStatus(const LayoutEntry& entry) const;
    [[nodiscard]] QString configurationSummary() const;

    [[nodiscard]] std::optional<QUuid> selectedID() const { return m_selectedID; }
    void setSelectedID(std::optional<QUuid> id);
    [[nodiscard]] std::optional<LayoutEntry> selectedEntry() const;

    /// Selects the entry, too.
    void move(QUuid id, ItemRegion region, std::optional<QUuid> before = std::nullopt);
    [[nodiscard]] bool canShift(std::ptrdiff_t offset) const;
    void shiftSelection(std::ptrdiff_t offset);
    void removeSelection();

    [[nodiscard]] std::optional<QString> restoreUnavailableReason() const;
    /// Brings an earlier layout back and arranges the menu bar by it. The layout that it replaces joins the history.
    bool restore(const LayoutHistorySnapshot& snapshot);

Q_SIGNALS:
    /// Another entry is selected. The entries themselves are the document's.
    void changed();

private:
    [[nodiscard]] std::optional<LayoutEntry> find(const QUuid& id) const;
    [[nodiscard]] std::optional<std::vector<LayoutEntry>> shifted(std::ptrdiff_t offset) const;
    bool commit(std::vector<LayoutEntry> entries);

    Parts m_parts;
    std::optional<QUuid> m_selectedID;
};

} // namespace Pellmora
