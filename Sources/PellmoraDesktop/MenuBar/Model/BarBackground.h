#pragma once

#include <PellmoraDesktop/MenuBar/Model/BarScreen.h>
#include <PellmoraDesktop/MenuBar/Model/WindowNumbers.h>
#include <PellmoraDesktop/MenuBar/OverlayLayer.h>

#include <QColor>

#include <map>

namespace Pellmora {

struct BarLook {
    bool dark = false;
    /// A compositor runs, so the wallpaper can shine through.
    bool translucent = false;

    bool operator==(const BarLook&) const = default;
};

/// Everything behind the items of each screen's bar: the ground in the desktop's colours, and the overlay on it.
class BarBackground final : public QObject, public OverlayLayer {
    Q_OBJECT

public:
    struct Layers {
        double width = 0;
        WindowNumber wallpaperWindow = 0;
        WindowNumber groundWindow = 0;
        /// 0 while there is no overlay.
        WindowNumber overlayWindow = 0;
        Drawing overlay;
        /// The grey of the layers along the bar's middle, one pixel to the point, from which the ink is chosen.
        QImage middleLine;
    };

    explicit BarBackground(WindowNumbers& numbers);

    void setScreens(const std::vector<BarScreen>& screens);
    [[nodiscard]] BarLook look() const { return m_look; }
    void setLook(BarLook look);
    void setOverlay(std::uint32_t screen, Drawing drawing) override;

    [[nodiscard]] const Layers& layers(const BarScreen& screen) const { return m_layers.at(screen.id); }

    /// A stretch of a frame and the colour of text and template images there.
    struct InkRun {
        QRectF frame;
        QColor ink;

        bool operator==(const InkRun&) const = default;
    };

    /// Whichever of light and dark ink stands out on the layers behind each stretch of a frame of the bar, left to
    /// right. A tint may cover only part of the bar, and its edge may run through an item.
    [[nodiscard]] QList<InkRun> inksBehind(const BarScreen& screen, const QRectF& frame) const;

    /// Paints the ground and the overlay, with the origin at the top left of the screen.
    void paint(QPainter& painter, const BarScreen& screen) const;
    /// An opaque picture of the same, one pixel to the point, of a region measured from that origin.
    [[nodiscard]] QImage picture(const BarScreen& screen, const QRect& region) const;

Q_SIGNALS:
    void changed();

private:
    void chooseInks();

    WindowNumbers& m_numbers;
    BarLook m_look;
    std::map<std::uint32_t, Layers> m_layers;
};

} // namespace Pellmora
