/*
 * Shows a short text in a window near the pointer. The constructor only prepares the window and
 * starts a timer; appear() then measures, places and shows it. paintEvent() must use the same
 * font, flags and padding as appear(), or the text no longer fits its frame.
 */
#include <PellmoraViews/TipWindow.h>

#include <PellmoraViews/Kit.h>

#include <QCursor>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace Pellmora {

namespace {

constexpr std::chrono::milliseconds delay(700);
constexpr QRect largestText(0, 0, 320, 600);
constexpr QMargins padding(8, 4, 8, 4);
constexpr int pointerClearance = 20;
constexpr int textFlags = Qt::TextWordWrap;
constexpr int textSize = 11;

} // namespace

TipWindow::TipWindow(QObject* owner, QString text, bool dark)
    : m_owner(owner)
    , m_text(std::move(text))
    , m_dark(dark)
{
    setObjectName("tip");
    setTitle(m_text);
    setFlags(Qt::ToolTip | Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus);
    connect(owner, &QObject::destroyed, this, &QWindow::hide);
    // The timer is bound to this window, so a tip destroyed during the delay never appears.
    QTimer::singleShot(delay, this, &TipWindow::appear);
}

void TipWindow::appear()
{
    const QPoint pointer = QCursor::pos();
    const QScreen* screen = QGuiApplication::screenAt(pointer);
    if (!m_owner || !screen)
        return;

    const QRect area = screen->geometry();
    QRect frame = QFontMetrics(Kit::font(textSize)).boundingRect(largestText, textFlags, m_text) + padding;
    frame.moveTopLeft(pointer + QPoint(0, pointerClearance));
    if (frame.right() > area.right())
        frame.moveRight(area.right());
    // It flips above the pointer instead of sliding up, which would cover it. With the pointer at
    // 1070 on a screen 1080 high, the bottom goes to 1050.
    if (frame.bottom() > area.bottom())
        frame.moveBottom(pointer.y() - pointerClearance);
    setGeometry(frame);
    setVisible(true);
}

void TipWindow::paintEvent(QPaintEvent*)
{
    const QRect bounds({}, size());
    QPainter painter(this);
    painter.fillRect(bounds, QColor(m_dark ? 0x5a5a5e : 0xc8c8cc));
    painter.fillRect(bounds.adjusted(1, 1, -1, -1), QColor(m_dark ? 0x343437 : 0xf6f6f7));
    painter.setPen(QColor(m_dark ? 0xececee : 0x242426));
    painter.setFont(Kit::font(textSize));
    painter.drawText(bounds - padding, textFlags | Qt::TextDontClip, m_text);
}

} // namespace Pellmora
