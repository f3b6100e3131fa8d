/*
 * Writes and reads the texts that drags carry: a prefix followed by an id, or a fixed text for a
 * new spacer or group. The live mirror and the saved board, and the board's preview, have prefixes
 * of their own, so a text of one kind is not accepted as another.
 */
#include <PellmoraApp/Layout/Strips/StripDropRule.h>

#include <PellmoraCore/Configuration/LayoutEntry.h>
#include <PellmoraFoundation/Literals.h>
#include <PellmoraFoundation/Text.h>

namespace Pellmora {

namespace {

constexpr QStringView itemPrefix = u"pellmora:observed:";

QStringView entryPrefix(bool isPreview)
{
    return isPreview ? QStringView(u"pellmora:preview:") : QStringView(u"pellmora:actual:");
}

std::optional<QUuid> idAfter(QStringView prefix, QStringView payload)
{
    return payload.startsWith(prefix) ? Text::parseUuid(payload.sliced(prefix.size())) : std::nullopt;
}

} // namespace

QString StripDropRule::payload(const MirrorDrop& drop)
{
    if (const auto* id = std::get_if<QUuid>(&drop))
        return itemPrefix.toString() + Text::uuidString(*id);
    // Variants are equal only if they hold the same alternative and value. Ids have returned
    // above, so what is not a spacer is a group.
    return drop == MirrorDrop(PaletteItem::Kind::spacer) ? u"pellmora:palette:spacer"_s : u"pellmora:palette:group"_s;
}

std::optional<MirrorDrop> StripDropRule::drop(QStringView text)
{
    // Compares with what `payload` writes, so that reading and writing can't drift apart.
    for (const PaletteItem::Kind kind : {PaletteItem::Kind::spacer, PaletteItem::Kind::group}) {
        if (text == payload(kind))
            return kind;
    }
    return idAfter(itemPrefix, text);
}

QString LayoutInteraction::payload(const QUuid& logicalID, bool isPreview)
{
    return entryPrefix(isPreview).toString() + Text::uuidString(logicalID);
}

std::optional<QUuid> LayoutInteraction::sourceID(QStringView payload, bool isPreview,
                                                 const std::vector<LayoutEntry>& entries)
{
    const std::optional<QUuid> id = idAfter(entryPrefix(isPreview), payload);
    // An unreadable payload leaves `id` empty, and an empty optional equals no logical id, so the
    // search fails as it does for an unknown entry.
    const auto isDragged = [&](const LayoutEntry& entry) { return entry.identity.logicalID == id; };
    return std::ranges::any_of(entries, isDragged) ? id : std::nullopt;
}

} // namespace Pellmora
