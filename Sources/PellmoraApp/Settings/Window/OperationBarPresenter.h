#pragma once

#include <PellmoraApp/Views/Presenter.h>

#include <optional>

namespace Pellmora {

class AppModel;

/// Tells on every page which operation has locked editing, and afterwards what an operation has left unconfirmed.
class OperationBarPresenter final : public Presenter {
    Q_OBJECT

public:
    explicit OperationBarPresenter(AppModel& model);

    [[nodiscard]] ViewRecord describe() const override;

    Q_INVOKABLE void cancel();
    Q_INVOKABLE void recover(const QString& id);

private:
    struct Operation;
    struct Recovery;

    [[nodiscard]] std::optional<Operation> operation() const;
    [[nodiscard]] std::vector<Recovery> recoveries() const;

    AppModel& m_model;
};

} // namespace Pellmora
