#pragma once

#include <PellmoraDesktop/MenuBar/Model/ApplicationMenus.h>
#include <PellmoraDesktop/MenuBar/Model/BarBackground.h>
#include <PellmoraDesktop/MenuBar/Model/ItemRow.h>
#include <PellmoraDesktop/MenuBar/Model/OpenMenu.h>
#include <PellmoraDesktop/MenuBar/StatusBar.h>

#include <map>

namespace Pellmora {

/// The menu bar as a plain model that needs no display. The items live on the active screen's bar, and the bars of
/// the other screens mirror it. Views paint it, and the services beside it let the rest of Pellmora read it.
class MenuBar final : public QObject, public StatusBar {
    Q_OBJECT

public:
    /// The room between the pictures of two items, half of it inside each.
    static constexpr double defaultSpacing = 16;

    /// The first screen is the primary one.
    MenuBar(Defaults& defaults, std::vector<BarScreen> screens);
    ~MenuBar() override;

    std::unique_ptr<StatusItem> addItem(double length) override;
    std::unique_ptr<StatusItem> addHostedItem(StatusItemOwner owner, double length) override;
    void setSectionBoundaries(QStringList autosaveNames) override;
    void setMainMenu(QList<QMenu*> menus) override;

    /// Adds the item that ends the row, and that nobody can move: the clock.
    [[nodiscard]] std::unique_ptr<StatusItem> addClockItem(double length);

    // The world around the bar

    [[nodiscard]] const std::vector<BarScreen>& screens() const { return m_screens; }
    /// An empty list, as seen while a screen is being replaced, changes nothing.
    void setScreens(std::vector<BarScreen> screens);
    [[nodiscard]] const BarScreen& activeScreen() const;
    void activateScreen(std::uint32_t id);

    [[nodiscard]] const StatusItemOwner& owningApplication() const { return m_applicationMenus.owner(); }
    void setOwningApplication(StatusItemOwner application);

    [[nodiscard]] BarBackground& background() { return m_background; }
    [[nodiscard]] const BarBackground& background() const { return m_background; }
    [[nodiscard]] OpenMenu& openMenu() { return m_openMenu; }
    [[nodiscard]] const OpenMenu& openMenu() const { return m_openMenu; }

    // Geometry

    /// The visible items from left to right, where they really are.
    [[nodiscard]] std::vector<PlacedItem> items() const { return itemsOn(activeScreen()); }
    [[nodiscard]] std::vector<PlacedItem> itemsOn(const BarScreen& screen) const;
    [[nodiscard]] std::vector<ApplicationMenus::Title> titlesOn(const BarScreen& screen) const;
    [[nodiscard]] std::optional<PlacedItem> find(WindowNumber window) const;
    [[nodiscard]] std::optional<PlacedItem> itemAt(QPointF point) const;
    [[nodiscard]] const BarScreen* screenAt(QPointF point) const;
    /// The top left corner of a menu that hangs from this part of the active bar.
    [[nodiscard]] QPointF menuOrigin(const QRectF& anchor) const;

    // Dragging

    [[nodiscard]] std::optional<DropRule::Row> rowForDragging(const StatusItem& item) const;
    void moveItem(const StatusItem& item, std::size_t index);
    /// Ends a drag, and remembers the order.
    void dropItem(const StatusItem& item);

    // What the items report

    void itemChanged(StatusItem& item);
    /// What the item shows is different, which moves the others only if its width changes.
    void itemFaceChanged(StatusItem& item);
    void itemRenamed(StatusItem& item);
    void itemRemoved(const StatusItem& item);

Q_SIGNALS:
    /// Something that a view shows is different.
    void changed();
    /// Only what this item shows is different: every item is where it was. It may be gone by the next frame, when
    /// `changed` says so as well.
    void faceChanged(const Pellmora::StatusItem* item);

private:
    /// The spacing that the defaults ask for now, within reason.
    [[nodiscard]] double currentSpacing() const;

    Defaults& m_defaults;
    WindowNumbers m_windowNumbers;
    std::map<const StatusItem*, double> m_spacings; ///< Each item's, from when it came.
    std::vector<BarScreen> m_screens;
    std::uint32_t m_activeScreen;
    ItemRow m_row;
    ApplicationMenus m_applicationMenus;
    BarBackground m_background{m_windowNumbers};
    OpenMenu m_openMenu{m_windowNumbers};
};

} // namespace Pellmora
