#pragma once

#include <PellmoraFoundation/Clock.h>
#include <PellmoraFoundation/Hook.h>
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

    /// What it looks at and whom it asks.
    struct Hooks {
        /// The windows of the status items now.
        Hook<Signature()> signature;
        /// While false, nothing is sampled and what was seen before is forgotten.
        Hook<bool()> eligible;
        /// While true, nothing is sampled, but a change is noticed afterwards.
        Hook<bool()> held;
        /// Stretches every wait.
        Hook<double()> pace;
        Hook<Task<>()> read;
        Hook<void()> onFinished;
    };

    MenuBarReindexer(Hooks hooks, Clock& clock, Duration interval = 1s, Duration settle = 1s);

    /// A change has been seen, and is settling or being read.
    [[nodiscard]] bool reading() const { return m_reading; }

    void start();
    void stop();

    /// The menu bar has just been read. Where nothing was seen before, changes count from now and not from the next
    /// look, which would take an item that arrives in between for a known one.
    void noteRead();

Q_SIGNALS:
    void changed();

private:
    Task<> watch();
    Task<Signature> reindex(Signature sample);
    Task<Signature> settled(Signature candidate);
    Task<> wait(Duration base);
    void setReading(bool reading);

    Hooks m_hooks;
    Clock& m_clock;
    Duration m_interval;
    Duration m_settle;
    std::optional<Signature> m_reference;
    bool m_reading = false;
    TaskHandle m_watch;
    TaskScope m_tasks;
};

} // namespace Pellmora
