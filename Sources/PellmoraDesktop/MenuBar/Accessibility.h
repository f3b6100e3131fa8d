#pragma once

#include <QRectF>
#include <QString>

#include <cstdint>
#include <expected>
#include <vector>

namespace Pellmora {

enum class AccessibilityRole { application, extrasMenuBar, menuBar, menuBarItem };

/// A reference to something in an application's part of the menu bar. Two references to the same thing are equal,
/// however it moved or changed in between; once the thing is gone, every read answers `invalidUIElement`.
struct AccessibilityElement {
    AccessibilityRole role = AccessibilityRole::application;
    std::int32_t processID = 0;
    /// Tells the elements of one role and process apart. Only whoever handed the element out knows what it means.
    std::uint64_t token = 0;

    [[nodiscard]] static AccessibilityElement application(std::int32_t processID) { return {.processID = processID}; }

    bool operator==(const AccessibilityElement&) const = default;
};

enum class AccessibilityError {
    failure = -25200,
    invalidUIElement = -25202,
    cannotComplete = -25204,
    attributeUnsupported = -25205,
    /// The element answered, and has no such thing: an application without status items, an item without a title.
    noValue = -25212,
};

template <typename Value>
using AccessibilityResult = std::expected<Value, AccessibilityError>;

/// The menu bar as a tree: application, then its extras bar or its menu bar, then their items.
/// Main thread only. No read waits for another program.
class Accessibility {
public:
    using Element = AccessibilityElement;

    virtual ~Accessibility() = default;

    /// The application whose menus the bar shows. On an empty desktop that is a pseudo-application.
    [[nodiscard]] virtual Element menuBarOwner() const = 0;

    /// The holder of an application's status items.
    [[nodiscard]] virtual AccessibilityResult<Element> extrasMenuBar(const Element& application) const = 0;
    /// The holder of the menus at the left, which only the application that owns the menu bar has.
    [[nodiscard]] virtual AccessibilityResult<Element> menuBar(const Element& application) const = 0;
    /// The items of either bar, from left to right.
    [[nodiscard]] virtual AccessibilityResult<std::vector<Element>> children(const Element& bar) const = 0;

    [[nodiscard]] virtual AccessibilityResult<AccessibilityRole> role(const Element& element) const = 0;
    [[nodiscard]] virtual AccessibilityResult<QString> identifier(const Element& item) const = 0;
    [[nodiscard]] virtual AccessibilityResult<QString> title(const Element& item) const = 0;
    [[nodiscard]] virtual AccessibilityResult<QString> description(const Element& item) const = 0;
    /// In screen coordinates; for a status item, exactly its window's frame.
    [[nodiscard]] virtual AccessibilityResult<QRectF> frame(const Element& item) const = 0;
};

} // namespace Pellmora
