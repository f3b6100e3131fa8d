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
    /// A title as it fits on the bar. Shaping it is the dearest part of a frame, and titles rarely change.
    struct Measured {
        QString text;
        bool isName = false;
        QString line;
        double width = 0;
    };

    [[nodiscard]] const Measured& measured(const QString& text, bool isName) const;

    StatusItemOwner m_owner;
    /// The titles of the last layout, and no others, so that names of the past are not kept.
    mutable std::vector<Measured> m_measured;
    std::vector<QPointer<QMenu>> m_mainMenu;
};

} // namespace Pellmora
