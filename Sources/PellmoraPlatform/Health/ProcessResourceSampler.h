#pragma once

#include <PellmoraCore/Health/MenuBarHealthRules.h>

/// Reads from /proc what a process has cost so far.
namespace Pellmora::ProcessResourceSampler {

/// None for a process that has ended or can't be inspected. Its memory is what it holds alone, swapped out or not.
[[nodiscard]] std::optional<ProcessResourceSample> sample(std::int32_t processID);

} // namespace Pellmora::ProcessResourceSampler
