#pragma once

#include <memory>

namespace Pellmora {

class AppModel;
class LayoutBoardPresenter;
class LayoutHistoryPresenter;
class LayoutMirrorPresenter;
class LayoutPagePresenter;

/// Builds the layout page and its sections, each with the parts that it shows.
namespace LayoutPresenters {

[[nodiscard]] std::unique_ptr<LayoutMirrorPresenter> mirror(AppModel& model);
[[nodiscard]] std::unique_ptr<LayoutBoardPresenter> board(AppModel& model);
[[nodiscard]] std::unique_ptr<LayoutHistoryPresenter> history(AppModel& model);
[[nodiscard]] std::unique_ptr<LayoutPagePresenter> page(AppModel& model);

} // namespace LayoutPresenters

} // namespace Pellmora
