#pragma once

#include <PellmoraApp/Views/Presenter.h>
#include <PellmoraApp/Views/ViewHost.h>

#include <functional>
#include <optional>
#include <vector>

namespace Pellmora {

class AppModel;

/// A button that a page puts into the toolbar of the settings window.
struct ToolbarCommand {
    enum class Placement { trailing, leading };

    QString name; ///< Its accessibility identifier.
    QString symbol;
    QString title; ///< A source text.
    std::function<void()> perform;
    bool isEnabled = true;
    Placement placement = Placement::trailing;
};

/// The presenter of a settings page, or of a section of one. It follows the central model, and binds preferences:
///
///     PreferenceSwitch { preference: page.preference("reveal.onHover") }
class PagePresenter : public Presenter {
    Q_OBJECT
    Q_PROPERTY(QString blockedReason READ blockedReason NOTIFY blockedReasonChanged)

public:
    explicit PagePresenter(AppModel& model);

    /// The same `Preference` for the same path.
    Q_INVOKABLE QObject* preference(const QString& path);

    /// Why no preference can be edited now, or an empty text.
    [[nodiscard]] QString blockedReason() const { return m_blockedReason; }

    /// The window asks for these two whenever the model or the navigation changes, and after `chromeChanged()`.
    [[nodiscard]] virtual std::vector<ToolbarCommand> toolbarCommands() { return {}; }
    /// A view, such as an editor, that takes the page's place and fills the page area without scrolling.
    [[nodiscard]] virtual std::optional<View> cover() { return std::nullopt; }

Q_SIGNALS:
    void blockedReasonChanged();
    void chromeChanged();

protected:
    [[nodiscard]] AppModel& model() const { return m_model; }

private:
    void readBlockedReason();

    AppModel& m_model;
    QString m_blockedReason;
    QHash<QString, QObject*> m_preferences;
};

} // namespace Pellmora
