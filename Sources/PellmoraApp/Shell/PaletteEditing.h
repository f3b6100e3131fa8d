#pragma once

#include <memory>

namespace Pellmora {

class AppModel;
class PaletteController;

/// The owner of the palette's editor, given the parts of the running program that it and its editor use.
[[nodiscard]] std::unique_ptr<PaletteController> makePaletteController(AppModel& model);

} // namespace Pellmora
