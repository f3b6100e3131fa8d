#pragma once

#include <QProxyStyle>

class QAction;
class QStyleOptionMenuItem;

namespace Pellmora {

class DesktopTheme;

/// The look of every pop-up menu and tool tip, ours and other programs', light or dark with the desktop.
/// An entry's icon takes the colour of its text when it is marked with `QIcon::setIsMask`.
class MenuStyle final : public QProxyStyle {
public:
    /// Makes this the application's style, and keeps the application's palette in step with `theme`.
    static void install(const DesktopTheme& theme);

    /// The entry is there to be read: it wraps where others are cut short, and is hardly dimmed while disabled.
    static void markAsNotice(QAction& entry);

    using QProxyStyle::polish;
    void polish(QWidget* widget) override;
    QPalette standardPalette() const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    MenuStyle();

    void follow(const DesktopTheme& theme);
    void drawEntry(const QStyleOptionMenuItem& entry, QPainter& painter, const QWidget& menu) const;
    void drawPanel(QPainter& painter, const QRect& frame, double radius) const;

    bool m_dark = false;
    bool m_hasCompositor = false;
};

} // namespace Pellmora
