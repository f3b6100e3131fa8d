/*
 * Checks the symbol search against the full list of names.
 */
#include <PellmoraDesktop/Symbols/Symbols.h>
#include <PellmoraFoundation/Literals.h>
#include <PellmoraViews/Design/SymbolCatalog.h>

#include <gmock/gmock.h>

namespace Pellmora {
namespace {

TEST(SymbolCatalog, OffersEverySymbolOnceAndMatchesInAnyCase)
{
    // A blank search offers everything. A symbol offered twice would survive the sorting and break
    // the equality.
    QStringList sorted = SymbolCatalog::matching(u"  "_s);
    sorted.sort();
    EXPECT_EQ(sorted, Symbols::allNames());
    EXPECT_EQ(SymbolCatalog::matching(u" LEAF "_s), (QStringList{"leaf", "leaf.fill"}));
}

} // namespace
} // namespace Pellmora
