/*
 * Checks which icon state, action and line of text a summary picks when several conditions hold at
 * once.
 */
#include <PellmoraApp/StatusItem/StatusSummary.h>
#include <PellmoraFoundation/Literals.h>
#include <Support/Core/ScopedLanguage.h>
#include <Support/Foundation/Printers.h>

#include <gtest/gtest.h>

namespace Pellmora {
namespace {

TEST(StatusSummary, TellsOfWhatMattersMost)
{
    using enum StatusIconState;
    using enum StatusSummary::Action;
    const Testing::ScopedLanguage language(InterfaceLanguage::chinese);

    // Rows with several flags pin down which one wins. Paused beats preview and a busy system,
    // running work beats paused, and conflicts beat running work. Missing permissions beat
    // conflicts, with accessibility named before event access. A pending input release beats
    // missing accessibility but gives way to running work, so the flags don't form one plain
    // ranking. Onboarding beats the pending release.
    const std::tuple<StatusSummary, StatusIconState, StatusSummary::Action, QString> cases[] = {
        {{}, normal, none, u"已就绪"_s},
        {{.itemCount = 7}, normal, none, u"已就绪 · 7 个项目"_s},
        {{.isPreview = true}, normal, layoutPage, u"界面预览中 · 不影响实际菜单栏"_s},
        {{.systemBusy = true}, normal, none, u"系统繁忙 · 自动整理暂停中"_s},
        {{.paused = true, .isPreview = true, .systemBusy = true}, paused, none, u"已暂停"_s},
        {{.paused = true, .busy = true, .inputReleasePending = true}, normal, none, u"正在整理…"_s},
        {{.busy = true, .conflicts = {u"A"_s, u"B"_s}}, attention, layoutPage, u"检测到其他菜单栏管理器：A、B"_s},
        {{.conflicts = {u"A"_s}, .eventAccessMissing = true},
         attention,
         permissions,
         u"需要事件发送与监听授权 · 处理…"_s},
        {{.trusted = false, .eventAccessMissing = true}, attention, permissions, u"需要辅助功能授权 · 处理…"_s},
        {{.trusted = false, .inputReleasePending = true},
         attention,
         retryInputRelease,
         u"移动已停用 · 松开鼠标与按键后点此重新释放输入"_s},
        {{.needsOnboarding = true, .inputReleasePending = true}, attention, onboarding, u"完成设置"_s},
    };
    for (const auto& [summary, state, action, line] : cases) {
        // Names the failing row by its expected line.
        SCOPED_TRACE(line.toStdString());
        EXPECT_EQ(summary.iconState(), state);
        EXPECT_EQ(summary.action(), action);
        EXPECT_EQ(summary.line(), line);
    }
}

} // namespace
} // namespace Pellmora
