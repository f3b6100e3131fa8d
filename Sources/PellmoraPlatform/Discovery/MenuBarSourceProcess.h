#pragma once

#include <QRectF>

#include <cstdint>

namespace Pellmora {

class Accessibility;
class RunningApplications;

/// Makes sure which process serves an item, before the item is clicked on the user's behalf.
namespace MenuBarSourceProcess {

/// The process with an item centred on the frame. `known` is asked first, and is the answer when there is none.
[[nodiscard]] std::int32_t pid(const QRectF& matching, std::int32_t known, const Accessibility& accessibility,
                               const RunningApplications& applications);

} // namespace MenuBarSourceProcess

} // namespace Pellmora
