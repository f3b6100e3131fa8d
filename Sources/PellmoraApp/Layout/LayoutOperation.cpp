/*
 * Puts an operation and its result into words: translated sentences for the user, and one
 * untranslated line for developers. `summary` chooses by the outcome first, then by the kind of
 * operation where the two together decide the wording. Failed, cancelled and incomplete outcomes
 * also pass through `withAftermath`, which adds misplaced items and unconfirmed input. The
 * functions keep no state and read nothing but their arguments.
 */
#include <PellmoraApp/Layout/LayoutOperation.h>

#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraFoundation/Enumeration.h>
#include <PellmoraFoundation/Variant.h>

namespace Pellmora {

static constexpr auto rawValues(LayoutOutcome::Kind)
{
    return RawValues{"blocked", "failed", "completed", "busy", "cancelled", "incomplete"};
}

namespace {

using L10n::format;
using L10n::translate;
using namespace LayoutOperations;

// With 3 moves and 2 skipped items both sentences appear. With 0 and 0 only the first has text,
// and says that the bar already matches.
QString arrangedSentence(int moves, int skipped)
{
    return L10n::join({
        moves != 0 ? format(u"已按保存的布局整理，%@ 次移动均已核验。"_s, moves)
                   : translate(u"菜单栏已符合保存的布局。"_s),
        skipped > 0 ? format(u"本次未找到的 %@ 个项目保持原处。"_s, skipped) : QString(),
    });
}

QString completedSentence(const LayoutResult& result, const LayoutOperation& operation)
{
    return match(
        operation,
        [&](const Arrange& request) {
            // Two separate counts are added: items skipped during the run, and saved items for
            // which the caller found no running one beforehand. With 1 and 2, the sentence speaks
            // of 3.
            return arrangedSentence(result.verifiedSteps, result.skipped + request.skipped);
        },
        [&](const Relocate&) {
            return translate(result.totalSteps != 0 ? u"已移动并核验。"_s : u"项目已在该位置。"_s);
        },
        [](const ShelfSpacer&) { return translate(u"刘海栏的菜单栏避让已核验。"_s); },
        [](const ReleaseInput&) { return translate(u"已确认输入释放。"_s); });
}

QString incompleteSentence(const LayoutResult& result, const LayoutOperation& operation)
{
    // Only a relocation concerns a single item, so the other kinds report how many moves were
    // verified instead.
    if (!std::holds_alternative<Relocate>(operation))
        return format(u"已核验 %@ 次移动；其余项目这次未能移到位，保持当前位置。"_s, result.verifiedSteps);
    // The claim that the item stayed put is dropped when something was misplaced, because
    // `withAftermath` then says that it stopped elsewhere.
    return translate(result.misplaced > 0 ? u"菜单栏没有接受这次移动。"_s
                                          : u"菜单栏没有接受这次移动，项目保持原处。"_s);
}

/// Adds what an unfinished operation has left for the user to see to.
QString withAftermath(const QString& sentence, const LayoutResult& result)
{
    return L10n::join({
        sentence,
        result.misplaced > 0 ? format(u"有 %@ 个项目停在了其他位置，可在布局页拖回。"_s, result.misplaced) : QString(),
        result.inputReleasePending ? translate(u"输入释放尚未确认，移动已停用，请重新释放输入。"_s) : QString(),
    });
}

} // namespace

QString LayoutWording::starting(const LayoutOperation& operation)
{
    return translate(match(
        operation, [](const Arrange&) { return u"正在按保存的布局整理…"_s; },
        [](const Relocate&) { return u"正在移动菜单栏项目…"_s; },
        [](const ShelfSpacer&) { return u"正在为刘海栏预留菜单栏空间…"_s; },
        [](const ReleaseInput&) { return u"正在重新释放输入…"_s; }));
}

QString LayoutWording::summary(const LayoutResult& result, const LayoutOperation& operation)
{
    using enum LayoutOutcome::Kind;
    // Each case returns, and there is no default. A new kind needs its own case, or control runs
    // into `std::unreachable`, which is undefined behaviour.
    switch (result.outcome.kind) {
    case blocked: return format(u"未开始：%@"_s, translate(result.outcome.reason));
    case failed: return withAftermath(format(u"未完成：%@"_s, translate(result.outcome.reason)), result);
    case completed: return completedSentence(result, operation);
    case busy: return translate(u"另一个整理操作仍在进行。"_s);
    case cancelled: return withAftermath(translate(u"已取消。"_s), result);
    case incomplete: return withAftermath(incompleteSentence(result, operation), result);
    }
    std::unreachable();
}

QString LayoutWording::details(const LayoutResult& result)
{
    QString outcome = rawValue(result.outcome.kind);
    // The reason stays in its source wording here, while `summary` translates it. A failure with
    // reason x reads failed(x).
    if (!result.outcome.reason.isEmpty())
        outcome += u'(' + result.outcome.reason + u')';
    QStringList coolingDown;
    // Only the ids are listed, without their end times, and in no fixed order, since they come
    // from a hash.
    for (const QUuid& id : result.coolingDown.keys())
        coolingDown.append(id.toString(QUuid::WithoutBraces));
    return L10n::fill(u"outcome: %@, verifiedSteps: %@, totalSteps: %@, skipped: %@, misplaced: %@, "
                      u"inputReleasePending: %@, coolingDown: [%@]",
                      outcome, result.verifiedSteps, result.totalSteps, result.skipped, result.misplaced,
                      result.inputReleasePending ? u"true"_s : u"false"_s, coolingDown.join(u", "));
}

} // namespace Pellmora
