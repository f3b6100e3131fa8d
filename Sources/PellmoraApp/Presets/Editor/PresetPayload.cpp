/*
 * Writes a preset item as a prefix, its bundle identifier and its key, parted by line breaks, and
 * reads such text back.
 */
#include <PellmoraApp/Presets/Editor/PresetPayload.h>

namespace Pellmora::PresetPayload {
namespace {

constexpr QLatin1StringView itemPrefix{"pellmora.preset.item\n"};

} // namespace

QString of(const KeyedItem& item)
{
    return itemPrefix + item.bundleIdentifier + u'\n' + item.itemKey;
}

std::optional<KeyedItem> item(QStringView payload)
{
    if (!payload.startsWith(itemPrefix))
        return std::nullopt;
    QStringView rest = payload.sliced(itemPrefix.size());
    while (rest.startsWith(u'\n'))
        rest = rest.sliced(1);

    // Only the first break separates, so a key may hold more: "a\nb\nc" gives "a" and "b\nc". An
    // empty key is refused.
    const qsizetype separator = rest.indexOf(u'\n');
    if (separator < 0 || separator == rest.size() - 1)
        return std::nullopt;
    return KeyedItem{rest.first(separator).toString(), rest.sliced(separator + 1).toString()};
}

} // namespace Pellmora::PresetPayload
