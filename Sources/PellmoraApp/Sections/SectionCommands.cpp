#include <PellmoraApp/Sections/SectionCommands.h>

#include <PellmoraApp/Hub/Admission.h>
#include <PellmoraApp/Hub/AppModel.h>
#include <PellmoraApp/Layout/LayoutModel.h>
#include <PellmoraApp/Reveal/RevealModel.h>
#include <PellmoraApp/Sections/SectionModel.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraDesktop/Screens/Screens.h>
#include <PellmoraDesktop/Session/DesktopFacilities.h>

namespace Pellmora {

SectionCommands::SectionCommands(AppModel& model)
    : m_model(model)
{
}

bool SectionCommands::keepsHiddenShown() const
{
    const auto screen = m_model.desktop().screens.primary();
    return !m_model.isPreview() && screen
           && m_model.appliedPreferences().screens.keepsHiddenShown(screen->frame.width());
}

QString SectionCommands::wideScreenRefusal()
{
    return L10n::translate(u"屏幕宽于设定值，隐藏的项目保持显示。"_s);
}

SectionCommands::Refusal SectionCommands::performSection(SectionCommand command, std::optional<RevealSource> source)
{
    if (keepsHiddenShown() && applying(m_model.sections().visibility(), command) == SectionVisibility::collapsed)
        return wideScreenRefusal();
    return handOverSection(command, source);
}

SectionCommands::Refusal SectionCommands::handOverSection(SectionCommand command, std::optional<RevealSource> source)
{
    if (command == SectionCommand::showAll)
        m_model.layout().cancel();

    SectionModel& sections = m_model.sections();
    // The pending source belongs to the command that is running, if there is one.
    if (!sections.busy())
        m_model.reveal().setPendingSource(source);
    sections.request(command, m_model.admission().sectionRefusal());
    if (sections.busy())
        return std::nullopt;

    m_model.reveal().setPendingSource(std::nullopt);
    return sections.status();
}

SectionCommands::Refusal SectionCommands::endReveal()
{
    m_model.reveal().endSession();
    return performSection(SectionCommand::collapse);
}

void SectionCommands::toggleDividersNow()
{
    if (m_model.isPreview() || m_model.editingBlocked())
        return;
    const bool wasSaved = m_model.editPreferences([](AppPreferences& preferences) {
        preferences.menuBarIcon.showsDivider = !preferences.menuBarIcon.showsDivider;
    });
    if (const auto failure = m_model.errorMessage(); !wasSaved && failure)
        m_model.refuse(*failure);
}

} // namespace Pellmora
