/*
 * Builds the record for an item's glyph: its picture, or a null image if none is known, and the
 * backdrop only once sampled.
 */
#include <PellmoraApp/Images/ItemGlyph.h>

#include <PellmoraApp/Images/MenuBarImageModel.h>

namespace Pellmora {

ViewRecord itemGlyph(const DiscoveredItem& item, const MenuBarImageModel& images)
{
    ViewRecord glyph{{u"image"_s, QVariant::fromValue(images.image(item).value_or(ItemPicture()).image)}};
    if (const auto backdrop = images.backdrop())
        glyph.insert(u"backdrop"_s, QVariant::fromValue(QColor::fromRgb(backdrop->rgb())));
    return glyph;
}

} // namespace Pellmora
