#pragma once

#include <PellmoraCore/Shelf/Media/ShelfMediaAdapterParser.h>
#include <PellmoraFoundation/Hook.h>
#include <PellmoraFoundation/Tasks/TaskScope.h>

#include <memory>

class QProcess;

namespace Pellmora {

struct Bundle;

/// Where the now-playing adapter is: a program of our own that follows whichever player is playing.
struct ShelfMediaAdapterPaths {
    QString executable;

    [[nodiscard]] static ShelfMediaAdapterPaths bundled(const Bundle& bundle);
    [[nodiscard]] bool isAvailable() const;

    bool operator==(const ShelfMediaAdapterPaths&) const = default;
};

/// Runs the adapter's stream and reports what it says, on the main thread and in order.
class ShelfMediaAdapterProcess {
public:
    struct Callbacks {
        Hook<void(const ShelfMediaAdapterFrame&)> onFrame;
        Hook<void()> onInvalidFrame;
        Hook<void(int exitCode)> onExit;
    };

    ShelfMediaAdapterProcess();
    ~ShelfMediaAdapterProcess();

    /// False when a stream runs already, or the adapter can't be launched.
    bool start(const ShelfMediaAdapterPaths& paths, Callbacks callbacks);
    /// Nothing more is reported, not even the exit.
    void stop();

private:
    Task<> readLines(Callbacks callbacks);
    Task<QByteArray> nextOutput();

    std::unique_ptr<QProcess> m_process;
    TaskHandle m_reading;
    TaskScope m_tasks;
};

/// Runs the adapter's commands. They don't queue: one that comes while another runs fails at once.
class ShelfMediaCommandExecutor {
public:
    /// Whether the command was carried out, within ten seconds and without being stopped.
    Task<bool> run(ShelfMediaAdapterPaths paths, QStringList arguments);
    void stop() { m_command.cancel(); }

private:
    TaskHandle m_command;
    TaskScope m_tasks;
};

} // namespace Pellmora
