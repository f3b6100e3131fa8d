#pragma once

#include <PellmoraCore/Reveal/RehideRules.h>
#include <PellmoraCore/Sections/SectionVisibility.h>

#include <QString>

#include <optional>

namespace Pellmora {

class Admission;
class AppDocument;
class LayoutModel;
class RevealModel;
class Screens;
class SectionModel;

/// The way by which every request to hide or show sections reaches the section model.
class SectionCommands {
public:
    using Refusal = std::optional<QString>;

    /// What the commands go through.
    struct Parts {
        AppDocument& document;
        SectionModel& sections;
        LayoutModel& layout;
        RevealModel& reveal;
        const Admission& admission;
        const Screens& screens;
    };

    explicit SectionCommands(Parts parts);

    /// The screen is so wide that the user wants the hidden section to stay shown.
    [[nodiscard]] bool keepsHiddenShown() const;
    [[nodiscard]] static QString wideScreenRefusal();

    /// Hands the command over, unless it would hide what a wide screen keeps shown.
    Refusal performSection(SectionCommand command, std::optional<RevealSource> source = std::nullopt);
    /// A command that meets a running one is not refused: `showAll` waits its turn, and any other is dropped.
    Refusal handOverSection(SectionCommand command, std::optional<RevealSource> source = std::nullopt);
    /// Ends the reveal session and collapses.
    Refusal endReveal();

    void toggleDividersNow();

private:
    Parts m_parts;
};

} // namespace Pellmora
