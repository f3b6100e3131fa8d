/*
 * Takes the title and symbol of each section from one switch, and packs them with a translated
 * summary and the raw region value into a record.
 */
#include <PellmoraApp/Layout/Strips/RegionLook.h>

#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraFoundation/Literals.h>

namespace Pellmora {

namespace {

struct Look {
    QString title;
    QString symbol;
};

Look lookOf(ItemRegion region)
{
    switch (region) {
    case ItemRegion::visible: return {u"显示的项目"_s, u"eyeglasses"_s};
    case ItemRegion::hidden: return {u"隐藏项目"_s, u"eyeglasses.slash"_s};
    case ItemRegion::alwaysHidden: return {u"始终隐藏"_s, u"circle.slash"_s};
    }
    // Each region returns above. Without a `default`, compilers can warn about a new region;
    // getting here with one would be undefined behaviour.
    std::unreachable();
}

} // namespace

QString RegionLook::title(ItemRegion region)
{
    return L10n::translate(lookOf(region).title);
}

ViewRecord RegionLook::describe(ItemRegion region, qsizetype itemCount)
{
    return {{"id", rawValue(region)},
            {"title", title(region)},
            {"symbol", lookOf(region).symbol},
            {"summary", L10n::format(u"%@，%@ 个项目"_s, title(region), itemCount)}};
}

} // namespace Pellmora
