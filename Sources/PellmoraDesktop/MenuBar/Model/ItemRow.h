#pragma once

#include <PellmoraDesktop/MenuBar/Model/BarScreen.h>
#include <PellmoraDesktop/MenuBar/Model/DropRule.h>

#include <map>

namespace Pellmora {

class Defaults;

struct PlacedItem {
    StatusItem* item = nullptr;
    QRectF frame;
};

/// The order of the status items, and the remembered positions that bring it back after a restart.
class ItemRow {
public:
    enum class Bar { active, mirror };

    explicit ItemRow(Defaults& defaults);

    void setSectionBoundaries(QStringList autosaveNames) { m_boundaries = std::move(autosaveNames); }

    /// Puts a new or renamed item at its remembered position, or else just right of the section boundaries.
    void place(StatusItem& item, double width);
    /// Keeps the item at the right end for good.
    void pinToEnd(StatusItem& item);
    void remove(const StatusItem& item);
    /// Whether the width is new.
    bool setWidth(const StatusItem& item, double width);

    /// The visible items from left to right, packed against the right end of `barFrame`.
    [[nodiscard]] std::vector<PlacedItem> layout(const QRectF& barFrame, Bar bar) const;

    /// The row as the drop rules see it; none when the item cannot be moved.
    [[nodiscard]] std::optional<DropRule::Row> rowForDragging(const StatusItem& item, double right) const;
    void move(const StatusItem& item, std::size_t index);
    /// Remembers every position anew once `moved` has found its place.
    void rewritePositions(const StatusItem& moved);

private:
    /// An item that is not visible keeps its slot, and takes no room.
    struct Slot {
        StatusItem* item = nullptr;
        /// The autosave name, made unique in the row; empty when the item has none.
        QString name;
        double position = 0;
        double width = 0;

        [[nodiscard]] double widthOn(Bar bar) const;
        [[nodiscard]] bool isPinned() const;
    };
    using Positions = std::multimap<double, QString>;

    [[nodiscard]] std::size_t indexOf(const StatusItem& item) const;
    [[nodiscard]] bool holds(const QString& name) const;
    [[nodiscard]] QString uniqueName(const QString& autosaveName) const;
    [[nodiscard]] double nominalWidth(const Slot& slot) const;
    void insert(Slot slot);
    void placeNewcomer(Slot slot);

    [[nodiscard]] std::optional<double> remembered(const QString& name) const;
    void remember(const QString& name, double position);
    [[nodiscard]] Positions absentItems() const;
    void carryAbsentItems(const std::map<double, double>& newPositionByOld, double leftEnd);

    Defaults& m_defaults;
    QStringList m_boundaries;
    /// From left to right, which is by falling position.
    std::vector<Slot> m_slots;
};

} // namespace Pellmora
