/*
 * Drives a shown QML window from a test: it finds items by walking the visible item tree, turns
 * them into window points and sends pointer and key input there. On the xcb platform the input
 * goes through xdotool, elsewhere as Qt events straight to the window. Actions end by settling, so
 * that the next lookup sees a finished layout. Waits that must succeed go through require(), which
 * throws, while the wait in settle() gives up quietly. Apart from this, the living QmlWarningGuard
 * objects share one message handler that turns QML warnings into test failures.
 */
#include <Support/Views/ViewDriver.h>

#include <PellmoraFoundation/Literals.h>
#include <PellmoraViews/Items/LayOut.h>
#include <PellmoraViews/ViewHost.h>
#include <Support/Foundation/Await.h>

#include <QGuiApplication>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>

#include <gtest/gtest.h>

namespace Pellmora::Testing {

namespace {

// Holds the handler to go back to, and means something only while `guards` is above zero.
QtMessageHandler previousHandler = nullptr;
int guards = 0;

void failOnQmlWarning(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // A message context may carry a null file or category, which QByteArrayView and qstrcmp both
    // accept.
    const bool fromQml = text.contains(u".qml") || text.contains(u"QML ")
                         || QByteArrayView(context.file).endsWith(".qml")
                         || qstrcmp(context.category, "pellmora.views") == 0;
    // ADD_FAILURE records the failure without leaving the function, so Qt carries on after the
    // warning.
    if (fromQml && type != QtDebugMsg && type != QtInfoMsg)
        ADD_FAILURE() << text.toStdString();
    else if (!text.startsWith(u"This plugin does not support")) // Off screen, windows are neither raised nor sized.
        previousHandler(type, context, text);
}

// An exception also ends helpers that return a value, where gtest's ASSERT macros do not compile.
void require(bool condition, const QString& failure)
{
    if (!condition)
        throw std::runtime_error(failure.toStdString());
}

/// Back to front, as far as the order of children tells.
void collectVisible(QQuickItem& item, QList<QQuickItem*>& items)
{
    // False as well when an ancestor is hidden, so the whole branch can be skipped. An item with
    // zero opacity still counts as visible.
    if (!item.isVisible())
        return;
    items.append(&item);
    QList<QQuickItem*> children = item.childItems();
    // Must be stable: siblings of equal z are drawn in child order. Children A, B, C with z 1, 0,
    // 0 come out as B, C, A.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (QQuickItem* child : std::as_const(children))
        collectVisible(*child, items);
}

QList<QQuickItem*> visibleItems(const QQuickWindow& window)
{
    QList<QQuickItem*> items;
    collectVisible(*window.contentItem(), items);
    return items;
}

bool isAnimating(const QQuickItem& item)
{
    return std::ranges::any_of(item.children(), [](const QObject* child) {
        // A Behavior is not itself an animation but holds one, so that one is looked at instead.
        // It may be null, hence the check below. Endless animations have a negative loop count and
        // do not count.
        if (child->inherits("QQuickBehavior"))
            child = child->property("animation").value<QObject*>();
        return child && child->inherits("QQuickAbstractAnimation") && child->property("running").toBool()
               && child->property("loops").toInt() > 0;
    });
}

void scrollIntoView(QQuickItem& item)
{
    for (QQuickItem* ancestor = item.parentItem(); ancestor; ancestor = ancestor->parentItem()) {
        // Goes on past the first match, so that nested scrolling areas each get to show the item,
        // the innermost first.
        if (ancestor->metaObject()->indexOfMethod("reveal(QVariant)") >= 0)
            QMetaObject::invokeMethod(ancestor, "reveal", Q_ARG(QVariant, QVariant::fromValue(&item)));
    }
}

bool usesRealInput()
{
    return QGuiApplication::platformName() == u"xcb";
}

/// Counts the events of a type that reach any window of this program.
class EventCounter final : public QObject {
public:
    explicit EventCounter(QEvent::Type type)
        : m_type(type)
    {
        qApp->installEventFilter(this);
    }

    [[nodiscard]] int count() const { return m_count; }

private:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Input that reaches a window is passed on to objects inside it, and the filter sees those
        // deliveries too. Counting windows only leaves them out. Returning false lets the event go
        // on.
        m_count += watched->isWindowType() && event->type() == m_type;
        return false;
    }

    QEvent::Type m_type;
    int m_count = 0;
};

/// Returns when this program has had whatever the input made the X server send to it.
void sendRealInput(const QStringList& arguments)
{
    QProcess tool;
    tool.start(u"xdotool"_s, arguments);
    require(eventually([&] { return tool.state() == QProcess::NotRunning; }) && tool.exitCode() == 0,
            u"xdotool failed: "_s + arguments.join(u' '));
    QGuiApplication::sync();
}

/// The window manager may hold a press back for a while.
void sendRealInput(const QStringList& arguments, QEvent::Type expected)
{
    // Must exist before the input is sent, or an event that arrives during the sending would be
    // missed.
    const EventCounter counter(expected);
    sendRealInput(arguments);
    require(eventually([&] { return counter.count() > 0; }), u"No window got: "_s + arguments.join(u' '));
}

QString buttonNumber(Qt::MouseButton button)
{
    return button == Qt::LeftButton ? u"1"_s : button == Qt::MiddleButton ? u"2"_s : u"3"_s;
}

QString keySymbols(QKeyCombination key)
{
    // Maps Qt's key names to X's. Single letters become lower case, since xdotool would add Shift
    // for a capital: Ctrl+A becomes Ctrl+a, and Ctrl+PgDown becomes Ctrl+Next.
    static const QHash<QString, QString> spellings{{"Esc", "Escape"}, {"Space", "space"}, {"Backspace", "BackSpace"},
                                                   {"Del", "Delete"}, {"PgUp", "Prior"},  {"PgDown", "Next"},
                                                   {"Meta", "super"}, {",", "comma"}};
    QStringList names = QKeySequence(key).toString().split(u'+');
    for (QString& name : names)
        name = spellings.value(name, name.size() == 1 ? name.toLower() : name);
    return names.join(u'+');
}

} // namespace

QmlWarningGuard::QmlWarningGuard()
{
    // Only the first guard installs the handler. A nested one would save failOnQmlWarning as the
    // previous handler, which would then call itself without end.
    if (guards++ == 0)
        previousHandler = qInstallMessageHandler(failOnQmlWarning);
}

QmlWarningGuard::~QmlWarningGuard()
{
    if (--guards == 0)
        qInstallMessageHandler(previousHandler);
}

ViewDriver::ViewDriver(ViewHost& host)
    : m_host(host)
{
    require(eventually([this] { return window().isExposed(); }), u"The window never appeared."_s);
    settle();
}

QQuickWindow& ViewDriver::window() const
{
    return *m_host.root().window();
}

QQuickItem* ViewDriver::find(const QString& name) const
{
    QQuickItem* frontmost = nullptr;
    // The list runs from back to front, so the last match is the frontmost.
    for (QQuickItem* item : visibleItems(window())) {
        if (item->objectName() == name)
            frontmost = item;
    }
    return frontmost;
}

QQuickItem& ViewDriver::item(const QString& name) const
{
    require(eventually([&] { return has(name); }), u"No visible item is named "_s + name);
    return *find(name);
}

QVariant ViewDriver::property(const QString& name, const char* property) const
{
    return item(name).property(property);
}

QString ViewDriver::focused() const
{
    // An unnamed text input inside an item named "search" gives "search". Without a focused item,
    // or a named one above it, the result is empty.
    const QQuickItem* item = window().activeFocusItem();
    while (item && item->objectName().isEmpty())
        item = item->parentItem();
    return item ? item->objectName() : QString();
}

QStringList ViewDriver::texts() const
{
    QStringList texts;
    for (const QQuickItem* item : visibleItems(window())) {
        if (item->inherits("QQuickText") || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit"))
            texts.append(item->property("text").toString());
    }
    texts.removeAll(QString());
    return texts;
}

QStringList ViewDriver::allTexts() const
{
    QStringList all = texts() << window().title();
    for (const QQuickItem* item : visibleItems(window())) {
        // Accessible objects and hover handlers are plain child objects, not visual items, so
        // visibleItems() does not list them. A handler without a `text` property adds an empty
        // string, removed below.
        for (const QObject* child : item->children()) {
            if (child->inherits("QQuickAccessibleAttached"))
                all << child->property("name").toString() << child->property("description").toString();
            else if (child->inherits("QQuickHoverHandler"))
                all << child->property("text").toString();
        }
    }
    all.removeAll(QString());
    all.removeDuplicates();
    return all;
}

QPointF ViewDriver::pointIn(const QString& name, QPointF fraction) const
{
    (void)item(name);
    settle();
    // Looked up again because the view may have replaced the item while it settled. The point is
    // mapped after scrolling, so it matches where the item ends up.
    QQuickItem& target = item(name);
    scrollIntoView(target);
    return target.mapToScene({target.width() * fraction.x(), target.height() * fraction.y()});
}

void ViewDriver::click(const QString& name, Qt::MouseButton button) const
{
    clickAt(pointIn(name), button);
}

void ViewDriver::clickAt(QPointF point, Qt::MouseButton button) const
{
    mouseDown(point, button);
    mouseUp(point, button);
}

void ViewDriver::choose(const QString& name, const QString& value) const
{
    click(name);
    // Entries are named after their picker: value "b" of "a" is the item "a.b". The click waits
    // for it to appear.
    click(name + u'.' + value);
}

void ViewDriver::drag(const QString& from, const QString& to) const
{
    const QPointF start = pointIn(from);
    drag(start, pointIn(to));
}

void ViewDriver::drag(QPointF from, QPointF to) const
{
    constexpr int steps = 8;
    mouseDown(from);
    // Dragging from x 0 to x 80 stops at 10, 20 and so on to 80. The last step lands exactly on
    // the end, which mouseUp() relies on, as it does not move the pointer.
    for (int step = 1; step <= steps; ++step)
        moveTo(from + (to - from) * step / steps);
    mouseUp(to);
}

void ViewDriver::scroll(const QString& name, int notches) const
{
    const QPointF point = pointIn(name);
    moveTo(point);
    if (usesRealInput()) {
        // X reports the wheel as buttons: 4 is up and 5 is down.
        sendRealInput({"click", "--repeat", QString::number(std::abs(notches)), notches > 0 ? "5" : "4"},
                      QEvent::Wheel);
    } else {
        // Qt's sign is the other way round: two notches down make an angle of -240.
        QWheelEvent event(point, window().mapToGlobal(point), {}, {0, -QWheelEvent::DefaultDeltasPerStep * notches}, {},
                          {}, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&window(), &event);
    }
    settle();
}

void ViewDriver::moveTo(QPointF point) const
{
    if (usesRealInput()) {
        // Qt's global points are device independent, but xdotool wants pixels. At a ratio of 2,
        // (100, 50) becomes (200, 100).
        const QPoint pixel = (window().mapToGlobal(point) * window().devicePixelRatio()).toPoint();
        sendRealInput({"mousemove", QString::number(pixel.x()), QString::number(pixel.y())});
    } else {
        QTest::mouseMove(&window(), point.toPoint());
    }
    // The free function, not the member, which would wait for animations to end after each step of
    // a drag.
    Testing::settle();
}

void ViewDriver::mouseDown(QPointF point, Qt::MouseButton button) const
{
    moveTo(point);
    if (usesRealInput())
        sendRealInput({"mousedown", buttonNumber(button)}, QEvent::MouseButtonPress);
    else
        QTest::mousePress(&window(), button, {}, point.toPoint());
}

void ViewDriver::mouseUp(QPointF point, Qt::MouseButton button) const
{
    // The release may destroy the window.
    const QPointer<ViewHost> host(&m_host);
    // A real release happens wherever the pointer is; `point` matters only to the sent event.
    if (usesRealInput())
        sendRealInput({"mouseup", buttonNumber(button)});
    else
        QTest::mouseRelease(&window(), button, {}, point.toPoint());
    Testing::settle();
    // The member settle() reads m_host, so it may run only while the host lives.
    if (host)
        settle();
}

void ViewDriver::press(QKeyCombination key) const
{
    // A key can close the window too, as a click can.
    const QPointer<ViewHost> host(&m_host);
    require(eventually([this] { return window().isActive(); }), u"The window never got the keyboard."_s);
    if (usesRealInput())
        sendRealInput({"key", keySymbols(key)});
    else
        QTest::keyClick(&window(), key.key(), key.keyboardModifiers());
    Testing::settle();
    if (host)
        settle();
}

void ViewDriver::type(const QString& text) const
{
    require(eventually([this] { return window().isActive(); }), u"The window never got the keyboard."_s);
    if (usesRealInput()) {
        // The "--" ends the options, so text that starts with a dash is still typed.
        sendRealInput({"type", "--", text});
    } else {
        // Qt's letter key codes are those of the capitals, so "a" is sent as Key_A, with "a"
        // itself as its text.
        for (const QChar character : text)
            QTest::sendKeyEvent(QTest::Click, &window(), Qt::Key(character.toUpper().unicode()), character, {});
    }
    settle();
}

void ViewDriver::fill(const QString& name, const QString& text) const
{
    click(name);
    press(Qt::CTRL | Qt::Key_A);
    // Typing nothing would leave the selected text in place.
    if (text.isEmpty())
        press(Qt::Key_Backspace);
    else
        type(text);
}

void ViewDriver::tabTo(const QString& name) const
{
    constexpr int mostStops = 200;
    // Focus is checked before each press, so an item that already has it gets no Tab. The limit
    // ends the loop when Tab goes round without reaching the name.
    for (int stop = 0; stop < mostStops && focused() != name; ++stop)
        press(Qt::Key_Tab);
    require(focused() == name, u"Tab never reaches "_s + name);
}

QImage ViewDriver::picture() const
{
    settle();
    return window().grabWindow();
}

void ViewDriver::settle() const
{
    // What was clicked may close its window while this waits.
    const QPointer<ViewHost> host(&m_host);
    const auto frames = [](const QList<QQuickItem*>& items) {
        QList<QRectF> frames;
        for (const QQuickItem* item : items)
            frames.append({item->position(), item->size()});
        return frames;
    };
    // At rest means that a pass of events and layout changed no position, size or number of
    // visible items, and that no finite animation runs. The snapshot keeps rectangles, not
    // pointers, so items may be destroyed in between. A host that is gone ends the wait.
    const auto isAtRest = [&] {
        if (!host)
            return true;
        const QList<QRectF> before = frames(visibleItems(window()));
        Testing::settle();
        if (!host)
            return true;
        layOut(*window().contentItem());
        const QList<QQuickItem*> items = visibleItems(window());
        return frames(items) == before
               && std::ranges::none_of(items, [](const QQuickItem* item) { return isAnimating(*item); });
    };
    // A view may move for ever, and that is no failure.
    (void)eventually(isAtRest, 5s);
}

} // namespace Pellmora::Testing
