/*
 * Encodes the exported settings as readable JSON and decodes them in stages: format name first,
 * then both version numbers, then the whole record. Every decoding error on the way becomes a
 * failure with a sentence for the user.
 */
#include <PellmoraCore/Configuration/SettingsArchive.h>

#include <PellmoraFoundation/Json/Coding.h>

namespace Pellmora {
namespace {

bool holdsNewerSchema(const Json::Reader& archive)
{
    return archive.requiredMember("configuration").requiredMember("schemaVersion").integer()
           > Configuration::currentSchemaVersion;
}

} // namespace

SettingsArchive::Failure::Failure(Kind kind)
    : Error(kind == Kind::newerVersion ? u"这份设置来自更新版本的 Pellmora，请先更新再导入。"_s
                                       : u"这不是 Pellmora 导出的设置文件。"_s)
    , m_kind(kind)
{
}

QByteArray SettingsArchive::encoded() const
{
    return Json::encode(*this, Json::Style::pretty);
}

SettingsArchive SettingsArchive::decode(QByteArrayView bytes)
{
    try {
        const Json::Document document(bytes);
        const Json::Reader archive = document.reader();
        if (archive.requiredMember("format").text() != formatName)
            throw Failure(Failure::Kind::notSettings);
        // Checked before the full read, so a newer file whose fields no longer fit is still
        // reported as newer and not as foreign.
        if (archive.requiredMember("version").integer() > currentVersion || holdsNewerSchema(archive))
            throw Failure(Failure::Kind::newerVersion);
        return Json::read<SettingsArchive>(archive);
    } catch (const Json::DecodingError&) {
        // A Failure thrown above is no DecodingError, so it passes this handler with its kind
        // intact.
        throw Failure(Failure::Kind::notSettings);
    }
}

void SettingsArchive::describe(Json::Fields& fields)
{
    fields.required("format", format);
    fields.required("version", version);
    fields.required("configuration", configuration);
    fields.defaulted("customIcon", customIcon);
}

} // namespace Pellmora
