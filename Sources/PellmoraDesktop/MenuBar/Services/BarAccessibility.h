/*
 * Declares the accessibility view of the menu bar, which keeps no elements of its own. The public
 * queries hand out light elements and resolve them against the bar at each call, through the
 * private helpers below.
 */
#pragma once

#include <PellmoraDesktop/MenuBar/Accessibility.h>

namespace Pellmora {

class MenuBar;

/// The bar's model as a tree of elements.
class BarAccessibility final : public Accessibility {
public:
    explicit BarAccessibility(const MenuBar& bar);

    Element menuBarOwner() const override;
    AccessibilityResult<Element> extrasMenuBar(const Element& application) const override;
    AccessibilityResult<Element> menuBar(const Element& application) const override;
    AccessibilityResult<std::vector<Element>> children(const Element& bar) const override;

    AccessibilityResult<AccessibilityRole> role(const Element& element) const override;
    AccessibilityResult<QString> identifier(const Element& item) const override;
    AccessibilityResult<QString> title(const Element& item) const override;
    AccessibilityResult<QString> description(const Element& item) const override;
    AccessibilityResult<QRectF> frame(const Element& item) const override;

private:
    // A snapshot of one item, copied out of the bar for a single query. Fields that an item lacks
    // stay empty.
    struct Attributes {
        QString identifier;
        QString title;
        QString description;
        QRectF frame;
    };

    [[nodiscard]] std::vector<Element> statusItemsOf(std::int32_t processID) const;
    [[nodiscard]] std::vector<Element> menuTitlesOf(std::int32_t processID) const;
    [[nodiscard]] AccessibilityResult<Attributes> attributesOf(const Element& item) const;
    // Takes a pointer to the member wanted, so that the three text queries share one lookup and
    // one treatment of errors.
    [[nodiscard]] AccessibilityResult<QString> text(const Element& item, QString Attributes::* attribute) const;

    // Held by reference, so the bar must outlive this object.
    const MenuBar& m_bar;
};

} // namespace Pellmora
