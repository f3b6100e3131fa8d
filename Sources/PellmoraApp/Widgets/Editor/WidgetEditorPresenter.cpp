/*
 * Joins the parts of the widget editor and describes the warning above them. A node chosen in the
 * library is added to the canvas, and opening or closing the editor clears the library's filter.
 * Any change of navigation saves the working copies.
 */
#include <PellmoraApp/Widgets/Editor/WidgetEditorPresenter.h>

#include <PellmoraApp/Hub/AppDocument.h>
#include <PellmoraApp/Settings/SettingsNavigation.h>
#include <PellmoraApp/Widgets/WidgetCommands.h>
#include <PellmoraApp/Widgets/WidgetModel.h>
#include <PellmoraApp/Widgets/WidgetWorkingCopies.h>
#include <PellmoraCore/Localization/L10n.h>

namespace Pellmora {

WidgetEditorPresenter::WidgetEditorPresenter(Parts parts)
    : m_parts(parts)
    , m_edited(parts.document, parts.navigation, parts.widgets.workingCopies())
    , m_canvas(m_edited, parts.widgets.runtime())
    , m_panel(m_edited, parts.widgets.runtime())
{
    // The warning depends on all three: whether this is a preview, the state of the runtime and
    // which widget is open.
    follow(parts.document, parts.widgets.runtime(), m_edited);
    connect(&m_library, &WidgetLibraryPresenter::chosen, &m_canvas, &WidgetCanvasPresenter::add);
    connect(&m_edited, &EditedWidget::replaced, &m_library, &WidgetLibraryPresenter::clearFilter);
    // Going back to the list or to another page.
    connect(&parts.navigation, &SettingsNavigation::changed, this, &WidgetEditorPresenter::saveNow);
}

ViewRecord WidgetEditorPresenter::describe() const
{
    const WidgetCommands& widgets = m_parts.widgets;
    // Goes before the question of trust. Its action is empty, since trusting the widget would not
    // solve it. A preview skips this warning.
    if (const std::optional<QString> problem = widgets.runtime().keyProblem(); problem && !m_parts.document.isPreview())
        return {{"warning", *problem}, {"warningAction", QString()}};
    if (widgets.isWidgetTrusted(m_edited.widget().id))
        return {{"warning", QString()}, {"warningAction", QString()}};
    return {
        {"warning",
         L10n::translate(
             u"这个小组件不是在本机 Pellmora 里保存的（被别的程序改过，或从别处拷来）。看过节点与脚本，确认没问题再运行。"_s)},
        {"warningAction", L10n::translate(u"信任并运行"_s)},
    };
}

void WidgetEditorPresenter::trust()
{
    // Pending edits are saved before the trust is given, so it is not given ahead of them.
    saveNow();
    m_parts.widgets.trustWidget(m_edited.widget().id);
}

void WidgetEditorPresenter::saveNow()
{
    m_parts.widgets.workingCopies().saveNow();
}

} // namespace Pellmora

#include "moc_WidgetEditorPresenter.cpp"
