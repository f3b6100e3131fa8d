/*
 * Turns key presses into the fields of a stored shortcut while the item has the focus. Gaining it
 * marks the window's keyboard as held and installs a filter on the whole application; losing it
 * undoes both. Each key press is then ignored, cancels, or is translated and emitted.
 * `m_recordingIn` tells whether a recording runs: `begin` sets it and `end` clears it, so a second
 * `cancel` does nothing.
 */
#include <PellmoraApp/Hotkeys/Recorder/KeyCapture.h>

#include <PellmoraCore/Hotkeys/KeyShortcut.h>
#include <PellmoraDesktop/Input/KeyCodes.h>
#include <PellmoraDesktop/Input/WindowKeyboard.h>

#include <QGuiApplication>
#include <QQuickWindow>

namespace Pellmora {

namespace {

/// For a key that has no stored code. Validation refuses it.
constexpr quint16 unknownKeyCode = 0xFFFF;

// Qt reports Shift+Tab as Backtab, so it needs its own entry.
constexpr std::array cancellingKeys{Qt::Key_Escape, Qt::Key_Tab, Qt::Key_Backtab};
// Pressed alone, these record nothing; the combination waits for its main key.
constexpr std::array modifierKeys{Qt::Key_Shift,   Qt::Key_Control,  Qt::Key_Alt,     Qt::Key_AltGr,
                                  Qt::Key_Meta,    Qt::Key_Super_L,  Qt::Key_Super_R, Qt::Key_Hyper_L,
                                  Qt::Key_Hyper_R, Qt::Key_CapsLock, Qt::Key_NumLock};

// Other flags that Qt may set, such as the one for the keypad, are left out of the stored
// shortcut.
constexpr std::pair<Qt::KeyboardModifier, ShortcutModifiers> storedModifiers[] = {
    {Qt::MetaModifier, ShortcutModifiers::command},
    {Qt::AltModifier, ShortcutModifiers::option},
    {Qt::ControlModifier, ShortcutModifiers::control},
    {Qt::ShiftModifier, ShortcutModifiers::shift},
};

/// The keys that type no visible character, by their stored codes.
constexpr std::pair<quint16, QStringView> specialKeys[] = {
    {36, u"↩"},    {49, u"Space"}, {51, u"⌫"},    {76, u"⌤"},    {117, u"⌦"},   {115, u"↖"},   {119, u"↘"},
    {116, u"⇞"},   {121, u"⇟"},    {123, u"←"},   {124, u"→"},   {125, u"↓"},   {126, u"↑"},   {122, u"F1"},
    {120, u"F2"},  {99, u"F3"},    {118, u"F4"},  {96, u"F5"},   {97, u"F6"},   {98, u"F7"},   {100, u"F8"},
    {101, u"F9"},  {109, u"F10"},  {103, u"F11"}, {111, u"F12"}, {105, u"F13"}, {107, u"F14"}, {113, u"F15"},
    {106, u"F16"}, {64, u"F17"},   {79, u"F18"},  {80, u"F19"},  {90, u"F20"},
};

QString keyName(quint16 keyCode, const QKeyEvent& event)
{
    for (const auto& [code, name] : specialKeys) {
        if (code == keyCode)
            return name.toString();
    }
    // Taken without modifiers, so that holding Shift does not alter the label: a key that types
    // "a" is shown as "A".
    return WindowKeyboard::unmodifiedText(event).toUpper();
}

KeyShortcut shortcutOf(const QKeyEvent& event)
{
    // The code follows the physical key, not the character it types. For Control+Shift and a key
    // with code 123, the result holds both modifiers and the label "←".
    KeyShortcut shortcut{.keyCode = KeyCodes::fromX11(event.nativeScanCode()).value_or(unknownKeyCode)};
    for (const auto& [held, stored] : storedModifiers) {
        if (event.modifiers().testFlag(held))
            shortcut.modifiers |= stored;
    }
    shortcut.displayKey = keyName(shortcut.keyCode, event);
    return shortcut;
}

} // namespace

KeyCapture::KeyCapture(QQuickItem* parent)
    : QQuickItem(parent)
{
    connect(this, &QQuickItem::activeFocusChanged, this, [this](bool hasFocus) { hasFocus ? begin() : cancel(); });
}

KeyCapture::~KeyCapture()
{
    // A focus change while the base class is torn down must not call `cancel` on an object whose
    // own part is gone.
    disconnect(this);
    end();
}

void KeyCapture::begin()
{
    // An item has the active focus only inside a window, so this is not null. The pointer is
    // guarded because the window may be destroyed before `end`.
    m_recordingIn = window();
    WindowKeyboard::setHeld(*m_recordingIn, true);
    // The newest filter of the application comes first, and so before the main menu's key equivalents.
    qGuiApp->installEventFilter(this);
}

void KeyCapture::end()
{
    qGuiApp->removeEventFilter(this);
    if (const QPointer<QWindow> window = std::exchange(m_recordingIn, nullptr))
        WindowKeyboard::setHeld(*window, false);
}

void KeyCapture::cancel()
{
    if (!m_recordingIn)
        return;
    end();
    // Queued, so an owner that answers by deleting the item does not do so within its own event
    // filter.
    QMetaObject::invokeMethod(this, &KeyCapture::cancelled, Qt::QueuedConnection);
}

bool KeyCapture::eventFilter(QObject* watched, QEvent* event)
{
    // The application's filter sees a key once for the window and again for the items it is passed
    // on to. Acting on the window's alone takes each press once.
    if (!watched->isWindowType())
        return false;

    switch (event->type()) {
    // Accepting the override makes Qt deliver the key as an ordinary press instead of triggering a
    // shortcut.
    case QEvent::ShortcutOverride: event->accept(); return true;
    case QEvent::KeyPress: take(*static_cast<QKeyEvent*>(event)); return true;
    case QEvent::MouseButtonPress:
        // The position is relative to the window that was clicked, so it is only compared within
        // the item's own. The click is passed on in either case.
        if (watched != window() || !contains(mapFromScene(static_cast<QMouseEvent*>(event)->position())))
            cancel();
        return false;
    default: return false;
    }
}

void KeyCapture::take(const QKeyEvent& event)
{
    if (event.isAutoRepeat() || std::ranges::count(modifierKeys, event.key()) > 0)
        return;
    if (std::ranges::count(cancellingKeys, event.key()) > 0)
        return cancel();

    const KeyShortcut shortcut = shortcutOf(event);
    Q_EMIT recorded(shortcut.keyCode, static_cast<int>(shortcut.modifiers.rawValue), shortcut.displayKey);
}

} // namespace Pellmora

#include "moc_KeyCapture.cpp"
