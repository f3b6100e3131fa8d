/*
 * Describes the whole settings window as one record: sidebar, visited pages, cover, toolbar,
 * operation bar and banners. Choosing or stepping to a page only sets it on the navigation, whose
 * change signal then leads to a visit: the page's presenter is built the first time, kept, and the
 * window refreshed. The constructor makes one visit itself, because describing needs a selected
 * page with a presenter. Toolbar clicks come back as names and are looked up in the selected
 * page's current commands.
 */
#include <PellmoraApp/Settings/Window/SettingsWindowPresenter.h>

#include <PellmoraApp/Hub/AppDocument.h>
#include <PellmoraApp/Settings/SettingsNavigation.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraFoundation/Literals.h>
#include <PellmoraViews/ViewEngine.h>

#include <QUrl>

namespace Pellmora {

namespace {

/// The sidebar sets apart the basics, what automates the menu bar, and the program itself.
int sidebarGroup(SettingsPage page)
{
    // Relies on the order of the enum: general to hotkeys give 0, presets to varnook 1, and
    // advanced to about 2. A page added to the enum joins a group by its place there.
    return page < SettingsPage::presets ? 0 : page < SettingsPage::advanced ? 1 : 2;
}

QVariantList describeSidebar()
{
    // Starts at the group of the first entry, so no break is drawn above it.
    int group = 0;
    return viewRecords(settingsPages(), [&group](const SettingsPageEntry& entry) {
        // The exchange yields the group of the entry before and stores this one's. With the
        // present table it is true for presets (0 to 1) and advanced (1 to 2).
        const bool startsGroup = std::exchange(group, sidebarGroup(entry.page)) != sidebarGroup(entry.page);
        return ViewRecord{{"id", rawValue(entry.page)},
                          {"title", L10n::translate(entry.title)},
                          {"symbol", entry.symbol},
                          {"tint", entry.tint},
                          {"startsGroup", startsGroup}};
    });
}

} // namespace

SettingsWindowPresenter::SettingsWindowPresenter(Parts parts, Hooks hooks, std::unique_ptr<Presenter> operationBar)
    : m_parts(parts)
    , m_hooks(std::move(hooks))
    , m_operationBar(std::move(operationBar))
{
    // Both the parent and the unique_ptr can delete the bar. The member goes first, and a QObject
    // that is destroyed leaves its parent's list, so it is deleted once.
    m_operationBar->setParent(this);
    follow(parts.document);
    connect(&parts.navigation, &SettingsNavigation::changed, this, &SettingsWindowPresenter::visitSelectedPage);
    visitSelectedPage();
}

void SettingsWindowPresenter::visitSelectedPage()
{
    const auto pages = settingsPages();
    const auto found = std::ranges::find(pages, m_parts.navigation.page(), &SettingsPageEntry::page);
    // A page without an entry, such as varnook, falls back to the first one, general. The pointer
    // stays valid because the table is static.
    const SettingsPageEntry* entry = found != pages.end() ? &*found : &pages.front();

    // The navigation also reports changes that leave the page alone, such as the widget being
    // edited. The entry is then already known, and only the refresh remains.
    if (!m_visited.contains(entry)) {
        std::unique_ptr<PagePresenter> presenter = m_hooks.makePage(entry->page);
        // As a child, it sleeps and wakes with the window.
        presenter->setParent(this);
        // The navigation can change while the window is hidden, so a page first visited then has
        // to start asleep like its parent.
        presenter->setAsleep(isAsleep());
        // Cover and toolbar come from the page but belong to this record, so a change to them
        // describes the window again.
        connect(presenter.get(), &PagePresenter::chromeChanged, this, &Presenter::refresh);
        // The map owns the presenter from here on and the local pointer is empty, so whatever uses
        // the pointer has to come before.
        m_visited.emplace(entry, std::move(presenter));
    }
    // Set only once the map holds the presenter, since the describing methods look it up with
    // at().
    m_selected = entry;
    refresh();
}

ViewRecord SettingsWindowPresenter::describe() const
{
    const AppDocument& model = m_parts.document;
    // The load error has a field of its own, and an error message with the same text is left out
    // of "error", so it does not appear twice. In the preview the load error counts as absent.
    const std::optional<QString> loadError = model.isPreview() ? std::nullopt : model.loadError();
    return {
        {"sidebar", describeSidebar()},
        {"selected", rawValue(m_selected->page)},
        {"title", L10n::translate(m_selected->title)},
        {"pages", describePages()},
        {"cover", describeCover()},
        {"leadingCommands", describeCommands(ToolbarCommand::Placement::leading)},
        {"trailingCommands", describeCommands(ToolbarCommand::Placement::trailing)},
        {"operationBar", QVariant::fromValue(m_operationBar.get())},
        {"isPreview", model.isPreview()},
        {"loadError", loadError.value_or(QString())},
        {"error", model.errorMessage() != loadError ? model.errorMessage().value_or(QString()) : QString()},
        {"message", model.message().value_or(QString())},
    };
}

QVariantList SettingsWindowPresenter::describePages() const
{
    // Every page visited so far is listed, not just the chosen one; "selected" tells which of them
    // to show.
    return viewRecords(m_visited, [](const auto& visited) {
        const auto& [entry, presenter] = visited;
        return ViewRecord{{"id", rawValue(entry->page)},
                          {"url", ViewEngine::urlOf(entry->view)},
                          {"presenter", QVariant::fromValue(presenter.get())}};
    });
}

QVariant SettingsWindowPresenter::describeCover() const
{
    const std::optional<View> cover = m_visited.at(m_selected)->cover();
    return cover ? ViewRecord{{"url", ViewEngine::urlOf(cover->type)}, {"properties", cover->properties}}
                 : ViewRecord{};
}

std::vector<ToolbarCommand> SettingsWindowPresenter::toolbarCommands() const
{
    return m_visited.at(m_selected)->toolbarCommands();
}

QVariantList SettingsWindowPresenter::describeCommands(ToolbarCommand::Placement placement) const
{
    // The record carries no closures, only names, which is why perform() fetches the commands
    // again.
    std::vector<ToolbarCommand> commands = toolbarCommands();
    std::erase_if(commands, [&](const ToolbarCommand& command) { return command.placement != placement; });
    return viewRecords(commands, [](const ToolbarCommand& command) {
        return ViewRecord{{"id", command.name},
                          {"symbol", command.symbol},
                          {"title", L10n::translate(command.title)},
                          {"enabled", command.isEnabled}};
    });
}

void SettingsWindowPresenter::select(const QString& page)
{
    if (const auto chosen = fromRawValue<SettingsPage>(page))
        m_parts.navigation.setPage(*chosen);
}

void SettingsWindowPresenter::step(int distance)
{
    const auto pages = settingsPages();
    // Both pointers lie in the same table, so their difference is the index of the selected entry.
    // Steps do not wrap: from index 0 a step of -1 gives -1 and is ignored, as is 10 with ten
    // entries. Stepping follows the table, not the enum, so widgets is followed by advanced.
    const auto index = m_selected - pages.data() + distance;
    if (index >= 0 && index < std::ssize(pages))
        m_parts.navigation.setPage(pages[static_cast<std::size_t>(index)].page);
}

void SettingsWindowPresenter::perform(const QString& command)
{
    // Fetched at the click, so a command that has since gone or been disabled does nothing. The
    // local list keeps the found command alive while it runs.
    const std::vector<ToolbarCommand> commands = toolbarCommands();
    const auto found = std::ranges::find(commands, command, &ToolbarCommand::name);
    if (found != commands.end() && found->isEnabled)
        found->perform();
}

void SettingsWindowPresenter::dismissError()
{
    m_parts.document.setErrorMessage(std::nullopt);
}

void SettingsWindowPresenter::dismissMessage()
{
    m_parts.document.setMessage(std::nullopt);
}

void SettingsWindowPresenter::reloadConfiguration()
{
    m_hooks.reloadConfiguration();
}

void SettingsWindowPresenter::leavePreview()
{
    m_hooks.leavePreview();
}

} // namespace Pellmora

#include "moc_SettingsWindowPresenter.cpp"
