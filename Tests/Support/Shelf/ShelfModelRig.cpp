/*
 * Wires the shelf model to fakes that a test sets and reads. The constructor only connects: the
 * model's callbacks raise counters or append to lists in the rig, and the panel's callbacks read
 * the rig's panel at the moment they are called. start() then applies the preferences, makes
 * presentation available and names two screens. The fakes are declared before the model, so they
 * are built before it and destroyed after it.
 */
#include <Support/Shelf/ShelfModelRig.h>

namespace Pellmora::Testing {

Task<std::expected<ShelfHistoryRecord, QString>> FakeHistoryService::addFile(QUrl file)
{
    // Both outcomes take the second, and the refusal is looked up after it, so a test can still
    // add the name while the file is under way.
    co_await m_clock.sleep(1s);
    if (refused.contains(file.fileName()))
        co_return std::unexpected(u"The disk is full."_s);
    added.append(file.fileName());
    co_return ShelfHistoryRecord{.id = QUuid::createUuid(), .title = file.fileName()};
}

ShelfModelRig::ShelfModelRig()
    : shared({.clock = clock,
              .permissions = permissions,
              .adapter = adapter.paths(),
              .openCalendars = [this] { return std::make_unique<FakeCalendarStore>(calendarStore); }})
    , m_model({.clock = clock,
               .shared = shared,
               .media = media,
               .permissions = permissions,
               .system = system,
               .weather = weather,
               .history = history,
               .agents = agents,
               .lyrics = lyrics,
               .companionMemory = companionMemory,
               .haptics = haptics,
               .opener = opener,
               .deviceUse = deviceUse,
               .pointer = pointer},
              {.showSettings = [this] { ++settingsShown; },
               .showPermissions = [this] { ++permissionsShown; },
               .focusChanged = [this](bool running) { focusChanges.push_back(running); },
               .menuBarPageVisibilityChanged = [this](bool visible) { menuBarPageVisibility.push_back(visible); },
               .openHiddenItem = [this](const QUuid& item, Qt::MouseButton) { openedItems.push_back(item); }})
{
    // The music and the calendars are followed by tests of their own; here they only get in the way.
    preferences.music.enabled = false;
    preferences.calendar.enabled = false;
    preferences.tray.leadingWidget = ShelfTrayWidget::none;
    m_model.attachPanel({.presentationChanged =
                             [this] {
                                 // Counted first, so whenTold already sees the new number.
                                 ++panel.presentationChanges;
                                 if (panel.whenTold)
                                     panel.whenTold();
                             },
                         .pointerIsOverPanel = [this] { return panel.pointerOverPanel; },
                         .trayShowsOverview = [this] { return panel.overview; },
                         .inputIsInUse = [this] { return panel.typing; }});
}

void ShelfModelRig::start(const std::function<void(ShelfPreferences&)>& adjust)
{
    // Enabled before the adjustment, so a test can turn the shelf off again there. Preferences
    // changed on the rig before start() count as well, since they are first applied below.
    preferences.enabled = true;
    if (adjust)
        adjust(preferences);
    m_model.apply(preferences, true);
    m_model.setPresentationAvailable(true);
    m_model.presentation().setPanelScreens({1, 2});
}

} // namespace Pellmora::Testing
