/*
 * Supplies the Chinese source wording for trigger names and condition kinds, and passes it through
 * L10n::translate on every call, so nothing translated is kept here. displayName falls back on
 * defaultName, while title and cardTitle draw on the same table.
 */
#include <PellmoraApp/Triggers/TriggerNames.h>

#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraFoundation/Literals.h>
#include <PellmoraFoundation/Text.h>

namespace Pellmora {

namespace {

struct KindTitles {
    QString menu;
    QString card;
};

KindTitles titles(TriggerCondition::Kind kind)
{
    using enum TriggerCondition::Kind;
    switch (kind) {
    case app: return {u"应用"_s, u"应用条件"_s};
    case battery: return {u"电池"_s, u"电池条件"_s};
    case location: return {u"位置"_s, u"位置条件"_s};
    case time: return {u"时间"_s, u"时间条件"_s};
    case script: return {u"脚本"_s, u"脚本条件"_s};
    case wifi: return {u"Wi-Fi"_s, u"Wi-Fi 条件"_s};
    case focus: return {u"专注中"_s, u"专注条件"_s};
    }
    // The switch has no default case, so a new kind needs its own line above; reaching this point
    // is undefined behaviour.
    std::unreachable();
}

} // namespace

QString defaultName(const Trigger& trigger)
{
    if (!trigger.builtIn)
        return L10n::translate(u"未命名触发器"_s);
    switch (*trigger.builtIn) {
    case Trigger::BuiltIn::timeMachine: return L10n::translate(u"Time Machine 备份时显示 Time Machine"_s);
    case Trigger::BuiltIn::wifi: return L10n::translate(u"满足 Wi-Fi 条件时显示 Wi-Fi"_s);
    case Trigger::BuiltIn::battery: return L10n::translate(u"满足电池条件时显示电池"_s);
    }
    std::unreachable();
}

QString displayName(const Trigger& trigger)
{
    // A name made only of blanks trims to nothing and gets the default name; any other is returned
    // without its outer blanks.
    const QString name = Text::trimmed(trigger.name);
    return name.isEmpty() ? defaultName(trigger) : name;
}

QString title(TriggerCondition::Kind kind)
{
    return L10n::translate(titles(kind).menu);
}

QString cardTitle(TriggerCondition::Kind kind)
{
    return L10n::translate(titles(kind).card);
}

} // namespace Pellmora
