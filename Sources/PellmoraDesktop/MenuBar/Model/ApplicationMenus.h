#pragma once

#include <PellmoraDesktop/MenuBar/StatusItem.h>

#include <QPointer>

namespace Pellmora {

/// The left end of the bar: the name of the application that owns it and, when that is us, our menus.
class ApplicationMenus {
public:
    static constexpr double titlePadding = 10;

    struct Title {
        QString text;
        QRectF frame;
        bool isApplicationName = false;
        QMenu* menu = nullptr;
    };

    [[nodiscard]] const StatusItemOwner& owner() const { return m_owner; }
    void setOwner(StatusItemOwner owner) { m_owner = std::move(owner); }
    void setMainMenu(const QList<QMenu*>& menus);

    /// From left to right. The first is always there, and is the application's name.
    [[nodiscard]] std::vector<Title> titles(const QRectF& barFrame) const;

private:
    StatusItemOwner m_owner;
    std::vector<QPointer<QMenu>> m_mainMenu;
};

} // namespace Pellmora
