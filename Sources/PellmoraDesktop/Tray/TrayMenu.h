#pragma once

#include <PellmoraDesktop/Tray/Parsing/TrayMenuEntry.h>

#include <QMenu>

namespace Pellmora {

/// Shows the entries of a tray item's menu. A submenu is another of these, which is filled when it first opens and
/// reports through its parent.
class TrayMenu : public QMenu {
    Q_OBJECT

public:
    explicit TrayMenu(TrayMenu* parent = nullptr);

    /// An entry that stays keeps its highlight and its open submenu.
    void setEntries(const std::vector<TrayMenuEntry>& entries);

Q_SIGNALS:
    void chosen(int id);
    void submenuOpened(int id);
    void submenuClosed(int id);

private:
    void rebuild();
    void fitOnScreen();
    QAction* createAction(const TrayMenuEntry& entry);
    QAction* createSubmenu(int id);
    void apply(const TrayMenuEntry& entry, QAction& action) const;

    std::vector<TrayMenuEntry> m_entries;
    QHash<std::pair<int, int>, QAction*> m_actions; // By id and kind.
    bool m_isFilled;
};

} // namespace Pellmora
