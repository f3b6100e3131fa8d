#pragma once

#include <QString>

namespace Pellmora {

class AppDocument;

/// What an editor tells the user when its draft could not be saved, or its record not deleted.
[[nodiscard]] QString editorFailure(const AppDocument& document);

} // namespace Pellmora
