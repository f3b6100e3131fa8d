#include <PellmoraFoundation/TextLines.h>

#include <QRegularExpression>

namespace Pellmora::Text {

QStringList lines(const QString& text, Qt::SplitBehavior emptyLines)
{
    // In this syntax `\v` is any vertical white space, so the pair must be tried first to count
    // once.
    static const QRegularExpression lineBreak(QStringLiteral(R"(\r\n|\v)"));
    return text.split(lineBreak, emptyLines);
}

} // namespace Pellmora::Text
