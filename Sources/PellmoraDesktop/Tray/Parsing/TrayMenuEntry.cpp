/*
 * Turns an unpacked menu layout into a tree of entries that keeps to the limits on depth, number
 * and size. `LayoutParser` goes down the tree with `children` and `entry` calling each other, and
 * the ids it has met are shared by all levels, which both rejects repeats and counts the entries.
 * The helpers above it each translate one property, such as a label or a shortcut, and fall back
 * to an empty or plain value when they can't read it.
 */
#include <PellmoraDesktop/Tray/Parsing/TrayMenuEntry.h>

#include <PellmoraDesktop/Tray/Parsing/BusValue.h>

#include <QBuffer>
#include <QHash>
#include <QImageReader>
#include <QSet>

#include <optional>

using namespace Qt::StringLiterals;

namespace Pellmora {
namespace {

using Kind = TrayMenuEntry::Kind;

constexpr int keptIconSide = 48;
constexpr qsizetype maximumIconNameLength = 255;
constexpr qsizetype maximumKeyNameLength = 32;

/// On the bus an underscore marks the access key, and two stand for one.
QString parseLabel(const QVariant& value)
{
    // Ampersands are doubled first, so that the single ones set below are the only access keys.
    // The limit applies before the doubling, and the result may be longer.
    QString label = BusValue::line(value, TrayMenuEntry::maximumLabelLength).replace(u'&', u"&&"_s);
    // "_Open" becomes "&Open". In "a__b" the first underscore is removed and the search goes on
    // behind the second, which stays as text. An underscore at the end or before an ampersand is
    // left alone, as "&&&" would be misread.
    for (qsizetype at = label.indexOf(u'_'); at >= 0 && at + 1 < label.size(); at = label.indexOf(u'_', at + 1)) {
        if (label[at + 1] == u'_')
            label.remove(at, 1);
        else if (label[at + 1] != u'&')
            label[at] = u'&';
    }
    return label;
}

QImage parseIcon(QByteArray png)
{
    if (png.isEmpty())
        return {};
    QBuffer buffer(&png);
    QImageReader reader(&buffer, "png");
    reader.setAutoDetectImageFormat(false);
    // The size is asked for before the pixels are decoded, so an oversized picture is turned down
    // without the cost of decoding it. An unreadable header gives an empty size and is turned down
    // as well.
    const QSize size = reader.size();
    const int side = std::max(size.width(), size.height());
    if (size.isEmpty() || side > TrayMenuEntry::maximumIconSide)
        return {};
    QImage image = reader.read();
    if (image.isNull() || side <= keptIconSide)
        return image;
    // The longer side becomes 48: 128 by 64 shrinks to 48 by 24.
    return image.scaled(keptIconSide, keptIconSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

/// The names that a key goes by on the bus where they differ from Qt's.
const QHash<QString, QString>& keyNames()
{
    static const QHash<QString, QString> names{
        {u"plus"_s, u"+"_s},       {u"minus"_s, u"-"_s},          {u"comma"_s, u","_s},
        {u"period"_s, u"."_s},     {u"equal"_s, u"="_s},          {u"slash"_s, u"/"_s},
        {u"backslash"_s, u"\\"_s}, {u"semicolon"_s, u";"_s},      {u"apostrophe"_s, u"'"_s},
        {u"grave"_s, u"`"_s},      {u"bracketleft"_s, u"["_s},    {u"bracketright"_s, u"]"_s},
        {u"Page_Up"_s, u"PgUp"_s}, {u"Page_Down"_s, u"PgDown"_s}, {u"Prior"_s, u"PgUp"_s},
        {u"Next"_s, u"PgDown"_s},
    };
    return names;
}

std::optional<Qt::KeyboardModifier> parseModifier(const QString& name)
{
    static const QHash<QString, Qt::KeyboardModifier> modifiers{
        {u"Control"_s, Qt::ControlModifier}, {u"Ctrl"_s, Qt::ControlModifier}, {u"Alt"_s, Qt::AltModifier},
        {u"Shift"_s, Qt::ShiftModifier},     {u"Super"_s, Qt::MetaModifier},   {u"Meta"_s, Qt::MetaModifier},
        {u"Num"_s, Qt::KeypadModifier},
    };
    const auto found = modifiers.find(name);
    return found == modifiers.end() ? std::nullopt : std::optional(*found);
}

/// The bus hands a list of texts over as such, and one in a variant as a list of values.
QStringList texts(const QVariant& value)
{
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList();
    QStringList texts;
    for (const QVariant& element : BusValue::list(value))
        texts.append(BusValue::line(element, maximumKeyNameLength));
    return texts;
}

/// One chord: modifier names, then the key's name ("Control", "Shift", "L").
std::optional<QKeyCombination> parseChord(const QVariant& value)
{
    const QStringList names = texts(value);
    // The last name is the key, which leaves room for five modifiers.
    if (names.isEmpty() || names.size() > 6)
        return std::nullopt;
    Qt::KeyboardModifiers modifiers;
    for (const QString& name : names.first(names.size() - 1)) {
        const auto modifier = parseModifier(name);
        if (!modifier)
            return std::nullopt;
        modifiers |= *modifier;
    }
    const QString& name = names.last();
    const QKeySequence key = QKeySequence::fromString(keyNames().value(name, name), QKeySequence::PortableText);
    // The name must stand for exactly one bare key. "Ctrl+L" given as a key name is refused,
    // because modifiers have to come as names of their own.
    if (name.size() > maximumKeyNameLength || key.count() != 1 || key[0].key() == Qt::Key_unknown
        || key[0].keyboardModifiers() != Qt::NoModifier)
        return std::nullopt;
    return QKeyCombination(modifiers, key[0].key());
}

/// A list of chords, pressed one after the other. A chord that can't be read spoils the whole sequence.
QKeySequence parseShortcut(const QVariant& value)
{
    const QVariantList chords = BusValue::list(value);
    if (chords.isEmpty() || chords.size() > 4)
        return {};
    std::array<QKeyCombination, 4> keys;
    // A default `QKeyCombination` holds `Key_unknown`, not nothing. Unused places must be 0 for
    // the sequence to end after the last chord.
    keys.fill(QKeyCombination::fromCombined(0));
    for (qsizetype index = 0; index < chords.size(); ++index) {
        const auto chord = parseChord(chords[index]);
        if (!chord)
            return {};
        keys[index] = *chord;
    }
    return QKeySequence(keys[0], keys[1], keys[2], keys[3]);
}

Kind parseKind(const QVariantMap& properties, bool hasChildren)
{
    // The order settles conflicts: a separator stays one even with children, and an entry with
    // children is a submenu even if it also has a toggle type. An entry that announces a submenu
    // without sending children becomes an empty one.
    if (properties[u"type"_s] == u"separator"_s)
        return Kind::separator;
    if (hasChildren || properties[u"children-display"_s] == u"submenu"_s)
        return Kind::submenu;
    if (properties[u"toggle-type"_s] == u"checkmark"_s)
        return Kind::check;
    return properties[u"toggle-type"_s] == u"radio"_s ? Kind::radio : Kind::action;
}

/// A node of a layout is an id, a dictionary of properties and a list of nodes.
class LayoutParser {
public:
    std::vector<TrayMenuEntry> children(const QVariantList& nodes, int depth)
    {
        std::vector<TrayMenuEntry> entries;
        for (const QVariant& node : nodes) {
            // The ids include the root's, so the set exceeds 3000 just when 3000 entries have been
            // taken.
            if (entries.size() == TrayMenuEntry::maximumChildren || m_ids.size() > TrayMenuEntry::maximumEntries)
                break;
            if (auto parsed = entry(BusValue::list(node), depth))
                entries.push_back(std::move(*parsed));
        }
        return entries;
    }

private:
    std::optional<TrayMenuEntry> entry(const QVariantList& node, int depth)
    {
        if (node.size() != 3 || node[0].typeId() != QMetaType::Int)
            return std::nullopt;
        const int id = node[0].toInt();
        const QVariantMap properties = node[1].toMap();
        const QVariantList nodes = BusValue::list(node[2]);
        // Skipping a hidden entry skips its whole submenu. An entry with id 0 is refused as well,
        // since that id is taken from the start.
        if (m_ids.contains(id) || properties[u"visible"_s] == QVariant(false))
            return std::nullopt;
        // Noted before the children are read, so that no descendant can repeat the id of an entry
        // above it.
        m_ids.insert(id);

        TrayMenuEntry entry;
        entry.id = id;
        entry.kind = parseKind(properties, !nodes.isEmpty());
        entry.label = parseLabel(properties[u"label"_s]);
        // A missing property equals neither true nor false, so an entry is enabled, and likewise
        // visible, unless told otherwise.
        entry.enabled = properties[u"enabled"_s] != QVariant(false);
        entry.checked = properties[u"toggle-state"_s] == QVariant(1);
        entry.iconName = BusValue::line(properties[u"icon-name"_s], maximumIconNameLength);
        entry.icon = parseIcon(properties[u"icon-data"_s].toByteArray());
        if (entry.kind != Kind::separator && entry.kind != Kind::submenu)
            entry.shortcut = parseShortcut(properties[u"shortcut"_s]);
        if (entry.kind == Kind::submenu) {
            // The top entries have depth 1. A submenu at depth 10 is kept, but its children aren't
            // read.
            if (depth < TrayMenuEntry::maximumDepth)
                entry.children = children(nodes, depth + 1);
            else
                entry.enabled = false;
        }
        return entry;
    }

    QSet<int> m_ids{0}; // The root's.
};

} // namespace

TrayMenuEntry TrayMenuEntry::parse(const QVariant& layout)
{
    TrayMenuEntry root;
    root.kind = Kind::submenu;
    // Only the children of the outermost node are used. A layout that is too short or of another
    // type gives a root without entries.
    root.children = LayoutParser().children(BusValue::list(BusValue::list(layout).value(2)), 1);
    return root;
}

} // namespace Pellmora
