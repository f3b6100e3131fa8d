#pragma once

namespace Pellmora {

class AppModel;

/// Joins the hub's parts, none of which knows the others: who must wait for whom, and who answers whose questions.
namespace Wiring {

void connectParts(AppModel& model);

} // namespace Wiring

} // namespace Pellmora
