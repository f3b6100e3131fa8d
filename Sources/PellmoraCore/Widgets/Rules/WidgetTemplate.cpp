/*
 * Replaces names in braces by their values in one pass from left to right. `copied` marks how much
 * of the pattern is already in the result, and each search resumes there, so inserted text stays
 * out of the search.
 */
#include <PellmoraCore/Widgets/Rules/WidgetTemplate.h>

namespace Pellmora::WidgetTemplate {

namespace {

/// The brace that closes the one at `open`, counting nested pairs; -1 when there is none.
qsizetype parameterEnd(QStringView pattern, qsizetype open)
{
    // In "${a:-{b}}" the depth goes 1, 2, 1, 0, so the last brace is the match.
    int depth = 0;
    for (qsizetype index = open; index < pattern.size(); ++index) {
        if (pattern[index] == u'{')
            ++depth;
        else if (pattern[index] == u'}' && --depth == 0)
            return index;
    }
    return -1;
}

} // namespace

QString fill(QStringView pattern, const std::optional<QString>& input, const QHash<QString, QString>& variables)
{
    QString result;
    qsizetype copied = 0;
    for (qsizetype open = pattern.indexOf(u'{'); open >= 0; open = pattern.indexOf(u'{', copied)) {
        const bool isShellParameter = pattern.first(open).endsWith(u'$');
        const qsizetype close = isShellParameter ? parameterEnd(pattern, open) : pattern.indexOf(u'}', open);
        // An unclosed brace ends the search, and the rest is copied as it stands.
        if (close < 0)
            break;

        const QString braced = pattern.sliced(open, close + 1 - open).toString();
        // The input name is tested before the variables, so it hides a variable called "input". An
        // absent input becomes empty text.
        const QString name = braced.sliced(1).chopped(1);
        result += pattern.sliced(copied, open - copied);
        if (isShellParameter)
            result += braced;
        else
            result += name == inputName ? input.value_or(QString()) : variables.value(name, braced);
        copied = close + 1;
    }
    return result.append(pattern.sliced(copied));
}

} // namespace Pellmora::WidgetTemplate
