#include <PellmoraPlatform/Discovery/ApplicationMenuBar.h>

#include <PellmoraPlatform/Discovery/AXGeometry.h>

#include <algorithm>

namespace Pellmora {

ApplicationMenuBar::ApplicationMenuBar(const Accessibility& accessibility)
    : m_accessibility(accessibility)
{
}

std::int32_t ApplicationMenuBar::ownerProcessID() const
{
    return m_accessibility.menuBarOwner().processID;
}

std::optional<double> ApplicationMenuBar::ownerRightEdge(const QRectF& screen) const
{
    return rightEdge(ownerProcessID(), screen);
}

std::optional<double> ApplicationMenuBar::rightEdge(std::int32_t processID, const QRectF& screen) const
{
    constexpr std::size_t maximumMenus = 32;

    const auto bar = m_accessibility.menuBar(AccessibilityElement::application(processID));
    if (!bar)
        return std::nullopt;
    const auto menus = m_accessibility.children(*bar);
    if (!menus || menus->empty() || menus->size() > maximumMenus)
        return std::nullopt;

    double edge = screen.left();
    for (const auto& menu : *menus) {
        const auto frame = AXGeometry::rect(m_accessibility.frame(menu));
        if (!frame || !frame->isValid() || frame->top() < screen.top() || frame->bottom() > screen.top() + bandHeight)
            return std::nullopt;
        edge = std::max(edge, frame->right());
    }
    return edge;
}

} // namespace Pellmora
