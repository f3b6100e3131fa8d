#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraFoundation/Error.h>
#include <Support/Core/ScopedLanguage.h>

#include <gtest/gtest.h>

namespace Pellmora {
namespace {

TEST(L10n, TranslatesByRowThenCompositionThenTemplate)
{
    const std::pair<QString, QString> cases[] = {
        {"取消", "Cancel"},
        {"，请重新读取。", " Read the menu bar again."},
        {" 诊断报告未能保存。", " The diagnostic report could not be saved."},
        {"诊断报告未能保存。", "诊断报告未能保存。"},
        {"", ""},
        // A row wins over the template "移除%@".
        {"移除预设", "Remove Preset"},
        {"输入释放未确认：操作已取消。", "Input release was not confirmed: The operation was cancelled."},
        {"输入释放未确认：还有 2 个", "Input release was not confirmed: 还有 2 个"},
        {"移动诊断保存失败：输入释放未确认：取消",
         "The move report could not be saved: Input release was not confirmed: Cancel"},
        {"取消：取消", "取消：取消"},
        {"专注中，还剩 25 分钟", "Focusing, 25 min left"},
        {"未完成：取消 %@ 100%%", "Not finished: 取消 %@ 100%%"},
        // A filled "%%" stands as "%" in the text, and the template still recognises it.
        {"左耳电量低 • 18%", "Left Low Battery • 18%"},
        {"左耳电量低 • 18%%", "左耳电量低 • 18%%"},
        // Of the two templates that begin with "CPU", both fit, and the longer one wins.
        {"CPU 计算中 · 12 MB", "CPU measuring · 12 MB"},
        // A literal is taken where it first occurs, and a template that opens with a placeholder never matches.
        {"还有 一 个又一 个", "还有 一 个又一 个"},
        {"3 个会话", "3 个会话"},
    };
    for (const auto& [chinese, english] : cases) {
        EXPECT_EQ(L10n::translate(chinese, InterfaceLanguage::english), english);
        EXPECT_EQ(L10n::translate(chinese, InterfaceLanguage::chinese), chinese);
    }
}

TEST(L10n, TellsTheMeaningsOfOneChineseTextApart)
{
    EXPECT_EQ(L10n::translate(u"开始"_s, InterfaceLanguage::english), u"Get Started"_s);
    EXPECT_EQ(L10n::translate(u"开始"_s, u"beginning", InterfaceLanguage::english), u"Start"_s);
    EXPECT_EQ(L10n::translate(u"开始"_s, u"beginning", InterfaceLanguage::chinese), u"开始"_s);
    // Where the table has no row for the meaning, the text is translated as it would be without one.
    EXPECT_EQ(L10n::translate(u"专注中，还剩 25 分钟"_s, u"beginning", InterfaceLanguage::english),
              u"Focusing, 25 min left"_s);
    EXPECT_EQ(L10n::translate(u"开始吧吧"_s, u"beginning", InterfaceLanguage::english), u"开始吧吧"_s);
}

TEST(L10n, FillsPlaceholdersInOrderAndOnlyOnce)
{
    EXPECT_EQ(L10n::fill(u"%@|%d|%@|%@|%@", u"%@"_s, -3, 0.25, 9223372036854775809ULL, "文"),
              u"%@|-3|0.25|9223372036854775809|文"_s);
    EXPECT_EQ(L10n::fill(u"%%@ 5% %@ %@%", 1e6), u"%@ 5% 1000000 %@%"_s);
}

TEST(L10n, SpeaksEnglish)
{
    const Testing::ScopedLanguage language(InterfaceLanguage::english);
    EXPECT_EQ(L10n::format(u"%@ 个会话"_s, 3), u"3 sessions"_s);
    EXPECT_EQ(L10n::format(u"电量低 • %@%%"_s, 18), u"Low Battery • 18%"_s);
    EXPECT_EQ(L10n::join({"A", "", "B"}), u"A B"_s);
    EXPECT_EQ(L10n::list({"A", "", "B"}), u"A, , B"_s);
    EXPECT_EQ(L10n::itemName(u"云盘"_s), u"Cloud"_s);
    EXPECT_EQ(L10n::itemName(u"取消"_s), u"取消"_s);
    EXPECT_EQ(L10n::seconds(1.26), u"1.3 s"_s);
    EXPECT_EQ(L10n::error(Error(u"系统尚未释放已停用的快捷键（-50）。"_s)),
              u"The system has not released a shortcut that was turned off (-50)."_s);
}

TEST(L10n, SpeaksChinese)
{
    const Testing::ScopedLanguage language(InterfaceLanguage::chinese);
    EXPECT_EQ(L10n::format(u"%@ 个会话"_s, 3), u"3 个会话"_s);
    EXPECT_EQ(L10n::join({"A", "", "B"}), u"AB"_s);
    EXPECT_EQ(L10n::list({"A", "B"}), u"A、B"_s);
    EXPECT_EQ(L10n::itemName(u"云盘"_s), u"云盘"_s);
    EXPECT_EQ(L10n::seconds(1.26), u"1.3 秒"_s);
}

} // namespace
} // namespace Pellmora
