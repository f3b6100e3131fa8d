/*
 * Answers accessibility queries from the current state of the menu bar. A caller goes from an
 * application element to one of its two bars, from there to the bar's children, and then asks each
 * child for its attributes. Elements carry only a role, a process and a token, so attributesOf
 * looks the item up again at every query, and an element whose item has gone yields an error
 * rather than old data.
 */
#include <PellmoraDesktop/MenuBar/Services/BarAccessibility.h>

#include <PellmoraDesktop/MenuBar/Model/MenuBar.h>

namespace Pellmora {

namespace {

/// A status item's token is its window number. The tokens of menu titles count up from here, above all of those.
constexpr std::uint64_t firstTitleToken = std::uint64_t(1) << 32;

} // namespace

BarAccessibility::BarAccessibility(const MenuBar& bar)
    : m_bar(bar)
{
}

AccessibilityElement BarAccessibility::menuBarOwner() const
{
    return Element::application(m_bar.owningApplication().processID);
}

// Only an application element has this attribute. A process without status items gets noValue, so
// a bar that is handed out had at least one child at that moment.
AccessibilityResult<AccessibilityElement> BarAccessibility::extrasMenuBar(const Element& application) const
{
    if (application.role != AccessibilityRole::application)
        return std::unexpected(AccessibilityError::attributeUnsupported);
    if (statusItemsOf(application.processID).empty())
        return std::unexpected(AccessibilityError::noValue);
    return Element{AccessibilityRole::extrasMenuBar, application.processID};
}

AccessibilityResult<AccessibilityElement> BarAccessibility::menuBar(const Element& application) const
{
    if (application.role != AccessibilityRole::application)
        return std::unexpected(AccessibilityError::attributeUnsupported);
    // Only one application owns the menu bar at a time; any other gets noValue, even if it has
    // status items.
    if (application != menuBarOwner())
        return std::unexpected(AccessibilityError::noValue);
    return Element{AccessibilityRole::menuBar, application.processID};
}

AccessibilityResult<std::vector<AccessibilityElement>> BarAccessibility::children(const Element& bar) const
{
    if (bar.role == AccessibilityRole::extrasMenuBar)
        return statusItemsOf(bar.processID);
    if (bar.role == AccessibilityRole::menuBar)
        return menuTitlesOf(bar.processID);
    return std::unexpected(AccessibilityError::attributeUnsupported);
}

// Menu bar items are looked up first, so a stale one is reported as invalid. Applications and bars
// have nothing to look up and simply return the role they carry.
AccessibilityResult<AccessibilityRole> BarAccessibility::role(const Element& element) const
{
    if (element.role == AccessibilityRole::menuBarItem && !attributesOf(element))
        return std::unexpected(AccessibilityError::invalidUIElement);
    return element.role;
}

AccessibilityResult<QString> BarAccessibility::identifier(const Element& item) const
{
    return text(item, &Attributes::identifier);
}

AccessibilityResult<QString> BarAccessibility::title(const Element& item) const
{
    return text(item, &Attributes::title);
}

AccessibilityResult<QString> BarAccessibility::description(const Element& item) const
{
    return text(item, &Attributes::description);
}

AccessibilityResult<QRectF> BarAccessibility::frame(const Element& item) const
{
    const auto attributes = attributesOf(item);
    if (!attributes)
        return std::unexpected(attributes.error());
    return attributes->frame;
}

std::vector<AccessibilityElement> BarAccessibility::statusItemsOf(std::int32_t processID) const
{
    std::vector<Element> elements;
    for (const auto& [item, frame] : m_bar.items()) {
        if (item->owner().processID == processID)
            elements.push_back({AccessibilityRole::menuBarItem, processID, item->windowNumber()});
    }
    return elements;
}

std::vector<AccessibilityElement> BarAccessibility::menuTitlesOf(std::int32_t processID) const
{
    std::vector<Element> elements;
    // A process that has lost the menu bar since its element was made gets an empty list, not an
    // error.
    const auto count = processID == menuBarOwner().processID ? m_bar.titlesOn(m_bar.activeScreen()).size() : 0;
    elements.reserve(count);
    for (std::size_t index = 0; index < count; ++index)
        elements.push_back({AccessibilityRole::menuBarItem, processID, firstTitleToken + index});
    return elements;
}

// The one place where a token is turned back into what it stands for. The other item queries, and
// the check in role, all depend on it.
AccessibilityResult<BarAccessibility::Attributes> BarAccessibility::attributesOf(const Element& item) const
{
    if (item.role != AccessibilityRole::menuBarItem)
        return std::unexpected(AccessibilityError::attributeUnsupported);

    // The token decides which kind of item is meant. Firstly, 2^32 + 2 is the title at index 2,
    // valid while the active screen shows at least three titles and the process still owns the
    // menu bar. The index is a position, so it means whatever title stands there now. Testing the
    // lower bound first keeps the unsigned subtraction from wrapping.
    if (item.token >= firstTitleToken) {
        const auto titles = m_bar.titlesOn(m_bar.activeScreen());
        const auto index = item.token - firstTitleToken;
        if (item.processID == menuBarOwner().processID && index < titles.size())
            return Attributes{.title = titles[index].text, .frame = titles[index].frame};
    } else if (const auto placed = m_bar.find(WindowNumber(item.token))) {
        const StatusItem& statusItem = *placed->item;
        const QString& label = statusItem.accessibilityLabel();
        // A label set for accessibility takes the place of the visible title, which may be empty
        // or change all the time.
        return Attributes{
            .identifier = statusItem.accessibilityIdentifier(),
            .title = label.isEmpty() ? statusItem.title() : label,
            .description = statusItem.image().accessibilityDescription,
            .frame = placed->frame,
        };
    }
    return std::unexpected(AccessibilityError::invalidUIElement);
}

// Turns an empty string into noValue, so callers can tell an item without the attribute from one
// that is gone. Menu titles have no identifier or description and so end up here with noValue.
AccessibilityResult<QString> BarAccessibility::text(const Element& item, QString Attributes::* attribute) const
{
    const auto attributes = attributesOf(item);
    if (!attributes)
        return std::unexpected(attributes.error());
    const QString& value = (*attributes).*attribute;
    if (value.isEmpty())
        return std::unexpected(AccessibilityError::noValue);
    return value;
}

} // namespace Pellmora
