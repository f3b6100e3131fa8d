#pragma once

#include <QDBusConnection>

/// How much one connection takes in from the bus before it stops reading.
namespace Pellmora::BusLimits {

/// Past this many bytes of messages not yet released, a connection stops reading until some are. Qt never starts it
/// again when the release happens on a thread other than its own, as every release does, so one reply larger than
/// the bound (an icon of 4095 by 4095 pixels is 64 MiB) would silence the connection for good. The bound is the
/// session bus's own for what it queues towards one connection, so that the bus holds back before we would.
inline constexpr long receivedBytes = 1'000'000'000;

/// Raises the connection's bound to `receivedBytes`.
void admitLargeMessages(const QDBusConnection& bus);

} // namespace Pellmora::BusLimits
