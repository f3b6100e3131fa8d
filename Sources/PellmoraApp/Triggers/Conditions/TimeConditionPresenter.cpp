/*
 * Edits the start, the end and the weekdays of a time window, and explains windows that may
 * surprise. The condition counts weekdays from Sunday as 1, while Qt counts from Monday as 1.
 * describeWeekdays() converts between them, and toggleWeekday() expects the converted number back.
 */
#include <PellmoraApp/Triggers/Conditions/TimeConditionPresenter.h>

#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraFoundation/Literals.h>

#include <QLocale>

namespace Pellmora {

namespace {

constexpr int daysPerWeek = 7;

QVariantList describeWeekdays(const std::set<qint64>& chosen)
{
    // The day names follow the language of the interface, not the locale of the system.
    const QLocale locale(InterfaceLanguage::current() == InterfaceLanguage::chinese ? QLocale::Chinese
                                                                                    : QLocale::English);
    QVariantList days;
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day) {
        // Monday is 1 % 7 + 1 = 2, Saturday is 7, and Sunday wraps round to 7 % 7 + 1 = 1.
        const int weekday = day % daysPerWeek + 1;
        days.append(ViewRecord{
            {u"id"_s, QString::number(weekday)},
            {u"weekday"_s, weekday},
            {u"initial"_s, locale.standaloneDayName(day, QLocale::NarrowFormat)},
            {u"name"_s, locale.standaloneDayName(day)},
            {u"isOn"_s, chosen.contains(weekday)},
        });
    }
    return days;
}

QString note(const TimeCondition& window)
{
    // Comes first, because without a day the times make no difference.
    if (window.weekdays.value().empty())
        return L10n::translate(u"至少选一天，否则这个条件不会满足。"_s);
    // From 22:00 to 6:00 is 1320 to 360 in minutes, so it gets this note.
    if (window.to.value() < window.from.value())
        return L10n::translate(u"结束早于开始：跨过午夜，算在开始的那一天。"_s);
    if (window.to.value() == window.from.value())
        return L10n::translate(u"开始与结束相同：所选的日子全天满足。"_s);
    return {};
}

} // namespace

ViewRecord TimeConditionPresenter::describe() const
{
    const auto window = value<TimeCondition>();
    return {
        {u"fromTitle"_s, L10n::translate(u"开始"_s, u"beginning")},
        {u"from"_s, window.from.value()},
        {u"to"_s, window.to.value()},
        {u"weekdays"_s, describeWeekdays(window.weekdays.value())},
        {u"note"_s, note(window)},
    };
}

void TimeConditionPresenter::toggleWeekday(int weekday)
{
    std::set<qint64> weekdays = value<TimeCondition>().weekdays.value();
    // erase() returns how many it removed, so 0 means that the day was off and has to be added.
    if (weekdays.erase(weekday) == 0)
        weekdays.insert(weekday);
    set(&TimeCondition::weekdays, weekdays);
}

} // namespace Pellmora

#include "moc_TimeConditionPresenter.cpp"
