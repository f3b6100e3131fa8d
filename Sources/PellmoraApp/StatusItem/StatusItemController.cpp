#include <PellmoraApp/StatusItem/StatusItemController.h>

#include <PellmoraApp/Discovery/DiscoveryModel.h>
#include <PellmoraApp/Health/SystemLoadMonitor.h>
#include <PellmoraApp/Hub/AppDocument.h>
#include <PellmoraApp/Layout/LayoutModel.h>
#include <PellmoraApp/Movement/MovementModel.h>
#include <PellmoraApp/Sections/SectionModel.h>
#include <PellmoraApp/StatusItem/CustomIcon.h>
#include <PellmoraApp/StatusItem/StatusItemActions.h>
#include <PellmoraCore/Identity/ProductIdentifiers.h>
#include <PellmoraDesktop/MenuBar/MenuBarFacilities.h>
#include <PellmoraDesktop/MenuBar/StatusBar.h>
#include <PellmoraFoundation/Clock.h>
#include <PellmoraPlatform/Discovery/StatusItemPreferredPosition.h>
#include <PellmoraPlatform/StatusItems/OwnStatusItems.h>

namespace Pellmora {
namespace {

/// As far to the right as an item can stand.
constexpr double defaultPosition = 1;

std::unique_ptr<StatusItem> addEntry(StatusBar& statusBar, Defaults& defaults)
{
    const QString name = StatusItemController::autosaveName;
    StatusItemPreferredPosition::registerDefault(defaults, defaultPosition, name);
    NativeSectionDriver::clearEntryRecordIfHidden(name, defaults);

    auto item = statusBar.addItem(StatusItem::squareLength);
    item->setAutosaveName(name);
    item->setAccessibilityIdentifier(StatusItemController::accessibilityIdentifier);
    return item;
}

bool asksForMenu(const StatusItemClick& click)
{
    return click.button == Qt::RightButton
           || (click.button == Qt::LeftButton && click.modifiers.testFlag(Qt::ControlModifier));
}

} // namespace

StatusItemController::StatusItemController(Parts parts, ShellCommands shell)
    : m_parts(parts)
    , m_shell(std::move(shell))
    , m_item(addEntry(parts.statusBar, parts.defaults))
    , m_menu(parts.menu, m_shell, [this] { toggleSection(); })
{
    const StatusItemMenu::Parts& shown = parts.menu;
    connect(m_item.get(), &StatusItem::pressed, this, &StatusItemController::pressed);
    connect(m_item.get(), &StatusItem::released, this, &StatusItemController::released);
    connect(&shown.document, &AppDocument::openRefused, this, [this](const QString& sentence) {
        if (!m_shell.isSettingsVisible()) // That window shows the sentence itself.
            showNote(sentence);
    });

    // Queued, because showing or hiding the icon changes the bar, which a model may be in the middle of reading.
    const auto follow = [this](const auto* part) {
        using Part = std::remove_cvref_t<decltype(*part)>;
        connect(part, &Part::changed, this, &StatusItemController::refresh, Qt::QueuedConnection);
    };
    follow(&shown.document);
    follow(&shown.discovery);
    follow(&shown.layout);
    follow(&shown.sections);
    follow(&shown.movement);
    follow(&shown.systemLoad);
    follow(&parts.customIcon);

    m_parts.mirror.setOwnStatusItem([this] { return ownStatusObservation(); });
    shown.actions.setIconFrame([this] { return m_item->frame(); });
    refresh();
}

StatusItemController::~StatusItemController()
{
    m_parts.mirror.setOwnStatusItem(std::nullopt);
    m_parts.menu.actions.setIconFrame(std::nullopt);
}

OwnStatusItemState StatusItemController::ownStatusObservation() const
{
    if (!m_item->isVisible())
        return OwnStatusItemStates::Hidden{};
    if (auto observed = observeOwnItem(*m_item, m_runtimeID, ProductIdentifiers::application, m_parts.clock.wallTime()))
        return *observed;
    return OwnStatusItemStates::Unobserved{};
}

void StatusItemController::refresh()
{
    const MenuBarIconPreferences& preferences = m_parts.menu.document.appliedPreferences().menuBarIcon;
    const IconKey key{StatusSummary::of(m_parts.menu.summarySources()).iconState(), preferences.style,
                      m_parts.customIcon.revision()};
    if (std::exchange(m_shownIcon, key) != key) {
        m_item->setImage(StatusItemIcon::make(key.state, key.style, m_parts.customIcon.image()));
        m_item->setAccessibilityLabel(m_item->image().accessibilityDescription);
    }
    m_item->setVisible(preferences.visible || key.state == StatusIconState::attention);
}

void StatusItemController::pressed(const StatusItemClick& click)
{
    if (click.button != Qt::LeftButton || asksForMenu(click))
        return;

    StatusItemActions& actions = m_parts.menu.actions;
    if (click.modifiers.testFlag(Qt::AltModifier)) {
        if (const auto refusal = actions.toggleSecondaryBar())
            showNote(*refusal);
    } else if (click.modifiers.testFlag(Qt::ShiftModifier)
               && m_parts.menu.document.appliedPreferences().reveal.shiftClickShowsAll) {
        handle(actions.shiftClickIcon());
    } else {
        toggleSection();
    }
}

void StatusItemController::released(const StatusItemClick& click)
{
    if (asksForMenu(click))
        popUpMenu();
}

void StatusItemController::toggleSection()
{
    if (m_parts.menu.document.isPreview())
        m_menu.showSettings(SettingsPage::layout);
    else
        handle(m_parts.menu.actions.clickIcon());
}

void StatusItemController::handle(const IconClickResult& result)
{
    if (result.kind == IconClickResult::Kind::message)
        showNote(result.text);
    else if (result.kind == IconClickResult::Kind::sectionRequested && !m_parts.menu.sections.busy())
        showNote(m_parts.menu.sections.status());
}

void StatusItemController::showNote(const QString& note)
{
    if (m_item->isVisible())
        popUpMenu(note);
}

void StatusItemController::popUpMenu(const std::optional<QString>& note)
{
    m_parts.menu.actions.dismissSecondaryBar();
    m_item->closeMenu();
    m_menu.fill(note);

    const QRectF screen = m_item->screenFrame();
    if (const auto frame = m_item->frame(); frame && frame->left() >= screen.left() && frame->right() <= screen.right())
        m_item->showMenu(m_menu);
    else
        m_item->showMenu(m_menu, {screen.center().x(), screen.top() + StatusBar::thickness});
}

} // namespace Pellmora
