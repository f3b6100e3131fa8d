#pragma once

#include <PellmoraCore/Search/MenuBarSearch.h>
#include <PellmoraDesktop/Input/EventHub.h>
#include <PellmoraFoundation/Hook.h>
#include <PellmoraViews/Presenter.h>

#include <memory>

namespace Pellmora {

class KeyboardHold;
class Screens;
class ViewEngine;
class ViewPanel;
struct Screen;

/// The floating panel in which the user finds a menu bar item by its name. It borrows the keyboard without bringing
/// Pellmora to the front, and closes as soon as the user turns elsewhere.
class MenuBarSearchPanel final : public Presenter {
    Q_OBJECT

public:
    struct Hooks {
        /// The user chose an item. Called once the panel has closed.
        Hook<void(const QUuid&)> onSelect;
    };

    /// The hold, if any, keeps what is typed while the panel is on its way, which it is longest the first time.
    MenuBarSearchPanel(ViewEngine& views, const Screens& screens, EventHub& events, KeyboardHold* keyboard,
                       Hooks hooks);
    ~MenuBarSearchPanel() override;

    /// Closes the panel, or opens it with an empty query. The candidates stay as they are while it is open.
    void toggle(const QList<MenuBarSearchCandidate>& candidates);
    /// The user has asked for the panel, and may type on before it opens.
    void holdKeyboard();
    Q_INVOKABLE void close();

    [[nodiscard]] bool isVisible() const;
    /// What the panel was last opened with.
    [[nodiscard]] const QList<MenuBarSearchCandidate>& candidates() const { return m_candidates; }
    /// The window, built on first use.
    [[nodiscard]] ViewPanel& host();

    [[nodiscard]] ViewRecord describe() const override;
    Q_INVOKABLE void setQuery(const QString& query);
    /// Stops at either end.
    Q_INVOKABLE void moveHighlight(int step);
    Q_INVOKABLE void selectHighlighted();

    Q_INVOKABLE void select(const QString& id);

private:
    void show(const Screen& screen);
    void pressed(const InputEvent& event);
    void handKeyboardOver();

    ViewEngine& m_views;
    const Screens& m_screens;
    EventHub& m_events;
    KeyboardHold* m_keyboard;
    Hooks m_hooks;
    bool m_hasKeyboard = false; ///< Since it was last shown.
    QList<MenuBarSearchCandidate> m_candidates;
    QString m_query;
    QList<MenuBarSearchCandidate> m_results;
    qsizetype m_highlighted = 0;
    std::unique_ptr<EventTap> m_mouseMonitor;
    std::unique_ptr<ViewPanel> m_host;
};

} // namespace Pellmora
