// How the shelf's parts answer one another, and what the clock drives: every connection between parts is made here.

#include <PellmoraCore/Shelf/Activities/ShelfAgentActivityRules.h>
#include <PellmoraShelf/Model/ShelfModel.h>

namespace Pellmora {

// Several changed signals feed one revision counter, so a change in any of those parts shows up as
// a new revision.
void ShelfModel::connectParts()
{
    const auto presentationMoved = [this] { ++m_presentationRevision; };
    connect(&m_presentation, &ShelfPresentation::changed, this, presentationMoved);
    connect(&m_activities, &ShelfActivities::changed, this, presentationMoved);
    connect(&m_readings, &ShelfReadings::agentsChanged, this, presentationMoved);
    connect(&m_focus, &ShelfFocusTimer::changed, this, presentationMoved);
    connect(&m_deviceUse, &ShelfDeviceUseWatch::changed, this, presentationMoved);
    connect(&m_notices, &ShelfNotices::changed, this, presentationMoved);
    connect(&m_itemUpdates, &ShelfItemUpdates::changed, this, presentationMoved);
    connect(&m_lyrics, &ShelfLyricsSync::changed, this, presentationMoved);
    // The second slot on this signal. Qt runs slots in the order they were connected, so the
    // revision has already moved when approvals are handed back.
    connect(&m_readings, &ShelfReadings::agentsChanged, this, [this] { handBackInvisibleApprovals(); });
    connect(&m_readings, &ShelfReadings::musicChanged, this, [this] { m_lyrics.sync(); });
}

void ShelfModel::tick()
{
    tickClock();
    m_activities.tick();
    // Repeated here because an event can come within its warning time merely as time passes, with
    // no new calendar report.
    m_readings.evaluateCalendar();
    m_focus.evaluate();
    m_deviceUse.evaluate();
    m_folderWatching.tick();
}

void ShelfModel::showItemUpdate(ShelfItemUpdate update)
{
    // Published before the card is requested, so the update is in place when the activity shows.
    m_itemUpdates.publish(std::move(update));
    m_activities.show(ShelfActivityKind::itemUpdate, ShelfItemUpdates::cardDuration);
}

void ShelfModel::handBackInvisibleApprovals()
{
    m_approvals.handBackInvisible();
}

// Candidates come in the order of the checks, not sorted by priority. A paused track beside a
// focus session gives music at 0, then focus at 2.
std::vector<ShelfActivityCandidate> ShelfModel::persistentCandidates() const
{
    std::vector<ShelfActivityCandidate> candidates;
    const ShelfMediaTrack* track = m_readings.music().track();
    // Only a definite true counts as playing. Otherwise the track stands at priority 0, or drops
    // out when hideWhenPaused is set.
    if (m_preferences.music.enabled && track && (!m_preferences.music.hideWhenPaused || track->isPlaying == true))
        candidates.push_back({.kind = ShelfActivityKind::music, .priority = track->isPlaying == true ? 1 : 0});

    const ShelfCalendarPreferences& calendar = m_preferences.calendar;
    // The start is inclusive and the end exclusive: a meeting from 10:00 to 10:30 counts at 10:00
    // but no longer at 10:30.
    if (calendar.enabled && calendar.meetingTimerEnabled
        && std::ranges::any_of(m_readings.calendar().events, [this](const ShelfCalendarEvent& event) {
               return !event.allDay && event.start <= m_now && event.end > m_now;
           }))
        candidates.push_back({.kind = ShelfActivityKind::calendar, .priority = 3});

    if (const auto agents = ShelfAgentActivityRules::candidate(m_readings.agents().sessions))
        candidates.push_back(*agents);
    if (m_focus.session())
        candidates.push_back({.kind = ShelfActivityKind::focus, .priority = 2});
    if (m_deviceUse.use().any())
        candidates.push_back({.kind = ShelfActivityKind::deviceUse, .priority = -1});
    return candidates;
}

} // namespace Pellmora
