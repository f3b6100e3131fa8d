/*
 * Judges a plan against the facts observed just before it is carried out, and collects the reasons
 * to refuse it. Checks on the operation as a whole come first, then each target is looked up among
 * the observations. Nothing stops at the first objection, so one call can report several.
 */
#include <PellmoraCore/Layout/Operations/OperationGate.h>

#include <PellmoraCore/Layout/LaunchToken.h>

#include <QSet>

#include <algorithm>
#include <cmath>

namespace Pellmora::OperationGate {
namespace {

using Kind = OperationBlock::Kind;

// The age must lie between zero and the maximum, both included: with a maximum of 5 s, 5000 ms
// passes and 5001 ms doesn't. A capture time later than now is refused, and so is an infinite
// maximum, which would admit a snapshot of any age.
bool isFresh(const QDateTime& capturedAt, const QDateTime& now, std::chrono::duration<double> maximumAge)
{
    if (!capturedAt.isValid() || !now.isValid() || !std::isfinite(maximumAge.count()) || maximumAge.count() <= 0)
        return false;
    const std::chrono::milliseconds age(capturedAt.msecsTo(now));
    return age.count() >= 0 && age <= maximumAge;
}

bool hasDuplicates(const QList<ObservedItem>& targets)
{
    QSet<QUuid> ids;
    for (const auto& target : targets)
        ids.insert(target.runtimeID);
    return ids.size() < targets.size();
}

std::optional<Kind> objection(const ObservedItem& target, const QList<ObservedItem>& observations)
{
    const auto sightings = std::ranges::count(observations, target.runtimeID, &ObservedItem::runtimeID);
    if (sightings == 0)
        return Kind::targetMissing;
    // contains compares whole items, so a target whose runtime ID is still there but whose
    // process, launch or key differs is a mismatch.
    if (sightings > 1 || !observations.contains(target) || target.processID < 1
        || !validLaunchToken(target.processLaunchID))
        return Kind::runtimeMismatch;
    return std::nullopt;
}

} // namespace

QList<OperationBlock> evaluate(const OperationPlan& plan, const SafetyContext& context, const QDateTime& now,
                               std::chrono::duration<double> maximumSnapshotAge)
{
    // The order of this table is the order of the report. A pause doesn't hold back an explicit
    // recovery.
    const std::pair<Kind, bool> checks[] = {
        {Kind::permissionsMissing, !context.hasRequiredPermissions},
        {Kind::capabilityUnverified, !context.capabilityVerified},
        {Kind::conflictingManager, context.conflictingManagerPresent},
        {Kind::paused, context.paused && plan.kind != OperationKind::explicitRecovery},
        {Kind::previousOutcomeUnknown, !context.previousOutcomeKnown},
        {Kind::insufficientSpace, !context.sufficientSpace},
        {Kind::staleSnapshot, plan.snapshotGeneration != context.snapshotGeneration},
        {Kind::snapshotExpired, !isFresh(context.capturedAt, now, maximumSnapshotAge)},
        {Kind::emptyTargets, plan.targets.isEmpty()},
        {Kind::duplicateTargets, hasDuplicates(plan.targets)},
    };

    QList<OperationBlock> blocks;
    for (const auto& [kind, applies] : checks) {
        if (applies)
            blocks.append({kind});
    }
    // These blocks follow in the order of the targets; a target listed twice can be reported
    // twice.
    for (const auto& target : plan.targets) {
        if (const auto kind = objection(target, context.observations))
            blocks.append({*kind, target.runtimeID});
    }
    return blocks;
}

} // namespace Pellmora::OperationGate
