#pragma once

#include <QString>

#include <optional>

namespace Pellmora {

class AppModel;

/// Carries the advanced preferences into the services that are running, and explains their effect.
class AdvancedSwitches {
public:
    explicit AdvancedSwitches(AppModel& model);

    void applyAdvanced();

    [[nodiscard]] std::optional<QString> indexingNote() const;
    [[nodiscard]] std::optional<QString> energyNote() const;

    /// Turns the arranging notice off for good. While nothing can be saved, the wish is kept.
    void disableArrangingNotice();
    /// Saves a wish that was kept, if there is one.
    void retryNoticeDisable();
    [[nodiscard]] bool noticeDisablePending() const { return m_noticeDisablePending; }

private:
    AppModel& m_model;
    bool m_noticeDisablePending = false;
};

} // namespace Pellmora
