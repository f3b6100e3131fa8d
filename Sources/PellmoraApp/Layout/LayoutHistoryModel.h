#pragma once

#include <PellmoraCore/Layout/Editing/LayoutHistory.h>

#include <QObject>

namespace Pellmora {

class Clock;

/// Keeps the layout history in its file. A file that can't be read, or that a newer version wrote, is left alone, and
/// nothing is recorded; a damaged one is set aside, and the history starts again.
class LayoutHistoryModel final : public QObject {
    Q_OBJECT

public:
    static constexpr QStringView fileName = u"layout-history.json";

    LayoutHistoryModel(QString path, const Clock& clock);

    /// Newest first.
    [[nodiscard]] const std::vector<LayoutHistorySnapshot>& snapshots() const { return m_history.snapshots; }
    [[nodiscard]] bool isWritable() const { return m_isWritable; }
    /// What went wrong with the file.
    [[nodiscard]] const std::optional<QString>& issue() const { return m_issue; }

    void record(const std::vector<LayoutEntry>& before, bool force);
    void clear();

Q_SIGNALS:
    void changed();

private:
    void load();
    void save();

    QString m_path;
    const Clock& m_clock;
    LayoutHistory m_history;
    bool m_isWritable = false;
    std::optional<QString> m_issue;
};

} // namespace Pellmora
