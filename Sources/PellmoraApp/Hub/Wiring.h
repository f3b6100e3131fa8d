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

} // namespace Wiring

} // namespace Pellmora
