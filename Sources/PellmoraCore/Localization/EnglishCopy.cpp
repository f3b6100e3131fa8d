/*
 * Serves the translation data from one packed literal: rows() walks it and yields views into it,
 * and table() and templates() each build their own index from such a walk, once, on first use. The
 * views stay valid because the literal lives as long as the program. Built-in names and
 * composition prefixes are separate small arrays, searched linearly.
 */
#include <PellmoraCore/Localization/EnglishCopy.h>

#include <algorithm>

namespace Pellmora::EnglishCopy {

namespace {

// All rows make one literal, each text ended by a null. An array of pointers would have to be relocated at every
// launch, while this stays on disk until it is read.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Woverlength-strings"
#define ROW(chinese, english) chinese u"\0" english u"\0"
// Adjacent literals join into one, and the null that closes the whole literal reads as an empty
// text, which ends the walk in rows().
constexpr char16_t packedRows[] =
#include <PellmoraCore/Localization/EnglishRows.inc>
    ;
#undef ROW
#pragma GCC diagnostic pop

constexpr Row names[] = {
    {u"无线网络", u"Wi-Fi"},
    {u"电池", u"Battery"},
    {u"日历", u"Calendar"},
    {u"云盘", u"Cloud"},
    {u"音乐", u"Music"},
    {u"剪贴板", u"Clipboard"},
    {u"剪贴板图片", u"Clipboard image"},
    {u"示例项目", u"Sample"},
    {u"未命名应用", u"Unnamed app"},
    {u"未命名菜单栏项目", u"Unnamed menu bar item"},
    {u"已保存 · 等待关联", u"Saved · waiting to link"},
};

constexpr QStringView compositionPrefixes[] = {
    u"输入释放仍未确认", u"输入释放未确认", u"无法确认要移动的项目", u"无法确认放置位置", u"移动诊断保存失败",
};

} // namespace

QList<Row> rows()
{
    QList<Row> rows;
    for (const char16_t* next = packedRows; *next != u'\0';) {
        const QStringView chinese(next);
        // Steps over the null between the texts: after a Chinese text of 2 units, the English
        // starts at offset 3.
        const QStringView english(chinese.utf16() + chinese.size() + 1);
        rows.append({chinese, english});
        next = english.utf16() + english.size() + 1;
    }
    return rows;
}

const QHash<QStringView, QStringView>& table()
{
    static const auto table = [] {
        const QList<Row> all = rows();
        QHash<QStringView, QStringView> index;
        index.reserve(all.size());
        // Of two rows with the same Chinese text the later one wins, since insert replaces the
        // value.
        for (const Row& row : all)
            index.insert(row.chinese, row.english);
        return index;
    }();
    return table;
}

const QList<Row>& templates()
{
    static const auto templates = [] {
        QList<Row> found = rows();
        // Drops both -1, where there is no "%@", and 0, where it leads. So every template kept has
        // a first character that filledTemplate() can compare.
        found.removeIf([](const Row& row) { return row.chinese.indexOf(u"%@") <= 0; });
        found.squeeze();
        return found;
    }();
    return templates;
}

std::optional<QStringView> name(QStringView chinese)
{
    const auto* row = std::ranges::find(names, chinese, &Row::chinese);
    return row == std::end(names) ? std::nullopt : std::optional(row->english);
}

bool isCompositionPrefix(QStringView text)
{
    return std::ranges::find(compositionPrefixes, text) != std::end(compositionPrefixes);
}

} // namespace Pellmora::EnglishCopy
