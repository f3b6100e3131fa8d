#include <PellmoraDesktop/MenuBar/Model/ApplicationMenus.h>

#include <PellmoraDesktop/MenuBar/Painting/BarText.h>

#include <QCoreApplication>
#include <QMenu>

namespace Pellmora {

namespace {

constexpr double leftMargin = 6;
constexpr double minimumNameWidth = 60;
constexpr double maximumTextWidth = 280;

} // namespace

void ApplicationMenus::setMainMenu(const QList<QMenu*>& menus)
{
    m_mainMenu.assign(menus.begin(), menus.end());
}

std::vector<ApplicationMenus::Title> ApplicationMenus::titles(const QRectF& barFrame) const
{
    std::vector<Title> titles;
    const auto append = [&](const QString& text, QMenu* menu) {
        const bool isName = titles.empty();
        const QFont font = isName ? BarText::boldFont() : BarText::font();
        const QString line = BarText::fitted(text, font, maximumTextWidth);
        const double width = std::max(BarText::width(line, font) + 2 * titlePadding, isName ? minimumNameWidth : 0);
        const double left = isName ? barFrame.left() + leftMargin : titles.back().frame.right();
        titles.push_back({line, {left, barFrame.top(), width, barFrame.height()}, isName, menu});
    };

    if (m_owner.processID != QCoreApplication::applicationPid() || m_mainMenu.empty()) {
        append(m_owner.name, nullptr);
        return titles;
    }
    for (QMenu* menu : m_mainMenu) {
        if (titles.empty())
            append(m_owner.name, menu);
        else if (menu)
            append(menu->title(), menu);
    }
    return titles;
}

} // namespace Pellmora
