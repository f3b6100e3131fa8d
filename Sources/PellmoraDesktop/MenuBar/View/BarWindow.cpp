/*
 * Paints one screen's bar from the model and passes pointer events to a BarPointer. The window
 * stores just the ID of its screen and looks the screen up for each job; once that is gone from
 * the model, refreshing and painting do nothing. Model frames are in screen coordinates: the
 * painter is shifted to suit them, while dirty areas are converted to window coordinates. Items
 * pass through the slides before they are painted, so what is drawn may lag behind the model for a
 * moment.
 */
#include <PellmoraDesktop/MenuBar/View/BarWindow.h>

#include <PellmoraDesktop/MenuBar/Model/BarPointer.h>
#include <PellmoraDesktop/MenuBar/Painting/BarText.h>
#include <PellmoraDesktop/MenuBar/Painting/ItemFace.h>
#include <PellmoraDesktop/MenuBar/SystemOwners.h>
#include <PellmoraDesktop/MenuBar/View/OverhangWindow.h>
#include <PellmoraDesktop/Theme/DesktopTheme.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

namespace Pellmora {

namespace {

// How strongly the ink tints the ground behind a title or an item.
constexpr float hoverEmphasis = 0.07F;
constexpr float pressEmphasis = 0.15F;

// Applies to titles and items on the bars of screens that are not active.
constexpr double mirrorOpacity = 0.55;
constexpr double highlightInset = 3;
constexpr double highlightRadius = 6;
constexpr double notchRadius = 9;
constexpr int toolTipGap = 4;

StatusItemClick clickOf(const QMouseEvent& event)
{
    return {.button = event.button(), .modifiers = event.modifiers(), .location = event.globalPosition()};
}

void paintHighlight(QPainter& painter, const QRectF& frame, QColor ink, float emphasis)
{
    if (emphasis == 0)
        return;
    // This replaces the ink's own alpha, so the emphasis alone decides how strong the tint is.
    ink.setAlphaF(emphasis);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    // One point is left free at each side, so the highlights of two adjoining frames stay 2 points
    // apart.
    painter.drawRoundedRect(frame.adjusted(1, highlightInset, -1, -highlightInset), highlightRadius, highlightRadius);
}

/// Qt places a tool tip by the size of the cursor, which at some scales is on top of the bar.
void centreToolTipBelow(const QRect& item, const QRect& bar)
{
    for (QWidget* tip : QApplication::topLevelWidgets()) {
        if (tip->windowType() == Qt::ToolTip) {
            // The right limit is applied first and the left one last, so a tip wider than the bar
            // starts at the bar's left edge. An item centred at 500 with a tip 100 wide gives 450.
            const int left = std::min(item.center().x() - tip->width() / 2, bar.right() - toolTipGap - tip->width());
            // The bottom of a QRect is its last row inside, hence the 1: a bar 24 high at y 0 has
            // its bottom at 23, and the tip goes to 28.
            tip->move(std::max(left, bar.left()), bar.bottom() + 1 + toolTipGap);
        }
    }
}

/// Paints once in each stretch of the frame whose ground asks for an ink of its own.
void paintInInks(QPainter& painter, const QList<BarBackground::InkRun>& runs,
                 const std::function<void(const QColor&)>& paint)
{
    for (const auto& [part, ink] : runs) {
        // Saving and restoring drops the clip and whatever pen, font or brush the callback set, so
        // each stretch starts from the same state. A frame across two grounds is painted twice,
        // each time cut to its own part.
        painter.save();
        painter.setClipRect(part, Qt::IntersectClip);
        paint(ink);
        painter.restore();
    }
}

void paintNotch(QPainter& painter, const QRectF& notch)
{
    QPainterPath path;
    // The rectangle starts one radius above the notch, which puts the upper round corners out of
    // sight and leaves just the lower two rounded.
    path.addRoundedRect(notch.adjusted(0, -notchRadius, 0, 0), notchRadius, notchRadius);
    painter.fillPath(path, Qt::black);
}

} // namespace

BarWindow::BarWindow(const MenuBar& bar, BarPointer& pointer, const DesktopTheme& theme, std::uint32_t screenID)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
    , m_bar(bar)
    , m_pointer(pointer)
    , m_theme(theme)
    , m_screenID(screenID)
{
    setWindowTitle(QStringLiteral("Menubar"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_TranslucentBackground, bar.background().look().translucent);
    // Without tracking, moves would arrive only while a button is down, and hovering could not be
    // followed.
    setMouseTracking(true);

    // The screen must already be in the model when its window is made, as the result is used here
    // without a check.
    const QRect screen = barScreen()->frame.toRect();
    setFixedSize(screen.width(), int(StatusBar::thickness));
    move(screen.topLeft());
}

BarWindow::~BarWindow() = default;

void BarWindow::refresh()
{
    if (const BarScreen* screen = barScreen()) {
        refreshOverhang(*screen);
        update();
    }
}

void BarWindow::repaintFaces(const std::set<const StatusItem*>& items)
{
    const BarScreen* screen = barScreen();
    if (!screen || items.empty())
        return;
    // While items glide, every frame paints the whole bar anyway.
    if (m_slides.isMoving()) {
        update();
        return;
    }
    // The dirty area comes from the model's frames, which match what is drawn only while nothing
    // glides. The given items are compared by address and not followed; the frames come from the
    // items now on the bar.
    QRegion dirty;
    for (const auto& [item, frame] : m_bar.itemsOn(*screen)) {
        if (items.contains(item))
            dirty += inWindow(frame, *screen);
    }
    if (!dirty.isEmpty())
        update(dirty);
}

QRect BarWindow::inWindow(const QRectF& frame, const BarScreen& screen)
{
    // Rounds outwards to whole pixels, so that no partly covered edge is left stale. With the
    // bar's left edge at 1920, a frame from 1930.4 to 1940.6 covers 10 to 21.
    return frame.translated(-screen.barFrame().topLeft()).toAlignedRect();
}

const BarScreen* BarWindow::barScreen() const
{
    // The result points into the model's own list, so it is looked up afresh and not kept.
    // Painting also compares this address with that of the active screen.
    const auto screen = std::ranges::find(m_bar.screens(), m_screenID, &BarScreen::id);
    return screen == m_bar.screens().end() ? nullptr : &*screen;
}

void BarWindow::refreshOverhang(const BarScreen& screen)
{
    const auto& overlay = m_bar.background().layers(screen).overlay;
    // The overhang exists only while there is an overlay to show, the screen is not covered and
    // the look is translucent. It is made on first need and then given each new drawing.
    if (!overlay || screen.covered || !m_bar.background().look().translucent) {
        m_overhang.reset();
        return;
    }
    if (!m_overhang)
        m_overhang = std::make_unique<OverhangWindow>(screen.barFrame());
    m_overhang->showDrawing(overlay);
}

bool BarWindow::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::ToolTip: showToolTip(static_cast<QHelpEvent*>(event)->globalPos()); return true;
    // A request to close is refused, so the bar goes only when its owner destroys it.
    case QEvent::Close: event->ignore(); return true;
    default: return QWidget::event(event);
    }
}

void BarWindow::showToolTip(QPoint point)
{
    const auto placed = m_pointer.itemInSightAt(point);
    // Hiding the text here also takes away a tip left from another item, and keeps tips away
    // during a drag.
    if (!placed || placed->item->toolTip().isEmpty() || m_pointer.draggedItem()) {
        QToolTip::hideText();
        return;
    }
    // A tool tip guesses whether its text is markup, and this text may come from any program.
    const QString markup =
        QStringLiteral("<p style='white-space:pre'>%1</p>").arg(placed->item->toolTip().toHtmlEscaped());
    const QRect frame = placed->frame.toRect();
    // The rectangle is wanted in this widget's coordinates; Qt hides the tip when the cursor
    // leaves it.
    QToolTip::showText(point, markup, this, frame.translated(-pos()));
    // This has to follow showText, because the tip's window and its width are needed to place it.
    centreToolTipBelow(frame, geometry());
}

void BarWindow::mousePressEvent(QMouseEvent* event)
{
    // Positions are handed on in screen coordinates, since one pointer object serves the bars of
    // several screens.
    m_pointer.press(clickOf(*event));
}

void BarWindow::mouseReleaseEvent(QMouseEvent* event)
{
    m_pointer.release(clickOf(*event));
}

void BarWindow::mouseMoveEvent(QMouseEvent* event)
{
    m_pointer.move(event->globalPosition());
}

void BarWindow::wheelEvent(QWheelEvent* event)
{
    m_pointer.scroll(event->globalPosition(), event->angleDelta());
}

void BarWindow::leaveEvent(QEvent*)
{
    m_pointer.leave();
}

void BarWindow::paintEvent(QPaintEvent* event)
{
    const BarScreen* screen = barScreen();
    if (!screen)
        return;

    QPainter painter(this);
    m_bar.background().paint(painter, *screen);

    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(-screen->barFrame().topLeft());
    // Set after the background is painted, so that an inactive bar dims its titles and items but
    // not its ground. It goes back to 1 for the notch.
    painter.setOpacity(screen == &m_bar.activeScreen() ? 1 : mirrorOpacity);
    paintTitles(painter, *screen, event->region());
    paintItems(painter, *screen, event->region());

    painter.setOpacity(1);
    if (screen->notch)
        paintNotch(painter, *screen->notch);
}

void BarWindow::paintTitles(QPainter& painter, const BarScreen& screen, const QRegion& dirty) const
{
    for (const auto& title : m_bar.titlesOn(screen)) {
        if (!dirty.intersects(inWindow(title.frame, screen)))
            continue;
        paintInInks(painter, m_bar.background().inksBehind(screen, title.frame), [&](const QColor& ink) {
            paintHighlight(painter, title.frame, ink, m_bar.openMenu().shows(title.menu) ? pressEmphasis : 0);
            painter.setFont(title.isApplicationName ? BarText::boldFont() : BarText::font());
            painter.setPen(ink);
            BarText::draw(painter, {title.frame.left() + ApplicationMenus::titlePadding, title.frame.center().y()},
                          title.text);
        });
    }
}

void BarWindow::paintItems(QPainter& painter, const BarScreen& screen, const QRegion& dirty)
{
    const BarBackground& background = m_bar.background();
    // A drag shows on the active bar alone; elsewhere the item is painted at its place in the row.
    const auto dragged = &screen == &m_bar.activeScreen() ? m_pointer.draggedItem() : std::nullopt;
    // At least one title is required, as an empty list has no last element.
    const double titlesRight = m_bar.titlesOn(screen).back().frame.right();

    auto items = m_bar.itemsOn(screen);
    if (!m_theme.reducesMotion())
        m_slides.apply(items, dragged);

    for (const auto& [item, frame] : items) {
        if ((dragged && item == dragged->item) || !BarPointer::isInSight(frame, screen, titlesRight)
            || !dirty.intersects(inWindow(frame, screen)))
            continue;
        paintInInks(painter, background.inksBehind(screen, frame), [&](const QColor& ink) {
            paintHighlight(painter, frame, ink, emphasisOf(*item));
            ItemFace::paint(painter, *item, frame, ink);
        });
    }
    // Painted last, so that it lies above the items it passes, and highlighted as pressed whatever
    // its owner.
    if (dragged) {
        paintInInks(painter, background.inksBehind(screen, dragged->frame), [&](const QColor& ink) {
            paintHighlight(painter, dragged->frame, ink, pressEmphasis);
            ItemFace::paint(painter, *dragged->item, dragged->frame, ink);
        });
    }
}

float BarWindow::emphasisOf(const StatusItem& item) const
{
    // Blank items and those owned by the control center get no highlight, not even when pressed.
    if (ItemFace::isBlank(item) || item.owner().processID == SystemOwners::controlCenter.processID)
        return 0;
    // Tested before hovering, so an item that is both pressed and hovered gets the stronger tint.
    if (item.isMenuOpen() || &item == m_pointer.pressedItem())
        return pressEmphasis;
    return &item == m_pointer.hoveredItem() ? hoverEmphasis : 0;
}

} // namespace Pellmora

#include "moc_BarWindow.cpp"
