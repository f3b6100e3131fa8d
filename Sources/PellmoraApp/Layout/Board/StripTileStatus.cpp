/*
 * Shortens an entry's status to a tile badge and supplies the statuses of the preview's samples,
 * comparing translated texts in both cases, so a status or title in a language other than the
 * current one is not recognised.
 */
#include <PellmoraApp/Layout/Board/StripTileStatus.h>

#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraFoundation/Literals.h>

namespace Pellmora {

std::optional<QString> StripTileStatus::badge(const QString& status)
{
    const auto is = [&](const QString& source) { return status == L10n::translate(source); };
    if (is(u"本次运行已关联"_s) || is(u"已验证身份匹配"_s))
        return std::nullopt;
    if (is(u"暂未出现"_s) || is(u"恢复失败"_s))
        return status;
    // Other texts end here too, so the preview's 身份待确认 and 结果待确认 both become 待确认.
    return L10n::translate(is(u"本次未观察到"_s) ? u"未观察到"_s : u"待确认"_s);
}

std::optional<QString> StripTileStatus::previewText(const QString& title, PreviewScenario scenario)
{
    const auto only = [&](const QString& sample, const QString& status) {
        return title == L10n::translate(sample) ? std::optional(L10n::translate(status)) : std::nullopt;
    };
    switch (scenario) {
    case PreviewScenario::missing: return only(u"音乐"_s, u"暂未出现"_s);
    case PreviewScenario::ambiguous: return only(u"云盘"_s, u"身份待确认"_s);
    case PreviewScenario::partial: return only(u"云盘"_s, u"结果待确认"_s);
    case PreviewScenario::recovery: return only(u"云盘"_s, u"恢复失败"_s);
    default: return std::nullopt;
    }
}

} // namespace Pellmora
