/*
 * Checks how captures are cropped, how windows are paired with scanned items, and what the model
 * publishes from pass to pass. The fixture joins a simulated bar, a discovery and a model: scan()
 * fills items, the model reads that list through a callback, and refresh() turns it into pictures
 * and live frames. A change to the bar reaches items through another scan(), so a test that leaves
 * it out works with a stale list.
 */
#include <PellmoraApp/Images/MenuBarImageModel.h>
#include <PellmoraPlatform/Discovery/MenuBarDiscovery.h>
#include <Support/Desktop/MenuBarRig.h>

#include <QPainter>

#include <gmock/gmock.h>

namespace Pellmora {
namespace {

using namespace Testing;

QImage inked(QSize size, const QRect& ink)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter(&image).fillRect(ink, Qt::black);
    return image;
}

TEST(ItemPicture, KeepsTheMiddleBandAndAMarginAroundTheInk)
{
    // The scale is capture height over frame height, or the fallback if the frame has no height.
    // Kept are 24 points of height around the middle and 2 points beside the ink, clipped to the
    // capture. Trimmed: 48 / 24 = 2, so ink from 10 to 21 keeps 6 to 25. Tall: 74 / 37 = 2, so 48
    // rows stay, from (74 - 48) / 2 = 13. A capture one pixel over the band keeps its height, and
    // one without ink its width.
    const struct {
        const char* name;
        QImage capture;
        double frameHeight, fallbackScale;
        QRect kept;
        double scale;
    } cases[] = {
        {"trimmed", inked({40, 48}, {10, 5, 11, 9}), 24, 1, {6, 0, 19, 48}, 2},
        {"tall", inked({40, 74}, {0, 13, 40, 1}), 37, 1, {0, 13, 40, 48}, 2},
        {"one pixel too tall", inked({9, 25}, {1, 0, 7, 1}), 25, 2, {0, 0, 9, 25}, 1},
        {"clear", inked({40, 24}, {}), 24, 1, {0, 0, 40, 24}, 1},
        {"no frame", inked({40, 9}, {39, 0, 1, 1}), 0, 3, {33, 0, 7, 9}, 3},
        {"fractional scale", inked({40, 35}, {0, 2, 40, 1}), 28, 1.25, {0, 2, 40, 30}, 1.25},
    };
    for (const auto& each : cases) {
        const auto picture = ItemPicture::normalized(each.capture, each.frameHeight, each.fallbackScale);
        EXPECT_EQ(picture.image, each.capture.copy(each.kept)) << each.name;
        EXPECT_EQ(picture.scale, each.scale) << each.name;
    }
}

TEST(ItemWindowLinks, AWindowIsOnlyTakenFromAnItemThatFindsAnother)
{
    using Pairing = ItemWindowLinks::Pairing;
    const QUuid a = QUuid::createUuid(), b = QUuid::createUuid(), c = QUuid::createUuid();
    const Pairing held{{a, 1}, {b, 2}};

    // a holds 1 and finds nothing else, so b can't have 1. That leaves b without another window,
    // so c can't have 2 either.
    EXPECT_EQ(ItemWindowLinks::withoutTakeovers({{b, 1}, {c, 2}}, held), Pairing());
    EXPECT_EQ(ItemWindowLinks::withoutTakeovers({{b, 1}, {c, 3}}, held), Pairing({{c, 3}}));
    // A swap passes, since each item that loses a window finds another.
    EXPECT_EQ(ItemWindowLinks::withoutTakeovers({{b, 1}, {a, 2}}, held), Pairing({{b, 1}, {a, 2}}));
}

class ImageModelTest : public testing::Test {
protected:
    void SetUp() override
    {
        QObject::connect(&model, &MenuBarImageModel::changed, [this] { ++changes; });
        scan();
    }

    void scan()
    {
        // Moves are recorded before the bar is read, so the model can tell whether a scan saw the
        // bar before or after them.
        model.recordItemWindowMoves();
        items = discovery.inspect(RunningApplication::current(rig.desktop.applications)).items;
    }

    [[nodiscard]] DiscoveredItem& found(const StatusItem& item)
    {
        // The item must be in the list, and the reference lasts until the next scan() replaces the
        // list.
        return *std::ranges::find(items, item.accessibilityIdentifier(), &DiscoveredItem::accessibilityIdentifier);
    }

    MenuBarRig rig;
    StatusItem& mail = rig.add(u"org.example.app"_s, u"mail"_s);
    StatusItem& chat = rig.add(u"org.example.app"_s, u"chat"_s);
    MenuBarDiscovery discovery{rig.facilities().accessibility, rig.desktop.applications, rig.desktop.permissions,
                               rig.clock};
    QList<DiscoveredItem> items;
    // The model's callbacks look both hooks up at each call, so a test can replace them after the
    // model is built.
    std::function<bool()> requestObservation = [] { return false; };
    std::function<void()> onListing = [] {};
    MenuBarImageModel model{rig.facilities(),
                            rig.desktop.facilities(),
                            rig.clock,
                            {.observedItems = [this] { return items; },
                             .onMenuBarWindowsListed = [this](const auto&) { onListing(); },
                             .requestObservation = [this] { return requestObservation(); }}};
    int changes = 0;
};

TEST_F(ImageModelTest, PublishesEachItemOnceAndThenOnlyWhatChanges)
{
    model.refresh();
    model.refresh();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(model.images().size(), items.size());
    EXPECT_EQ(model.image(found(mail))->size(), QSizeF(16 + 4, 24));
    EXPECT_EQ(model.liveFrames().value(found(chat).id), chat.frame());
    EXPECT_TRUE(model.captureSettled() && !model.menuBarHidden() && model.backdrop());

    const auto published = model.image(found(mail));
    mail.setImage(StatusImage::fromImage(inked({18, 18}, {0, 0, 18, 18}), false));
    EXPECT_EQ(model.freshImages({found(mail)}).value(found(mail).id).size(), QSizeF(18 + 4, 24));
    EXPECT_EQ(model.image(found(mail)), published);

    rig.remove(chat);
    model.refresh();
    EXPECT_EQ(model.images().size(), items.size() - 1);
    EXPECT_EQ(model.liveFrames().size(), items.size() - 1);
}

TEST_F(ImageModelTest, ItemsKeepTheirWindowsWhenTheyChangePlacesAfterTheScan)
{
    model.refresh();
    // No scan follows, so pairing by the scanned places alone could mix the two windows up.
    rig.moveLeftOf(mail, chat);
    model.refreshLivePositions();
    EXPECT_EQ(model.windowID(found(mail)), mail.windowNumber());
    EXPECT_EQ(model.liveFrame(found(mail)), mail.frame());
}

TEST_F(ImageModelTest, AScanRightAfterAMoveIsBelievedButAnOldOneIsNot)
{
    const auto& news = rig.add(u"org.example.news"_s, u"news"_s);
    scan();
    // The bar changed when news was added. mail now counts as seen one second before that, so its
    // scanned place is not used, while that of news is.
    found(mail).observedAt = found(mail).observedAt.addSecs(-1);
    model.refreshLivePositions();
    EXPECT_EQ(model.windowID(found(news)), news.windowNumber());
    EXPECT_FALSE(model.windowID(found(mail)));

    scan();
    // Even without a further move, a scan 13 seconds old no longer links an item.
    rig.clock.advance(13s);
    model.refreshLivePositions();
    EXPECT_FALSE(model.windowID(found(mail)));
}

TEST_F(ImageModelTest, ANewIdFindsItsWindowByAUniqueTitle)
{
    model.refresh();
    // After a minute the scan is too old to pair by place, which leaves the title.
    rig.clock.advance(1min);
    found(mail).id = QUuid::createUuid();
    EXPECT_TRUE(model.image(found(mail)));
    model.refresh();
    EXPECT_TRUE(model.images().contains(found(mail).id));

    found(chat).title = found(mail).title;
    found(mail).id = QUuid::createUuid();
    found(chat).id = QUuid::createUuid();
    model.refresh();
    EXPECT_FALSE(model.windowID(found(mail)) || model.windowID(found(chat)));
}

TEST_F(ImageModelTest, AsksThreeTimesForAScanWhileAWindowLacksItsItem)
{
    int requests = 0;
    requestObservation = [&] { return ++requests > 1; }; // The first one is refused, and doesn't count.
    const auto passes = [&](int count) {
        while (count-- > 0) {
            model.refresh();
            rig.clock.advance(1s);
        }
    };

    // A window without an item asks for a scan: one refused request and three accepted ones make
    // four in nine passes.
    found(mail).frame.reset();
    passes(9);
    EXPECT_EQ(requests, 4);

    // The item still lacks its frame in the next pass, yet no fifth request follows.
    model.invalidate();
    model.refresh();
    scan();
    passes(2);
    EXPECT_EQ(requests, 4);
}

TEST_F(ImageModelTest, PicturesAndBackdropFollowTheTheme)
{
    mail.setImage(StatusImage::fromImage(inked({18, 18}, {0, 0, 18, 18}), true));
    for (const bool dark : {false, true}) {
        rig.desktop.theme.setDark(dark);
        model.refresh();
        EXPECT_EQ(model.backdrop()->lightness() < 128, dark);
        EXPECT_EQ(model.image(found(mail))->image.pixelColor(10, 12).lightness() > 128, dark);
    }
}

TEST_F(ImageModelTest, WithoutThePermissionThereAreFramesButNoPictures)
{
    model.refresh();
    rig.desktop.permissions.denied = {Permission::screenCapture};
    // Asking starts a new wait: capture counts as settled again after the next pass, even though
    // the permission is denied.
    model.requestScreenCapture();
    EXPECT_TRUE(model.permissionRequested() && !model.permissionGranted() && !model.captureSettled());

    model.refresh();
    EXPECT_TRUE(model.images().isEmpty() && model.freshImages(items).isEmpty() && !model.backdrop());
    EXPECT_EQ(model.liveFrames().size(), items.size());
    EXPECT_TRUE(model.captureSettled() && !model.menuBarHidden());
}

TEST_F(ImageModelTest, ABarWithoutAnyPictureCountsAsHiddenUntilOneArrives)
{
    const StatusImage picture = mail.image();
    mail.setImage({});
    items = {found(mail)};
    model.refresh();
    EXPECT_TRUE(model.menuBarHidden());

    mail.setImage(picture);
    model.retryMissingImages();
    model.refresh();
    EXPECT_FALSE(model.menuBarHidden());
}

TEST_F(ImageModelTest, APassNeitherRunsInAPreviewNorInsideAnother)
{
    int listings = 0;
    onListing = [&] {
        ++listings;
        // If the nested pass ran, it would list the windows again and call itself without end.
        model.refresh();
    };
    model.refresh();
    model.preview = true;
    model.invalidate();
    model.refresh();
    EXPECT_EQ(listings, 1);
    EXPECT_TRUE(model.liveFrames().isEmpty());
}

} // namespace
} // namespace Pellmora
