#pragma once

#include <QObject>

namespace Pellmora {

/// How the user wants the desktop to look, and what it can draw. A subclass keeps it up to date.
class DesktopTheme : public QObject {
    Q_OBJECT

public:
    [[nodiscard]] bool isDark() const { return m_dark; }
    [[nodiscard]] bool reducesMotion() const { return m_reducesMotion; }

    /// Without a compositor, transparent pixels of a window come out black.
    [[nodiscard]] bool hasCompositor() const { return m_hasCompositor; }

Q_SIGNALS:
    void changed();

protected:
    void setDark(bool dark) { change(m_dark, dark); }
    void setReducesMotion(bool reduces) { change(m_reducesMotion, reduces); }
    void setHasCompositor(bool present) { change(m_hasCompositor, present); }

private:
    void change(bool& field, bool value);

    bool m_dark = false;
    bool m_reducesMotion = false;
    bool m_hasCompositor = false;
};

} // namespace Pellmora
