/*
 * Checks a section command against the wide-screen preference, notes which source asked for it,
 * and passes it to the section model together with the admission's objection. `endReveal` goes
 * through `performSection`, which adds the width check to `handOverSection`. An empty answer means
 * only that the model is busy afterwards, with this command or an earlier one.
 */
#include <PellmoraApp/Sections/SectionCommands.h>

#include <PellmoraApp/Hub/Admission.h>
#include <PellmoraApp/Hub/AppDocument.h>
#include <PellmoraApp/Layout/LayoutModel.h>
#include <PellmoraApp/Reveal/RevealModel.h>
#include <PellmoraApp/Sections/SectionModel.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraDesktop/Screens/Screens.h>

namespace Pellmora {

SectionCommands::SectionCommands(Parts parts)
    : m_parts(parts)
{
}

bool SectionCommands::keepsHiddenShown() const
{
    const auto screen = m_parts.screens.primary();
    return !m_parts.document.isPreview() && screen
           && m_parts.document.appliedPreferences().screens.keepsHiddenShown(screen->frame.width());
}

QString SectionCommands::wideScreenRefusal()
{
    return L10n::translate(u"屏幕宽于设定值，隐藏的项目保持显示。"_s);
}

SectionCommands::Refusal SectionCommands::performSection(SectionCommand command, std::optional<RevealSource> source)
{
    // What counts is the state that the command would lead to from the current one.
    if (keepsHiddenShown() && applying(m_parts.sections.visibility(), command) == SectionVisibility::collapsed)
        return wideScreenRefusal();
    return handOverSection(command, source);
}

SectionCommands::Refusal SectionCommands::handOverSection(SectionCommand command, std::optional<RevealSource> source)
{
    if (command == SectionCommand::showAll)
        m_parts.layout.cancel();

    SectionModel& sections = m_parts.sections;
    // The pending source belongs to the command that is running, if there is one.
    if (!sections.busy())
        m_parts.reveal.setPendingSource(source);
    // The source has to be set by now, as an accepted command calls the model's `willRun` hook
    // before this returns.
    sections.request(command, m_parts.admission.sectionRefusal());
    if (sections.busy())
        return std::nullopt;

    // Nothing is running that the source could belong to, so it must not linger for a later
    // command.
    m_parts.reveal.setPendingSource(std::nullopt);
    return sections.status();
}

SectionCommands::Refusal SectionCommands::endReveal()
{
    // The session ends even if the collapse is then refused.
    m_parts.reveal.endSession();
    return performSection(SectionCommand::collapse);
}

void SectionCommands::toggleDividersNow()
{
    if (m_parts.document.isPreview() || m_parts.document.editingBlocked())
        return;
    const bool wasSaved = m_parts.document.editPreferences([](AppPreferences& preferences) {
        preferences.menuBarIcon.showsDivider = !preferences.menuBarIcon.showsDivider;
    });
    if (const auto failure = m_parts.document.errorMessage(); !wasSaved && failure)
        m_parts.document.refuse(*failure);
}

} // namespace Pellmora
