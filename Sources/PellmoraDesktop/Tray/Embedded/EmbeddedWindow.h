#pragma once

#include <PellmoraDesktop/X11/X11Connection.h>

#include <QImage>
#include <QPointer>
#include <QWindow>

namespace Pellmora {

/// Holds another program's tray window out of sight, where it goes on drawing. Items are not windows of their own, so
/// the bar shows pictures of it and sends it the clicks. A program that reads only the pointer's own clicks has its
/// window laid, unseen, under the pointer instead. The window is given back when this is destroyed.
class EmbeddedWindow final : public QObject {
    Q_OBJECT

public:
    /// The window becomes a square of `side` pixels.
    EmbeddedWindow(X11Connection& x11, xcb_window_t window, std::uint16_t side);
    ~EmbeddedWindow() override;

    /// Null while the window has nothing to show.
    [[nodiscard]] QImage picture();

    /// `button` is X's number for it, and `position` the place on the screen, in pixels, where it seems to happen.
    void click(std::uint8_t button, QPoint position);

    /// Whether the program reads the clicks that `click` sends. Some read only what comes from the pointer itself.
    [[nodiscard]] bool readsSentClicks() const;

    /// Lays the window into the one of ours that shows this square of the screen, in pixels, so that the pointer's
    /// own clicks and turns of the wheel there reach the program. It stays unseen, and goes out of sight again when
    /// the pointer leaves it.
    void layAt(QPoint topLeft);
    /// Takes the window out of sight again, except with `unlessPointedAt` while the pointer is on it.
    void withdraw(bool unlessPointedAt = false);

Q_SIGNALS:
    /// Comes once, and again only after the next `picture()`.
    void drew();
    /// The program destroyed the window or took it back.
    void left();

private:
    struct Click {
        std::uint8_t button = 0;
        QPoint position;
    };

    void embed();
    void send(Click click, xcb_timestamp_t time);
    void handle(const xcb_generic_event_t& event);
    bool eventFilter(QObject* watched, QEvent* event) override;

    X11Connection& m_x11;
    xcb_connection_t* m_xcb;
    xcb_window_t m_window;
    xcb_window_t m_holder;
    std::uint32_t m_damage;
    std::uint16_t m_side;
    int m_damageNotify;
    QList<Click> m_clicks; ///< Waiting for the server's time.
    QPointer<QWindow> m_host; ///< Where the window is laid, if anywhere.
    QPoint m_place;
    bool m_hasLeft = false;
};

} // namespace Pellmora
