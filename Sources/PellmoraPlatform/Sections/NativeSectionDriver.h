#pragma once

#include <PellmoraCore/Sections/SectionDriving.h>
#include <PellmoraDesktop/Session/DesktopFacilities.h>
#include <PellmoraPlatform/Discovery/WindowListing.h>

#include <QStringList>

#include <memory>

namespace Pellmora {

class Defaults;
class StatusBar;
class StatusItem;

enum class NativeSectionError { permissionMissing, managerConflict, boundariesMissing, boundaryUnavailable };

constexpr auto rawValues(NativeSectionError)
{
    return RawValues{
        "当前构建缺少有效辅助功能权限。",
        "检测到其他菜单栏管理器，未启用分区隐藏。",
        "尚未建立两道分区边界。",
        "无法读取分区边界的位置或宽度。",
    };
}

struct BoundaryWindows {
    WindowNumber alwaysHidden = 0;
    WindowNumber hidden = 0;

    bool operator==(const BoundaryWindows&) const = default;
};

/// Owns the two boundary status items. Whichever stands further left is the always-hidden boundary, so their roles
/// follow when the user drags one past the other.
///
/// A long boundary is as wide as asked. A short one is shown as a thin divider or as nothing at all, and takes the
/// short length only while items are moved past it.
class NativeSectionDriver final : public SectionDriving {
public:
    static constexpr double standardShortLength = 12;

    NativeSectionDriver(StatusBar& bar, Defaults& defaults, DesktopFacilities desktop,
                        double shortLength = standardShortLength);
    ~NativeSectionDriver() override;

    Task<> prepare() override;
    Task<bool> hasOwnedBoundaries() override;
    Task<> setWidths(SectionBoundaryWidths widths) override;
    Task<SectionBoundaryWidths> readWidths() override;
    Task<> release() override;

    [[nodiscard]] bool isPrepared() const { return !m_boundaries.empty(); }
    void removeBoundaries();

    [[nodiscard]] bool showsDivider() const { return m_showsDivider; }
    void setShowsDivider(bool shows);

    [[nodiscard]] bool widenedForMoves() const { return m_widenedForMoves; }
    /// True when that changed the width of a boundary.
    bool widenForMoves(bool widened);

    /// Nothing unless both boundaries are in the list.
    [[nodiscard]] std::optional<BoundaryWindows> boundaryWindows(const QList<MenuBarWindowInfo>& among) const;

    /// The autosave names of the two boundaries.
    [[nodiscard]] static QStringList autosaveNames();
    static void writeMissingDefaultPositions(Defaults& defaults);
    /// Forgets the position of an item of ours that would start in a hidden section, and says whether it did.
    static bool clearEntryRecordIfHidden(const QString& autosaveName, Defaults& defaults);

private:
    struct Boundary {
        std::unique_ptr<StatusItem> item;
        double logicalLength = 0;
    };

    void admit() const;
    void requireBoundaries() const;
    /// The index of the boundary that stands further left.
    [[nodiscard]] std::size_t alwaysHiddenIndex() const;
    [[nodiscard]] std::size_t hiddenIndex() const { return 1 - alwaysHiddenIndex(); }
    [[nodiscard]] double presentedLength(const Boundary& boundary) const;
    bool present();
    void label();

    StatusBar& m_bar;
    Defaults& m_defaults;
    DesktopFacilities m_desktop;
    double m_shortLength;
    bool m_showsDivider = false;
    bool m_widenedForMoves = false;
    std::vector<Boundary> m_boundaries; ///< Both or neither.
};

} // namespace Pellmora
