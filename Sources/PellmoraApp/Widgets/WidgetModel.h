#pragma once

#include <PellmoraCore/Shelf/Calendar/ShelfCalendarSnapshot.h>
#include <PellmoraCore/Shelf/Media/ShelfMediaSnapshot.h>
#include <PellmoraCore/Shelf/ShelfNotice.h>
#include <PellmoraCore/Widgets/Widget.h>
#include <PellmoraCore/Widgets/WidgetPreferences.h>
#include <PellmoraFoundation/Clock.h>
#include <PellmoraFoundation/Hook.h>
#include <PellmoraFoundation/Tasks/TaskScope.h>
#include <PellmoraPlatform/Scripts/ScriptOutcome.h>
#include <PellmoraPlatform/StatusItems/WidgetStatusHosting.h>

namespace Pellmora {

class SystemUsageReading;
class WidgetActing;
class WidgetInputReading;
class WidgetRunner;
class WidgetSealKeyProviding;
struct WidgetActionFailure;

/// What widgets reach the computer through. All of it must outlive the model.
struct WidgetServices {
    Clock& clock;
    WidgetStatusHosting& host;
    WidgetActing& actions;
    WidgetInputReading& inputs;
    SystemUsageReading& usage;
    WidgetSealKeyProviding& sealKeys;
};

/// Turns the stored widgets into running ones. A widget runs while it is switched on and its seal is this
/// installation's; an edit reaches it in place, so timers keep their phase and graphs their values.
class WidgetModel final : public QObject {
    Q_OBJECT

public:
    static constexpr Duration scriptLimit = 10s;

    /// What the widgets ask of their owner.
    struct Hooks {
        Hook<Task<ScriptOutcome>(QString script, ScriptSettings::Language, QStringList arguments)> runScript;
        /// Gives the reason when the notice was not shown.
        Hook<std::optional<QString>(const ShelfNotice&)> postShelfNotice;
        /// The screen position at which new items appear.
        Hook<std::optional<double>()> placement;
        Hook<QStringList()> calendarSelection;
        Hook<ShelfMediaProvider()> mediaProvider;
    };

    WidgetModel(const WidgetServices& services, Hooks hooks);
    ~WidgetModel() override;

    [[nodiscard]] const WidgetServices& services() const { return m_services; }
    /// The translated problem of each node that has one.
    [[nodiscard]] const QHash<QUuid, QString>& problems() const { return m_problems; }
    /// The widgets whose seal is missing or doesn't verify, switched on or not.
    [[nodiscard]] const QSet<QUuid>& untrusted() const { return m_untrusted; }
    /// Why the seal key can't be had, in the language of the moment.
    [[nodiscard]] std::optional<QString> keyProblem() const;
    [[nodiscard]] ShelfCalendarAuthorization calendarAccess() const { return m_calendarAccess; }
    [[nodiscard]] bool isSuspended() const { return m_suspended; }

    /// Makes the running widgets match the list. The first sealed widget sends for the key, and runs once that is here.
    void apply(const WidgetPreferences& preferences);
    /// Stops all widgets and takes their items off the bar, until the next `apply`.
    void suspend();
    /// Stops all widgets and leaves their items alone.
    void stopAll();

    /// Whether the key is here, asking the keyring unless it is already. Await this before sealing or checking.
    Task<bool> obtainKey();
    /// A copy with this installation's seal; with none while the key is not here.
    [[nodiscard]] Widget trusted(Widget widget) const;
    [[nodiscard]] bool hasValidSeal(const Widget& widget) const;

    void refreshCalendarAccess();
    /// Answers a click on the item of a menu-item node.
    void click(QUuid nodeID, WidgetClick click);
    /// Sets or clears a node's problem.
    void report(QUuid nodeID, const std::optional<QString>& problem);
    [[nodiscard]] static QString describe(const WidgetActionFailure& failure);

    /// A script run on this computer, stopped after `scriptLimit`.
    [[nodiscard]] static Task<ScriptOutcome> runLocally(QString script, ScriptSettings::Language language,
                                                        QStringList arguments);
    /// The answer to a notice while there is no notch bar to show it.
    [[nodiscard]] static std::optional<QString> withoutShelf(const ShelfNotice& notice);

    /// What a script node runs through.
    [[nodiscard]] Task<ScriptOutcome> runScript(QString script, ScriptSettings::Language language,
                                                QStringList arguments) const;
    /// Gives the reason when the notice was not shown.
    [[nodiscard]] std::optional<QString> postShelfNotice(const ShelfNotice& notice) const;

Q_SIGNALS:
    void changed();
    /// An item of a widget came, went, or shows something else.
    void itemsChanged();

private:
    template <typename T>
    void publish(T& field, std::type_identity_t<T> value);

    void requestKey();
    Task<> fetchKey();
    void runWidgets(const std::vector<Widget>& widgets);
    void stopRunnersExcept(const std::vector<Widget>& running);
    void startOrUpdate(const Widget& widget);
    void forgetDeletedItems(const std::vector<Widget>& widgets);
    void dropProblemsExcept(const std::vector<Widget>& running);
    void watchInputs(const std::vector<Widget>& running);

    WidgetServices m_services;
    Hooks m_hooks;
    QHash<QUuid, QString> m_problems;
    QSet<QUuid> m_untrusted;
    std::optional<QString> m_keyFailure; ///< Untranslated.
    ShelfCalendarAuthorization m_calendarAccess = ShelfCalendarAuthorization::notDetermined;
    bool m_suspended = false;

    /// Absent while all widgets are stopped.
    std::optional<WidgetPreferences> m_applied;
    std::optional<QByteArray> m_key;
    /// Children of this object, by widget id.
    QHash<QUuid, WidgetRunner*> m_runners;
    QSet<QUuid> m_knownMenuItemNodes;
    QList<WidgetStatusEntry> m_shownEntries;
    TaskHandle m_keyRequest;
    TaskScope m_tasks;
};

} // namespace Pellmora
