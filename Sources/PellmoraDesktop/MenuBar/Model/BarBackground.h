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
        /// The colour of text and template images: whichever of light and dark stands out on these layers.
        QColor ink;
    };

    explicit BarBackground(WindowNumbers& numbers);

    void setScreens(const std::vector<BarScreen>& screens);
    [[nodiscard]] BarLook look() const { return m_look; }
    void setLook(BarLook look);
    void setOverlay(std::uint32_t screen, Drawing drawing) override;

    [[nodiscard]] const Layers& layers(const BarScreen& screen) const { return m_layers.at(screen.id); }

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
