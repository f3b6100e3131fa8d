/*
 * Draws menus and tool tips in the desktop's look and leaves other widgets to Fusion, though with
 * the palette set here. Installing the style makes it follow the theme, whose darkness and
 * compositor it copies for later painting. Qt asks for an entry's size first and has it drawn
 * later; both steps use the same column layout and notice test, so that the drawing fits the space
 * reserved. Submenus are shifted by an event filter as they are shown.
 */
#include <PellmoraDesktop/MenuBar/View/MenuStyle.h>

#include <PellmoraDesktop/MenuBar/Painting/BarText.h>
#include <PellmoraDesktop/MenuBar/Painting/IconPainting.h>
#include <PellmoraDesktop/Theme/DesktopTheme.h>

#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOption>
#include <QToolTip>

#include <cmath>

namespace Pellmora {

namespace {

constexpr int panelMargin = 5;
constexpr double panelRadius = 9;
constexpr double toolTipRadius = 6;
constexpr double selectionRadius = 5;
constexpr int entryHeight = 24;
constexpr int separatorHeight = 11;
constexpr int entryPadding = 9;
constexpr int markColumn = 18;
constexpr double markCentre = 5;
constexpr int iconSize = 16;
constexpr int iconColumn = iconSize + 7;
constexpr int trailingGap = 24;
constexpr int narrowestEntry = 140;
// Caps the title both when an entry is measured and when its text is elided; the two must agree.
constexpr int widestText = 480;
constexpr double disabledOpacity = 0.36;
constexpr double shortcutOpacity = 0.55;
constexpr int widestNotice = 300;
constexpr double disabledNoticeOpacity = 0.66;
// Shared by measuring and drawing, so that a notice breaks into the same lines in both.
constexpr int noticeFlags = Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextHideMnemonic;
constexpr const char* noticeProperty = "isNotice";

struct Colours {
    QColor panel;
    QColor field;
    QColor text;
    QColor line;
    QColor border;
    QColor accent;
};

constexpr Colours lightColours{
    .panel{0xf8, 0xf8, 0xfa},
    .field{0xff, 0xff, 0xff},
    .text{0x1d, 0x1d, 0x1f},
    .line{0xe0, 0xe0, 0xe3},
    .border{0xc9, 0xc9, 0xce},
    .accent{0x0a, 0x72, 0xef},
};
constexpr Colours darkColours{
    .panel{0x2b, 0x2b, 0x30},
    .field{0x1e, 0x1e, 0x22},
    .text{0xf2, 0xf2, 0xf4},
    .line{0x43, 0x43, 0x49},
    .border{0x52, 0x52, 0x59},
    .accent{0x1f, 0x72, 0xe0},
};

const Colours& coloursFor(bool dark)
{
    return dark ? darkColours : lightColours;
}

/// Combo boxes ask for menu entries too, and keep the base style's.
bool isMenu(const QWidget* widget)
{
    // A null widget gives false, which lets callers dereference the widget once this has returned
    // true.
    return qobject_cast<const QMenu*>(widget) != nullptr;
}

/// The style is not told which action an entry stands for, so it goes by the text.
bool isNotice(const QStyleOptionMenuItem& entry, const QWidget& menu)
{
    // Entries with equal text get the same answer: one marked action makes all of them notices.
    return std::ranges::any_of(menu.actions(), [&](const QAction* action) {
        return action->text() == entry.text && action->property(noticeProperty).toBool();
    });
}

/// What stands before the texts of a menu. Marks and icons share a column unless one entry needs both.
struct LeadingColumns {
    // Positions count from the left edge of the entry's padded content; the width is how far the
    // text is moved right.
    double markCentre = 0;
    int iconLeft = 0;
    int width = 0;
};

LeadingColumns leadingColumns(const QStyleOptionMenuItem& entry, const QWidget& menu)
{
    const auto needsBoth = [](const QAction* action) { return action->isCheckable() && !action->icon().isNull(); };
    // Without icons, a menu with checkable entries reserves 18 and any other menu nothing.
    if (entry.maxIconWidth == 0)
        return {.markCentre = markCentre, .width = entry.menuHasCheckableItems ? markColumn : 0};
    // One entry with both a mark and an icon splits the columns for the whole menu, so that texts
    // stay aligned: icons start at 18 and texts at 18 + 23 = 41.
    if (entry.menuHasCheckableItems && std::ranges::any_of(menu.actions(), needsBoth))
        return {.markCentre = markCentre, .iconLeft = markColumn, .width = markColumn + iconColumn};
    // In the shared column the mark is centred where an icon would be, at 8, and texts start at
    // 23.
    return {.markCentre = iconSize / 2.0, .width = iconColumn};
}

/// Draws a line through points that are measured from `centre`.
void drawStroke(QPainter& painter, QPointF centre, const QPolygonF& points, const QColor& colour)
{
    painter.setPen(QPen(colour, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(points.translated(centre));
}

void drawMark(QPainter& painter, QPointF centre, QStyleOptionMenuItem::CheckType type, const QColor& colour)
{
    // Exclusive choices get a dot, other checkable entries a tick.
    if (type == QStyleOptionMenuItem::Exclusive) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(centre, 3, 3);
    } else {
        drawStroke(painter, centre, QPolygonF({{-4, 0.5}, {-1.5, 3.5}, {4, -4}}), colour);
    }
}

void drawEntryText(QPainter& painter, const QStyleOptionMenuItem& entry, const QRect& frame)
{
    constexpr int flags = Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextHideMnemonic;
    // Qt joins title and shortcut with a tab: in "Copy", tab, "Ctrl+C", the first section is the
    // title and the rest is drawn at the right.
    const QString title = entry.text.section(u'\t', 0, 0);
    // Eliding takes the mnemonic markers into account but keeps them in the string; the drawing
    // flags then hide them.
    painter.drawText(frame, flags,
                     entry.fontMetrics.elidedText(title, Qt::ElideRight, widestText, Qt::TextShowMnemonic));
    // Multiplied with the opacity already set, so a disabled entry's shortcut comes out at 0.36 *
    // 0.55, about 0.2. The caller restores the painter.
    painter.setOpacity(painter.opacity() * (entry.state & QStyle::State_Selected ? 1 : shortcutOpacity));
    painter.drawText(frame, flags | Qt::AlignRight, entry.text.section(u'\t', 1));
}

/// Qt puts a submenu's edge level with the entry that opened it, where its first entry should be.
void alignWithParentEntry(QMenu& submenu)
{
    for (QObject* holder : submenu.menuAction()->associatedObjects()) {
        const auto* parent = qobject_cast<QMenu*>(holder);
        // Moves the submenu only if it is exactly level with its entry, so one that Qt placed
        // elsewhere, say for lack of room, stays put. With the parent at 100 and the entry at 29,
        // the submenu goes from 129 to 124, and the margin of 5 brings its first entry back to
        // 129.
        if (parent && parent->isVisible()
            && submenu.y() == parent->y() + parent->actionGeometry(submenu.menuAction()).top())
            submenu.move(submenu.x(), submenu.y() - panelMargin);
    }
}

QPainterPath panelOutline(const QRectF& frame, double radius, double inset = 0)
{
    QPainterPath path;
    // The radius shrinks with the inset, so that the inner and outer curves share their centres
    // and the border keeps an even width.
    path.addRoundedRect(frame.adjusted(inset, inset, -inset, -inset), radius - inset, radius - inset);
    return path;
}

/// The pixels that lie mostly inside the outline.
QRegion panelRegion(const QRect& frame, double radius)
{
    // The full-width band between the corners; the loop adds the rows above and below it.
    QRegion region(frame.adjusted(0, int(radius), 0, -int(radius)));
    for (int row = 0; row < int(radius); ++row) {
        const double height = radius - row - 0.5;
        // Takes the circle's edge at the middle of the row. For radius 9, row 0 has height 8.5 and
        // is cut by 6 at each side, while row 8 has height 0.5 and is not cut.
        const int inset = qRound(radius - std::sqrt(radius * radius - height * height));
        // Each rectangle reaches from its row to the mirrored row at the bottom, so one pass
        // shapes all four corners.
        region += frame.adjusted(inset, row, -inset, -row);
    }
    return region;
}

} // namespace

MenuStyle::MenuStyle()
    : QProxyStyle(QStringLiteral("Fusion"))
{
}

void MenuStyle::install(const DesktopTheme& theme)
{
    auto* style = new MenuStyle;
    // The application takes ownership of the style.
    QApplication::setStyle(style);
    QApplication::setFont(BarText::menuFont());
    QToolTip::setFont(BarText::menuFont());
    style->follow(theme);
    // The style is the context of the connection, so the callback cannot run once either the style
    // or the theme is gone.
    connect(&theme, &DesktopTheme::changed, style, [style, &theme] { style->follow(theme); });
}

void MenuStyle::markAsNotice(QAction& entry)
{
    // Stored on the action as a dynamic property, which the sizing and drawing code finds by way
    // of the menu's list of actions.
    entry.setProperty(noticeProperty, true);
}

void MenuStyle::follow(const DesktopTheme& theme)
{
    // Copied before the palettes are built, since those depend on it.
    m_dark = theme.isDark();
    m_hasCompositor = theme.hasCompositor();
    QApplication::setPalette(standardPalette());
    QToolTip::setPalette(standardPalette());
}

void MenuStyle::polish(QWidget* widget)
{
    QProxyStyle::polish(widget);
    // The window has to be translucent for the area outside the rounded corners to show what lies
    // behind.
    if (isMenu(widget) || widget->windowType() == Qt::ToolTip)
        widget->setAttribute(Qt::WA_TranslucentBackground);
    if (isMenu(widget)) {
        // The click that closes a menu would open it again if it landed on the menu's item.
        widget->setAttribute(Qt::WA_NoMouseReplay);
        // Lets the style see the menu being shown. Polishing a menu again does no harm, as Qt
        // keeps a filter object just once per watched object.
        widget->installEventFilter(this);
    }
}

bool MenuStyle::eventFilter(QObject* watched, QEvent* event)
{
    // Spontaneous show events come from the window system and not from a menu being opened, so
    // they move nothing.
    if (auto* menu = qobject_cast<QMenu*>(watched); menu && event->type() == QEvent::Show && !event->spontaneous())
        alignWithParentEntry(*menu);
    return QProxyStyle::eventFilter(watched, event);
}

QPalette MenuStyle::standardPalette() const
{
    const Colours& colours = coloursFor(m_dark);
    QColor dimmed = colours.text;
    dimmed.setAlphaF(float(disabledOpacity));

    QPalette palette(colours.panel, colours.panel);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText}) {
        // Without a group this sets the colour for all groups, so the dimmed one for disabled
        // widgets has to come after it.
        palette.setColor(role, colours.text);
        palette.setColor(QPalette::Disabled, role, dimmed);
    }
    palette.setColor(QPalette::PlaceholderText, dimmed);
    palette.setColor(QPalette::Base, colours.field);
    palette.setColor(QPalette::AlternateBase, colours.panel);
    palette.setColor(QPalette::ToolTipBase, colours.panel);
    palette.setColor(QPalette::Highlight, colours.accent);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, colours.accent);
    return palette;
}

int MenuStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    switch (metric) {
    case PM_MenuHMargin:
    case PM_MenuVMargin: return panelMargin;
    // The panel draws its own border of 1 pixel, inside the margin.
    case PM_MenuPanelWidth: return 0;
    case PM_SubMenuOverlap: return 2;
    case PM_ToolTipLabelFrameWidth: return 4;
    default: return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

int MenuStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* result) const
{
    switch (hint) {
    // Menus too tall for the screen scroll instead of breaking into columns, which is why arrows
    // are drawn below.
    case SH_Menu_Scrollable: return true;
    case SH_DialogButtonBox_ButtonsHaveIcons:
    // Disabled entries cannot become the active one.
    case SH_Menu_AllowActiveAndDisabled:
    // Without support for sections, Qt shows them as plain separators.
    case SH_Menu_SupportsSections: return false;
    case SH_Menu_Mask:
    case SH_ToolTip_Mask:
        // Without a compositor the corners would be black, so they are cut away.
        if (auto* mask = qstyleoption_cast<QStyleHintReturnMask*>(result); mask && option) {
            const double radius = hint == SH_Menu_Mask ? panelRadius : toolTipRadius;
            // Returning true makes Qt apply this region, so with a compositor it has to be the
            // whole rectangle and not an empty one.
            mask->region = m_hasCompositor ? QRegion(option->rect) : panelRegion(option->rect, radius);
        }
        return true;
    default: return QProxyStyle::styleHint(hint, option, widget, result);
    }
}

QSize MenuStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                  const QWidget* widget) const
{
    const auto* entry = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (type != CT_MenuItem || !entry || !isMenu(widget))
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    if (entry->menuItemType == QStyleOptionMenuItem::Separator)
        return {narrowestEntry, separatorHeight};

    // Starts from one line of at most 480; a longer title is elided when it is drawn.
    QSize text(std::min(size.width(), widestText), entry->fontMetrics.height());
    // Only a notice wider than 300 is wrapped, and its size is then that of the wrapped text.
    if (text.width() > widestNotice && isNotice(*entry, *widget))
        text = entry->fontMetrics.boundingRect(QRect(0, 0, widestNotice, 0), noticeFlags, entry->text).size();

    // The menu itself adds the width of its widest shortcut.
    const int width = 2 * entryPadding + leadingColumns(*entry, *widget).width + text.width() + trailingGap;
    // Extra lines add to the standard height: three lines of 16 make 24 + 48 - 16 = 56.
    return {std::max(width, narrowestEntry), entryHeight + text.height() - entry->fontMetrics.height()};
}

void MenuStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const
{
    if (element == PE_PanelMenu && isMenu(widget))
        drawPanel(*painter, option->rect, panelRadius);
    else if (element == PE_PanelTipLabel)
        drawPanel(*painter, option->rect, toolTipRadius);
    else
        QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void MenuStyle::drawPanel(QPainter& painter, const QRect& frame, double radius) const
{
    const Colours& colours = coloursFor(m_dark);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The rounded border needs a compositor to blend its soft edge. Without one the rectangle is
    // filled to its corners, and the mask cuts them off.
    if (m_hasCompositor)
        painter.fillPath(panelOutline(frame, radius), colours.border);
    else
        painter.fillRect(frame, colours.border);
    // Covers all but the outermost pixel, which remains as the border.
    painter.fillPath(panelOutline(frame, radius, 1), colours.panel);
    painter.restore();
}

void MenuStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const
{
    if (!isMenu(widget)) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // Other parts of a menu draw nothing here, so the panel shows through.
    if (const auto* entry = qstyleoption_cast<const QStyleOptionMenuItem*>(option); entry && element == CE_MenuItem) {
        drawEntry(*entry, *painter, *widget);
    } else if (element == CE_MenuScroller) {
        // With y growing downwards, 2 puts the middle point lowest and the arrow points down; -2
        // turns it over.
        const double tip = option->state & State_DownArrow ? 2 : -2;
        drawStroke(*painter, QRectF(option->rect).center(), QPolygonF({{-4, -tip}, {0, tip}, {4, -tip}}),
                   coloursFor(m_dark).text);
    }
    painter->restore();
}

void MenuStyle::drawEntry(const QStyleOptionMenuItem& entry, QPainter& painter, const QWidget& menu) const
{
    const Colours& colours = coloursFor(m_dark);
    QRect content = entry.rect.adjusted(entryPadding, 0, -entryPadding, 0);
    if (entry.menuItemType == QStyleOptionMenuItem::Separator) {
        painter.fillRect(content.left(), content.center().y(), content.width(), 1, colours.line);
        return;
    }

    const bool enabled = entry.state & State_Enabled;
    // A disabled entry is not highlighted, even if Qt reports it as selected.
    const bool selected = enabled && entry.state & State_Selected;
    const QColor ink = selected ? Qt::white : colours.text;
    const bool notice = isNotice(entry, menu);
    // Measured from the top and not from the entry's centre, so that in a tall notice the mark and
    // the icon stay 12 below the top edge.
    const double middle = content.top() + entryHeight / 2.0;
    if (selected) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(colours.accent);
        painter.drawRoundedRect(entry.rect, selectionRadius, selectionRadius);
    }
    // Set after the highlight, for mark, icon and text alike. A disabled notice stays stronger
    // than other disabled entries, 0.66 against 0.36.
    painter.setOpacity(enabled ? 1 : notice ? disabledNoticeOpacity : disabledOpacity);

    const LeadingColumns columns = leadingColumns(entry, menu);
    if (entry.checked)
        drawMark(painter, {content.left() + columns.markCentre, middle}, entry.checkType, ink);
    // Only mask icons are given the ink, so they turn white on a selected entry.
    paintIcon(painter, entry.icon,
              QRectF(content.left() + columns.iconLeft, middle - iconSize / 2.0, iconSize, iconSize),
              entry.icon.isMask() ? std::optional(ink) : std::nullopt);
    // Done after the mark and the icon, which are placed from the unshifted edge.
    content.adjust(columns.width, 0, 0, 0);

    if (entry.menuItemType == QStyleOptionMenuItem::SubMenu)
        drawStroke(painter, {content.right() - 2.0, middle}, QPolygonF({{-2, -4}, {2, 0}, {-2, 4}}), ink);
    painter.setFont(entry.font);
    painter.setPen(ink);
    // Uses the fixed width of 300 that the size was reckoned with, even in a wider menu; another
    // width could give more or fewer lines than there is room for.
    if (notice)
        painter.drawText(QRect(content.topLeft(), QSize(widestNotice, content.height())), noticeFlags, entry.text);
    else
        drawEntryText(painter, entry, content);
}

} // namespace Pellmora
