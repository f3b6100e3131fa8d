/*
 * Keeps a status item showing the day and time in the style of the locale. Each restart shows the
 * time at once and starts a task that sleeps to the next full minute, updates the item and
 * repeats. A change of locale goes the same way, so the new format appears without waiting.
 */
#include <PellmoraDesktop/MenuBar/Services/ClockItem.h>

#include <PellmoraDesktop/MenuBar/Model/MenuBar.h>
#include <PellmoraDesktop/MenuBar/Painting/BarText.h>
#include <PellmoraFoundation/Clock.h>
#include <PellmoraFoundation/Literals.h>

#include <QDateTime>
#include <QRegularExpression>

namespace Pellmora {

namespace {

// On each side of the text. A fixed length gets no spacing from ItemFace, so the clock brings its
// own room.
constexpr double padding = 11;

QString dayAndTime(const QDateTime& time, const QLocale& locale)
{
    if (locale.language() == QLocale::Chinese)
        return locale.toString(time, u"M月d日 ddd  HH:mm"); // Not translated: only used in Chinese.

    // The locale's own short formats decide: a date such as M/d/yy puts the month first, and an
    // AM/PM mark in the time calls for twelve hours.
    const bool monthFirst = locale.dateFormat(QLocale::ShortFormat).startsWith(u'M');
    const bool twelveHours = locale.timeFormat(QLocale::ShortFormat).contains(u"ap", Qt::CaseInsensitive);
    return locale.toString(time, monthFirst ? u"ddd MMM d  " : u"ddd d MMM  ")
           + locale.toString(time, twelveHours ? u"h:mm AP" : u"HH:mm");
}

QString clockName(const QLocale& locale)
{
    // Not translated: the desktop layer lies below the translation table.
    return locale.language() == QLocale::Chinese ? u"时钟"_s : u"Clock"_s;
}

/// As if every digit were a wide one: the whole row would shift each minute otherwise.
double steadyWidth(QString text)
{
    static const QRegularExpression digit(QStringLiteral("[0-9]"));
    return BarText::width(text.replace(digit, QStringLiteral("0")), BarText::font());
}

} // namespace

ClockItem::ClockItem(MenuBar& bar, Clock& clock)
    : m_clock(clock)
    , m_item(bar.addClockItem(StatusItem::variableLength))
{
    restart();
}

void ClockItem::setLocale(const QLocale& locale)
{
    m_locale = locale;
    restart();
}

void ClockItem::restart()
{
    // The task sleeps before it first shows anything, so the current time has to be shown here.
    show(m_clock.wallTime().toLocalTime());
    m_ticking = m_tasks.start(tick());
}

Task<> ClockItem::tick()
{
    constexpr std::chrono::milliseconds minute = std::chrono::minutes(1);
    for (;;) {
        // Worked out anew each time, so delays do not add up. At 42.5 seconds past the minute it
        // sleeps 17.5 seconds; if it wakes slightly early, the next sleep is just the short
        // remainder.
        co_await m_clock.sleep(minute - std::chrono::milliseconds(m_clock.wallTime().toMSecsSinceEpoch()) % minute);
        show(m_clock.wallTime().toLocalTime());
    }
}

void ClockItem::show(const QDateTime& time)
{
    const QString text = dayAndTime(time, m_locale);
    m_item->setTitle(text);
    m_item->setLength(steadyWidth(text) + 2 * padding);
    // Accessibility reports this label in place of the title, so the item's name stays the same as
    // the time changes.
    m_item->setAccessibilityLabel(clockName(m_locale));
    m_item->setToolTip(m_locale.toString(time.date(), QLocale::LongFormat));
}

} // namespace Pellmora
