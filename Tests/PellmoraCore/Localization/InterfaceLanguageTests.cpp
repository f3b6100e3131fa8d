/*
 * Checks how Chinese or English is chosen as the interface language, starting from the pure rule
 * over a list of identifiers. Further tests put the sources against each other: the environment
 * variable beats the stored defaults, and these beat the session's languages. The answer is cached
 * for the whole process, so tests that store a new list must invalidate or override it before they
 * read. The last test follows such writes through the center, which turns them into signals.
 */
#include <PellmoraCore/Identity/ProductIdentifiers.h>
#include <PellmoraCore/Localization/InterfaceLanguageCenter.h>
#include <PellmoraFoundation/Defaults.h>
#include <Support/Foundation/Await.h>

#include <QLocale>

#include <gtest/gtest.h>

namespace Pellmora {
namespace {

using enum InterfaceLanguage::Value;

// A failed ASSERT leaves only this helper. The test is marked as failed, but its caller goes on.
void chooseLanguages(const QStringList& identifiers)
{
    UserDefaults defaults(ProductIdentifiers::application);
    defaults.set(u"AppleLanguages"_s, identifiers);
    ASSERT_TRUE(defaults.synchronize());
}

TEST(InterfaceLanguage, TheFirstIdentifierThatNamesChineseOrEnglishDecides)
{
    // "english-US" names neither language, because its first part is not "en", so "zh" decides.
    // "-en" does count as English despite the hyphen in front. Lists without a match, and the
    // empty list, give English.
    const std::pair<QStringList, InterfaceLanguage> cases[] = {
        {{"zh"}, chinese},
        {{"zh_CN"}, chinese},
        {{"ZH-hant-TW"}, chinese},
        {{"ja", "fr-FR", "zh-Hans-CN", "en"}, chinese},
        {{"english-US", "", "zh"}, chinese},
        {{"-en", "zh"}, english},
        {{"EN_us", "zh"}, english},
        {{"chinese"}, english},
        {{"ja", "ko"}, english},
        {{}, english},
    };
    for (const auto& [identifiers, language] : cases)
        EXPECT_EQ(InterfaceLanguage::resolve(identifiers), language) << qPrintable(identifiers.join(u','));
}

TEST(InterfaceLanguage, TheEnvironmentWinsOverTheDefaults)
{
    // The variable is read once, so this needs a fresh process. What that leaves behind goes with our own home.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    qputenv("TMPDIR", qgetenv("HOME"));
    const auto exitWithLanguage = [] {
        // The blanks around the value must not matter. The defaults say English, so exit code 0
        // proves that the variable decided.
        qputenv("PELLMORA_LANGUAGE", " zh_CN\n");
        chooseLanguages({"en"});
        std::_Exit(InterfaceLanguage::current() == chinese ? 0 : 1);
    };
    EXPECT_EXIT(exitWithLanguage(), testing::ExitedWithCode(0), "");
}

TEST(InterfaceLanguage, TheDefaultsWinOverTheSessionAndAreReadOnlyAfterAnInvalidation)
{
    chooseLanguages({});
    // An empty stored list counts as none, so the session's languages come through.
    EXPECT_EQ(InterfaceLanguage::preferredLanguages(), QLocale::system().uiLanguages());

    chooseLanguages({"ja", "zh"});
    InterfaceLanguage::invalidateCurrent();
    EXPECT_EQ(InterfaceLanguage::current(), chinese);
    chooseLanguages({"en"});
    // Still Chinese: the new list is stored, but the cached answer stands until it is invalidated.
    EXPECT_EQ(InterfaceLanguage::current(), chinese);
    InterfaceLanguage::invalidateCurrent();
    EXPECT_EQ(InterfaceLanguage::current(), english);
}

TEST(InterfaceLanguageCenter, PublishesEachRealChangeOfTheDefaultsOnce)
{
    // Starting from English makes "zh" a real change, whatever earlier tests left behind.
    InterfaceLanguage::overrideCurrent(english);
    InterfaceLanguageCenter center;
    int changes = 0;
    QObject::connect(&center, &InterfaceLanguageCenter::changed, [&] { ++changes; });
    center.start();
    center.start();

    for (const QString& identifier : {u"zh"_s, u"en-GB"_s, u"zh-Hans"_s}) {
        chooseLanguages({identifier});
        // Waiting here keeps two writes from merging into one change. English to zh, en-GB and
        // zh-Hans makes three; the second start and the refresh add none.
        EXPECT_TRUE(Testing::eventually([&] { return center.language() == InterfaceLanguage::resolve({identifier}); }));
    }
    center.refresh();
    EXPECT_EQ(changes, 3);
}

} // namespace
} // namespace Pellmora
