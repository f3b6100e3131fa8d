#pragma once

#include <PellmoraFoundation/Tasks/Latch.h>

#include <QObject>

namespace Pellmora {

/// Waits for the next emission of a signal, or until its sender is destroyed. Await it at once: it connects when
/// awaited.
template <typename Sender, typename Signal>
Task<> nextSignal(const Sender* sender, Signal signal)
{
    const Latch emitted;
    const QObject receiver;
    QObject::connect(sender, signal, &receiver, [emitted] { emitted.open(); });
    QObject::connect(sender, &QObject::destroyed, &receiver, [emitted] { emitted.open(); });
    co_await emitted.wait();
}

} // namespace Pellmora
