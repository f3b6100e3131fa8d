#pragma once

#include <PellmoraCore/Health/MenuBarHealthRules.h>
#include <PellmoraFoundation/Clock.h>
#include <PellmoraFoundation/Hook.h>
#include <PellmoraPlatform/Health/ProcessResourceSampler.h>

#include <QHash>
#include <QObject>

namespace Pellmora {

/// Measures what the processes behind the menu bar's items cost. It has no timer: its owner says when to look.
class MenuBarHealthModel final : public QObject {
    Q_OBJECT

public:
    struct Target {
        std::int32_t processID = 0;
        QString application;
        QString bundleIdentifier{};
    };

    /// What a process has used so far, or none once it is gone.
    using Sampler = Hook<std::optional<ProcessResourceSample>(std::int32_t processID)>;

    explicit MenuBarHealthModel(const Clock& clock, Sampler sample = ProcessResourceSampler::sample);

    /// One for each process, the heaviest first. Processor use is the average since the process was first sampled.
    [[nodiscard]] const QList<MenuBarHealthRow>& rows() const { return m_rows; }

    void refresh(const QList<Target>& targets);
    /// Starts a new period of measuring.
    void reset();

Q_SIGNALS:
    void changed();

private:
    struct Baseline {
        ProcessResourceSample sample;
        Instant at;
    };

    [[nodiscard]] MenuBarHealthRow measure(const Target& target, Instant now);
    void publish(QList<MenuBarHealthRow> rows);

    const Clock& m_clock;
    const Sampler m_sample;
    QHash<std::int32_t, Baseline> m_baselines;
    QList<MenuBarHealthRow> m_rows;
};

} // namespace Pellmora
