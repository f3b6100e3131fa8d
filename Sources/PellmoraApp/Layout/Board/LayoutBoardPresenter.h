#pragma once

#include <PellmoraApp/Layout/Board/StripItemIcon.h>
#include <PellmoraApp/Layout/BoardTile.h>
#include <PellmoraViews/Presenter.h>

namespace Pellmora {

class AppDocument;
class DiscoveryModel;
class ItemBindings;
class LayoutEditing;
class LayoutModel;
class MenuBarImageModel;
class MovementModel;
class SectionModel;

/// The saved layout as three strips, and the inspector of the selected entry. An edit here moves no real item.
class LayoutBoardPresenter final : public Presenter {
    Q_OBJECT

public:
    struct Parts {
        const AppDocument& document;
        LayoutEditing& editor;
        const MenuBarImageModel& images;
        InstalledApplications& installedApplications;
        /// Followed only: the tiles are made of what they hold, and the board is locked while one of the last three
        /// works on the menu bar.
        const DiscoveryModel& discovery;
        const ItemBindings& bindings;
        const LayoutModel& layout;
        const SectionModel& sections;
        const MovementModel& movement;
    };

    explicit LayoutBoardPresenter(Parts parts);

    [[nodiscard]] ViewRecord describe() const override;

    Q_INVOKABLE void select(const QString& id);
    /// A drop at `x` from the right end of a section's row. Off the tiles, it goes to the end of the section.
    Q_INVOKABLE bool accept(const QString& payload, const QString& region, double x);

    Q_INVOKABLE void moveSelection(const QString& region);
    Q_INVOKABLE void shiftSelection(int offset);
    Q_INVOKABLE void removeSelection();

private:
    struct PlacedTile {
        LayoutEntry entry;
        StripItemIcon icon;
        double x = 0;
    };

    [[nodiscard]] QList<PlacedTile> row(ItemRegion region) const;
    [[nodiscard]] StripItemIcon icon(const BoardTile::Saved& tile) const;
    [[nodiscard]] std::optional<QString> status(const LayoutEntry& entry) const;
    [[nodiscard]] ViewRecord describeTile(const PlacedTile& tile) const;
    [[nodiscard]] ViewRecord describeSelection() const;

    Parts m_parts;
    AppIconCache m_icons;
};

} // namespace Pellmora
