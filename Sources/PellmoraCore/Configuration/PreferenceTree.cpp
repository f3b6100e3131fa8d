#include <PellmoraCore/Configuration/PreferenceTree.h>

#include <PellmoraCore/Configuration/AppPreferences.h>
#include <PellmoraFoundation/Json/Coding.h>

namespace Pellmora {
namespace {

QVariant toVariant(const Json::Reader& value)
{
    if (value.isBoolean())
        return value.boolean();
    if (value.isNumber())
        return value.number();
    if (value.isText())
        return value.text();
    if (value.isArray()) {
        QVariantList list;
        for (const Json::Reader& element : value.elements())
            list.append(toVariant(element));
        return list;
    }
    if (value.isObject()) {
        QVariantMap map;
        for (const auto& [key, member] : value.members())
            map.insert(key, toVariant(member));
        return map;
    }
    return {};
}

void write(Json::Writer writer, const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr: return writer.setNull();
    case QMetaType::Bool: return writer.setBoolean(value.toBool());
    case QMetaType::QString: return writer.setText(value.toString());
    case QMetaType::QStringList:
    case QMetaType::QVariantList:
        writer.setArray();
        for (const QVariant& element : value.toList())
            write(writer.append(), element);
        return;
    case QMetaType::QVariantMap:
        writer.setObject();
        for (const auto& [key, member] : value.toMap().toStdMap())
            write(writer.member(key.toStdString()), member);
        return;
    default:
        bool isNumber = false;
        const double number = value.toDouble(&isNumber);
        if (!isNumber)
            throw Json::DecodingError(u"A preference cannot hold a %1."_s.arg(QString::fromLatin1(value.typeName())));
        writer.setNumber(number);
    }
}

[[noreturn]] void failUnknown(QStringView path)
{
    throw Json::DecodingError(u"There is no preference \"%1\"."_s.arg(path));
}

} // namespace

PreferenceTree::PreferenceTree(const AppPreferences& preferences)
{
    Json::write(m_document.writer(), preferences);
}

QVariant PreferenceTree::value(QStringView path) const
{
    std::optional<Json::Reader> place = m_document.reader();
    for (const QStringView key : path.split(u'.')) {
        place = place->isObject() ? place->member(key.toString().toStdString()) : std::nullopt;
        if (!place)
            return {};
    }
    return toVariant(*place);
}

AppPreferences PreferenceTree::with(const AppPreferences& preferences, QStringView path, const QVariant& value)
{
    PreferenceTree tree(preferences);
    if (const qsizetype dot = path.lastIndexOf(u'.');
        dot >= 0 && tree.value(path.first(dot)).typeId() != QMetaType::QVariantMap)
        failUnknown(path);

    Json::Writer place = tree.m_document.writer();
    for (const QStringView key : path.split(u'.'))
        place = place.member(key.toString().toStdString());
    write(place, value);

    // Reading ignores what no field list names, so a misspelt path shows only in the value not having arrived.
    auto changed = Json::read<AppPreferences>(tree.m_document.reader());
    if (!value.isNull() && !PreferenceTree(changed).value(path).isValid())
        failUnknown(path);
    return changed;
}

} // namespace Pellmora
