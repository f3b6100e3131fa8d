#pragma once

#include <PellmoraFoundation/Hook.h>
#include <PellmoraFoundation/Tasks/TaskScope.h>

#include <QUuid>

#include <functional>
#include <memory>
#include <optional>

namespace Pellmora {

class AppDocument;
class Clock;
class DiscoveryModel;
class LayoutMirror;
class Screens;
class WidgetActing;
class WidgetInputReading;
class WidgetModel;
class WidgetSealKeyProviding;
class WidgetStatusHosting;
class WidgetWorkingCopies;
class WindowList;
struct ShelfNotice;
struct Widget;

/// The widgets as a part of the program: adds, edits, trusts and deletes them, and keeps the saved ones running.
/// An edit that is refused leaves its reason in the document's `errorMessage`.
class WidgetCommands {
public:
    /// What it reads and drives.
    struct Parts {
        AppDocument& document;
        Clock& clock;
        DiscoveryModel& discovery;
        LayoutMirror& mirror;
        WindowList& windows;
        Screens& screens;
        WidgetStatusHosting& host;
        /// Each has an inert twin, which stands in where it is null.
        WidgetActing* actions = nullptr;
        WidgetInputReading* inputs = nullptr;
        WidgetSealKeyProviding* sealKeys = nullptr;
    };
    /// What it asks of its owner.
    struct Hooks {
        /// Gives the reason when the notice was not shown.
        Hook<std::optional<QString>(const ShelfNotice&)> postShelfNotice;
    };

    WidgetCommands(Parts parts, Hooks hooks);
    ~WidgetCommands();

    /// The running widgets, with their problems.
    [[nodiscard]] WidgetModel& runtime() const;
    /// The editor's changes that are not saved yet.
    [[nodiscard]] WidgetWorkingCopies& workingCopies() const { return *m_workingCopies; }

    /// Runs the saved widgets, or none during the preview.
    void applyWidgets();

    /// The middle of the leftmost visible item, where new items appear.
    [[nodiscard]] std::optional<double> widgetPlacement() const;

    /// Case, and white space at the ends, make no difference.
    [[nodiscard]] bool widgetTitleTaken(const QString& title, std::optional<QUuid> except = {}) const;

    /// Adds an empty, trusted widget and gives its id. Waits for the keyring the first time.
    Task<std::optional<QUuid>> addWidget(QString title, QString summary);

    /// A trusted widget stays trusted, and an untrusted one untrusted. True when the edit stands.
    bool updateWidget(QUuid id, const std::function<void(Widget&)>& edit);
    void deleteWidget(QUuid id);

    /// Seals the widget as it is now, once the keyring has answered.
    void trustWidget(QUuid id);
    [[nodiscard]] bool isWidgetTrusted(QUuid id) const;

private:
    struct Runtime;

    [[nodiscard]] bool admitsEditing();
    [[nodiscard]] const Widget* stored(QUuid id) const;
    bool replace(const Widget& widget, const Widget& replacement);
    Task<> seal(Widget reviewed);
    void itemsChanged();
    Task<> republishItemsLater();

    Parts m_parts;
    std::unique_ptr<Runtime> m_runtime;
    std::unique_ptr<WidgetWorkingCopies> m_workingCopies;
    TaskHandle m_republishing;
    TaskScope m_tasks;
};

} // namespace Pellmora
