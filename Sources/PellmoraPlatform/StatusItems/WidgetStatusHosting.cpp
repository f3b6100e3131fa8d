/*
 * Records each call in `m_record` instead of showing anything, so that a preview's requests can be
 * read back through `record`.
 */
#include <PellmoraPlatform/StatusItems/WidgetStatusHosting.h>

#include <QMenu>

namespace Pellmora {

void NoWidgetStatusItems::apply(const QList<WidgetStatusEntry>& entries, std::optional<double>)
{
    m_record.entries = entries;
}

void NoWidgetStatusItems::forget(const QList<QUuid>& nodeIDs)
{
    m_record.forgotten.append(nodeIDs);
}

void NoWidgetStatusItems::setContent(QUuid nodeID, const StatusImage& image, const QString& text,
                                     MenuItemSettings::Layout layout)
{
    m_record.contents.insert(nodeID, {image, text, layout});
}

void NoWidgetStatusItems::setVisible(QUuid nodeID, bool visible)
{
    // Only the latest visibility of a node is kept, whereas `forgotten` and `menus` grow with each
    // call.
    m_record.visibility.insert(nodeID, visible);
}

bool NoWidgetStatusItems::popUp(QMenu& menu, QUuid below)
{
    m_record.menus.append({below, &menu});
    return true;
}

} // namespace Pellmora
