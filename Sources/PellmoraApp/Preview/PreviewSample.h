#pragma once

#include <PellmoraApp/Binding/ItemPresentation.h>

#include <QHash>
#include <QUuid>

namespace Pellmora {
struct Configuration;
}

/// What the interface preview shows in place of the user's own layout.
namespace Pellmora::PreviewSample {

[[nodiscard]] Configuration configuration();

/// By logical id. The texts are not translated yet.
[[nodiscard]] QHash<QUuid, ItemPresentation> presentations();

} // namespace Pellmora::PreviewSample
