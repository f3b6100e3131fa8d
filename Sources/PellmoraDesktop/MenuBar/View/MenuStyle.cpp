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

namespace Pellmora {

namespace {

constexpr int panelMargin = 5;
constexpr double panelRadius = 9;
constexpr double selectionRadius = 5;
constexpr int entryHeight = 24;
constexpr int separatorHeight = 11;
constexpr int entryPadding = 9;
constexpr int markColumn = 18;
constexpr int iconSize = 16;
constexpr int iconColumn = iconSize + 7;
constexpr int trailingGap = 24;
constexpr int narrowestEntry = 140;
constexpr int widestText = 480;
constexpr double disabledOpacity = 0.36;
constexpr double shortcutOpacity = 0.55;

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
    return qobject_cast<const QMenu*>(widget) != nullptr;
}

int markColumnOf(const QStyleOptionMenuItem& entry)
{
    return entry.menuHasCheckableItems ? markColumn : 0;
}

int iconColumnOf(const QStyleOptionMenuItem& entry)
{
    return entry.maxIconWidth > 0 ? iconColumn : 0;
}

/// Draws a line through points that are measured from `centre`.
void drawStroke(QPainter& painter, QPointF centre, const QPolygonF& points, const QColor& colour)
{
    painter.setPen(QPen(colour, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(points.translated(centre));
}

void drawMark(QPainter& painter, QPointF centre, QStyleOptionMenuItem::CheckType type, const QColor& colour)
{
    if (type == QStyleOptionMenuItem::Exclusive) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(centre, 3, 3);
    } else {
        drawStroke(painter, centre, QPolygonF({{-4, 0.5}, {-1.5, 3.5}, {4, -4}}), colour);
    }
}

void drawEntryText(QPainter& painter, const QStyleOptionMenuItem& entry, const QRect& frame, const QColor& colour)
{
    constexpr int flags = Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextHideMnemonic;
    const QString title = entry.text.section(u'\t', 0, 0);
    painter.setFont(entry.font);
    painter.setPen(colour);
    painter.drawText(frame, flags,
                     entry.fontMetrics.elidedText(title, Qt::ElideRight, widestText, Qt::TextShowMnemonic));
    painter.setOpacity(painter.opacity() * (entry.state & QStyle::State_Selected ? 1 : shortcutOpacity));
    painter.drawText(frame, flags | Qt::AlignRight, entry.text.section(u'\t', 1));
}

QPainterPath panelOutline(const QRectF& frame, double inset = 0)
{
    QPainterPath path;
    path.addRoundedRect(frame.adjusted(inset, inset, -inset, -inset), panelRadius - inset, panelRadius - inset);
    return path;
}

} // namespace

MenuStyle::MenuStyle()
    : QProxyStyle(QStringLiteral("Fusion"))
{
}

void MenuStyle::install(const DesktopTheme& theme)
{
    auto* style = new MenuStyle;
    QApplication::setStyle(style);
    QApplication::setFont(BarText::menuFont());
    QToolTip::setFont(BarText::menuFont());
    style->follow(theme);
    connect(&theme, &DesktopTheme::changed, style, [style, &theme] { style->follow(theme); });
}

void MenuStyle::follow(const DesktopTheme& theme)
{
    m_dark = theme.isDark();
    m_hasCompositor = theme.hasCompositor();
    QApplication::setPalette(standardPalette());
    QToolTip::setPalette(standardPalette());
}

void MenuStyle::polish(QWidget* widget)
{
    QProxyStyle::polish(widget);
    if (isMenu(widget)) {
        widget->setAttribute(Qt::WA_TranslucentBackground);
        // The click that closes a menu would open it again if it landed on the menu's item.
        widget->setAttribute(Qt::WA_NoMouseReplay);
    }
}

QPalette MenuStyle::standardPalette() const
{
    const Colours& colours = coloursFor(m_dark);
    QColor dimmed = colours.text;
    dimmed.setAlphaF(float(disabledOpacity));

    QPalette palette(colours.panel, colours.panel);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText}) {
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
    case SH_Menu_Scrollable: return true;
    case SH_Menu_AllowActiveAndDisabled:
    case SH_Menu_SupportsSections: return false;
    case SH_Menu_Mask:
        // Without a compositor the corners would be black, so they are cut away.
        if (auto* mask = qstyleoption_cast<QStyleHintReturnMask*>(result); mask && option) {
            const QRect square = option->rect;
            mask->region =
                m_hasCompositor ? QRegion(square) : QRegion(panelOutline(square).toFillPolygon().toPolygon());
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

    // The menu itself adds the width of its widest shortcut.
    const int width = 2 * entryPadding + markColumnOf(*entry) + iconColumnOf(*entry)
                      + std::min(size.width(), widestText) + trailingGap;
    return {std::max(width, narrowestEntry), entryHeight};
}

void MenuStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const
{
    const Colours& colours = coloursFor(m_dark);
    if (element == PE_PanelMenu && isMenu(widget)) {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        if (m_hasCompositor)
            painter->fillPath(panelOutline(option->rect), colours.border);
        else
            painter->fillRect(option->rect, colours.border);
        painter->fillPath(panelOutline(option->rect, 1), colours.panel);
        painter->restore();
    } else if (element == PE_PanelTipLabel) {
        painter->fillRect(option->rect, colours.border);
        painter->fillRect(option->rect.adjusted(1, 1, -1, -1), colours.panel);
    } else {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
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
    if (const auto* entry = qstyleoption_cast<const QStyleOptionMenuItem*>(option); entry && element == CE_MenuItem) {
        drawEntry(*entry, *painter);
    } else if (element == CE_MenuScroller) {
        const double tip = option->state & State_DownArrow ? 2 : -2;
        drawStroke(*painter, QRectF(option->rect).center(), QPolygonF({{-4, -tip}, {0, tip}, {4, -tip}}),
                   coloursFor(m_dark).text);
    }
    painter->restore();
}

void MenuStyle::drawEntry(const QStyleOptionMenuItem& entry, QPainter& painter) const
{
    const Colours& colours = coloursFor(m_dark);
    QRect content = entry.rect.adjusted(entryPadding, 0, -entryPadding, 0);
    if (entry.menuItemType == QStyleOptionMenuItem::Separator) {
        painter.fillRect(content.left(), content.center().y(), content.width(), 1, colours.line);
        return;
    }

    const bool enabled = entry.state & State_Enabled;
    const bool selected = enabled && entry.state & State_Selected;
    const QColor ink = selected ? Qt::white : colours.text;
    const double middle = QRectF(content).center().y();
    if (selected) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(colours.accent);
        painter.drawRoundedRect(entry.rect, selectionRadius, selectionRadius);
    }
    painter.setOpacity(enabled ? 1 : disabledOpacity);

    if (entry.checked)
        drawMark(painter, {content.left() + 5.0, middle}, entry.checkType, ink);
    content.adjust(markColumnOf(entry), 0, 0, 0);

    paintIcon(painter, entry.icon, QRectF(content.left(), middle - iconSize / 2.0, iconSize, iconSize),
              entry.icon.isMask() ? std::optional(ink) : std::nullopt);
    content.adjust(iconColumnOf(entry), 0, 0, 0);

    if (entry.menuItemType == QStyleOptionMenuItem::SubMenu)
        drawStroke(painter, {content.right() - 2.0, middle}, QPolygonF({{-2, -4}, {2, 0}, {-2, 4}}), ink);
    drawEntryText(painter, entry, content, ink);
}

} // namespace Pellmora
