/*
 * Checks text handling by what a reader sees instead of by code units: counting and cutting whole
 * characters, trimming, folding, natural order, and numbers that read the same under a German
 * default locale.
 */
#include <PellmoraFoundation/Text.h>
#include <Support/Foundation/Printers.h>

#include <gtest/gtest.h>

namespace Pellmora::Testing {
namespace {

TEST(Text, CountsAndCutsWholeCharacters)
{
    const QStringList characters{u"👨‍👩‍👧"_s, u"e\u0301"_s, u"🇨🇳"_s, u"\r\n"_s, u"菜"_s};
    const QString text = characters.join(QString());
    EXPECT_EQ(Text::characters(text), characters);
    EXPECT_EQ(Text::characterCount({}), 0);
    for (qsizetype count = 0; count <= 6; ++count) {
        EXPECT_EQ(Text::prefix(text, count), characters.mid(0, count).join(QString()));
        // Count 2 expects mid(3), the last two characters; the clamp makes count 6 expect the
        // whole text.
        EXPECT_EQ(Text::suffix(text, count), characters.mid(std::max<qsizetype>(5 - count, 0)).join(QString()));
    }
}

TEST(Text, TrimsFoldsAndSortsAsPeopleExpect)
{
    EXPECT_EQ(Text::trimmed(u"\u3000\n a b\u00a0"), u"a b"_s);
    EXPECT_EQ(Text::trimmedOfSpaces(u"\t\na\n "), u"\na\n"_s);
    EXPECT_TRUE(Text::containsFolded(u"Café ＷｉＦｉ", u"CAFE wifi"));

    QStringList names{u"Item 10"_s, u"zebra"_s, u"item 2"_s, u"Éclair"_s};
    std::ranges::sort(names, Text::naturallyPrecedes);
    EXPECT_EQ(names, (QStringList{u"Éclair"_s, u"item 2"_s, u"Item 10"_s, u"zebra"_s}));
}

TEST(Text, NumbersIgnoreTheLocale)
{
    // German would write 1.234,50, so a locale that leaks into the formatting shows at once.
    QLocale::setDefault(QLocale::German);
    EXPECT_EQ(Text::fixed(1234.5, 2), u"1234.50"_s);
    EXPECT_EQ(Text::shortest(0.1), u"0.1"_s);
    EXPECT_EQ(Text::parseNumber(u"+1.5e1"), 15.0);
    for (const QString& text : {u"1,5"_s, u" 1"_s, u""_s, u"nan"_s, u"+-1"_s, u"1e999"_s})
        EXPECT_EQ(Text::parseNumber(text), std::nullopt) << qPrintable(text);
    // The default locale belongs to the whole process, so later tests would otherwise run in
    // German.
    QLocale::setDefault(QLocale::c());
}

} // namespace
} // namespace Pellmora::Testing
