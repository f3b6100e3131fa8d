/*
 * Models the status items that can be added to a layout, as a variant of two plain structs. The
 * active alternative decides the kind, and the accessors, the key and the JSON form all follow
 * from it, so there is no separate tag to keep in step. Static functions turn a kind and an id
 * into a key and back, and entry() wraps an item for the layout.
 */
#pragma once

#include <PellmoraCore/Layout/ItemRegion.h>
#include <PellmoraCore/Layout/KeyedItem.h>
#include <PellmoraFoundation/Constrained.h>
#include <PellmoraFoundation/Text.h>

#include <variant>
#include <vector>

namespace Pellmora {

// An incomplete type is enough to declare entry(); whoever calls or defines it needs
// LayoutEntry.h.
struct LayoutEntry;

struct PaletteSpacer {
    static constexpr int minimumWidth = 4;
    static constexpr int maximumWidth = 384;
    static constexpr int defaultWidth = 20;

    // The limits are part of the field's type, so describe() passes the width on without a check
    // of its own.
    Clamped<qint64, minimumWidth, maximumWidth> width = defaultWidth;
    QString label{};

    void describe(Json::Fields& fields);
    bool operator==(const PaletteSpacer&) const = default;
};

// add() keeps duplicates out by searching the members first, while remove() erases every equal
// one.
struct PaletteGroup {
    static constexpr qsizetype titleLimit = 24;
    static constexpr QStringView defaultSymbol = u"star.square.on.square";

    Constrained<QString, Text::limitedTo<titleLimit>> title{};
    QString symbol = defaultSymbol.toString();
    std::vector<KeyedItem> members{};
    bool showsOnHover = false;

    [[nodiscard]] bool contains(const KeyedItem& item) const;
    void add(const KeyedItem& item);
    void remove(const KeyedItem& item);

    void describe(Json::Fields& fields);
    bool operator==(const PaletteGroup&) const = default;
};

/// A status item that Pellmora itself adds to the layout: a spacer, or a group that gathers other programs' items.
struct PaletteItem {
    enum class Kind { spacer, group };

    using Spacer = PaletteSpacer;
    using Group = PaletteGroup;

    // What parse() reads from a key: the kind from its prefix and the id from the rest.
    struct ParsedKey {
        Kind kind;
        QUuid logicalID;

        bool operator==(const ParsedKey&) const = default;
    };

    // A default-constructed item is a spacer, since that is the first alternative.
    std::variant<Spacer, Group> payload;

    [[nodiscard]] Kind kind() const { return spacer() ? Kind::spacer : Kind::group; }

    /// The payload, or null for the other kind.
    [[nodiscard]] const Spacer* spacer() const { return std::get_if<Spacer>(&payload); }
    // Lets the fields be edited in place. The pointer is good only until the payload is given the
    // other alternative or the item is gone.
    [[nodiscard]] Spacer* spacer() { return std::get_if<Spacer>(&payload); }
    [[nodiscard]] const Group* group() const { return std::get_if<Group>(&payload); }
    [[nodiscard]] Group* group() { return std::get_if<Group>(&payload); }

    // An item with every field at its default: a spacer 20 wide, or a group with no title and no
    // members.
    [[nodiscard]] static PaletteItem make(Kind kind);

    /// The key is the status item's accessibility identifier, and so leads from a discovered item to its entry.
    [[nodiscard]] static QString keyPrefix(Kind kind);
    [[nodiscard]] static QString itemKey(QUuid logicalID, Kind kind);
    // None for a missing key, a foreign prefix, or a rest that is not a UUID.
    [[nodiscard]] static std::optional<ParsedKey> parse(const std::optional<QString>& key);
    [[nodiscard]] static std::optional<QUuid> logicalID(const std::optional<QString>& key);

    [[nodiscard]] static LayoutEntry entry(PaletteItem item, const QString& ownerBundleIdentifier, ItemRegion region,
                                           QUuid logicalID);

    // Reading replaces the whole payload, whatever kind it held before.
    void describe(Json::Fields& fields);
    bool operator==(const PaletteItem&) const = default;
};

} // namespace Pellmora
