#pragma once

#include <PellmoraApp/Settings/PagePresenter.h>

namespace Pellmora {

/// The page that says what the system lets Pellmora do, and asks for what is missing. It prompts only on a click, and
/// tells the truth in the interface preview too.
class PermissionsPresenter final : public PagePresenter {
    Q_OBJECT

public:
    explicit PermissionsPresenter(AppModel& model);

    [[nodiscard]] ViewRecord describe() const override;
    [[nodiscard]] std::vector<ToolbarCommand> toolbarCommands() override;

    Q_INVOKABLE void recheck();
    Q_INVOKABLE void request(const QString& permission);
    Q_INVOKABLE void openSettings(const QString& permission);

private:
    struct Entry;

    [[nodiscard]] std::vector<Entry> entries() const;
    [[nodiscard]] Entry accessibility() const;
    [[nodiscard]] Entry events() const;
    [[nodiscard]] Entry screenCapture() const;
    [[nodiscard]] Entry location() const;
    [[nodiscard]] Entry automation() const;
    void run(const QString& permission, std::function<void()> Entry::* action);
};

} // namespace Pellmora
