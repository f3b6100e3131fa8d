/*
 * Turns the nested wire types of a bus message into plain lists, maps and texts of bounded size,
 * and offers checked readers for the results. The walk is recursive: a container is opened, its
 * elements go back through `unpack`, and it is closed again. One count of remaining values is
 * shared by the whole walk, so nesting doesn't widen the limit. The readers answer a value of the
 * wrong type with an empty result.
 */
#include <PellmoraDesktop/Tray/Parsing/BusValue.h>

#include <QDBusArgument>
#include <QDBusObjectPath>
#include <QDBusVariant>

namespace Pellmora::BusValue {
namespace {

/// Walks one message. The bus refuses messages nested deeper than 64 levels, which bounds the recursion.
class Unpacker {
public:
    QVariant unpack(const QVariant& value)
    {
        // Wrappers, containers and map keys count as well: a text inside a variant takes two of
        // the values.
        --m_remaining;
        if (value.metaType() == QMetaType::fromType<QDBusVariant>())
            return unpack(value.value<QDBusVariant>().variant());
        if (value.metaType() == QMetaType::fromType<QDBusObjectPath>())
            return value.value<QDBusObjectPath>().path();
        if (value.metaType() == QMetaType::fromType<QDBusArgument>())
            return container(value.value<QDBusArgument>());
        return value;
    }

private:
    QVariant container(const QDBusArgument& argument)
    {
        // Every `begin` needs its `end`, or the argument never lets go of the message.
        QVariant contents;
        if (argument.currentType() == QDBusArgument::ArrayType) {
            argument.beginArray();
            contents = elements(argument);
            argument.endArray();
        } else if (argument.currentType() == QDBusArgument::StructureType) {
            argument.beginStructure();
            contents = elements(argument);
            argument.endStructure();
        } else if (argument.currentType() == QDBusArgument::MapType) {
            argument.beginMap();
            contents = entries(argument);
            argument.endMap();
        }
        return contents;
    }

    QVariantList elements(const QDBusArgument& argument)
    {
        QVariantList elements;
        while (m_remaining > 0 && !argument.atEnd())
            elements.append(unpack(argument.asVariant()));
        return elements;
    }

    QVariantMap entries(const QDBusArgument& argument)
    {
        QVariantMap entries;
        // The count is tested only between entries, so a key may take the last value and its
        // partner bring the count to -1. Hence `> 0`.
        while (m_remaining > 0 && !argument.atEnd()) {
            argument.beginMapEntry();
            // A key may be an object path, which gives no text of its own.
            const QString key = unpack(argument.asVariant()).toString();
            entries.insert(key, unpack(argument.asVariant()));
            argument.endMapEntry();
        }
        return entries;
    }

    int m_remaining = maximumValues;
};

} // namespace

QVariant unpack(const QVariant& value)
{
    return Unpacker().unpack(value);
}

QString line(const QVariant& value, qsizetype limit)
{
    if (value.typeId() != QMetaType::QString)
        return {};
    // The cut counts UTF-16 units and may split a pair: "ab" and an emoji are four units, and a
    // limit of three would leave half the emoji, which is dropped too.
    QString text = value.toString().left(limit);
    if (!text.isEmpty() && text.back().isHighSurrogate())
        text.chop(1);
    for (QChar& character : text) {
        const auto category = character.category();
        if (category == QChar::Other_Control || category == QChar::Separator_Line
            || category == QChar::Separator_Paragraph)
            character = u' ';
    }
    return text;
}

QVariantList list(const QVariant& value)
{
    // A `QStringList` has a type of its own and comes out empty here.
    return value.typeId() == QMetaType::QVariantList ? value.toList() : QVariantList();
}

} // namespace Pellmora::BusValue
