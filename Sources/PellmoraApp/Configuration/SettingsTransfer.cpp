/*
 * Moves settings between the document and an archive file, together with the custom icon. An
 * export encodes the document's baseline configuration. An import is refused during a preview or
 * while editing is blocked, before the file is opened; then the archive is decoded, the icon
 * written, unknown scripts switched off and the configuration committed. The icon goes first, so a
 * refused commit has to put the old one back. Success and the failures caught here end as messages
 * on the document.
 */
#include <PellmoraApp/Configuration/SettingsTransfer.h>

#include <PellmoraApp/Hub/AppDocument.h>
#include <PellmoraApp/StatusItem/CustomIcon.h>
#include <PellmoraCore/Configuration/SettingsArchive.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraFoundation/Files.h>

namespace Pellmora {
namespace {

// Compares the whole script text, so one changed character makes a script unknown. Whether the
// matching trigger is active doesn't matter.
bool runsScript(const std::vector<Trigger>& triggers, const QString& script)
{
    return std::ranges::any_of(triggers, [&](const Trigger& trigger) {
        const auto* condition = trigger.condition<ScriptCondition>();
        return condition && condition->script == script;
    });
}

/// An archive may come from anyone, and an active trigger runs its script at once. Returns how many were switched off.
int deactivateUnseenScripts(std::vector<Trigger>& imported, const std::vector<Trigger>& own)
{
    int count = 0;
    for (Trigger& trigger : imported) {
        const auto* condition = trigger.condition<ScriptCondition>();
        // Triggers that are already off stay off and aren't counted. Of three script triggers, one
        // off, one equal to a built-in and one active and unknown, only the last is changed, and
        // the result is 1.
        if (trigger.isActive && condition && !runsScript(own, condition->script)
            && !runsScript(Trigger::builtIns(), condition->script)) {
            trigger.isActive = false;
            ++count;
        }
    }
    return count;
}

SettingsArchive readArchive(const QString& path)
{
    const std::optional<QByteArray> bytes = Files::read(path);
    // An absent result becomes a FileError, so that importSettings reports it like any other file
    // that can't be read.
    if (!bytes)
        throw FileError(path, std::make_error_code(std::errc::no_such_file_or_directory));
    return SettingsArchive::decode(*bytes);
}

QString importedSentence(int deactivatedTriggers)
{
    QStringList sentences{L10n::translate(u"设置已导入。"_s)};
    if (deactivatedTriggers > 0)
        sentences << L10n::format(u"有 %@ 个触发器带有陌生的脚本，已先停用；请检查脚本后再启用。"_s,
                                  deactivatedTriggers);
    return L10n::join(sentences);
}

} // namespace

SettingsTransfer::SettingsTransfer(Parts parts)
    : m_parts(parts)
{
}

void SettingsTransfer::exportSettings(const QString& path)
{
    try {
        // The icon is read and the archive encoded before the write begins, so an error in either
        // leaves the file at `path` untouched.
        Files::writeAtomically(path, SettingsArchive{m_parts.document.baseline(), m_parts.customIcon.read()}.encoded());
        m_parts.document.setMessage(L10n::translate(u"设置已导出。"_s));
    } catch (const Error& error) {
        fail(L10n::format(u"设置未能导出：%@"_s, L10n::error(error)));
    }
}

bool SettingsTransfer::importSettings(const QString& path)
{
    if (m_parts.document.isPreview())
        return fail(L10n::translate(u"请先退出界面预览再导入设置。"_s));
    if (const auto reason = m_parts.document.preferenceEditingBlockedReason())
        return fail(*reason);

    try {
        return takeIn(readArchive(path));
    } catch (const SettingsArchive::Failure& failure) {
        return fail(L10n::error(failure));
    } catch (const FileError& error) {
        return fail(L10n::format(u"设置文件读不了：%@"_s, L10n::error(error)));
    }
}

bool SettingsTransfer::takeIn(SettingsArchive archive)
{
    CustomIcon& icon = m_parts.customIcon;
    std::optional<QByteArray> previousIcon;
    try {
        // Read before the write, because this copy is the only way back if the commit is refused.
        // If reading throws, nothing has been changed yet.
        previousIcon = icon.read();
        icon.write(archive.customIcon);
    } catch (const FileError& error) {
        return fail(L10n::format(u"图标未能导入：%@"_s, L10n::error(error)));
    }

    Configuration& imported = archive.configuration;
    // Neither number is taken from the file: an archive with revision 40, imported over a baseline
    // at 7, is committed with 7.
    imported.schemaVersion = Configuration::currentSchemaVersion;
    imported.revision = m_parts.document.baseline().revision;
    // Has to come before the commit, which takes the configuration as it is then. Scripts are
    // compared with the preferences in effect, not with the baseline.
    const int deactivated = deactivateUnseenScripts(imported.preferences.triggers.triggers,
                                                    m_parts.document.appliedPreferences().triggers.triggers);
    if (!m_parts.document.commit(std::move(imported))) {
        icon.restore(previousIcon);
        return false;
    }
    m_parts.document.setMessage(importedSentence(deactivated));
    return true;
}

bool SettingsTransfer::fail(const QString& sentence)
{
    m_parts.document.setErrorMessage(sentence);
    return false;
}

} // namespace Pellmora
