/*
 * Prints each figure as a table row as soon as it is added, and remembers whether one has missed
 * its target. The heading comes from the constructor, so it precedes the rows. A miss is kept for
 * the rest of the run, for the caller to ask about at the end.
 */
#include <PellmoraFoundation/Literals.h>

#include <cmath>
#include <cstdio>

#include "Report.h"

namespace Pellmora::Footprint {
namespace {

void printRow(const QString& name, const QString& value, const QString& yardstick, const QString& target,
              const QString& verdict)
{
    std::printf("| %-54s | %11s | %11s | %11s | %-6s |\n", qPrintable(name), qPrintable(value), qPrintable(yardstick),
                qPrintable(target), qPrintable(verdict));
    std::fflush(stdout);
}

QString quantity(std::optional<double> value, const QString& unit)
{
    if (!value)
        return {};
    // Three significant digits would turn 1234 into 1.23e+03, so large values become whole
    // numbers, while 12.345 becomes 12.3.
    const bool isLarge = std::abs(*value) >= 100;
    return u"%1 %2"_s.arg(QString::number(*value, isLarge ? 'f' : 'g', isLarge ? 0 : 3), unit).trimmed();
}

} // namespace

Report::Report()
{
    printRow(u"Figure"_s, u"Pellmora"_s, u"lxqt-panel"_s, u"At most"_s, {});
    printRow(u"---"_s, u"---:"_s, u"---:"_s, u"---:"_s, u"---"_s);
}

void Report::add(const Figure& figure)
{
    // A value equal to its target passes, and a figure without a target cannot miss.
    const bool isMissed = figure.target && figure.value > *figure.target;
    m_meetsTargets = m_meetsTargets && !isMissed;
    printRow(figure.name, quantity(figure.value, figure.unit), quantity(figure.yardstick, figure.unit),
             quantity(figure.target, figure.unit), isMissed ? u"MISSED"_s : QString());
}

} // namespace Pellmora::Footprint
