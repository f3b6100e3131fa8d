/*
 * Holds edited copies of widgets in `m_unsaved` and writes them to the document through
 * `WidgetCommands`. `edit` changes a copy and starts a wait that ends in `saveNow`; there the
 * copies are written, or a new wait begins while editing is blocked. `working` prefers the copy to
 * the stored widget.
 */
#include <PellmoraApp/Widgets/WidgetWorkingCopies.h>

#include <PellmoraApp/Hub/AppDocument.h>
#include <PellmoraApp/Widgets/WidgetCommands.h>
#include <PellmoraFoundation/Clock.h>

namespace Pellmora {
namespace {

constexpr auto blockedRetryDelay = 200ms;

} // namespace

WidgetWorkingCopies::WidgetWorkingCopies(AppDocument& document, Clock& clock, WidgetCommands& widgets)
    : m_document(document)
    , m_clock(clock)
    , m_widgets(widgets)
{
}

const Widget* WidgetWorkingCopies::working(QUuid id) const
{
    const Widget* widget = stored(id);
    return widget && m_unsaved.contains(id) ? &m_unsaved.at(id) : widget;
}

void WidgetWorkingCopies::edit(QUuid id, const std::function<void(Widget&)>& change)
{
    const Widget* widget = stored(id);
    if (!widget)
        return;
    // The first edit copies the stored widget; later ones find that copy and build on it.
    change(m_unsaved.try_emplace(id, *widget).first->second);
    m_saveTask = m_tasks.start(saveAfter(saveDelay));
    Q_EMIT changed();
}

void WidgetWorkingCopies::saveNow()
{
    m_saveTask = {};
    // Copies of deleted widgets and copies equal to the stored widget need no save.
    std::erase_if(m_unsaved, [this](const auto& unsaved) {
        const Widget* widget = stored(unsaved.first);
        return !widget || *widget == unsaved.second;
    });
    if (m_unsaved.empty())
        return;
    if (m_document.editingBlocked()) {
        m_saveTask = m_tasks.start(saveAfter(blockedRetryDelay));
        return;
    }

    // A copy stays until the hub has answered, so that no view falls back to the stored widget in between.
    for (const auto& [id, copy] : std::map(m_unsaved)) {
        // The loop runs over a copy of the map, so erasing from `m_unsaved` can't invalidate its
        // iterator.
        m_widgets.updateWidget(id, [&](Widget& widget) { widget = copy; });
        m_unsaved.erase(id);
    }
    Q_EMIT changed();
}

const Widget* WidgetWorkingCopies::stored(QUuid id) const
{
    return m_document.configuration().preferences.widgets[id];
}

Task<> WidgetWorkingCopies::saveAfter(Duration delay)
{
    co_await m_clock.sleep(delay);
    saveNow();
}

} // namespace Pellmora

#include "moc_WidgetWorkingCopies.cpp"
