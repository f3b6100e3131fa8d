#pragma once

#include <PellmoraFoundation/Tasks/Task.h>

#include <QString>

#include <optional>

namespace Pellmora {

class AppModel;

/// Joins the hub's parts, none of which knows the others: who must wait for whom, and who answers whose questions.
namespace Wiring {

void connectParts(AppModel& model);

// What the section model asks before it runs a command.

[[nodiscard]] std::optional<QString> sectionCommandRefusal(const AppModel& model);
Task<> makeWayForShowAll(const AppModel* model);
Task<> makeWayForSectionCommand(const AppModel* model);

// Who must wait for whom: the answers that the parts' hooks give.

/// Why the move check may not start now.
[[nodiscard]] std::optional<QString> moveCheckRefusal(const AppModel& model);
/// Why no layout operation may start now.
[[nodiscard]] std::optional<QString> layoutOperationRefusal(const AppModel& model);
/// Stops what would get in the way of a layout operation, or says why it can't start after all.
Task<std::optional<QString>> makeWayForLayoutOperation(AppModel* model);

} // namespace Wiring

} // namespace Pellmora
