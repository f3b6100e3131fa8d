#pragma once

#include <PellmoraFoundation/Time.h>

#include <functional>

/// Waiting and timing to the millisecond, which the tests' own patient waits are too coarse for.
namespace Pellmora::Footprint {

using Condition = std::function<bool()>;

void pause(Duration duration);

[[nodiscard]] bool holdsWithin(Duration limit, const Condition& condition);

/// Throws, naming what was `awaited`, when the condition never comes to hold.
void waitUntil(const QString& awaited, const Condition& condition);

/// The milliseconds from the start of `action` to the end of the first look that finds the condition true.
[[nodiscard]] double timeUntil(const QString& awaited, const std::function<void()>& action, const Condition& condition);

[[nodiscard]] double median(std::vector<double> values);

} // namespace Pellmora::Footprint
