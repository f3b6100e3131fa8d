#include <PellmoraApp/Settings/SettingsPages.h>

#include <PellmoraApp/Settings/PagePresenter.h>
#include <PellmoraFoundation/Literals.h>

namespace Pellmora {

namespace {

template <typename P>
std::unique_ptr<PagePresenter> make(const SettingsContext& context)
{
    if constexpr (std::constructible_from<P, const SettingsContext&>)
        return std::make_unique<P>(context);
    else
        return std::make_unique<P>(context.model);
}

} // namespace

std::span<const SettingsPageEntry> settingsPages()
{
    static const std::vector<SettingsPageEntry> pages = {};
    return pages;
}

} // namespace Pellmora
