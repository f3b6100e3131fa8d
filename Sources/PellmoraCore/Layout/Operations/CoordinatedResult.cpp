/*
 * Turns the account of a coordinator run into one line of text for developers. The tables name the
 * outcomes and block kinds, and description joins the run's outcome, its steps and its recovery.
 */
#include <PellmoraCore/Layout/Operations/CoordinatedResult.h>

#include <PellmoraFoundation/Enumeration.h>
#include <PellmoraFoundation/Literals.h>

namespace Pellmora {

// Names are tied to enumerators by position alone, so each table here must keep the order in which
// its enum is declared.
static constexpr auto rawValues(CoordinatedOutcome)
{
    return RawValues{"completed", "busy", "cancelled", "failed", "empty"};
}

static constexpr auto rawValues(StepOutcome::Kind)
{
    return RawValues{"blocked",    "inspectionFailed", "executionFailed", "verificationFailed",
                     "notStarted", "cancelled",        "verified",        "unconfirmed"};
}

static constexpr auto rawValues(RecoveryOutcome::Kind)
{
    return RawValues{"blocked",   "observationFailed", "executionFailed", "verificationFailed",      "notNeeded",
                     "confirmed", "unconfirmed",       "invalidPlan",     "blockedByCleanupFailure", "cleanupFailed"};
}

static constexpr auto rawValues(OperationBlock::Kind)
{
    return RawValues{"targetMissing",      "runtimeMismatch", "permissionsMissing",     "capabilityUnverified",
                     "conflictingManager", "paused",          "previousOutcomeUnknown", "insufficientSpace",
                     "staleSnapshot",      "snapshotExpired", "emptyTargets",           "duplicateTargets"};
}

namespace {

// Serves step and recovery reports alike, as both have the same fields. A step refused for two
// reasons reads "blocked (paused, staleSnapshot)"; the target IDs of its blocks are left out.
QString describe(const auto& report)
{
    QStringList details;
    if (!report.outcome.reason.isEmpty())
        details.append(report.outcome.reason);
    for (const OperationBlock& block : report.outcome.blocks)
        details.append(rawValue(block.kind));
    if (report.cleanupError)
        details.append(u"cleanup: "_s + *report.cleanupError);

    const QString name = rawValue(report.outcome.kind);
    // One arg call fills both places, so a %1 within a reason isn't taken for a placeholder.
    return details.isEmpty() ? name : u"%1 (%2)"_s.arg(name, details.join(u", "));
}

} // namespace

// A run of one good step reads "completed; steps: [verified]; recovery: notNeeded".
QString CoordinatedResult::description() const
{
    QStringList stepTexts;
    for (const auto& step : steps)
        stepTexts.append(describe(step));
    return u"%1; steps: [%2]; recovery: %3"_s.arg(rawValue(outcome), stepTexts.join(u", "), describe(recovery));
}

} // namespace Pellmora
