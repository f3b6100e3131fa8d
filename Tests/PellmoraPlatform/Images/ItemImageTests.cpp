/*
 * Checks the path from a captured window to a usable picture: which requests are captured at all,
 * when a picture counts as empty, how long it is cached, and when a failure is retried. Fakes
 * replace the capturer, the window list and the permissions, and a manual clock controls the
 * retries. The tests mostly judge the cache by the number of captures, since a cached answer
 * leaves that number unchanged. The remaining tests cover content hashes, average colours, the
 * backdrop sample and the detection of a pending permission.
 */
#include <PellmoraDesktop/MenuBar/SystemOwners.h>
#include <PellmoraPlatform/Images/ImageContent.h>
#include <PellmoraPlatform/Images/MenuBarBackdropSampler.h>
#include <PellmoraPlatform/Images/MenuBarItemImageService.h>
#include <PellmoraPlatform/Images/ScreenCapturePermission.h>
#include <PellmoraPlatform/Images/WindowImageCapturing.h>
#include <Support/Desktop/FakeFacilities.h>
#include <Support/Foundation/ManualClock.h>

#include <QCoreApplication>

#include <gmock/gmock.h>

namespace Pellmora {
namespace {

using namespace Testing;

QImage filled(const QColor& color, QSize size = {24, 24})
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

struct FakeCapturer final : WindowImageCapturing, WindowRegionCapturing {
    QImage capture(WindowNumber) const override
    {
        ++captures;
        // A deep copy has its own cacheKey(), so a test can tell a kept picture from a new capture
        // with equal pixels.
        return picture.copy();
    }

    QImage capture(WindowNumber window, const QRectF& in) const override
    {
        region = in;
        // Goes through the other overload, so captures of a region are counted too.
        return capture(window);
    }

    QImage picture = filled(Qt::red);
    mutable int captures = 0;
    mutable QRectF region;
};

struct FakeWindowList final : WindowList {
    std::vector<WindowRow> rows(WindowListOptions) const override { return all; }
    std::optional<QRectF> frame(WindowNumber) const override { return std::nullopt; }

    std::vector<WindowRow> all;
};

class CaptureTest : public testing::Test {
protected:
    ManualClock clock;
    FakePermissions permissions;
    FakeWindowList windows;
    FakeCapturer capturer;
    // Refers to the two fakes above, so changing them later changes its answers.
    SystemScreenCapturePermission permission{permissions, windows};
};

class ImageServiceTest : public CaptureTest {
protected:
    [[nodiscard]] static ItemCaptureRequest request(WindowNumber window, QRectF frame = {0, 0, 24, 24},
                                                    double scale = 1)
    {
        return {QUuid::createUuid(), window, frame, scale};
    }

    QImage imageShowing(const QString& content)
    {
        // A new content key asks for a new picture of the same window; the result is a null image
        // if there is none.
        item.contentKey = content;
        return service.images({item}).value(item.id);
    }

    MenuBarItemImageService service{capturer, permission, clock};
    ItemCaptureRequest item = request(1);
};

TEST_F(ImageServiceTest, ImplausibleAndAmbiguousRequestsAreNotCaptured)
{
    // Only the first request is sound. Window 2 is asked for twice, the next two frames are too
    // wide and too high, and the rest have an empty frame, an infinite position and a scale of 0.
    const auto pictures =
        service.images({item, request(2), request(2), request(3, {0, 0, 401, 24}), request(4, {0, 0, 24, 61}),
                        request(5, {}), request(6, {qInf(), 0, 24, 24}), request(7, {0, 0, 24, 24}, 0)});
    EXPECT_EQ(pictures.keys(), QList{item.id});
    EXPECT_EQ(capturer.captures, 1);

    QList<ItemCaptureRequest> crowd;
    for (WindowNumber window = 1; window <= 64; ++window)
        crowd.append(request(window));
    EXPECT_EQ(service.images(crowd).size(), 64);
    // One request beyond 64 rejects the whole batch instead of cutting it short.
    EXPECT_TRUE(service.images(crowd << request(65)).isEmpty());
}

TEST_F(ImageServiceTest, APictureNeedsFourInkedPixels)
{
    // An alpha of 7 does not count as ink, 8 does. The loop tries 0 to 3 inked pixels and leaves
    // the fourth for the check after it.
    capturer.picture = filled({0, 0, 0, 7});
    for (int inked = 0; inked < 4; ++inked) {
        EXPECT_TRUE(service.freshImages({item}).isEmpty());
        capturer.picture.setPixelColor(inked, 0, {0, 0, 0, 8});
    }
    EXPECT_FALSE(service.freshImages({item}).isEmpty());
}

TEST_F(ImageServiceTest, AFailingWindowIsTriedThreeTimesASecondApartAndKeepsItsLastPicture)
{
    const QImage last = imageShowing(u"old"_s);
    // Resets the count of captures; the null picture then makes each capture fail.
    capturer = {};
    capturer.picture = {};

    // Each pair is a wait and the total of captures after it. At 999 ms nothing is retried, at
    // 1000 ms the second attempt follows, a second later the third, and then no more, however long
    // the wait.
    for (const auto [wait, captures] : {std::pair{0ms, 1}, {999ms, 1}, {1ms, 2}, {1000ms, 3}, {9000ms, 3}}) {
        clock.advance(wait);
        EXPECT_EQ(imageShowing(u"new"_s).cacheKey(), last.cacheKey());
        EXPECT_EQ(capturer.captures, captures);
    }
    // Lifts the limit of three, so the next request captures again.
    service.retryMissing();
    imageShowing(u"new"_s);
    EXPECT_EQ(capturer.captures, 4);
}

TEST_F(ImageServiceTest, FourPicturesAreKeptWhileTheWindowIsAskedForAndThePermissionHolds)
{
    const auto isCached = [&](const QString& content) {
        const int before = capturer.captures;
        imageShowing(content);
        return capturer.captures == before;
    };
    for (const auto& content : {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s})
        EXPECT_FALSE(isCached(content));
    EXPECT_TRUE(isCached(u"2"_s));
    // Five contents went through a cache of four, so the oldest was dropped. This check captures
    // it again, which the lines below rely on.
    EXPECT_FALSE(isCached(u"1"_s));

    capturer.picture = filled(Qt::blue);
    EXPECT_EQ(service.freshImages({item}).value(item.id), capturer.picture);
    // freshImages() delivered the blue picture without replacing the red one in the cache.
    EXPECT_EQ(imageShowing(u"1"_s), filled(Qt::red));

    // A request that leaves window 1 out drops its pictures.
    std::ignore = service.images({request(2)});
    EXPECT_FALSE(isCached(u"1"_s));

    permissions.denied = {Permission::screenCapture};
    EXPECT_TRUE(imageShowing(u"1"_s).isNull());
    EXPECT_TRUE(service.freshImages({item}).isEmpty());
    // Granting the permission again does not revive old pictures: the refusal emptied the cache.
    permissions.denied = {};
    EXPECT_FALSE(isCached(u"1"_s));
}

TEST(ImageContent, TheHashFollowsTheContentButNotItsSize)
{
    EXPECT_EQ(ImageContent::contentHash(filled(Qt::red, {1, 1}))->size(), 32);
    // Both sizes have the same proportions, so the same content gives the same hash.
    EXPECT_EQ(ImageContent::contentHash(filled(Qt::red, {64, 24})),
              ImageContent::contentHash(filled(Qt::red, {128, 48})));
    EXPECT_NE(ImageContent::contentHash(filled(Qt::red)), ImageContent::contentHash(filled(Qt::blue)));
    EXPECT_FALSE(ImageContent::contentHash({}));
}

TEST(AverageColor, HalfWhiteIsLighterThanMiddleGrey)
{
    QImage image = filled(Qt::black, {2, 1});
    image.setPixelColor(0, 0, Qt::white);
    // The root of the mean square of 255 and 0 is about 180; a plain average would give 127.
    EXPECT_EQ(AverageColor::rootMeanSquare(image)->rgba(), qRgb(180, 180, 180));
    EXPECT_FALSE(AverageColor::rootMeanSquare(filled(Qt::transparent)));
}

TEST_F(CaptureTest, TheBackdropIsSampledUnderTheRightEndOfTheBar)
{
    const MenuBarBackdropSampler sampler(windows, capturer, permission);
    const QRectF display(0, 0, 1000, 800);
    EXPECT_FALSE(sampler.sample(display));

    windows.all = {{.ownerName = u"Window Server"_s, .name = u"Menubar"_s, .frame = {0, 0.5, 1000, 37}},
                   {.ownerPID = SystemOwners::dock.processID, .layer = -1, .frame = display}};
    EXPECT_EQ(sampler.sample(display), QColor(Qt::red));
    // The sample covers the last 400 of the display's 1000. The bar window may sit half a point
    // off, and its height of 37 is used.
    EXPECT_EQ(capturer.region, QRectF(600, 0, 400, 37));

    windows.all[0].frame.moveTop(0.6);
    capturer.picture = filled({0, 0, 0, 77});
    EXPECT_TRUE(sampler.sample({0, 0, 300, 800}));
    // Without a matching bar window the height falls back to 24, and a display narrower than 400
    // is sampled over its full width.
    EXPECT_EQ(capturer.region, QRectF(0, 0, 300, 24));

    // An alpha of 76 is just under 0.3 of 255 and too faint; 77 is just over it.
    capturer.picture = filled({0, 0, 0, 76});
    EXPECT_FALSE(sampler.sample(display));
}

TEST_F(CaptureTest, AnotherProgramsWindowNameBetraysAPendingGrant)
{
    permissions.denied = {Permission::screenCapture};
    // None of these counts as a sign: the first belongs to the Dock, the second to this process,
    // and the third has no name.
    windows.all = {{.ownerPID = 1, .ownerName = u"Dock"_s, .name = u"Wallpaper"_s},
                   {.ownerPID = std::int32_t(QCoreApplication::applicationPid()), .name = u"Ours"_s},
                   {.ownerPID = 2, .name = QString()}};
    EXPECT_FALSE(permission.likelyGrantedPendingRelaunch());

    windows.all.back().name = u"Theirs"_s;
    EXPECT_TRUE(permission.likelyGrantedPendingRelaunch());
    // Once the permission is in force, nothing is pending any more, whatever the names say.
    permissions.denied = {};
    EXPECT_FALSE(permission.likelyGrantedPendingRelaunch());
}

} // namespace
} // namespace Pellmora
