/*
 * Describes the preview's scenarios to the view and passes the chosen one on. A scenario travels
 * as its raw value: describe offers it, setScenario turns it back, and the preview's hook assigns
 * it to the document, where the next describe reads it.
 */
#include <PellmoraApp/Preview/PreviewControlsPresenter.h>

#include <PellmoraApp/Hub/AppDocument.h>
#include <PellmoraApp/Preview/InterfacePreview.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraFoundation/Literals.h>

namespace Pellmora {

namespace {

struct ScenarioTexts {
    QString title;
    QString explanation;
};

// Returns source texts that the callers translate. The switch has no default and ends in
// std::unreachable, so a new scenario needs a case here; a value without one is undefined
// behaviour.
ScenarioTexts texts(PreviewScenario scenario)
{
    using enum PreviewScenario;
    switch (scenario) {
    case ready: return {u"正常编辑"_s, {}};
    case empty: return {u"空清单"_s, u"尚无项目。切换回“正常编辑”可继续体验三分区布局。"_s};
    case ambiguous: return {u"身份待确认"_s, u"云盘存在多个同名项目，需要确认身份后才能整理。"_s};
    case missing: return {u"项目缺失"_s, u"音乐暂未出现；已保存的分区和顺序仍然保留。"_s};
    case working: return {u"整理进行中"_s, u"正在整理示例项目 · 2 / 6。可取消后续操作。"_s};
    case partial: return {u"部分失败"_s, u"云盘的实际位置尚未确认。保留布局意图，重新检查后再整理。"_s};
    case permission: return {u"缺少权限"_s, u"缺少辅助功能权限。仍可编辑和保存布局意图。"_s};
    case recovery: return {u"恢复失败"_s, u"云盘尚未恢复到可访问位置。请查看恢复提示。"_s};
    }
    std::unreachable();
}

ViewRecord option(PreviewScenario scenario)
{
    return {{"value", rawValue(scenario)}, {"title", L10n::translate(texts(scenario).title)}};
}

} // namespace

PreviewControlsPresenter::PreviewControlsPresenter(AppDocument& document, InterfacePreview& preview)
    : m_document(document)
    , m_preview(preview)
{
    follow(document);
}

ViewRecord PreviewControlsPresenter::describe() const
{
    const PreviewScenario scenario = m_document.scenario();
    return {
        {"scenarios", viewRecords(allCases<PreviewScenario>(), option)},
        {"scenario", rawValue(scenario)},
        {"explanation", L10n::translate(texts(scenario).explanation)},
        {"offersRecovery", scenario == PreviewScenario::recovery},
        {"offersRecheck", scenario == PreviewScenario::partial},
    };
}

void PreviewControlsPresenter::setScenario(const QString& scenario)
{
    // Text that names no scenario falls back to ready: "partial" selects partial, while "other"
    // selects ready.
    m_preview.setScenario(fromRawValue<PreviewScenario>(scenario).value_or(PreviewScenario::ready));
}

void PreviewControlsPresenter::quitAnyway()
{
    // Acts out the answer with a message alone; the program is not asked to quit.
    m_document.setMessage(L10n::translate(u"退出分支预览已结束；应用继续运行。"_s));
}

} // namespace Pellmora

#include "moc_PreviewControlsPresenter.cpp"
