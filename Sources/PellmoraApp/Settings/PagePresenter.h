#pragma once

#include <PellmoraViews/Presenter.h>
#include <PellmoraViews/ViewHost.h>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace Pellmora {

class AppDocument;
struct AppPreferences;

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

/// The presenter of a settings page, or of a section of one. It follows the document, and binds preferences:
///
///     PreferenceSwitch { preference: page.preference("reveal.hover") }
class PagePresenter : public Presenter {
    Q_OBJECT
    Q_PROPERTY(QString blockedReason READ blockedReason NOTIFY blockedReasonChanged)

public:
    explicit PagePresenter(AppDocument& document);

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
    [[nodiscard]] AppDocument& document() const { return m_document; }
    /// Those being edited, which in the preview are not those in force.
    [[nodiscard]] const AppPreferences& preferences() const;

    /// The translation of a source text that applies, else an empty text.
    [[nodiscard]] static QString textIf(bool applies, const QString& text);

    /// Builds the presenter of a section, which lives as long as this one, as a value for the view.
    template <typename Section, typename... Arguments>
    [[nodiscard]] QVariant addSection(Arguments&&... arguments)
    {
        auto* section = new Section(std::forward<Arguments>(arguments)...);
        section->setParent(this);
        return QVariant::fromValue(section);
    }

private:
    void readBlockedReason();

    AppDocument& m_document;
    QString m_blockedReason;
    QHash<QString, QObject*> m_preferences;
};

} // namespace Pellmora
