#pragma once

#include <PellmoraApp/Layout/Strips/MirrorCollection.h>
#include <PellmoraApp/Layout/Strips/PalettePill.h>
#include <PellmoraCore/Layout/ItemRegion.h>
#include <PellmoraFoundation/Clock.h>

#include <map>

namespace Pellmora {

class Admission;
class AppDocument;
class Arrangement;
class DiscoveryModel;
class ItemBindings;
class ItemGroups;
class ItemRelocation;
class LayoutMirror;
class LayoutModel;
class MenuBarImageModel;
class MenuBarReindexer;
class MovementModel;
class Palette;
class SectionModel;

/// The live mirror: a strip for each section of the real menu bar, in which a drop moves the real item; the palette of
/// new spacers and groups; the members of the groups; and the items that would not move.
class LayoutMirrorPresenter final : public Presenter {
    Q_OBJECT

public:
    /// After the notice that an item is pinned, another try within this time is not explained again.
    static constexpr auto pinnedNoticeCooldown = 1s;

    /// What the mirror shows, and what its drops and taps drive.
    struct Parts {
        const AppDocument& document;
        const DiscoveryModel& discovery;
        const MenuBarImageModel& images;
        const MenuBarReindexer& reindexer;
        const LayoutMirror& mirror;
        const ItemBindings& bindings;
        const ItemGroups& groups;
        const Admission& admission;
        /// Shown only through the admission's answers and the document's lock on editing, which follow them.
        const SectionModel& sections;
        const MovementModel& movement;
        LayoutModel& layout;
        ItemRelocation& relocation;
        Palette& palette;
        Arrangement& arrangement;
        Clock& clock;
    };

    explicit LayoutMirrorPresenter(Parts parts);

    [[nodiscard]] MirrorCollection& strip(ItemRegion region) const;
    [[nodiscard]] ViewRecord describe() const override;

    /// Adds the spacer or group of a palette's payload at the left end of a section.
    Q_INVOKABLE void add(const QString& payload, const QString& region);
    /// A spacer or a group that is dropped on the palette is deleted.
    Q_INVOKABLE bool canDiscard(const QString& payload) const;
    Q_INVOKABLE bool discard(const QString& payload);
    Q_INVOKABLE void editGroup(const QString& id, const QRectF& frame);
    Q_INVOKABLE void dismissNotice();
    Q_INVOKABLE void retryUnmovable();

private:
    enum class Loading { none, updating, waitingForMenuBar };

    /// Rebuilds the strips' tiles, or while asleep leaves that until they are looked at.
    void update();
    void showStrips() const;
    [[nodiscard]] Loading loading() const;
    [[nodiscard]] MirrorTiles tiles(const QList<DiscoveredItem>& items) const;
    [[nodiscard]] bool usesDarkContent() const;
    [[nodiscard]] std::optional<QUuid> paletteID(const QUuid& runtimeID) const;
    [[nodiscard]] std::optional<QUuid> draggedPaletteID(const QString& payload) const;
    [[nodiscard]] QVariantList describePalette() const;
    [[nodiscard]] QVariantList describeGroups() const;
    [[nodiscard]] QVariantList describeUnmovable() const;
    [[nodiscard]] ViewRecord describeNotice() const;
    [[nodiscard]] QString readingNote() const;
    bool drop(ItemRegion region, const MirrorDrop& drop, const MirrorCollection::Place& place);
    void tap(QUuid id, const QRectF& frame);
    void explainPinned(const MirrorTile& tile);

    Parts m_parts;
    PalettePill m_pills;
    std::map<ItemRegion, std::unique_ptr<MirrorCollection>> m_strips;
    mutable bool m_stripsStale = false;
    std::optional<MirrorTile> m_explained;
    std::optional<Instant> m_noticeDismissedAt;
};

} // namespace Pellmora
