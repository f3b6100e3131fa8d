#pragma once

#include <QKeySequence>
#include <QPointF>
#include <QVariant>

class QQuickItem;
class QQuickWindow;

namespace Pellmora {
class ViewHost;
}

namespace Pellmora::Testing {

/// Fails the test on any warning from QML, for as long as it lives.
class QmlWarningGuard {
public:
    QmlWarningGuard();
    ~QmlWarningGuard();
    Q_DISABLE_COPY_MOVE(QmlWarningGuard)
};

/// Works a shown view as a person would, finding items by `objectName`. Off screen it sends events to the window; on
/// a private desktop it moves the real pointer and presses real keys. Every action waits for its item to be visible,
/// scrolls it into view, and returns once the window has had the input. An item that never appears throws.
class ViewDriver {
public:
    explicit ViewDriver(ViewHost& host);

    [[nodiscard]] ViewHost& host() const { return m_host; }

    /// The frontmost visible item of that name right now, or null.
    [[nodiscard]] QQuickItem* find(const QString& name) const;
    [[nodiscard]] bool has(const QString& name) const { return find(name) != nullptr; }
    [[nodiscard]] QQuickItem& item(const QString& name) const;
    [[nodiscard]] QVariant property(const QString& name, const char* property) const;
    /// The name of the item that has the keyboard, or of its nearest ancestor with a name.
    [[nodiscard]] QString focused() const;
    /// Every text that is drawn.
    [[nodiscard]] QStringList texts() const;
    /// Every text that is drawn, read out or shown in a tool tip.
    [[nodiscard]] QStringList allTexts() const;

    /// A point of the window, given in fractions of an item's size.
    [[nodiscard]] QPointF pointIn(const QString& name, QPointF fraction = {0.5, 0.5}) const;

    void click(const QString& name, Qt::MouseButton button = Qt::LeftButton) const;
    void clickAt(QPointF point, Qt::MouseButton button = Qt::LeftButton) const;
    /// Opens a picker or a menu button and clicks the entry with that value.
    void choose(const QString& name, const QString& value) const;
    void drag(const QString& from, const QString& to) const;
    void drag(QPointF from, QPointF to) const;
    /// Positive notches scroll down.
    void scroll(const QString& name, int notches) const;

    /// The steps of a drag, for a test that looks at the view in between.
    void moveTo(QPointF point) const;
    void mouseDown(QPointF point, Qt::MouseButton button = Qt::LeftButton) const;
    void mouseUp(QPointF point, Qt::MouseButton button = Qt::LeftButton) const;

    void press(QKeyCombination key) const;
    void type(const QString& text) const;
    /// Clicks a field and types over what it holds.
    void fill(const QString& name, const QString& text) const;
    /// Presses Tab until the item has the keyboard.
    void tabTo(const QString& name) const;

    /// Lays the view out and draws it.
    [[nodiscard]] QImage picture() const;
    /// Lets posted events, layouts and finite animations run out.
    void settle() const;

private:
    [[nodiscard]] QQuickWindow& window() const;

    ViewHost& m_host;
};

} // namespace Pellmora::Testing
