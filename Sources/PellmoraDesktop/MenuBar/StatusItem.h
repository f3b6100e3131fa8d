#pragma once

#include <PellmoraDesktop/MenuBar/WindowList.h>

#include <QIcon>
#include <QObject>

class QMenu;

namespace Pellmora {

class MenuBar;

struct StatusItemOwner {
    std::int32_t processID = 0;
    QString name;
};

/// The picture of a status item.
struct StatusImage {
    /// Asked for its pixels at the scale of each screen.
    QIcon icon;
    /// In points. The icon is fitted into it and keeps its proportions.
    QSize size{18, 18};
    /// Only the shape counts: it is filled with the bar's text colour.
    bool isTemplate = false;
    QString accessibilityDescription;

    /// A picture whose size in points follows from the image's device pixel ratio.
    [[nodiscard]] static StatusImage fromImage(const QImage& image, bool isTemplate);
    [[nodiscard]] bool isNull() const { return icon.isNull(); }
};

enum class ImagePosition { leading, trailing };

struct StatusItemClick {
    Qt::MouseButton button = Qt::LeftButton;
    /// Command is `Qt::MetaModifier` and Option is `Qt::AltModifier`.
    Qt::KeyboardModifiers modifiers;
    /// In screen coordinates.
    QPointF location;
};

/// One item of the menu bar: ours, another program's, or the clock. It is on the bar from `StatusBar::addItem` until
/// it is destroyed, and every change applies at once. Setters are cheap; painting waits for the next frame.
class StatusItem final : public QObject {
    Q_OBJECT

public:
    /// As wide as the image and the title, with the bar's spacing around them.
    static constexpr double variableLength = -1;
    /// As wide as a standard icon with the bar's spacing around it, whatever it shows.
    static constexpr double squareLength = -2;
    static constexpr double maximumLength = 100'000;

    StatusItem(MenuBar& bar, WindowNumber window, StatusItemOwner owner, double length);
    ~StatusItem() override;

    [[nodiscard]] const StatusItemOwner& owner() const { return m_owner; }
    [[nodiscard]] WindowNumber windowNumber() const { return m_window; }

    /// In screen coordinates, also when pushed off it; none while the item is not visible.
    [[nodiscard]] std::optional<QRectF> frame() const;
    /// The frame of the screen whose bar the item is on.
    [[nodiscard]] QRectF screenFrame() const;

    // Its place in the row

    [[nodiscard]] double length() const { return m_length; }
    /// A length in points is the window's width, except that no window is narrower than 1 point.
    void setLength(double length);

    [[nodiscard]] const QString& autosaveName() const { return m_autosaveName; }
    /// Moves the item to the position remembered under this name, and remembers it from now on.
    void setAutosaveName(const QString& name);

    [[nodiscard]] bool isVisible() const { return m_visible; }
    void setVisible(bool visible);

    [[nodiscard]] bool isCollapsedOnActiveBar() const { return m_collapsedOnActiveBar; }
    /// Keeps the window 1 point wide, so that the length only takes room on the bars of the other screens.
    void setCollapsedOnActiveBar(bool collapsed);

    // What it shows

    [[nodiscard]] const StatusImage& image() const { return m_image; }
    void setImage(StatusImage image);

    [[nodiscard]] const QString& title() const { return m_title; }
    /// Plain text, drawn beside the image on one line.
    void setTitle(const QString& title);

    [[nodiscard]] ImagePosition imagePosition() const { return m_imagePosition; }
    void setImagePosition(ImagePosition position);

    [[nodiscard]] const QString& toolTip() const { return m_toolTip; }
    /// Plain text.
    void setToolTip(const QString& toolTip) { m_toolTip = toolTip; }

    [[nodiscard]] const QString& accessibilityIdentifier() const { return m_accessibilityIdentifier; }
    void setAccessibilityIdentifier(const QString& identifier) { m_accessibilityIdentifier = identifier; }

    [[nodiscard]] const QString& accessibilityLabel() const { return m_accessibilityLabel; }
    /// What the item is called. It is not drawn; without one the item goes by its title.
    void setAccessibilityLabel(const QString& label) { m_accessibilityLabel = label; }

    // Its menu. The bar has one open menu at a time, so opening one closes any other.

    /// Counts the menu as open, highlighted and in the window list, while its entries are still being fetched.
    /// Follow it with `showMenu` (if `isMenuOpen` still holds by then) or with `closeMenu`.
    void expectMenu();
    /// Pops the menu up below the item and returns at once. It stays the caller's, who may change or destroy it.
    void showMenu(QMenu& menu);
    /// The same, with the menu's top left corner at a point of the screen.
    void showMenu(QMenu& menu, QPointF topLeft);
    void closeMenu();
    [[nodiscard]] bool isMenuOpen() const;

Q_SIGNALS:
    /// A real or a synthetic press. A press with Command starts a drag instead and is not reported.
    void pressed(const Pellmora::StatusItemClick& click);
    /// The button came up over the item it went down on, and no menu opened in between.
    void released(const Pellmora::StatusItemClick& click);
    /// In eighths of a degree: one notch of a wheel is 120.
    void scrolled(QPoint angleDelta);
    void hoverChanged(bool hovered);
    /// The open or expected menu closed, for whatever reason. A chosen entry is triggered after this, so a menu that
    /// is no longer needed goes with `deleteLater`.
    void menuClosed();

private:
    MenuBar& m_bar;
    WindowNumber m_window;
    StatusItemOwner m_owner;
    double m_length;
    QString m_autosaveName;
    bool m_visible = true;
    bool m_collapsedOnActiveBar = false;
    StatusImage m_image;
    QString m_title;
    ImagePosition m_imagePosition = ImagePosition::leading;
    QString m_toolTip;
    QString m_accessibilityIdentifier;
    QString m_accessibilityLabel;
};

} // namespace Pellmora
