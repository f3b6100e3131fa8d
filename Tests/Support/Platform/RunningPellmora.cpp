/*
 * Drives the program as a child process and checks it from outside. Samples are added to the
 * configuration first; launch() then writes positions and configuration and starts the program,
 * while relaunch() alone starts it on what is already stored. What the bar shows is found by
 * grabbing the screen and searching for each sample's colour, and the session bus tells how many
 * items have registered. stored() and storedIn() read the configuration file back.
 */
#include <Support/Platform/RunningPellmora.h>

#include <PellmoraCore/Configuration/ConfigurationStore.h>
#include <PellmoraCore/Identity/ProductIdentifiers.h>
#include <PellmoraDesktop/MenuBar/StatusBar.h>
#include <PellmoraDesktop/Tray/Parsing/BusValue.h>
#include <PellmoraDesktop/Tray/RemoteObject.h>
#include <PellmoraDesktop/Tray/StatusNotifierWatcher.h>
#include <PellmoraFoundation/Defaults.h>
#include <PellmoraFoundation/Files.h>
#include <PellmoraFoundation/Json/Coding.h>
#include <Support/Foundation/Await.h>
#include <Support/Live/RealInput.h>
#include <Support/Live/ScreenPixels.h>

#include <QColor>
#include <QDir>
#include <QImage>

namespace Pellmora::Testing {
namespace {

constexpr QRect bar{0, 0, 1440, 28};
// shown() and storedIn() try the numbers 0 to 15, so a sample numbered 16 or higher would be
// missing from their answers.
constexpr int distinctSamples = 16;

/// Each sample's icon has a colour of its own.
std::optional<QPoint> find(int number, const QImage& picture, const QRect& area)
{
    // Fewer matching pixels than this count as chance, and the sample as not shown.
    constexpr int leastPixels = 8;
    const QRgb color = QColor(SampleApplication::numbered(number).color).rgb();
    QRect bounds;
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        // Reading a row as QRgb needs a picture of 32 bits per pixel. The comparison is exact, so
        // blended pixels at an icon's edge don't count.
        const std::span row(reinterpret_cast<const QRgb*>(picture.constScanLine(y)), picture.width());
        for (int x = 0; x < std::ssize(row); ++x) {
            if (row[x] == color) {
                bounds |= QRect(x, y, 1, 1);
                ++count;
            }
        }
    }
    if (count < leastPixels)
        return std::nullopt;
    // The picture may have more pixels than the area has points, so the centre is scaled by the
    // ratio of the widths. With a picture 2880 wide for an area 1440 wide at 0,0, a centre at
    // 200,28 becomes 100,14.
    return area.topLeft() + bounds.center() * area.width() / picture.width();
}

/// The boundaries begin at 30,000 and 20,000.
void rememberPositions(const std::vector<LayoutEntry>& entries)
{
    // Positions count down from a start on the proper side of each boundary, so later entries of a
    // region get lower ones: two hidden entries get 25,000 and 24,999.
    std::map<ItemRegion, double> next{
        {ItemRegion::alwaysHidden, 35'000}, {ItemRegion::hidden, 25'000}, {ItemRegion::visible, 15'000}};
    UserDefaults defaults(ProductIdentifiers::application);
    for (const LayoutEntry& entry : entries) {
        const QString autosaveName =
            entry.palette ? u"PellmoraPalette-"_s + Text::uuidString(entry.identity.logicalID)
                          : entry.identity.bundleIdentifier + u'.' + entry.identity.itemKey.value_or(u"status"_s);
        defaults.set(StatusBar::positionKey(autosaveName), next[entry.region]--);
    }
}

void write(const Configuration& configuration)
{
    const QString path = RunningPellmora::configurationPath();
    QDir().mkpath(QFileInfo(path).path());
    Files::writeAtomically(path, Json::encode(configuration));
}

} // namespace

RunningPellmora::RunningPellmora()
{
    configuration.revision = 1;
    configuration.preferences.onboardingCompleted = true;
    RealInput::moveTo(awayFromBar);
}

RunningPellmora::~RunningPellmora()
{
    if (m_process)
        quit();
}

SampleTray& RunningPellmora::addSample(int number, std::optional<ItemRegion> region)
{
    if (region)
        saveEntry(number, *region);
    // A list keeps its elements in place, so the returned reference stays valid as more samples
    // are added.
    return m_samples.emplace_back(number);
}

void RunningPellmora::saveEntry(int number, ItemRegion region)
{
    configuration.entries.push_back({.identity = {.logicalID = QUuid::createUuid(),
                                                  .bundleIdentifier = SampleApplication::numbered(number).identifier,
                                                  .itemKey = u"status"_s},
                                     .region = region});
}

void RunningPellmora::prepare() const
{
    rememberPositions(configuration.entries);
    write(configuration);
}

void RunningPellmora::launch(const ChildProcess::Environment& environment)
{
    prepare();
    relaunch(environment);
}

void RunningPellmora::launchUnarranged(const ChildProcess::Environment& environment)
{
    write(configuration);
    relaunch(environment);
}

void RunningPellmora::relaunch(const ChildProcess::Environment& environment)
{
    if (m_process)
        quit();
    m_process = startPellmora({}, environment);
}

void RunningPellmora::quit()
{
    EXPECT_EQ(m_process->terminate(), 0) << qPrintable(m_process->output());
    // Clearing the pointer keeps the destructor from quitting a second time.
    m_process.reset();
}

bool RunningPellmora::samplesArrive() const
{
    const RemoteObject watcher(QDBusConnection::sessionBus(),
                               {.service = StatusNotifierWatcher::name, .path = StatusNotifierWatcher::path},
                               StatusNotifierWatcher::name);
    const auto registered = [&] {
        const QDBusMessage reply = await(watcher.property(u"RegisteredStatusNotifierItems"_s));
        const bool isAnswer = reply.type() == QDBusMessage::ReplyMessage;
        // An error reply counts as no items, so the wait goes on instead of failing at once.
        return isAnswer ? BusValue::unpack(reply.arguments().value(0)).toStringList().size() : 0;
    };
    // More items than samples are accepted, as other programs may register theirs too.
    return eventually([&] { return registered() >= std::ssize(m_samples); }, 60s);
}

RunningPellmora::Samples RunningPellmora::shown(const QRect& area)
{
    const QRect searched = area.isNull() ? bar : area;
    const QImage picture = ScreenPixels::grab(searched);
    // Keyed by the centre's x, the map sorts the samples from left to right.
    std::map<int, int> byPosition;
    for (int number = 0; number < distinctSamples; ++number) {
        if (const auto centre = find(number, picture, searched))
            byPosition[centre->x()] = number;
    }
    Samples samples;
    for (const auto& [x, number] : byPosition)
        samples.push_back(number);
    return samples;
}

testing::AssertionResult RunningPellmora::comesToShow(const Samples& samples)
{
    if (eventually([&] { return shown() == samples; }, 60s))
        return testing::AssertionSuccess();
    // The message grabs the screen anew, so it can differ from the picture that was last compared.
    return testing::AssertionFailure() << "The bar shows " << testing::PrintToString(shown());
}

std::optional<QPoint> RunningPellmora::place(int number, const QRect& area)
{
    const QRect searched = area.isNull() ? bar : area;
    return find(number, ScreenPixels::grab(searched), searched);
}

QString RunningPellmora::configurationPath()
{
    return qEnvironmentVariable("XDG_DATA_HOME") + u'/' + ProductIdentifiers::application + u"/configuration.json"_s;
}

Configuration RunningPellmora::stored()
{
    return ConfigurationStore{configurationPath()}.load().value_or(Configuration{});
}

RunningPellmora::Samples RunningPellmora::storedIn(ItemRegion region)
{
    Samples samples;
    for (const LayoutEntry& entry : stored().entries) {
        for (int number = 0; number < distinctSamples; ++number) {
            // Samples come in the order of the file's entries, and entries of other programs are
            // passed over. A sample with two entries in the region is listed twice.
            if (entry.region == region
                && entry.identity.bundleIdentifier == SampleApplication::numbered(number).identifier)
                samples.push_back(number);
        }
    }
    return samples;
}

} // namespace Pellmora::Testing
