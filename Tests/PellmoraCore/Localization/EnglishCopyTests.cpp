#include <PellmoraCore/Localization/EnglishCopy.h>
#include <PellmoraFoundation/Literals.h>
#include <Support/Foundation/Paths.h>

#include <QDirIterator>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace Pellmora {
namespace {

QStringList matches(const QRegularExpression& pattern, const QString& text)
{
    QStringList found;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text))
        found.append(match.captured());
    return found;
}

bool hasChinese(const QString& text)
{
    static const QRegularExpression ideograph(uR"([\x{4e00}-\x{9fff}])"_s);
    return text.contains(ideograph);
}

/// The string literals of C++ or QML code that hold Chinese. Comments and raw strings don't count, nor does what the
/// comment "// Not translated" marks: the line that it ends, or on a line of its own, everything up to a blank line.
QStringList chineseLiterals(QString code)
{
    static const QRegularExpression exempt(uR"(^ *// Not translated.*(\n.+)*|^.*// Not translated.*)"_s,
                                           QRegularExpression::MultilineOption);
    static const QString quoted = uR"re("(?:[^"\\\n]|\\.)*+")re"_s;
    static const QRegularExpression piece(quoted);
    static const QRegularExpression token(QStringList{
        uR"(//.*|/\*[\s\S]*?\*/)"_s, // comments
        uR"re(R"(\w*)\([\s\S]*?\)\1")re"_s, // raw strings
        uR"(\d[\w']*|'(?:[^'\\\n]|\\.)*')"_s, // numbers such as 1'000, and characters such as '"'
        uR"(%1(?:(?:_s)?\s*u?%1)*)"_s.arg(quoted), // a literal, perhaps in several pieces
    }
                                              .join(u'|'));

    QStringList literals;
    for (const QString& found : matches(token, code.remove(exempt))) {
        if (!found.startsWith(u'"') || !hasChinese(found))
            continue;
        QString text;
        for (const QString& part : matches(piece, found))
            text += part.sliced(1).chopped(1);
        literals.append(text.replace(u"\\n"_s, u"\n"_s).replace(u"\\\""_s, u"\""_s));
    }
    return literals;
}

bool hasEnglish(const QString& text)
{
    static const QRegularExpression openEnd(u"：(%@)?$"_s);
    return EnglishCopy::table().contains(text) || EnglishCopy::name(text)
           || EnglishCopy::isCompositionPrefix(QString(text).remove(openEnd));
}

TEST(EnglishCopy, RowsAreUniqueEnglishAndKeepTheirPlaceholders)
{
    const QRegularExpression placeholder(u"%[@d%]"_s);
    const QRegularExpression fullWidth(uR"([\x{3000}-\x{9fff}\x{ff00}-\x{ffef}])"_s);
    QSet<QStringView> seen;
    for (const auto& row : EnglishCopy::rows()) {
        const QString chinese = row.chinese.toString();
        const QString english = row.english.toString();
        SCOPED_TRACE(chinese.toStdString());
        EXPECT_FALSE(seen.contains(row.chinese)) << "is in the table twice";
        seen.insert(row.chinese);
        EXPECT_FALSE(english.isEmpty() || english.contains(fullWidth)) << "needs English";
        EXPECT_EQ(matches(placeholder, english), matches(placeholder, chinese));
    }
}

/// Every Chinese text of the sources, and the file that holds it.
QList<std::pair<QString, QString>> sourceTexts()
{
    QList<std::pair<QString, QString>> texts;
    QDirIterator files(Testing::sourcePath(u"Sources"_s), {"*.h", "*.cpp", "*.qml", "*.js"}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly))
            ADD_FAILURE() << qUtf8Printable(file.fileName()) << " can't be read";
        for (const QString& text : chineseLiterals(QString::fromUtf8(file.readAll())))
            texts.append({file.fileName(), text});
    }
    return texts;
}

TEST(EnglishCopy, EveryChineseTextInTheSourcesHasARow)
{
    const auto texts = sourceTexts();
    for (const auto& [file, text] : texts) {
        EXPECT_TRUE(hasEnglish(text)) << qUtf8Printable(file) << ": \"" << qUtf8Printable(text)
                                      << "\" needs a row in EnglishRows.inc";
    }
    EXPECT_GT(texts.size(), 0);
}

TEST(EnglishCopy, TextsNameNoOtherPlatformWhereTheirFeatureWorksHere)
{
    static const QRegularExpression otherPlatform(
        uR"(\bMac\b|macOS|Finder|AirDrop|[Kk]eychain|System Settings|钥匙串|系统设置|访达)"_s);
    // Nor do they say that the system asks for a permission, which nothing here does.
    static const QRegularExpression systemAsks(uR"([Tt]he system (asks|reveals)|系统会问|系统只在|由系统逐个)"_s);
    // Shown only for what doesn't happen here: a permission withheld, a login item that awaits approval, a system
    // version to adapt to, and sharing by AirDrop, which comes with the shelf.
    const QSet<QString> ofAbsentFeatures{
        u"在系统设置“隐私与安全性 → 辅助功能”中打开 Pellmora，本页会自动检测。"_s,
        u"在系统设置中打开 Pellmora，本页会自动检测。"_s,
        u"打开系统设置"_s,
        u"打开系统设置…"_s,
        u"已加入登录项，但还需要在“系统设置 › 通用 › 登录项”中允许。"_s,
        u"Pellmora 不能读取日历，请在这个节点的设置里打开系统设置处理。"_s,
        u"没有允许 Pellmora 控制“%@”。请到“系统设置 › 隐私与安全性 › 自动化”里打开。"_s,
        u"第一次用到时由系统逐个应用询问"_s,
        u"Pellmora 正在适配 macOS %@，适配完成前暂不移动菜单栏项目；隐藏与显示照常可用。"_s,
        u"AirDrop"_s,
        u"动作替你做事：控制 Apple Music 和 Spotify、切换系统设置、运行你自己的脚本。"_s, // Settings in general.
    };
    for (const auto& [file, text] : sourceTexts()) {
        const QString english = EnglishCopy::table().value(text).toString();
        EXPECT_FALSE(!ofAbsentFeatures.contains(text)
                     && (text.contains(otherPlatform) || english.contains(otherPlatform) || text.contains(systemAsks)
                         || english.contains(systemAsks)))
            << qUtf8Printable(file) << ": \"" << qUtf8Printable(text) << "\" / \"" << qUtf8Printable(english) << '"';
    }
}

TEST(EnglishCopy, TheSearchForTextsReadsCodeAsACompilerDoes)
{
    const QString code = uR"code(
        f('"', 1'000, u"一"_s, "https://二", 2'000); // "注释"
        /* "注释" */ g(uR"("脚本")", u"三\n"
                      u"\"四\""_s, "Latin");
        h(u"词"); // Not translated: a search word.
        // Not translated: file names.
        i(u"名");

        text: L10n.tr("五")
    )code"_s;
    EXPECT_EQ(chineseLiterals(code), (QStringList{"一", "https://二", "三\n\"四\"", "五"}));
}

} // namespace
} // namespace Pellmora
