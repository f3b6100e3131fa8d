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

TEST(EnglishCopy, EveryChineseTextInTheSourcesHasARow)
{
    qsizetype checked = 0;
    QDirIterator files(Testing::sourcePath(u"Sources"_s), {"*.h", "*.cpp", "*.qml", "*.js"}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        for (const QString& text : chineseLiterals(QString::fromUtf8(file.readAll()))) {
            ++checked;
            EXPECT_TRUE(hasEnglish(text)) << qUtf8Printable(file.fileName()) << ": \"" << qUtf8Printable(text)
                                          << "\" needs a row in EnglishRows.inc";
        }
    }
    EXPECT_GT(checked, 0);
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
