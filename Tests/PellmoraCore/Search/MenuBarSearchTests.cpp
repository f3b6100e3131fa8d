/*
 * Checks which names a typed query finds and in what order, by joining the resulting names into
 * one string.
 */
#include <PellmoraCore/Search/MenuBarSearch.h>
#include <PellmoraFoundation/Literals.h>
#include <Support/Foundation/Printers.h>

#include <gmock/gmock.h>

namespace Pellmora::Testing {
namespace {

TEST(MenuBarSearch, PutsNamesThatBeginWithTheQueryFirst)
{
    // "Box" moves ahead of "Dropbox" because it begins with the query. "Boxed in" is switched off
    // by its flag and never appears. A blank query keeps the given order, and both spellings of é
    // match.
    const QList<MenuBarSearchCandidate> candidates{
        {{}, u"Dropbox"_s}, {{}, u"Box"_s}, {{}, u"Boxed in"_s, false}, {{}, u"Wi-Fi"_s}, {{}, u"Cafe\u0301"_s}};
    const std::pair<QString, QString> cases[] = {
        {u"\u3000BOX "_s, u"Box,Dropbox"_s},
        {u" \n"_s, u"Dropbox,Box,Wi-Fi,Cafe\u0301"_s},
        {u"wi fi"_s, {}},
        {u"caf\u00e9"_s, u"Cafe\u0301"_s},
    };
    for (const auto& [query, expected] : cases) {
        QStringList names;
        for (const auto& result : MenuBarSearch::results(query, candidates))
            names.append(result.name);
        EXPECT_EQ(names.join(u','), expected);
    }
}

} // namespace
} // namespace Pellmora::Testing
