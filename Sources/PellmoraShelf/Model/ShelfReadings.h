#pragma once

#include <PellmoraCore/Shelf/Activities/ShelfAlerts.h>
#include <PellmoraCore/Shelf/Activities/ShelfVocabulary.h>
#include <PellmoraCore/Shelf/Agents/ShelfAgentSnapshot.h>
#include <PellmoraCore/Shelf/Calendar/ShelfCalendarSnapshot.h>
#include <PellmoraCore/Shelf/History/ShelfHistoryConfiguration.h>
#include <PellmoraCore/Shelf/Media/ShelfMediaSnapshot.h>
#include <PellmoraCore/Shelf/ShelfPreferences.h>
#include <PellmoraCore/Shelf/System/ShelfSystemSnapshot.h>
#include <PellmoraCore/Shelf/Weather/ShelfWeatherSnapshot.h>
#include <PellmoraFoundation/Clock.h>
#include <PellmoraFoundation/Hook.h>

#include <QImage>
#include <QObject>
#include <QSet>

#include <map>

namespace Pellmora {

class ShelfAgentService;
class ShelfHaptics;
class ShelfHistoryService;
class ShelfServices;
class ShelfSystemMonitor;
class ShelfWeatherService;

/// What the shelf's services last reported, and the alerts their reports raise: which activity to show and for how
/// long, said once per occasion. Each kind of reading has its own change signal, so a view follows only what it shows.
class ShelfReadings final : public QObject {
    Q_OBJECT

public:
    struct Parts {
        Clock& clock;
        ShelfServices& shared;
        ShelfSystemMonitor& system;
        ShelfWeatherService& weather;
        ShelfAgentService& agents;
        ShelfHistoryService& history;
        ShelfHaptics& haptics;
    };
    struct Hooks {
        Hook<bool()> isRunning;
        Hook<const ShelfPreferences&()> preferences;
        Hook<bool()> presentationAvailable;
        /// When the services last started.
        Hook<Instant()> activatedAt;
        /// The wall time of the model's clock.
        Hook<QDateTime()> now;
        Hook<std::optional<ShelfActivityKind>()> currentActivity;
        Hook<void(ShelfActivityKind kind, double seconds)> show;
        Hook<void()> reselect;
        Hook<void(const QString& sentence)> reportError;
        Hook<void(bool active)> setExternalInteraction;
    };

    /// Reports that come so soon after the start are the first readings, not changes.
    static constexpr Duration warmUp = std::chrono::seconds(1);
    /// One weather alert an hour at most.
    static constexpr double weatherAlertSpacing = 3'600;
    static constexpr double trackBannerSeconds = 4;
    static constexpr double agentBannerSeconds = 4;

    ShelfReadings(Parts parts, Hooks hooks);

    [[nodiscard]] const ShelfSystemSnapshot& system() const { return m_system; }
    [[nodiscard]] const ShelfMediaSnapshot& music() const { return m_music; }
    [[nodiscard]] const QImage& artwork() const { return m_artwork; }
    [[nodiscard]] const ShelfCalendarSnapshot& calendar() const { return m_calendar; }
    [[nodiscard]] const ShelfWeatherSnapshot& weather() const { return m_weather; }
    [[nodiscard]] const ShelfAgentSnapshot& agents() const { return m_agents; }
    [[nodiscard]] const std::vector<ShelfHistoryRecord>& records() const { return m_records; }
    [[nodiscard]] ShelfBatteryAlert batteryAlert() const { return m_batteryAlert; }
    [[nodiscard]] ShelfHeadphoneAlert headphoneAlert() const { return m_headphoneAlert; }
    [[nodiscard]] const std::optional<ShelfWeatherAlert>& weatherAlert() const { return m_weatherAlert; }

    /// Stored only while running.
    void receiveSystemSnapshot(const ShelfSystemSnapshot& snapshot);
    void receiveSystem(const ShelfSystemEvent& event);
    void receiveMusic(const ShelfMediaSnapshot& snapshot);
    /// Stored running or not.
    void receiveCalendar(const ShelfCalendarSnapshot& snapshot);
    /// Announces each event that starts within the warning time once while it stays in the calendar.
    void evaluateCalendar();
    void receiveWeather(const ShelfWeatherSnapshot& snapshot);
    void receiveAgents(const ShelfAgentSnapshot& snapshot);

    /// Forgets what was announced and the artwork, so that the next start announces current conditions again.
    void forgetAnnouncements();

Q_SIGNALS:
    void systemChanged();
    /// The monitor's state changed in a way its readings don't show, such as its key interception.
    void monitorChanged();
    void musicChanged();
    void calendarChanged();
    void weatherChanged();
    void agentsChanged();
    void recordsChanged();
    /// The battery, headphone or weather alert.
    void alertsChanged();

private:
    [[nodiscard]] bool pastWarmUp() const;
    void warnOfLowBattery(double percent, std::optional<bool> connectedToPower);
    void checkHeadphones(const std::optional<std::vector<ShelfBluetoothDevice>>& devices);
    void setBatteryAlert(ShelfBatteryAlert alert);
    void setHeadphoneAlert(ShelfHeadphoneAlert alert);
    /// Whether the bytes were new.
    bool takeArtwork(const std::optional<QByteArray>& bytes);

    Parts m_parts;
    Hooks m_hooks;
    ShelfSystemSnapshot m_system;
    ShelfMediaSnapshot m_music;
    std::optional<QByteArray> m_artworkData;
    QImage m_artwork;
    ShelfCalendarSnapshot m_calendar;
    ShelfWeatherSnapshot m_weather;
    ShelfAgentSnapshot m_agents;
    std::vector<ShelfHistoryRecord> m_records;
    ShelfBatteryAlert m_batteryAlert = ShelfBatteryAlert::charging;
    ShelfHeadphoneAlert m_headphoneAlert = ShelfHeadphoneAlert::connected();
    std::optional<ShelfWeatherAlert> m_weatherAlert;

    QSet<QString> m_warnedEvents;
    QSet<QString> m_warnedBatteries;
    std::map<QString, ShelfAgentState> m_previousAgents;
    std::optional<QString> m_previousTrackKey;
    std::optional<Instant> m_lastWeatherAlertAt;
    /// A battery level reported before the power connection was first read waits for it.
    std::optional<double> m_batteryAwaitingPower;
};

} // namespace Pellmora
