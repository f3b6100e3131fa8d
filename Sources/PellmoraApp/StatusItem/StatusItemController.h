#pragma once

#include <PellmoraApp/Layout/LayoutMirror.h>
#include <PellmoraApp/StatusItem/StatusItemMenu.h>

namespace Pellmora {

class Clock;
class CustomIcon;
class Defaults;
class StatusBar;
struct IconClickResult;

/// Pellmora's own icon in the menu bar. It routes clicks, keeps the picture in step with the program's state, and tells
/// the central model where the icon is. A refusal is shown once, as the status line of the menu.
class StatusItemController final : public QObject {
public:
    static constexpr QLatin1StringView autosaveName{"PellmoraEntry"};
    static constexpr QLatin1StringView accessibilityIdentifier{"pellmora.entry"};

    /// What the icon shows, and what its menu needs.
    struct Parts {
        StatusItemMenu::Parts menu;
        LayoutMirror& mirror;
        const CustomIcon& customIcon;
        StatusBar& statusBar;
        Defaults& defaults;
        Clock& clock;
    };

    StatusItemController(Parts parts, ShellCommands shell);
    ~StatusItemController() override;

    [[nodiscard]] StatusItem& item() const { return *m_item; }
    [[nodiscard]] QMenu& menu() { return m_menu; }
    [[nodiscard]] ShellCommands& shell() { return m_shell; }

    [[nodiscard]] OwnStatusItemState ownStatusObservation() const;

private:
    struct IconKey {
        StatusIconState state;
        MenuBarIconStyle style;
        int customRevision;

        bool operator==(const IconKey&) const = default;
    };

    void refresh();
    void pressed(const StatusItemClick& click);
    void released(const StatusItemClick& click);
    void toggleSection();
    void handle(const IconClickResult& result);
    void showNote(const QString& note);
    void popUpMenu(const std::optional<QString>& note = std::nullopt);

    Parts m_parts;
    ShellCommands m_shell;
    const QUuid m_runtimeID = QUuid::createUuid();
    std::optional<IconKey> m_shownIcon;
    std::unique_ptr<StatusItem> m_item;
    StatusItemMenu m_menu;
};

} // namespace Pellmora
