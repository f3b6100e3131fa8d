#pragma once

#include <PellmoraFoundation/Clock.h>
#include <PellmoraFoundation/Tasks/TaskScope.h>

#include <QObject>
#include <QSet>

namespace Pellmora {

/// Notices that status items have come or gone by a cheap look at their windows, waits for the menu bar to settle, and
/// then asks for one full read.
class MenuBarReindexer final : public QObject {
    Q_OBJECT

public:
    /// The numbers of the status items' windows.
    using Signature = QSet<std::uint32_t>;

    /// A menu bar that never rests is read after this many looks.
    static constexpr int maximumSettleSamples = 5;

    MenuBarReindexer(std::function<Signature()> signature, Clock& clock, Duration interval = 1s, Duration settle = 1s);

    /// A change has been seen, and is settling or being read.
    [[nodiscard]] bool reading() const { return m_reading; }

    void start();
    void stop();

    /// The menu bar has just been read. Where nothing was seen before, changes count from now and not from the next
    /// look, which would take an item that arrives in between for a known one.
    void noteRead();

    /// While false, nothing is sampled and what was seen before is forgotten.
    std::function<bool()> eligible = [] { return false; };

    /// While true, nothing is sampled, but a change is noticed afterwards.
    std::function<bool()> held = [] { return false; };

    /// Stretches every wait.
    std::function<double()> pace = [] { return 1.0; };
    std::function<Task<>()> read;
    std::function<void()> onFinished;

Q_SIGNALS:
    void changed();

private:
    Task<> watch();
    Task<Signature> reindex(Signature sample);
    Task<Signature> settled(Signature candidate);
    Task<> wait(Duration base);
    void setReading(bool reading);

    std::function<Signature()> m_signature;
    Clock& m_clock;
    Duration m_interval;
    Duration m_settle;
    std::optional<Signature> m_reference;
    bool m_reading = false;
    TaskHandle m_watch;
    TaskScope m_tasks;
};

} // namespace Pellmora
