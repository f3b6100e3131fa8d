#pragma once

#include <PellmoraDesktop/MenuBar/View/ItemSlides.h>

#include <QWidget>

#include <set>

namespace Pellmora {

class BarPointer;
class DesktopTheme;
class OverhangWindow;

/// One screen's bar: a dock window that paints the model and hands the pointer's doings to it.
class BarWindow final : public QWidget {
    Q_OBJECT

public:
    /// A window is made for one shape of its screen and one look, and replaced when either changes.
    BarWindow(const MenuBar& bar, BarPointer& pointer, const DesktopTheme& theme, std::uint32_t screenID);
    ~BarWindow() override;

    /// Catches up with the model.
    void refresh();
    /// Catches up with items that show something new in the same place.
    void repaintFaces(const std::set<const StatusItem*>& items);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    [[nodiscard]] const BarScreen* barScreen() const;
    void refreshOverhang(const BarScreen& screen);
    void showToolTip(QPoint point);
    void paintTitles(QPainter& painter, const BarScreen& screen, const QRegion& dirty) const;
    void paintItems(QPainter& painter, const BarScreen& screen, const QRegion& dirty);
    /// Where a frame on the screen is in this window.
    [[nodiscard]] static QRect inWindow(const QRectF& frame, const BarScreen& screen);
    [[nodiscard]] float emphasisOf(const StatusItem& item) const;

    const MenuBar& m_bar;
    BarPointer& m_pointer;
    const DesktopTheme& m_theme;
    std::uint32_t m_screenID;
    ItemSlides m_slides{*this};
    std::unique_ptr<OverhangWindow> m_overhang;
};

} // namespace Pellmora
