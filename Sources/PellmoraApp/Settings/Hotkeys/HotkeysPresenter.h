#pragma once

#include <PellmoraApp/Settings/PagePresenter.h>

namespace Pellmora {

class ShortcutRecording;

/// The page of the global shortcuts: what is bound to each action, and whether the system has registered it.
class HotkeysPresenter final : public PagePresenter {
    Q_OBJECT

public:
    explicit HotkeysPresenter(AppModel& model);

    [[nodiscard]] ViewRecord describe() const override;

    Q_INVOKABLE void record(const QString& action);
    Q_INVOKABLE void clear(const QString& action);
    Q_INVOKABLE void registerAgain();

private:
    [[nodiscard]] QString disabledReason() const;

    ShortcutRecording* m_recording;
};

} // namespace Pellmora
