/*
 * Keeps a copy of the working copy that the navigation points at, and reports when it differs from
 * before. Changes go one way round: edit passes them to the working copies, whose changed signal
 * leads back to read, which replaces the copy here. The document and the navigation lead to read
 * in the same way.
 */
#include <PellmoraApp/Widgets/Editor/EditedWidget.h>

#include <PellmoraApp/Hub/AppDocument.h>
#include <PellmoraApp/Settings/SettingsNavigation.h>
#include <PellmoraApp/Widgets/WidgetWorkingCopies.h>

namespace Pellmora {

EditedWidget::EditedWidget(AppDocument& document, SettingsNavigation& navigation, WidgetWorkingCopies& workingCopies)
    : m_navigation(navigation)
    , m_workingCopies(workingCopies)
{
    connect(&document, &AppDocument::changed, this, &EditedWidget::read);
    connect(&navigation, &SettingsNavigation::changed, this, &EditedWidget::read);
    connect(&workingCopies, &WidgetWorkingCopies::changed, this, &EditedWidget::read);
    read();
}

void EditedWidget::edit(const std::function<void(Widget&)>& change)
{
    // Leaves m_widget alone. It is replaced only in read.
    m_workingCopies.edit(m_widget.id, change);
}

void EditedWidget::editNode(QUuid nodeID, const std::function<void(WidgetNode&)>& change)
{
    edit([&](Widget& widget) { widget.updateNode(nodeID, change); });
}

void EditedWidget::read()
{
    const std::optional<QUuid> id = m_navigation.editingWidget();
    const Widget* working = id ? m_workingCopies.working(*id) : nullptr;
    if (id && !working) {
        // Later, since the window may be building its pages right now.
        QMetaObject::invokeMethod(this, &EditedWidget::closeIfGone, Qt::QueuedConnection);
    }

    // Has a null id, by which closeIfGone recognises that there is no widget.
    static const Widget none;
    const Widget& current = working ? *working : none;
    // Signals that leave this widget as it was end here, so the presenters do not refresh for
    // them.
    if (current == m_widget)
        return;
    // Has to be worked out before the assignment, which overwrites the old id.
    const bool isAnother = current.id != m_widget.id;
    m_widget = current;
    // Sent after the copy is in place and before changed, so listeners to either signal read the
    // new widget.
    if (isAnother)
        Q_EMIT replaced();
    Q_EMIT changed();
}

void EditedWidget::closeIfGone()
{
    // Asked again, since another widget may have been opened between the queuing and this call.
    // Its id is not null, so it stays open.
    if (m_widget.id.isNull())
        m_navigation.setEditingWidget(std::nullopt);
}

} // namespace Pellmora

#include "moc_EditedWidget.cpp"
