#include <PellmoraApp/Preview/PreviewSample.h>

#include <PellmoraCore/Configuration/Configuration.h>

namespace Pellmora::PreviewSample {
namespace {

struct Sample {
    QStringView title;
    QStringView symbol;
    ItemRegion region;
};

constexpr std::array<Sample, 6> samples{{
    {u"无线网络", u"wifi", ItemRegion::visible},
    {u"电池", u"battery.100", ItemRegion::visible},
    {u"日历", u"calendar", ItemRegion::visible},
    {u"云盘", u"cloud", ItemRegion::hidden},
    {u"音乐", u"music.note", ItemRegion::hidden},
    {u"剪贴板", u"doc.on.clipboard", ItemRegion::alwaysHidden},
}};

QUuid logicalID(std::size_t index)
{
    return QUuid::fromString(u"00000000-0000-0000-0000-%1"_s.arg(index + 1, 12, 10, QChar(u'0')));
}

} // namespace

Configuration configuration()
{
    Configuration sample;
    for (std::size_t index = 0; index < samples.size(); ++index)
        sample.entries.push_back({{logicalID(index), u"preview.pellmora.%1"_s.arg(index)}, samples[index].region});
    return sample;
}

QHash<QUuid, ItemPresentation> presentations()
{
    QHash<QUuid, ItemPresentation> byID;
    for (std::size_t index = 0; index < samples.size(); ++index)
        byID[logicalID(index)] = {samples[index].title.toString(), u"示例项目"_s, samples[index].symbol.toString()};
    return byID;
}

} // namespace Pellmora::PreviewSample
