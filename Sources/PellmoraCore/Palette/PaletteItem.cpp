/*
 * Builds palette items, ties them to layout entries through their keys, and describes their fields
 * to the JSON layer. itemKey() and parse() both rely on keyPrefix(), so a changed prefix changes
 * what is written and what is recognised together, and keys made with the old one are no longer
 * parsed.
 */
#include <PellmoraCore/Palette/PaletteItem.h>

#include <PellmoraCore/Configuration/LayoutEntry.h>
#include <PellmoraFoundation/Json/Coding.h>

#include <algorithm>

namespace Pellmora {

void PaletteSpacer::describe(Json::Fields& fields)
{
    fields.defaulted("width", width);
    fields.defaulted("label", label);
}

bool PaletteGroup::contains(const KeyedItem& item) const
{
    return std::ranges::find(members, item) != members.end();
}

void PaletteGroup::add(const KeyedItem& item)
{
    // A member added again keeps its old place, so the order is that of the first adding.
    if (!contains(item))
        members.push_back(item);
}

void PaletteGroup::remove(const KeyedItem& item)
{
    std::erase(members, KeyedItem(item)); // A copy, since `item` may be one of the members.
}

void PaletteGroup::describe(Json::Fields& fields)
{
    fields.defaulted("title", title);
    fields.defaulted("symbol", symbol);
    fields.defaulted("members", members);
    fields.defaulted("showsOnHover", showsOnHover);
}

PaletteItem PaletteItem::make(Kind kind)
{
    return kind == Kind::spacer ? PaletteItem{Spacer{}} : PaletteItem{Group{}};
}

QString PaletteItem::keyPrefix(Kind kind)
{
    return kind == Kind::spacer ? u"pellmora.spacer."_s : u"pellmora.group."_s;
}

QString PaletteItem::itemKey(QUuid logicalID, Kind kind)
{
    return keyPrefix(kind) + Text::uuidString(logicalID);
}

std::optional<PaletteItem::ParsedKey> PaletteItem::parse(const std::optional<QString>& key)
{
    for (const Kind kind : {Kind::spacer, Kind::group}) {
        const QString prefix = keyPrefix(kind);
        // The first matching prefix settles the kind. If no UUID follows it, the result is none,
        // and the other kind is not tried.
        if (key && key->startsWith(prefix))
            return Text::parseUuid(key->sliced(prefix.size())).transform([&](QUuid id) { return ParsedKey{kind, id}; });
    }
    return std::nullopt;
}

std::optional<QUuid> PaletteItem::logicalID(const std::optional<QString>& key)
{
    return parse(key).transform([](const ParsedKey& parsed) { return parsed.logicalID; });
}

LayoutEntry PaletteItem::entry(PaletteItem item, const QString& ownerBundleIdentifier, ItemRegion region,
                               QUuid logicalID)
{
    // Initialisers in braces run in order, so item.kind() is read for the key before the item is
    // moved into `palette`. The same id goes into the identity and the key, which lets logicalID()
    // lead from the key back to this entry.
    return {.identity = {.logicalID = logicalID,
                         .bundleIdentifier = ownerBundleIdentifier,
                         .itemKey = itemKey(logicalID, item.kind())},
            .region = region,
            .palette = std::move(item)};
}

void PaletteItem::describe(Json::Fields& fields)
{
    if (fields.isReading()) {
        const Json::Reader& object = fields.reader();
        // If both members are present, the spacer is the one that is read.
        if (!object.member("spacer") && !object.member("group"))
            object.fail(u"Unknown palette item"_s);
        *this = make(object.member("spacer") ? Kind::spacer : Kind::group);
    }
    // The member's name is the only record of the kind in the JSON, so renaming it would make
    // stored items unreadable.
    if (spacer())
        fields.required("spacer", *spacer());
    else
        fields.required("group", *group());
}

} // namespace Pellmora
