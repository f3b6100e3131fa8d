#pragma once

#include <PellmoraCore/Widgets/Widget.h>
#include <PellmoraFoundation/Tasks/TaskScope.h>
#include <PellmoraFoundation/Time.h>

#include <QObject>

#include <map>

namespace Pellmora {

class AppDocument;
class Clock;
class WidgetCommands;

/// The editor's changes to widgets until they are saved, a moment after the last one. They belong to the hub rather
/// than to the editor, so that a save which has to wait for an operation outlives the settings window.
class WidgetWorkingCopies final : public QObject {
    Q_OBJECT

public:
    static constexpr Duration saveDelay = 400ms;

    WidgetWorkingCopies(AppDocument& document, Clock& clock, WidgetCommands& widgets);

    /// The stored widget with its unsaved changes. Null when it is gone.
    [[nodiscard]] const Widget* working(QUuid id) const;
    void edit(QUuid id, const std::function<void(Widget&)>& change);

    /// Saves at once or, while editing is blocked, as soon as that ends. Changes that are refused are dropped.
    void saveNow();

Q_SIGNALS:
    void changed();

private:
    [[nodiscard]] const Widget* stored(QUuid id) const;
    Task<> saveAfter(Duration delay);

    AppDocument& m_document;
    Clock& m_clock;
    WidgetCommands& m_widgets;
    std::map<QUuid, Widget> m_unsaved;
    TaskHandle m_saveTask;
    TaskScope m_tasks;
};

} // namespace Pellmora
