#include <PellmoraApp/StatusItem/StatusItemController.h>

#include <PellmoraApp/Discovery/DiscoveryModel.h>
#include <PellmoraApp/Hub/AppModel.h>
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

std::unique_ptr<StatusItem> addEntry(const AppModel& model)
{
    const QString name = StatusItemController::autosaveName;
    StatusItemPreferredPosition::registerDefault(model.defaults(), defaultPosition, name);
    NativeSectionDriver::clearEntryRecordIfHidden(name, model.defaults());

    auto item = model.menuBar().statusBar.addItem(StatusItem::squareLength);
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

StatusItemController::StatusItemController(AppModel& model, ShellCommands shell)
    : m_model(model)
    , m_shell(std::move(shell))
    , m_item(addEntry(model))
    , m_menu(model, m_shell, [this] { toggleSection(); })
{
    connect(m_item.get(), &StatusItem::pressed, this, &StatusItemController::pressed);
    connect(m_item.get(), &StatusItem::released, this, &StatusItemController::released);
    connect(&model, &AppModel::openRefused, this, [this](const QString& sentence) {
        if (!m_shell.isSettingsVisible()) // That window shows the sentence itself.
            showNote(sentence);
    });

    // Queued, because showing or hiding the icon changes the bar, which a model may be in the middle of reading.
    connect(&model, &AppModel::changed, this, &StatusItemController::refresh, Qt::QueuedConnection);
    connect(&model.discovery(), &DiscoveryModel::changed, this, &StatusItemController::refresh, Qt::QueuedConnection);

    model.mirror().ownStatusItem = [this] { return ownStatusObservation(); };
    model.statusActions().iconFrame = [this] { return m_item->frame(); };
    refresh();
}

StatusItemController::~StatusItemController()
{
    m_model.mirror().ownStatusItem = [] { return OwnStatusItemStates::Hidden{}; };
    m_model.statusActions().iconFrame = [] { return std::nullopt; };
}

OwnStatusItemState StatusItemController::ownStatusObservation() const
{
    if (!m_item->isVisible())
        return OwnStatusItemStates::Hidden{};
    if (auto observed =
            observeOwnItem(*m_item, m_runtimeID, ProductIdentifiers::application, m_model.clock().wallTime()))
        return *observed;
    return OwnStatusItemStates::Unobserved{};
}

void StatusItemController::refresh()
{
    const MenuBarIconPreferences& preferences = m_model.appliedPreferences().menuBarIcon;
    const IconKey key{StatusSummary::of(m_model).iconState(), preferences.style, m_model.customIcon().revision()};
    if (std::exchange(m_shownIcon, key) != key) {
        m_item->setImage(StatusItemIcon::make(key.state, key.style, m_model.customIcon().image()));
        m_item->setAccessibilityLabel(m_item->image().accessibilityDescription);
    }
    m_item->setVisible(preferences.visible || key.state == StatusIconState::attention);
}

void StatusItemController::pressed(const StatusItemClick& click)
{
    if (click.button != Qt::LeftButton || asksForMenu(click))
        return;

    StatusItemActions& actions = m_model.statusActions();
    if (click.modifiers.testFlag(Qt::AltModifier)) {
        if (const auto refusal = actions.toggleSecondaryBar())
            showNote(*refusal);
    } else if (click.modifiers.testFlag(Qt::ShiftModifier) && m_model.appliedPreferences().reveal.shiftClickShowsAll) {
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
    if (m_model.isPreview())
        m_menu.showSettings(SettingsPage::layout);
    else
        handle(m_model.statusActions().clickIcon());
}

void StatusItemController::handle(const IconClickResult& result)
{
    if (result.kind == IconClickResult::Kind::message)
        showNote(result.text);
    else if (result.kind == IconClickResult::Kind::sectionRequested && !m_model.sections().busy())
        showNote(m_model.sections().status());
}

void StatusItemController::showNote(const QString& note)
{
    if (m_item->isVisible())
        popUpMenu(note);
}

void StatusItemController::popUpMenu(const std::optional<QString>& note)
{
    m_model.statusActions().dismissSecondaryBar();
    m_item->closeMenu();
    m_menu.fill(note);

    const QRectF screen = m_item->screenFrame();
    if (const auto frame = m_item->frame(); frame && frame->left() >= screen.left() && frame->right() <= screen.right())
        m_item->showMenu(m_menu);
    else
        m_item->showMenu(m_menu, {screen.center().x(), screen.top() + StatusBar::thickness});
}

} // namespace Pellmora
