#include <PellmoraPlatform/Movement/SingleMoveReport.h>

#include <PellmoraFoundation/Clock.h>
#include <PellmoraFoundation/Files.h>
#include <PellmoraFoundation/Json/Coding.h>

namespace Pellmora {

namespace {

QString frameText(const QRectF& frame)
{
    return u"(%1, %2, %3, %4)"_s.arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height());
}

} // namespace

void SingleMoveReport::Document::describe(Json::Fields& fields)
{
    fields.required("build", build);
    fields.required("events", events);
    fields.required("fixtureOnly", fixtureOnly);
    fields.required("pendingRecovery", pendingRecovery);
    fields.required("transactionID", transactionID);
}

SingleMoveReport::SingleMoveReport(QString supportFolder, QString buildHash, const Clock& clock)
    : m_folder(std::move(supportFolder))
    , m_clock(clock)
    , m_document{std::move(buildHash)}
{
}

void SingleMoveReport::beginTransaction()
{
    m_document = {m_document.build};
}

void SingleMoveReport::append(const Entry& entry, bool pendingRecovery)
{
    auto& event = m_document.events.emplace_back();
    event[u"stage"_s] = entry.stage;
    event[u"timestamp"_s] = m_clock.wallTime().toUTC().toString(Qt::ISODate);
    event[u"detail"_s] = entry.detail;
    if (entry.targetFrame)
        event[u"targetFrame"_s] = frameText(*entry.targetFrame);
    if (entry.neighborFrame)
        event[u"neighborFrame"_s] = frameText(*entry.neighborFrame);

    m_document.pendingRecovery = pendingRecovery;
    save();
}

void SingleMoveReport::save()
{
    try {
        Files::createFolders(m_folder);
        Files::writeAtomically(m_folder + u'/' + fileName.toString(), Json::encode(m_document, Json::Style::pretty));
        m_error.reset();
    } catch (const Error& error) {
        m_error = u"移动诊断保存失败："_s + error.outcomeReason();
    }
}

} // namespace Pellmora
