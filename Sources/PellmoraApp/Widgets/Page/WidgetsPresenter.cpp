/*
 * Shows the widgets as two lists of cards, active and inactive, with a toolbar to match. The
 * navigation decides what is on screen: while it names a widget being edited, cover() puts the
 * editor in the page's place and the toolbar offers only the way back. Changes to widgets go
 * through WidgetCommands, while the page follows the runtime and the navigation. New widgets are
 * added one after another, each task waiting for the one before it.
 */
#include <PellmoraApp/Widgets/Page/WidgetsPresenter.h>

#include <PellmoraApp/Hub/AppDocument.h>
#include <PellmoraApp/Settings/SettingsNavigation.h>
#include <PellmoraApp/Widgets/Editor/WidgetEditorPresenter.h>
#include <PellmoraApp/Widgets/Page/WidgetInfoPresenter.h>
#include <PellmoraApp/Widgets/WidgetCommands.h>
#include <PellmoraApp/Widgets/WidgetModel.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraFoundation/Text.h>

namespace Pellmora {

WidgetsPresenter::WidgetsPresenter(AppDocument& document, Parts parts)
    : PagePresenter(document)
    , m_parts(parts)
    , m_info(std::make_unique<WidgetInfoPresenter>(document, parts.widgets))
    , m_editor(std::make_unique<WidgetEditorPresenter>(
          WidgetEditorPresenter::Parts{.document = document, .navigation = parts.navigation, .widgets = parts.widgets}))
{
    // The sheet and the editor sleep with the page.
    m_info->setParent(this);
    // The unique_ptr members go before the QObject base does, and a child that is destroyed leaves
    // its parent's list, so neither presenter is deleted twice.
    m_editor->setParent(this);
    follow(parts.widgets.runtime(), parts.navigation);
}

// Defined here because the unique_ptr members need the complete presenter types, which the header
// only declares.
WidgetsPresenter::~WidgetsPresenter() = default;

ViewRecord WidgetsPresenter::describe() const
{
    // Empty means that there is nothing to report: in the preview, while the key is still awaited,
    // and once it has been read.
    const QString keyProblem =
        document().isPreview() ? QString() : m_parts.widgets.runtime().keyProblem().value_or(QString());
    return {
        {"keyProblem", keyProblem},
        {"hasUntrusted", hasUntrustedWidget(keyProblem.isEmpty())},
        {"active", describeCards(true)},
        {"inactive", describeCards(false)},
        {"showsTutorial", m_parts.navigation.showsWidgetTutorial()},
        {"info", QVariant::fromValue(m_info.get())},
    };
}

// Cards keep the order of the stored list. The toggle names what a click would do, so an active
// widget offers “停用”.
QVariantList WidgetsPresenter::describeCards(bool isActive) const
{
    QVariantList cards;
    for (const Widget& widget : document().configuration().preferences.widgets.widgets) {
        if (widget.isActive != isActive)
            continue;
        cards.append(ViewRecord{
            {"id", Text::uuidString(widget.id)},
            {"title", widget.title.isEmpty() ? L10n::translate(u"未命名小组件"_s) : widget.title},
            {"summary", widget.summary},
            {"isTrusted", m_parts.widgets.isWidgetTrusted(widget.id)},
            {"toggleTitle", L10n::translate(isActive ? u"停用"_s : u"启用"_s)},
        });
    }
    return cards;
}

bool WidgetsPresenter::hasUntrustedWidget(bool hasKey) const
{
    // Without the key every sealed widget counts as untrusted, which says nothing about who changed it; one without a
    // seal was never saved here.
    return std::ranges::any_of(document().configuration().preferences.widgets.widgets, [&](const Widget& widget) {
        // With a key problem only widgets without a seal count; otherwise any untrusted one does.
        // In the preview isWidgetTrusted() is true throughout, so the answer is no.
        return (hasKey || !widget.seal) && !m_parts.widgets.isWidgetTrusted(widget.id);
    });
}

std::vector<ToolbarCommand> WidgetsPresenter::toolbarCommands()
{
    // The actions capture this by reference, which binds them to the navigation itself and not to
    // the local name. It has to outlive the commands.
    SettingsNavigation& navigation = m_parts.navigation;
    if (navigation.editingWidget()) {
        return {{.name = u"widgets.back"_s,
                 .symbol = u"chevron.left"_s,
                 .title = u"返回小组件列表"_s,
                 .perform = [&navigation] { navigation.setEditingWidget(std::nullopt); },
                 .placement = ToolbarCommand::Placement::leading}};
    }
    return {{.name = u"widgets.tutorial"_s,
             .symbol = u"questionmark.circle"_s,
             .title = u"小组件教程"_s,
             .perform = [&navigation] { navigation.setShowsWidgetTutorial(true); }},
            {.name = u"widgets.new"_s,
             .symbol = u"plus"_s,
             .title = u"新建小组件"_s,
             .perform = [this] { newWidget(); },
             .isEnabled = !document().preferenceEditingBlockedReason()}};
}

std::optional<View> WidgetsPresenter::cover()
{
    if (!m_parts.navigation.editingWidget())
        return std::nullopt;
    return View{u"WidgetEditor"_s, {{"editor", QVariant::fromValue(m_editor.get())}}};
}

void WidgetsPresenter::open(QUuid id)
{
    m_parts.navigation.setEditingWidget(id);
}

void WidgetsPresenter::toggle(QUuid id)
{
    // The flag is turned on the copy that updateWidget() hands in, so two toggles in a row undo
    // each other.
    m_parts.widgets.updateWidget(id, [](Widget& widget) { widget.isActive = !widget.isActive; });
}

void WidgetsPresenter::deleteWidget(QUuid id)
{
    m_parts.widgets.deleteWidget(id);
}

void WidgetsPresenter::closeTutorial()
{
    m_parts.navigation.setShowsWidgetTutorial(false);
}

QString WidgetsPresenter::freeTitle() const
{
    const QString base = L10n::translate(u"新小组件"_s);
    QString title = base;
    // The bare title is tried first, then numbers from 1 up: with “新小组件” and “新小组件 1” taken, the
    // result is “新小组件 2”.
    for (int number = 1; m_parts.widgets.widgetTitleTaken(title); ++number)
        title = base + u' ' + QString::number(number);
    return title;
}

void WidgetsPresenter::newWidget()
{
    // The handle of the last task moves into the new one, which forms a queue: a third click waits
    // for the second, and that one for the first.
    m_adding = m_tasks.start(addWidgetAfter(std::move(m_adding)));
}

Task<> WidgetsPresenter::addWidgetAfter(TaskHandle earlier)
{
    // An earlier one may still be waiting for the keyring, with the title that looks free.
    co_await earlier.finished();
    // The title is chosen after the wait, when the earlier widget is already stored. Two quick
    // clicks therefore give “新小组件” and “新小组件 1”.
    co_await m_parts.widgets.addWidget(freeTitle(), L10n::translate(u"一个很棒的小组件"_s));
}

} // namespace Pellmora

#include "moc_WidgetsPresenter.cpp"
