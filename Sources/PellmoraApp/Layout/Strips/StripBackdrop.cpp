/*
 * Picks black or white content for a sampled colour and hands both colours to the view, with dark
 * grey as the ground when there is no sample.
 */
#include <PellmoraApp/Layout/Strips/StripBackdrop.h>

#include <QVariantMap>

namespace Pellmora {

namespace {

constexpr double lightLuminance = 0.6;

} // namespace

bool StripBackdrop::usesDarkContent(const std::optional<QColor>& backdrop)
{
    if (!backdrop)
        return false;
    // The weights add up to 10000 and a channel reaches 255, so the result runs from 0 to 1. Pure
    // green gives 0.7152 and takes black content, pure red gives 0.2126 and takes white.
    return (2126 * backdrop->red() + 7152 * backdrop->green() + 722 * backdrop->blue()) / 2'550'000.0 > lightLuminance;
}

QVariant StripBackdrop::describe(const std::optional<QColor>& backdrop)
{
    return QVariantMap{{"ground", backdrop ? QColor(backdrop->rgb()) : QColor(Qt::darkGray)},
                       {"ink", QColor(usesDarkContent(backdrop) ? Qt::black : Qt::white)}};
}

} // namespace Pellmora
