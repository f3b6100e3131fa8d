#pragma once

#include <PellmoraFoundation/Json/Forward.h>

#include <QRectF>
#include <QString>
#include <QUuid>

#include <map>
#include <optional>
#include <vector>

namespace Pellmora {

class Clock;

/// The log of one transaction of the move check. It is saved after every entry, so that a developer can see how far
/// the check got even when the program ended in the middle of it.
class SingleMoveReport {
public:
    static constexpr QStringView fileName = u"single-move-report.json";

    struct Entry {
        QString stage;
        std::optional<QRectF> targetFrame{};
        std::optional<QRectF> neighborFrame{};
        QString detail{};
    };

    SingleMoveReport(QString supportFolder, QString buildHash, const Clock& clock);

    void beginTransaction();

    /// Never fails: a report that can't be saved must not stop a move halfway.
    void append(const Entry& entry, bool pendingRecovery);

    /// Why the last save failed.
    [[nodiscard]] const std::optional<QString>& error() const { return m_error; }

private:
    struct Document {
        QString build;
        std::vector<std::map<QString, QString>> events{};
        bool fixtureOnly = true;
        bool pendingRecovery = false;
        QUuid transactionID = QUuid::createUuid();

        void describe(Json::Fields& fields);
    };

    void save();

    QString m_folder;
    const Clock& m_clock;
    Document m_document;
    std::optional<QString> m_error;
};

} // namespace Pellmora
