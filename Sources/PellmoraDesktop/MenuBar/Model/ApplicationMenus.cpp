/*
 * Lays out the titles at the left end of the bar, each starting where the one before it ends.
 * titles() gets every text shaped by measured(), collects copies of the results, and finally puts
 * them in place of m_measured for the next layout. This cache changes in const calls, so two
 * threads must not lay out at once.
 */
#include <PellmoraDesktop/MenuBar/Model/ApplicationMenus.h>

#include <PellmoraDesktop/MenuBar/Painting/BarText.h>

#include <QCoreApplication>
#include <QMenu>
#include <QScopeGuard>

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

const ApplicationMenus::Measured& ApplicationMenus::measured(const QString& text, bool isName) const
{
    const auto known = std::ranges::find_if(
        m_measured, [&](const Measured& each) { return each.isName == isName && each.text == text; });
    if (known != m_measured.end())
        return *known;
    const QFont font = isName ? BarText::boldFont() : BarText::font();
    QString line = BarText::fitted(text, font, maximumTextWidth);
    const double width = BarText::width(line, font);
    // The reference points into the vector and may dangle after the next call that adds a title,
    // so callers copy it.
    return m_measured.emplace_back(text, isName, std::move(line), width);
}

std::vector<ApplicationMenus::Title> ApplicationMenus::titles(const QRectF& barFrame) const
{
    std::vector<Title> titles;
    std::vector<Measured> measuredNow;
    const auto append = [&](const QString& text, QMenu* menu) {
        const bool isName = titles.empty();
        const Measured& title = measuredNow.emplace_back(measured(text, isName));
        // A text 30 wide takes 30 + 2 * 10 = 50 as a menu title, but 60 as the name.
        const double width = std::max(title.width + 2 * titlePadding, isName ? minimumNameWidth : 0);
        const double left = isName ? barFrame.left() + leftMargin : titles.back().frame.right();
        titles.push_back({title.line, {left, barFrame.top(), width, barFrame.height()}, isName, menu});
    };
    // Whatever return is taken, only this layout's titles are kept for the next.
    const auto keep = qScopeGuard([&] { m_measured = std::move(measuredNow); });

    if (m_owner.processID != QCoreApplication::applicationPid() || m_mainMenu.empty()) {
        append(m_owner.name, nullptr);
        return titles;
    }
    // The first entry gives the name its menu and keeps its place even if that menu is gone; later
    // ones that are gone are skipped.
    for (QMenu* menu : m_mainMenu) {
        if (titles.empty())
            append(m_owner.name, menu);
        else if (menu)
            append(menu->title(), menu);
    }
    return titles;
}

} // namespace Pellmora
