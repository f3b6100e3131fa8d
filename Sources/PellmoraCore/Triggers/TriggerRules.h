#pragma once

#include <PellmoraCore/Presets/PresetActivation.h>
#include <PellmoraCore/Triggers/TriggerFacts.h>
#include <PellmoraCore/Triggers/TriggerPreferences.h>

#include <QTimeZone>

/// Decides which triggers fire on a snapshot of facts, and what the fired ones ask for. Times of day and weekdays are
/// those of `zone`. A missing fact makes a condition false, in its negative forms too.
namespace Pellmora::TriggerRules {

/// The ids of the triggers that fire now.
[[nodiscard]] QSet<QUuid> fired(const TriggerPreferences& preferences, const TriggerFacts& facts,
                                const QTimeZone& zone);
/// False for a trigger without conditions.
[[nodiscard]] bool allMet(const Trigger& trigger, const TriggerFacts& facts, const QTimeZone& zone);
/// Whether every condition but the script holds, so that the script is worth running.
[[nodiscard]] bool othersMet(const Trigger& trigger, const TriggerFacts& facts, const QTimeZone& zone);
[[nodiscard]] bool isMet(const TriggerCondition& condition, QUuid trigger, const TriggerFacts& facts,
                         const QTimeZone& zone);
[[nodiscard]] bool isMet(const WiFiCondition& condition, const TriggerFacts::WiFi& reading);
[[nodiscard]] bool contains(const TimeCondition& window, const QDateTime& date, const QTimeZone& zone);

/// The great-circle distance in metres.
[[nodiscard]] double distance(TriggerFacts::Coordinate a, TriggerFacts::Coordinate b);

[[nodiscard]] QSet<KeyedItem> wantedItems(const TriggerPreferences& preferences, const QSet<QUuid>& fired);
/// One firing for each fired trigger that names a preset, in trigger order.
[[nodiscard]] std::vector<PresetActivation::Firing> firingPresets(const TriggerPreferences& preferences,
                                                                  const QSet<QUuid>& fired);

/// The next moment at which the time condition of an active trigger can change its verdict. The master switch is not
/// consulted.
[[nodiscard]] std::optional<QDateTime> nextTimeBoundary(const QDateTime& after, const TriggerPreferences& preferences,
                                                        const QTimeZone& zone);

/// Whether a script's output says "1", "yes" or "true".
[[nodiscard]] bool scriptResult(const QString& output);

} // namespace Pellmora::TriggerRules
