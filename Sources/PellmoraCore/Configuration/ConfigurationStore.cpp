/*
 * Loads and saves the configuration document, with checks on both sides. Loading tests the schema
 * version, decodes, then validates the entries. Saving validates the new document first, loads the
 * current one through the same path, and compares it with what the caller expects to replace.
 * Changed hotkeys and the revision are checked last, and the file is written only after every
 * check has passed.
 */
#include <PellmoraCore/Configuration/ConfigurationStore.h>

#include <PellmoraCore/Hotkeys/ShortcutValidation.h>
#include <PellmoraFoundation/Files.h>
#include <PellmoraFoundation/Json/Coding.h>

#include <QSet>

namespace Pellmora {
namespace {

using Kind = ConfigurationError::Kind;

QString sentence(Kind kind)
{
    switch (kind) {
    case Kind::unsupportedSchema: return u"配置版本不受支持，请使用与该配置兼容的版本。"_s;
    case Kind::invalidContents: return u"配置内容无效。"_s;
    case Kind::changedOnDisk: return u"文件已被其他操作更新，请在关于页重新读取配置后再改。"_s;
    case Kind::revisionMustIncrease: return u"配置修订号无效。"_s;
    }
    std::unreachable();
}

void requireSupported(qint64 schemaVersion)
{
    if (schemaVersion != Configuration::currentSchemaVersion)
        throw ConfigurationError(Kind::unsupportedSchema, schemaVersion);
}

bool isBlank(const std::optional<QString>& text)
{
    // An absent identifier is acceptable; one that is present but empty or only whitespace is not.
    return text && Text::trimmed(*text).isEmpty();
}

void validate(const Configuration& configuration)
{
    requireSupported(configuration.schemaVersion);

    QSet<QUuid> seen;
    // SessionBindingModel keys its links by logical id, so two entries that share one could not be
    // told apart there.
    for (const LayoutEntry& entry : configuration.entries) {
        const ItemIdentity& identity = entry.identity;
        if (seen.contains(identity.logicalID) || isBlank(identity.bundleIdentifier)
            || isBlank(identity.stableItemIdentifier) || isBlank(identity.itemKey))
            throw ConfigurationError(Kind::invalidContents);
        seen.insert(identity.logicalID);
    }
}

// Checks only shortcuts that are new or differ from the stored ones, so that an unchanged one
// can't block an unrelated save. Each is checked against the complete new set.
void validateChangedHotkeys(const HotkeyBindings& hotkeys, const HotkeyBindings& before)
{
    for (const auto& [action, shortcut] : hotkeys) {
        if (const auto old = before.find(action); old == before.end() || old->second != shortcut)
            ShortcutValidation::validate(shortcut, action, hotkeys);
    }
}

/// Reading normalises, for instance by sorting gradient stops. That must not pass for someone else's change.
bool holds(const std::optional<Configuration>& onDisk, const std::optional<Configuration>& expected)
{
    // Two empty values are equal, which lets the first save go through when there is no file.
    // Otherwise the expected document takes a round trip through JSON, so that both sides are
    // normalised before they are compared.
    return onDisk == expected || (expected && onDisk == Json::decode<Configuration>(Json::encode(*expected)));
}

} // namespace

ConfigurationError::ConfigurationError(Kind kind, qint64 schemaVersion)
    : Error(sentence(kind))
    , m_kind(kind)
    , m_schemaVersion(schemaVersion)
{
}

std::optional<Configuration> ConfigurationStore::load() const
{
    const std::optional<QByteArray> text = Files::read(path);
    if (!text)
        return std::nullopt;

    const Json::Document document(*text);
    // Comes before the full decode, so that a document with another version is reported as
    // unsupported and not as malformed.
    requireSupported(document.reader().requiredMember("schemaVersion").integer());
    auto configuration = Json::read<Configuration>(document.reader());
    validate(configuration);
    return configuration;
}

void ConfigurationStore::save(const Configuration& configuration, const std::optional<Configuration>& replacing) const
{
    validate(configuration);
    const std::optional<Configuration> current = load();
    if (!holds(current, replacing))
        throw ConfigurationError(Kind::changedOnDisk);
    validateChangedHotkeys(configuration.preferences.hotkeys,
                           current ? current->preferences.hotkeys : HotkeyBindings{});
    // The revision must be strictly higher: over a stored 7, 8 is accepted and 7 is refused.
    // Without a file, any revision will do.
    if (current && current->revision >= configuration.revision)
        throw ConfigurationError(Kind::revisionMustIncrease);

    Files::writeAtomically(path, Json::encode(configuration, Json::Style::pretty));
}

} // namespace Pellmora
