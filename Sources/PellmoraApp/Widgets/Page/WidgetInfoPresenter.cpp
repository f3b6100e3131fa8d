/*
 * Keeps a draft of one widget's title and summary apart from the document until it is saved.
 * open() copies the stored texts into the draft, the setters touch nothing but the draft, and
 * save() hands it to WidgetCommands::updateWidget. A change to the draft ends in refresh(), and
 * describe() then gives the fields as they stand.
 */
#include <PellmoraApp/Widgets/Page/WidgetInfoPresenter.h>

#include <PellmoraApp/Hub/AppDocument.h>
#include <PellmoraApp/Widgets/WidgetCommands.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraCore/Widgets/Widget.h>
#include <PellmoraFoundation/Text.h>

namespace Pellmora {

WidgetInfoPresenter::WidgetInfoPresenter(AppDocument& document, WidgetCommands& widgets)
    : m_document(document)
    , m_widgets(widgets)
{
    follow(document);
}

ViewRecord WidgetInfoPresenter::describe() const
{
    return {
        {"isOpen", m_id.has_value()},
        {"title", m_title},
        {"summary", m_summary},
        {"isDuplicate", isDuplicate()},
        {"canSave", isValid() && !m_document.preferenceEditingBlockedReason()},
        {"failure", m_failure},
    };
}

void WidgetInfoPresenter::open(QUuid id)
{
    const Widget* widget = m_document.configuration().preferences.widgets[id];
    // An id that is not stored leaves the sheet as it was, even if it is open for another widget.
    if (!widget)
        return;
    m_id = id;
    m_title = widget->title;
    m_summary = widget->summary;
    m_failure.clear();
    refresh();
}

void WidgetInfoPresenter::dismiss()
{
    m_id.reset();
    refresh();
}

void WidgetInfoPresenter::setTitle(const QString& title)
{
    m_title = title;
    refresh();
}

void WidgetInfoPresenter::setSummary(const QString& summary)
{
    m_summary = summary;
    refresh();
}

void WidgetInfoPresenter::save()
{
    if (!m_id || !isValid())
        return;
    // True also comes back when the trimmed texts equal the stored ones, so saving an untouched
    // draft closes the sheet as well.
    const bool saved = m_widgets.updateWidget(*m_id, [this](Widget& widget) {
        widget.title = Text::trimmed(m_title);
        widget.summary = Text::trimmed(m_summary);
    });
    if (saved)
        return dismiss();

    m_failure = m_document.preferenceEditingBlockedReason()
                    .or_else([this] { return m_document.errorMessage(); })
                    .value_or(L10n::translate(u"没能保存，原来的设置保持不变。"_s));
    refresh();
}

bool WidgetInfoPresenter::isDuplicate() const
{
    // Passing m_id keeps the widget's own title from counting as taken. A blank title is no
    // duplicate, but isValid() refuses it all the same.
    return !Text::trimmed(m_title).isEmpty() && m_widgets.widgetTitleTaken(m_title, m_id);
}

bool WidgetInfoPresenter::isValid() const
{
    return !Text::trimmed(m_title).isEmpty() && !isDuplicate();
}

} // namespace Pellmora

#include "moc_WidgetInfoPresenter.cpp"
