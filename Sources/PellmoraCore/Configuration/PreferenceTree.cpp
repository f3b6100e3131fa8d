/*
 * Addresses preferences by dotted path through their own JSON form: the constructor writes the
 * record into a document, reading walks it key by key, and replacing a value edits such a document
 * and decodes it back. Decoding then applies the checks of the records.
 */
#include <PellmoraCore/Configuration/PreferenceTree.h>

#include <PellmoraCore/Configuration/AppPreferences.h>
#include <PellmoraFoundation/Json/Coding.h>
#include <PellmoraFoundation/Json/Variants.h>

namespace Pellmora {
namespace {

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
        // A path that runs on past a plain value ends here too, since only an object has members.
        place = place->isObject() ? place->member(key.toString().toStdString()) : std::nullopt;
        if (!place)
            return {};
    }
    return Json::toVariant(*place);
}

AppPreferences PreferenceTree::with(const AppPreferences& preferences, QStringView path, const QVariant& value)
{
    PreferenceTree tree(preferences);
    // The parent of a dotted path must already be a record: for "reveal.hoverDelay", "reveal" has
    // to read as a map.
    if (const qsizetype dot = path.lastIndexOf(u'.');
        dot >= 0 && tree.value(path.first(dot)).typeId() != QMetaType::QVariantMap)
        failUnknown(path);

    Json::Writer place = tree.m_document.writer();
    for (const QStringView key : path.split(u'.'))
        place = place.member(key.toString().toStdString());
    Json::writeVariant(place, value);

    // Reading ignores what no field list names, so a misspelt path shows only in the value not having arrived.
    auto changed = Json::read<AppPreferences>(tree.m_document.reader());
    // A null value is exempt, because the restored default may itself be absent.
    if (!value.isNull() && !PreferenceTree(changed).value(path).isValid())
        failUnknown(path);
    return changed;
}

} // namespace Pellmora
