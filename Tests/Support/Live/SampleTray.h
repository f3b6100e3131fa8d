#pragma once

#include <Support/Live/ChildProcess.h>

#include <SampleTray/SampleApplication.h>

namespace Pellmora::Testing {

struct SampleTrayOptions {
    int items = 1;
    /// Obeyed before the items are shown.
    QStringList commands{};
};

/// A running tray program with an identifier, a name and an icon of its own: number 0 is "org.example.weather", and
/// so on. `tell` gives it the commands that `sample-tray --help` lists. It prints what happens to it: "Activate",
/// "SecondaryActivate", "Scroll 120 vertical", "opened menu", "closed menu" and "clicked Notifications".
class SampleTray : public ChildProcess {
public:
    explicit SampleTray(int number, const SampleTrayOptions& options = {});

    [[nodiscard]] const SampleApplication& application() const { return m_application; }
    void tell(const QString& command) { write(command.toUtf8() + '\n'); }

private:
    SampleApplication m_application;
};

} // namespace Pellmora::Testing
