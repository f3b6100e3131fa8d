/*
 * Converts between JSON places and `QVariant` trees by recursing through arrays and objects. The
 * round trip keeps the structure but not the kind of number: each becomes a double, so an integer
 * 3 is written back as 3.0. JSON null and an invalid variant stand for each other.
 */
#include <PellmoraFoundation/Json/Variants.h>

#include <PellmoraFoundation/Json/Document.h>
#include <PellmoraFoundation/Literals.h>

namespace Pellmora::Json {

QVariant toVariant(const Reader& value)
{
    if (value.isBoolean())
        return value.boolean();
    if (value.isNumber())
        return value.number();
    if (value.isText())
        return value.text();
    if (value.isArray()) {
        QVariantList list;
        for (const Reader& element : value.elements())
            list.append(toVariant(element));
        return list;
    }
    if (value.isObject()) {
        QVariantMap map;
        // `members` includes nulls, so such a key stays in the map with an invalid value.
        for (const auto& [key, member] : value.members())
            map.insert(key, toVariant(member));
        return map;
    }
    return {};
}

void writeVariant(Writer writer, const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr: return writer.setNull();
    case QMetaType::Bool: return writer.setBoolean(value.toBool());
    case QMetaType::QString: return writer.setText(value.toString());
    case QMetaType::QStringList:
    case QMetaType::QVariantList:
        // Set before the loop, so that an empty list is stored as [] and not as what the place
        // held before. Each element is written in full before the next append, which may move it.
        writer.setArray();
        for (const QVariant& element : value.toList())
            writeVariant(writer.append(), element);
        return;
    case QMetaType::QVariantMap:
        writer.setObject();
        // Iterating a `QMap` directly would give only the values, without their keys.
        for (const auto& [key, member] : value.toMap().toStdMap())
            writeVariant(writer.member(key.toStdString()), member);
        return;
    default:
        bool isNumber = false;
        const double number = value.toDouble(&isNumber);
        if (!isNumber)
            throw DecodingError(u"A stored value cannot hold a %1."_s.arg(QString::fromLatin1(value.typeName())));
        writer.setNumber(number);
    }
}

} // namespace Pellmora::Json
