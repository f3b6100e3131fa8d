/*
 * Loads the layout history once, on construction, and writes it back whole after each recording or
 * clearing. Whether the load succeeded decides if the history may be written at all: until then
 * `record` and `clear` do nothing, which protects a file that could not be read. Failures do not
 * leave the class as exceptions but become the text in `issue`.
 */
#include <PellmoraApp/Layout/LayoutHistoryModel.h>

#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraCore/Storage/OwnedJSONFile.h>
#include <PellmoraFoundation/Clock.h>
#include <PellmoraFoundation/Literals.h>

namespace Pellmora {

namespace {

using HistoryFile = OwnedJSONFile<LayoutHistory>;

QString unreadable(const std::exception& error)
{
    const auto* failure = dynamic_cast<const OwnedJSONFileFailure*>(&error);
    if (failure && failure->kind() == OwnedJSONFileFailure::Kind::newerVersion)
        return L10n::translate(u"布局历史来自更新版本的 Pellmora，这次不会记录，也不会改动它。"_s);
    return L10n::format(u"未能读取布局历史，这次不会记录：%@"_s, L10n::error(error));
}

} // namespace

LayoutHistoryModel::LayoutHistoryModel(QString path, const Clock& clock)
    : m_path(std::move(path))
    , m_clock(clock)
{
    load();
}

void LayoutHistoryModel::record(const std::vector<LayoutEntry>& before, bool force)
{
    if (!m_isWritable)
        return;
    m_history.record(before, m_clock.wallTime(), force);
    save();
}

void LayoutHistoryModel::clear()
{
    if (!m_isWritable)
        return;
    m_history = {};
    save();
}

void LayoutHistoryModel::load()
{
    try {
        const HistoryFile::Loaded loaded = HistoryFile{m_path, LayoutHistory::currentVersion}.load();
        // Any other outcome leaves the history empty without an issue.
        if (const auto* history = std::get_if<LayoutHistory>(&loaded))
            m_history = *history;
        else if (std::holds_alternative<HistoryFile::Recovered>(loaded))
            m_issue = L10n::translate(u"布局历史的文件读不懂，已另存一份，从现在重新开始记录。"_s);
        // Skipped when loading throws, so the model stays read-only for its lifetime. A recovered
        // file does get here and can be written.
        m_isWritable = true;
    } catch (const std::exception& error) {
        m_issue = unreadable(error);
    }
}

void LayoutHistoryModel::save()
{
    try {
        HistoryFile{m_path, LayoutHistory::currentVersion}.save(m_history);
        m_issue.reset();
    } catch (const std::exception& error) {
        // The change stays in memory and the model stays writable, so the next save tries again
        // with the full history.
        m_issue = L10n::format(u"未能保存布局历史：%@"_s, L10n::error(error));
    }
    Q_EMIT changed();
}

} // namespace Pellmora

#include "moc_LayoutHistoryModel.cpp"
