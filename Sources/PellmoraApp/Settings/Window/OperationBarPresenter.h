#pragma once

#include <PellmoraFoundation/Hook.h>
#include <PellmoraViews/Presenter.h>

#include <optional>

namespace Pellmora {

class AppDocument;
class LayoutModel;
class MovementModel;
class SectionCommands;
class SectionModel;
class SettingsNavigation;

/// Tells on every page which operation has locked editing, and afterwards what an operation has left unconfirmed.
class OperationBarPresenter final : public Presenter {
    Q_OBJECT

public:
    /// The operations it tells of, and the page that it shows on.
    struct Parts {
        AppDocument& document;
        LayoutModel& layout;
        SectionModel& sections;
        SectionCommands& sectionCommands;
        MovementModel& movement;
        const SettingsNavigation& navigation;
    };
    struct Hooks {
        /// Ends the preview's pretended arrangement.
        Hook<void()> endPreviewWork;
    };

    OperationBarPresenter(Parts parts, Hooks hooks);

    [[nodiscard]] ViewRecord describe() const override;

    Q_INVOKABLE void cancel();
    Q_INVOKABLE void recover(const QString& id);

private:
    struct Operation;
    struct Recovery;

    [[nodiscard]] std::optional<Operation> operation() const;
    [[nodiscard]] std::vector<Recovery> recoveries() const;

    Parts m_parts;
    Hooks m_hooks;
};

} // namespace Pellmora
