/*
 * Ties the settings of each kind of widget node to their JSON keys, and supplies the default menu
 * entries and the limits for waiting times. Each describe hands its members to the given fields
 * one by one, and nested types such as graph lines and menu entries have their own. The
 * enumerations go through forgiving. The keys are the stored format, so renaming one cuts it off
 * from data already saved.
 */
#include <PellmoraCore/Widgets/NodeSettings.h>

#include <PellmoraFoundation/Json/Coding.h>

#include <cmath>

namespace Pellmora {

void MenuItemSettings::describe(Json::Fields& fields)
{
    fields.defaulted("symbol", symbol);
    fields.defaulted("text", text);
    fields.forgiving("layout", layout);
    fields.defaulted("showsAtStart", showsAtStart);
}

void WidgetColor::describe(Json::Fields& fields)
{
    fields.required("red", red);
    fields.required("green", green);
    fields.required("blue", blue);
    fields.required("alpha", alpha);
}

void GraphSettings::Line::describe(Json::Fields& fields)
{
    fields.defaulted("color", color);
    fields.defaulted("fill", fill);
    fields.required("inverted", inverted);
}

void GraphSettings::describe(Json::Fields& fields)
{
    fields.forgiving("style", style);
    fields.defaulted("dataPoints", dataPoints);
    fields.defaulted("minimum", minimum);
    fields.defaulted("maximum", maximum);
    fields.defaulted("usesSeenRange", usesSeenRange);
    fields.defaulted("width", width);
    fields.defaulted("bordered", bordered);
    fields.defaulted("cornerRadius", cornerRadius);
    fields.defaulted("label", label);
    fields.forgiving("labelPosition", labelPosition);
    fields.defaulted("lineCount", lineCount);

    // The array has a fixed size, so its lines pass through a vector that can grow or shrink, and
    // are copied back afterwards.
    std::vector<Line> stored(lines.begin(), lines.end());
    fields.lossy("lines", stored);
    // Brings the list back to exactly ten, so that the copy fills the array and cannot run past
    // it. Three lines gain seven default ones; of twelve, the last two are dropped.
    stored.resize(lines.size());
    std::ranges::copy(stored, lines.begin());
}

void MenuSettings::Entry::describe(Json::Fields& fields)
{
    fields.required("id", id);
    fields.defaulted("title", title);
    fields.defaulted("isSeparator", isSeparator);
}

std::vector<MenuSettings::Entry> MenuSettings::defaultEntries()
{
    // An id need only be unique within its menu. With random ones, a stored menu that lacks entries would read
    // differently each time, and every save would take that for someone else's change.
    constexpr QUuid family(0x6d656e75, 0, 0x4000, 0x80, 0, 0, 0, 0, 0, 0, 0);
    // Each id is a hash of the family and the entry's position, "0" to "3", so every call gives
    // the same four. Changing the family or the order of this list changes which id an entry gets.
    std::vector<Entry> entries;
    for (const bool isSeparator : {false, false, true, false})
        entries.push_back({.id = QUuid::createUuidV5(family, QByteArray::number(qsizetype(entries.size()))),
                           .isSeparator = isSeparator});
    return entries;
}

void MenuSettings::describe(Json::Fields& fields)
{
    fields.lossy("entries", entries);
}

void ScriptSettings::describe(Json::Fields& fields)
{
    fields.forgiving("language", language);
    fields.defaulted("script", script);
}

void TargetSettings::describe(Json::Fields& fields)
{
    fields.defaulted("target", target);
}

void HotKeySettings::describe(Json::Fields& fields)
{
    fields.forgiving("shortcut", shortcut);
}

void MusicSettings::describe(Json::Fields& fields)
{
    fields.forgiving("player", player);
    fields.forgiving("command", command);
}

void ShelfNoticeSettings::describe(Json::Fields& fields)
{
    fields.defaulted("text", text);
    fields.defaulted("symbol", symbol);
    fields.forgiving("duration", duration);
}

void SwitchSettings::describe(Json::Fields& fields)
{
    fields.defaulted("switchesOutputs", switchesOutputs);
    fields.defaulted("startsOnSecond", startsOnSecond);
}

void OnOffSettings::describe(Json::Fields& fields)
{
    fields.defaulted("startsOn", startsOn);
}

double WidgetSeconds::clamp(double seconds)
{
    // The check for finite values comes first because std::clamp would let a NaN through and turn
    // infinity into a whole day. So 0 becomes 0.1, 100,000 becomes 86,400 and infinity becomes 1.
    return std::isfinite(seconds) ? std::clamp(seconds, range.first, range.second) : 1;
}

void DelaySettings::describe(Json::Fields& fields)
{
    fields.defaulted("seconds", seconds);
}

void TimerSettings::describe(Json::Fields& fields)
{
    fields.defaulted("seconds", seconds);
    fields.defaulted("startsOn", startsOn);
}

void RandomSettings::describe(Json::Fields& fields)
{
    // Both bounds are stored as doubles even while decimal is off, so a fraction in them is still
    // there when it is turned on.
    fields.defaulted("minimum", minimum);
    fields.defaulted("maximum", maximum);
    fields.defaulted("decimal", decimal);
}

void VariableSettings::describe(Json::Fields& fields)
{
    fields.defaulted("name", name);
    fields.defaulted("initialValue", initialValue);
}

} // namespace Pellmora
