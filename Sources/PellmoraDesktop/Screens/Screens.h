#pragma once

#include <QList>
#include <QObject>
#include <QRectF>
#include <QString>

#include <cstdint>
#include <optional>

namespace Pellmora {

/// One display. Frames are in points with the origin at the top left, the coordinates in which Qt places windows.
struct Screen {
    static constexpr double menuBarHeight = 28;

    std::uint32_t id = 0; ///< Never 0, and the same whenever the same output is connected.
    QString name{}; ///< The output's name, as in `QScreen::name()`.
    QRectF frame{};
    QRectF visibleFrame{}; ///< Below the menu bar and clear of other programs' panels.
    double scale = 1;
    double notchWidth = 0;
    /// How far below the screen's top edge the menu bar stands: it gives way to a panel that another program keeps
    /// along the top.
    double menuBarTop = 0;

    [[nodiscard]] QRectF menuBarFrame() const;
    [[nodiscard]] std::optional<QRectF> notch() const;

    /// The left and top edges are inside, the right and bottom edges outside.
    [[nodiscard]] bool contains(QPointF point) const;

    bool operator==(const Screen&) const = default;
};

/// The connected displays and which of them the user works on. A subclass keeps it up to date.
class Screens : public QObject {
    Q_OBJECT

public:
    /// The primary screen comes first.
    [[nodiscard]] const QList<Screen>& all() const { return m_screens; }
    [[nodiscard]] std::optional<Screen> primary() const;
    [[nodiscard]] std::optional<Screen> find(std::uint32_t id) const;
    [[nodiscard]] std::optional<Screen> at(QPointF point) const;

    /// The screen of the focused window, else the primary one. Its menu bar holds the status items.
    [[nodiscard]] std::optional<Screen> active() const;
    /// The screen of the focused window, and none while no window has the focus.
    [[nodiscard]] std::optional<Screen> focused() const { return find(m_activeID); }

    /// Whether a full-screen window covers the active screen.
    [[nodiscard]] bool activeSpaceIsFullScreen() const { return m_space.isFullScreen; }

    /// Converts between top-left coordinates and those that rise from the bottom of the primary screen, either way.
    [[nodiscard]] QRectF flipped(const QRectF& frame) const;
    [[nodiscard]] QPointF flipped(QPointF point) const;

Q_SIGNALS:
    /// A screen came, went or changed.
    void changed();
    void activeScreenChanged();
    void focusedScreenChanged();

    /// The user switched workspaces, or entered or left full screen.
    void activeSpaceChanged();

protected:
    struct Space {
        std::uint32_t workspace = 0;
        bool isFullScreen = false;

        bool operator==(const Space&) const = default;
    };

    void setScreens(QList<Screen> screens);
    void setActiveScreen(std::uint32_t id);
    void setActiveSpace(Space space);

private:
    QList<Screen> m_screens;
    std::uint32_t m_activeID = 0;
    Space m_space;
};

} // namespace Pellmora
