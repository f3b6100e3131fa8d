#pragma once

#include <PellmoraApp/Layout/DropAnchor.h>
#include <PellmoraCore/Configuration/LayoutEntry.h>
#include <PellmoraCore/Layout/Planning/LayoutAnchor.h>
#include <PellmoraFoundation/Tasks/TaskScope.h>
#include <PellmoraPlatform/StatusItems/PaletteStatusHosting.h>

#include <QObject>

namespace Pellmora {

class Admission;
class AppDocument;
class Clock;
class DiscoveryModel;
class GroupBar;
class ItemBindings;
class ItemRelocation;
class LayoutMirror;
class LayoutModel;
class MenuBarImageModel;
class MenuBarReindexer;
class SecondaryBar;

struct PaletteEditRequest {
    QUuid logicalID;
    std::optional<QRectF> anchor{}; ///< What the editor hangs from, in screen coordinates.
    bool fromMenuBar = false; ///< The user clicked the status item itself.

    bool operator==(const PaletteEditRequest&) const = default;
};

/// The user's spacers and groups. Each is an entry of the saved layout and a status item, and this keeps the two in
/// step. They are named by their logical ids.
class Palette final : public QObject {
    Q_OBJECT

public:
    /// Edits that follow each other more closely than this are saved together.
    static constexpr auto saveDelay = 400ms;

    /// What it reads and drives.
    struct Parts {
        AppDocument& document;
        Clock& clock;
        PaletteStatusHosting& host;
        DiscoveryModel& discovery;
        MenuBarReindexer& reindexer;
        MenuBarImageModel& menuBarImages;
        LayoutModel& layout;
        LayoutMirror& mirror;
        ItemBindings& bindings;
        ItemRelocation& relocation;
        Admission& admission;
        SecondaryBar& secondaryBar;
        GroupBar& groupBar;
    };

    explicit Palette(Parts parts);

    /// Asks whoever owns the editor to open it. Without an editor, nothing opens.
    void editPalette(const PaletteEditRequest& request) { Q_EMIT editRequested(request); }
    /// Answers a click on the item's status item: it opens the item's editor, or the bar of a group's members.
    void click(QUuid id, PaletteClick click);

    [[nodiscard]] std::optional<PaletteItem> paletteItem(QUuid id) const;
    /// None during the preview.
    [[nodiscard]] std::vector<PaletteGroupEntry> paletteGroups() const;
    /// Where the item's status item is, in screen coordinates.
    [[nodiscard]] std::optional<QRectF> anchorFrame(QUuid id) const;

    /// Saves a new item, moves its status item beside the anchor and then opens its editor. When it returns false,
    /// the hub's error message says why.
    bool addPaletteItem(PaletteItem::Kind kind, ItemRegion region, const DropAnchor& anchor, RelocationSide side);
    /// Shows the edit at once, and saves it after a pause.
    void updatePalette(QUuid id, const std::function<void(PaletteItem&)>& change);
    /// The members of a group stay where they are.
    void removePaletteItem(QUuid id);
    /// Saves a waiting edit now.
    void savePaletteChanges();

    /// Makes the status items those of the saved layout.
    void showSaved();
    /// Forgets a waiting edit, which the draft no longer holds.
    void discardChanges();

    /// Waits while the menu bar is being read, though not for ever.
    Task<> waitForReindex() const;

Q_SIGNALS:
    void editRequested(const Pellmora::PaletteEditRequest& request);

private:
    void showPalette(const std::vector<LayoutEntry>& entries);
    [[nodiscard]] bool acceptsEdits() const;
    [[nodiscard]] bool isReading() const;
    [[nodiscard]] std::optional<QString> additionRefusal(const DropAnchor& anchor) const;
    [[nodiscard]] std::optional<QUuid> entryBefore(const DropAnchor& anchor, RelocationSide side,
                                                   ItemRegion region) const;
    [[nodiscard]] std::optional<double> placementX(const DropAnchor& anchor, RelocationSide side) const;
    [[nodiscard]] std::optional<QUuid> lookUpRuntimeID(QUuid id);
    Task<> placeNewPaletteItem(QUuid id, DropAnchor anchor, RelocationSide side);
    Task<> saveAfterPause();

    Parts m_parts;
    AppDocument& m_document;
    std::optional<QList<PaletteStatusEntry>> m_shown;
    std::optional<double> m_placement; ///< Where the status item that is being added should appear.
    TaskHandle m_save;
    TaskScope m_tasks;
};

} // namespace Pellmora
