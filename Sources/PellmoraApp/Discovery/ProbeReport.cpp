/*
 * Writes one reading of the menu bar as a JSON object, together with the permission flags and the
 * identity of the running build. Items and applications are reduced to counts, so the snapshot's
 * lists don't reach the file.
 */
#include <PellmoraApp/Discovery/ProbeReport.h>

#include <PellmoraCore/Identity/ProductIdentifiers.h>
#include <PellmoraFoundation/Files.h>
#include <PellmoraFoundation/Json/Coding.h>
#include <PellmoraPlatform/Identity/BuildIdentity.h>

#include <QSysInfo>

namespace Pellmora {

void ProbeReport::write(const QString& supportFolder) const
{
    const auto build = BuildIdentity::current();
    Json::Document document;
    Json::Fields fields(document.writer());
    // The generic lambda takes the type of each value, so strings, flags, counts and optionals go
    // through the same call.
    const auto put = [&](std::string_view key, auto value) { fields.required(key, value); };

    // UTC keeps the text independent of the time zone of the machine.
    put("timestamp", snapshot.date.toUTC().toString(Qt::ISODate));
    put("osVersion", QSysInfo::prettyProductName());
    put("bundleIdentifier", ProductIdentifiers::application);
    put("accessibilityTrusted", snapshot.accessibilityTrusted);
    put("permissionRevoked", snapshot.permissionRevoked);
    put("eventPostingTrusted", eventPostingTrusted);
    put("eventListeningTrusted", eventListeningTrusted);
    put("codeHash", build.codeHash);
    put("signature", build.signature);
    put("inspectedProcesses", snapshot.applicationsInspected);
    put("observedItems", snapshot.items.size());
    put("itemsWithUniqueIdentifierCandidate",
        std::ranges::count_if(snapshot.items, &DiscoveredItem::identifierIsUnique));
    put("queriesFailed", snapshot.failedQueries);
    put("failureReasons", snapshot.failureReasons.toStdMap());
    put("incomplete", snapshot.incomplete);
    put("unansweredApplications", snapshot.unanswered.size());
    put("seconds", toSeconds(snapshot.elapsed));
    put("knownManagerConflict", knownManagerConflict);
    put("observationOnly", true);
    put("fixtureMoveDriverImplemented", true);

    // The whole text exists before the file is touched, so an error while encoding leaves the
    // earlier report in place.
    Files::writeAtomically(supportFolder + u"/probe-report.json"_s, document.text(Json::Style::pretty));
}

} // namespace Pellmora
