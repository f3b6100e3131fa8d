/*
 * Filters the candidates by name in one pass and sorts them into two lists, which are joined at
 * the end. Query and names go through the same normalization, so case, outer spaces and full-width
 * spaces make no difference.
 */
#include <PellmoraCore/Search/MenuBarSearch.h>

namespace Pellmora::MenuBarSearch {
namespace {

QString normalized(QString text)
{
    constexpr QChar ideographicSpace = u'\u3000';
    // Composed, because programs spell the same accented name in either form.
    return text.replace(ideographicSpace, u' ').trimmed().toLower().normalized(QString::NormalizationForm_C);
}

} // namespace

QList<MenuBarSearchCandidate> results(const QString& query, const QList<MenuBarSearchCandidate>& candidates)
{
    // A query of spaces only becomes empty, and every nonempty name begins with that.
    const QString needle = normalized(query);
    QList<MenuBarSearchCandidate> matches;
    QList<MenuBarSearchCandidate> innerMatches;
    for (const auto& candidate : candidates) {
        if (!candidate.isSelectable)
            continue;
        const QString name = normalized(candidate.name);
        if (name.startsWith(needle))
            matches.append(candidate);
        else if (name.contains(needle))
            innerMatches.append(candidate);
    }

    return matches + innerMatches;
}

} // namespace Pellmora::MenuBarSearch
