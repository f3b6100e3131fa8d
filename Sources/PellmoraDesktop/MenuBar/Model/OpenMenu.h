#pragma once

#include <PellmoraDesktop/MenuBar/Model/WindowNumbers.h>
#include <PellmoraDesktop/MenuBar/StatusItem.h>

#include <QPointer>

namespace Pellmora {

/// The one menu that hangs from the bar. It counts as open from the click on, which can be well before another
/// program has said what is in it.
class OpenMenu final : public QObject {
    Q_OBJECT

public:
    explicit OpenMenu(WindowNumbers& numbers);

    /// `item` is null for one of the application's menus.
    void expect(StatusItem* item, StatusItemOwner owner, QPointF topLeft);
    void show(QMenu& menu, StatusItem* item, StatusItemOwner owner, QPointF topLeft);
    void close();

    [[nodiscard]] bool isOpen() const { return m_state.has_value(); }
    [[nodiscard]] bool hangsFrom(const StatusItem& item) const { return m_state && m_state->item == &item; }
    [[nodiscard]] bool shows(const QMenu* menu) const;
    [[nodiscard]] std::optional<WindowRow> windowRow() const;

Q_SIGNALS:
    void changed();

private:
    struct State {
        WindowNumber window = 0;
        StatusItem* item = nullptr;
        StatusItemOwner owner;
        QPointF topLeft;
        QPointer<QMenu> menu;
    };

    void end();
    void hideMenu();

    WindowNumbers& m_numbers;
    std::optional<State> m_state;
};

} // namespace Pellmora
