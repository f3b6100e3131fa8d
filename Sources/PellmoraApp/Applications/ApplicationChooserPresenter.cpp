/*
 * Keeps the state of a sheet in which one installed application is searched for and picked.
 * Opening it runs an empty search, each search rebuilds the matches and goes back to the first
 * row, and confirming closes the sheet before the choice is emitted. Changes reach the view
 * through the refresh in select and close, so search needs none of its own.
 */
#include <PellmoraApp/Applications/ApplicationChooserPresenter.h>

#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraFoundation/Literals.h>
#include <PellmoraFoundation/Text.h>

#include <QIcon>

namespace Pellmora {

ApplicationChooserPresenter::ApplicationChooserPresenter(const InstalledApplications& installed)
    : m_installed(installed)
{
}

ViewRecord ApplicationChooserPresenter::describe() const
{
    const auto describeMatch = [](const InstalledApplication& match) -> ViewRecord {
        return {{u"id"_s, match.bundleIdentifier}, {u"name"_s, match.name}, {u"iconName"_s, match.iconName}};
    };
    return {
        {u"isOpen"_s, m_isOpen},       {u"heading"_s, L10n::translate(m_message.isEmpty() ? u"选择应用"_s : m_message)},
        {u"search"_s, m_search},       {u"matches"_s, viewRecords(m_matches, describeMatch)},
        {u"selection"_s, m_selection},
    };
}

void ApplicationChooserPresenter::choose(const QString& message)
{
    m_isOpen = true;
    m_message = message;
    search({});
}

void ApplicationChooserPresenter::search(const QString& text)
{
    const QString wanted = Text::trimmed(text);
    const auto matches = [&](const QString& name) { return wanted.isEmpty() || Text::containsFolded(name, wanted); };

    // Kept as typed, spaces included, since it goes back to the view; only the comparison uses the
    // trimmed form.
    m_search = text;
    m_matches = m_installed.all();
    m_matches.removeIf([&](const InstalledApplication& application) {
        return !application.isListed || !(matches(application.name) || matches(application.bundleIdentifier));
    });
    // Stable, so applications whose names rank equal keep their order from the installed list.
    std::ranges::stable_sort(m_matches, Text::naturallyPrecedes, &InstalledApplication::name);
    select(0);
}

void ApplicationChooserPresenter::select(int index)
{
    // With 3 matches, 7 becomes 2 and -1 becomes 0. With none the upper bound is -1 and the result
    // is still 0, which is no valid row, so confirm tests for an empty list first.
    m_selection = std::max(0, std::min(index, int(m_matches.size()) - 1));
    refresh();
}

void ApplicationChooserPresenter::confirm()
{
    if (m_matches.isEmpty())
        return;
    // A copy, because a receiver of chosen may open the sheet again, which rebuilds m_matches.
    const InstalledApplication choice = m_matches[m_selection];
    close();
    Q_EMIT chosen(choice.bundleIdentifier, choice.name);
}

void ApplicationChooserPresenter::close()
{
    m_isOpen = false;
    refresh();
}

QVariant ApplicationChooserPresenter::icon(const QString& iconName) const
{
    return QVariant::fromValue(applicationIcon(iconName));
}

} // namespace Pellmora

#include "moc_ApplicationChooserPresenter.cpp"
