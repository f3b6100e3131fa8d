#pragma once

#include <PellmoraApp/Settings/PagePresenter.h>

#include <memory>

namespace Pellmora {

class HotkeyCommands;
class ShortcutRecording;

/// The page of the global shortcuts: what is bound to each action, and whether the system has registered it.
class HotkeysPresenter final : public PagePresenter {
    Q_OBJECT

public:
    HotkeysPresenter(AppDocument& document, HotkeyCommands& hotkeys, std::unique_ptr<ShortcutRecording> recording);

    [[nodiscard]] ViewRecord describe() const override;

    Q_INVOKABLE void record(const QString& action);
    Q_INVOKABLE void clear(const QString& action);
    Q_INVOKABLE void registerAgain();

private:
    [[nodiscard]] QString disabledReason() const;

    HotkeyCommands& m_hotkeys;
    ShortcutRecording* m_recording;
};

} // namespace Pellmora
