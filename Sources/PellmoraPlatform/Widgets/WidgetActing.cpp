#include <PellmoraPlatform/Widgets/WidgetActing.h>

namespace Pellmora {

Task<WidgetActing::Answer> NoWidgetActions::perform(WidgetNodeType type)
{
    m_record.performed.push_back(type);
    co_return answer(type);
}

WidgetActing::Answer NoWidgetActions::open(const QString& target, bool asURL)
{
    m_record.opened.emplace_back(target, asURL);
    return answer(asURL ? WidgetNodeType::openURL : WidgetNodeType::openFile);
}

WidgetActing::Answer NoWidgetActions::press(const KeyShortcut& shortcut)
{
    m_record.pressed.push_back(shortcut);
    return answer(WidgetNodeType::hotKey);
}

Task<WidgetActing::Answer> NoWidgetActions::music(MusicSettings settings)
{
    m_record.played.push_back(settings);
    co_return answer(WidgetNodeType::music);
}

WidgetActing::Answer NoWidgetActions::answer(WidgetNodeType type) const
{
    return failures.contains(type) ? Answer(failures.at(type)) : std::nullopt;
}

} // namespace Pellmora
