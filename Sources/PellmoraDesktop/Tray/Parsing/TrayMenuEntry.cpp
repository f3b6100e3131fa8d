#include <PellmoraDesktop/Tray/Parsing/TrayMenuEntry.h>

#include <PellmoraDesktop/Tray/Parsing/BusValue.h>

#include <QBuffer>
#include <QImageReader>
#include <QSet>

#include <optional>

using namespace Qt::StringLiterals;

namespace Pellmora {
namespace {

using Kind = TrayMenuEntry::Kind;

constexpr int keptIconSide = 48;
constexpr qsizetype maximumIconNameLength = 255;

/// On the bus an underscore marks the access key, and two stand for one.
QString parseLabel(const QVariant& value)
{
    QString label = BusValue::line(value, TrayMenuEntry::maximumLabelLength).replace(u'&', u"&&"_s);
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
    const QSize size = reader.size();
    const int side = std::max(size.width(), size.height());
    if (size.isEmpty() || side > TrayMenuEntry::maximumIconSide)
        return {};
    QImage image = reader.read();
    if (image.isNull() || side <= keptIconSide)
        return image;
    return image.scaled(keptIconSide, keptIconSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

Kind parseKind(const QVariantMap& properties, bool hasChildren)
{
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
        if (m_ids.contains(id) || properties[u"visible"_s] == QVariant(false))
            return std::nullopt;
        m_ids.insert(id);

        TrayMenuEntry entry;
        entry.id = id;
        entry.kind = parseKind(properties, !nodes.isEmpty());
        entry.label = parseLabel(properties[u"label"_s]);
        entry.enabled = properties[u"enabled"_s] != QVariant(false);
        entry.checked = properties[u"toggle-state"_s] == QVariant(1);
        entry.iconName = BusValue::line(properties[u"icon-name"_s], maximumIconNameLength);
        entry.icon = parseIcon(properties[u"icon-data"_s].toByteArray());
        if (entry.kind == Kind::submenu) {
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
    root.children = LayoutParser().children(BusValue::list(BusValue::list(layout).value(2)), 1);
    return root;
}

} // namespace Pellmora
