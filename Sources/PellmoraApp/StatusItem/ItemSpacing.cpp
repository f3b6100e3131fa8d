#include <PellmoraApp/StatusItem/ItemSpacing.h>

#include <PellmoraApp/Hub/AppDocument.h>
#include <PellmoraCore/Localization/L10n.h>

namespace Pellmora {

ItemSpacing::ItemSpacing(AppDocument& document, Defaults& defaults)
    : m_document(document)
    , m_store(defaults)
{
}

void ItemSpacing::apply(MenuBarSpacing spacing)
{
    try {
        m_store.apply(points(spacing));
    } catch (const Error& error) {
        m_document.setErrorMessage(L10n::format(u"菜单栏间距未能写入：%@"_s, L10n::error(error)));
    }

    const std::optional<int> stored = m_store.current();
    if (std::exchange(m_inEffect, stored) == stored)
        return;
    Q_EMIT changed();
    if (stored != m_atLaunch)
        Q_EMIT needsRelogin();
}

std::optional<QString> ItemSpacing::spacingNote() const
{
    if (m_inEffect != m_atLaunch)
        return L10n::translate(u"已写入系统：之后打开的应用立即使用新间距，已在运行的应用要重新登录后才会更新。"_s);
    if (!menuBarSpacingWithPoints(m_inEffect))
        return L10n::format(u"当前系统间距为 %@ pt，由其他工具设置；选择任一档位都会改写它。"_s, *m_inEffect);
    return std::nullopt;
}

} // namespace Pellmora

#include "moc_ItemSpacing.cpp"
