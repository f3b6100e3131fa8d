#pragma once

#include <PellmoraDesktop/Desktop.h>
#include <PellmoraDesktop/MenuBar/WindowList.h>
#include <PellmoraFoundation/Clock.h>
#include <PellmoraFoundation/Defaults.h>
#include <Support/Live/ChildProcess.h>
#include <Support/Live/RealInput.h>

#include <QImage>

namespace Pellmora::Testing {

/// The real `Desktop`, inside the test's process, with a person's ways of using its bar. Clicks and drags are real
/// input. Whatever waits throws when the wait is in vain.
class LiveDesktop {
public:
    LiveDesktop();

    /// The defaults stay from one start to the next.
    void stop() { m_desktop.reset(); }
    void start();

    [[nodiscard]] Desktop& desktop() { return *m_desktop; }
    [[nodiscard]] DesktopFacilities facilities() const { return m_desktop->facilities(); }
    [[nodiscard]] MenuBarFacilities menuBar() const { return m_desktop->menuBar(); }

    /// The program's status items from left to right, on screen or not.
    [[nodiscard]] std::vector<WindowRow> itemsOf(const ChildProcess& program) const;
    /// Waits for its first item.
    WindowRow itemOf(const ChildProcess& program) const;
    [[nodiscard]] QImage pictureOf(const ChildProcess& program) const;
    /// The bundle identifiers of other programs' items, from left to right.
    [[nodiscard]] QStringList order() const;

    void click(const ChildProcess& program, RealInput::Button button = RealInput::Button::left) const;
    /// Drags the program's item with Super held until its centre is at `x`.
    void drag(const ChildProcess& program, double x) const;

    /// Whether a menu hangs from the bar, or is being fetched.
    [[nodiscard]] bool isMenuOpen() const;
    /// Waits until a menu or submenu shows an entry with this label, and clicks it.
    void choose(const QString& label) const;
    /// Waits until a menu shows an entry with this label, and gives the key that each of its entries shows, by label.
    [[nodiscard]] QHash<QString, QString> keysOfMenuWith(const QString& label) const;

    SystemClock clock;
    MemoryDefaults defaults;

private:
    std::optional<Desktop> m_desktop;
};

} // namespace Pellmora::Testing
