/*
 * Builds an item's description from the dictionary of its properties, which must already be
 * unpacked into plain values. `parse` hands each property to a helper that checks its type, bounds
 * its size and falls back to an empty or default value, so one bad property doesn't spoil the
 * others. The status is read before the icon because it decides which set of icon properties is
 * tried first.
 */
#include <PellmoraDesktop/Tray/Parsing/TrayItemProperties.h>

#include <PellmoraDesktop/Tray/Parsing/BusValue.h>
#include <PellmoraDesktop/Tray/Parsing/TrayAddress.h>

#include <QRegularExpression>
#include <QtEndian>

using namespace Qt::StringLiterals;

namespace Pellmora {
namespace {

using Status = TrayItemProperties::Status;

constexpr qsizetype maximumPathLength = 4096;

QString text(const QVariant& value)
{
    return BusValue::line(value, TrayItemProperties::maximumTextLength).trimmed();
}

/// A pixmap is a width, a height and that many ARGB pixels in network byte order.
QImage parsePixmap(const QVariantList& fields)
{
    const int width = fields.value(0).toInt();
    const int height = fields.value(1).toInt();
    const QByteArray pixels = fields.value(2).toByteArray();
    const auto isSide = [](int side) { return side > 0 && side <= TrayItemProperties::maximumPixmapSide; };
    // Missing fields read as 0 and fail here. The sides are checked before they are multiplied,
    // and the byte count must match exactly: 22 by 22 pixels need 1936 bytes. The copy below
    // relies on that.
    if (!isSide(width) || !isSide(height) || pixels.size() != qsizetype{4} * width * height)
        return {};

    QImage image(width, height, QImage::Format_ARGB32);
    // One run fills the whole image, as rows of four-byte pixels have no padding between them.
    if (!image.isNull())
        qFromBigEndian<quint32>(pixels.constData(), qsizetype{width} * height, image.bits());
    return image;
}

TrayIconSource parseIcon(const QVariantMap& properties, const QString& prefix)
{
    TrayIconSource icon;
    // The prefix selects the set: "AttentionIcon" reads `AttentionIconName` and
    // `AttentionIconPixmap`, "Icon" reads `IconName` and `IconPixmap`. The theme path is common to
    // both.
    icon.name = BusValue::line(properties[prefix + u"Name"_s], maximumPathLength);
    icon.themePath = BusValue::line(properties[u"IconThemePath"_s], maximumPathLength);
    const QVariantList pixmaps = BusValue::list(properties[prefix + u"Pixmap"_s]);
    for (const QVariant& pixmap : pixmaps.mid(0, TrayItemProperties::maximumPixmaps)) {
        if (QImage image = parsePixmap(BusValue::list(pixmap)); !image.isNull())
            icon.pixmaps.append(std::move(image));
    }
    return icon;
}

QString withoutMarkup(QString markup)
{
    static const QRegularExpression tag(uR"(</?[A-Za-z][^<>]*>)"_s);
    // Tags go before the entities are decoded, so that an escaped "&lt;b&gt;" survives as the text
    // "<b>". A space takes a tag's place to keep "one<br>two" apart.
    markup.replace(tag, u" "_s);
    markup.replace(u"&lt;"_s, u"<"_s).replace(u"&gt;"_s, u">"_s).replace(u"&quot;"_s, u"\""_s);
    // The ampersand comes last, or "&amp;lt;" would be decoded twice and end as "<" in place of
    // "&lt;".
    return markup.replace(u"&amp;"_s, u"&"_s).simplified();
}

/// A tool tip is an icon name, pixmaps, a heading and a description that may hold markup.
QString parseToolTip(const QVariantList& fields)
{
    QStringList lines{text(fields.value(2)), withoutMarkup(text(fields.value(3)))};
    lines.removeAll(QString());
    // A description that only repeats the heading is shown once.
    lines.removeDuplicates();
    return lines.join(u'\n');
}

Status parseStatus(const QString& status)
{
    if (status == u"Passive")
        return Status::passive;
    return status == u"NeedsAttention" ? Status::needsAttention : Status::active;
}

QString parseMenuPath(const QString& path)
{
    // A lone slash is a valid object path, so the check of the form alone would let it through.
    const bool meansNone = path == u"/" || path == u"/NO_DBUSMENU";
    return TrayAddress::isObjectPath(path) && !meansNone ? path : QString();
}

} // namespace

TrayItemProperties TrayItemProperties::parse(const QVariantMap& properties)
{
    TrayItemProperties item;
    item.id = text(properties[u"Id"_s]);
    item.title = text(properties[u"Title"_s]);
    item.toolTip = parseToolTip(BusValue::list(properties[u"ToolTip"_s]));
    item.status = parseStatus(text(properties[u"Status"_s]));
    if (item.status == Status::needsAttention)
        item.icon = parseIcon(properties, u"AttentionIcon"_s);
    // Also reached when an item asks for attention but gives neither a name nor a usable pixmap
    // for it. A theme path alone doesn't count as an icon.
    if (item.icon.isEmpty())
        item.icon = parseIcon(properties, u"Icon"_s);
    item.menuPath = parseMenuPath(BusValue::line(properties[u"Menu"_s], maximumPathLength));
    item.isMenu = properties[u"ItemIsMenu"_s] == QVariant(true);
    const QVariant window = properties[u"WindowId"_s];
    if (window.typeId() == QMetaType::Int || window.typeId() == QMetaType::UInt)
        item.windowID = window.toUInt();
    return item;
}

} // namespace Pellmora
