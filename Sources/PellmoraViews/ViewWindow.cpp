/*
 * Wraps one loaded view in a titled window and settles which of the two decides the size. The
 * constructor loads the view and then takes one of three ways: resizable down to a minimum, fixed
 * at a given size, or fixed at the size the view asks for and refitted when that changes. In each
 * case the root item follows the window's size. Placing is separate: present() centres the window
 * once, unless restoreFrame() has placed it before.
 */
#include <PellmoraViews/ViewWindow.h>

#include <PellmoraFoundation/Literals.h>
#include <PellmoraViews/Design/ApplicationIcon.h>

#include <QCursor>
#include <QGuiApplication>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>

namespace Pellmora {

namespace {

constexpr int iconPixels = 128;

} // namespace

ViewWindow::ViewWindow(ViewEngine& engine, const View& view, const ViewWindowOptions& options)
    : ViewHost(engine)
{
    setTitle(options.title);
    window().setIcon(QPixmap::fromImage(applicationIcon(iconPixels)));
    applyBackground();
    // The connection reports later changes only, so the colour is applied once by hand first.
    QQmlProperty(&theme(), u"window"_s).connectNotifySignal(this, SLOT(applyBackground()));
    quickWindow().contentItem()->installEventFilter(this);

    load(view);
    connect(&window(), &QWindow::widthChanged, &root(), &QQuickItem::setWidth);
    connect(&window(), &QWindow::heightChanged, &root(), &QQuickItem::setHeight);

    const QSize size = options.size.isValid() ? options.size : settledSize();
    root().setSize(size);
    if (options.minimumSize.isValid()) {
        window().setMinimumSize(options.minimumSize);
        window().resize(size);
    } else if (options.size.isValid()) {
        fixSize(size);
    } else {
        followViewSize();
    }
}

void ViewWindow::present()
{
    if (!std::exchange(m_placed, true))
        centre();
    // Only the minimized bit is cleared, so a maximized window comes back maximized.
    window().setWindowStates(window().windowStates() & ~Qt::WindowMinimized);
    window().setVisible(true);
    window().raise();
    window().requestActivate();
}

void ViewWindow::restoreFrame(const QRect& frame)
{
    // The top left corner alone decides. If it is on no screen, m_placed stays as it was and
    // present() can still centre the window.
    const QScreen* screen = frame.isValid() ? QGuiApplication::screenAt(frame.topLeft()) : nullptr;
    if (!screen)
        return;
    // The minimum is applied last and wins over the screen: a frame of 1000x700 on a free area of
    // 800x600 with a minimum of 900x500 becomes 900x600.
    const QSize size = frame.size().boundedTo(screen->availableSize()).expandedTo(window().minimumSize());
    window().setGeometry({frame.topLeft(), size});
    m_placed = true;
}

bool ViewWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched->isWindowType())
        return ViewHost::eventFilter(watched, event);

    // A key gets as far as the outermost item only if no control took it.
    const bool closes =
        event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->keyCombination() == (Qt::CTRL | Qt::Key_W);
    if (closes)
        close();
    return closes;
}

void ViewWindow::applyBackground()
{
    quickWindow().setColor(theme().property("window").value<QColor>());
}

void ViewWindow::followViewSize()
{
    const auto fit = [this] { fixSize(settledSize()); };
    // Queued, so that the fit runs after the change in progress, when width and height may both be
    // new.
    connect(&root(), &QQuickItem::implicitWidthChanged, this, fit, Qt::QueuedConnection);
    connect(&root(), &QQuickItem::implicitHeightChanged, this, fit, Qt::QueuedConnection);
    fit();
}

void ViewWindow::fixSize(QSize size)
{
    window().setMinimumSize(size);
    window().setMaximumSize(size);
    window().resize(size);
}

void ViewWindow::centre()
{
    const QScreen* underPointer = QGuiApplication::screenAt(QCursor::pos());
    const QRect area = (underPointer ? underPointer : window().screen())->availableGeometry();
    // Never negative, so a window larger than the area starts at its top left corner. Room of
    // 800x500 gives an offset of 400, 200.
    const QSize room = (area.size() - window().size()).expandedTo({0, 0});
    // A little above the middle looks centred.
    window().setPosition(area.topLeft() + QPoint(room.width() / 2, room.height() * 2 / 5));
}

} // namespace Pellmora

#include "moc_ViewWindow.cpp"
