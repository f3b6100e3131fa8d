#pragma once

#include <PellmoraApp/Layout/Strips/MirrorTile.h>
#include <PellmoraApp/Layout/Strips/PalettePill.h>
#include <PellmoraViews/Presenter.h>

namespace Pellmora {

class Admission;
class AppDocument;
class DiscoveryModel;
class ItemBindings;
class LayoutEditing;
class LayoutHistoryModel;
class LayoutMirror;
class LayoutModel;
class MenuBarImageModel;
class MovementModel;
class SectionModel;
struct LayoutHistorySnapshot;

/// The sheet that lists the earlier layouts, shows one as the menu bar would look with it, and restores it.
class LayoutHistoryPresenter final : public Presenter {
    Q_OBJECT

public:
    struct Parts {
        AppDocument& document;
        LayoutHistoryModel& history;
        LayoutEditing& editor;
        const MenuBarImageModel& images;
        const LayoutMirror& mirror;
        const ItemBindings& bindings;
        const Admission& admission;
        const LayoutModel& layout;
        /// Followed only: the tiles show the items that they find, and a restore is refused while one of the last
        /// two works on the menu bar.
        const DiscoveryModel& discovery;
        const SectionModel& sections;
        const MovementModel& movement;
    };

    explicit LayoutHistoryPresenter(Parts parts);

    [[nodiscard]] ViewRecord describe() const override;

    /// The sheet opens with nothing selected. While it is closed nothing is compared.
    Q_INVOKABLE void setOpen(bool isOpen);
    Q_INVOKABLE void select(const QString& id);
    /// True when the selected layout is the saved one now.
    Q_INVOKABLE bool restore();
    Q_INVOKABLE void clear();

private:
    [[nodiscard]] const LayoutHistorySnapshot* selected() const;
    [[nodiscard]] int differences(const LayoutHistorySnapshot& snapshot) const;
    [[nodiscard]] ViewRecord describeSnapshot(const LayoutHistorySnapshot& snapshot) const;
    [[nodiscard]] QVariantList describeSections(const LayoutHistorySnapshot& snapshot) const;
    [[nodiscard]] MirrorTile tile(const LayoutEntry& entry) const;

    Parts m_parts;
    PalettePill m_pills;
    bool m_isOpen = false;
    QUuid m_selectedID;
};

} // namespace Pellmora
