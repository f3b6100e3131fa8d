/*
 * Checks how TrayIcon::load finds the picture for a tray item. The fixture writes image files into
 * a temporary folder that serves as the item's theme path, and gives the item a black pixmap as
 * well. Black therefore means that no file was used, while another colour tells which file was.
 */
#include <PellmoraDesktop/Tray/TrayIcon.h>

#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace Pellmora {
namespace {

QImage square(const QColor& color, int side = 16)
{
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

class TrayIconTest : public testing::Test {
protected:
    QString write(const QString& name, const QImage& image)
    {
        // The name may hold folders, as in hicolor/22x22/apps, and saving the image does not
        // create them.
        QDir().mkpath(QFileInfo(folder.filePath(name)).path());
        image.save(folder.filePath(name), "png");
        return folder.filePath(name);
    }

    QString write(const QString& name, const QByteArray& bytes)
    {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QFile::WriteOnly) && file.write(bytes) >= 0);
        return file.fileName();
    }

    /// The colour of the icon of that name, for an item whose own pixmap is black.
    QString colorOf(const QString& name) const
    {
        const auto icon = TrayIcon::load({.name = name, .themePath = folder.path(), .pixmaps = {square(Qt::black)}});
        // One pixel near the middle is enough, as the test pictures have a single colour
        // throughout.
        return icon.toStatusImage().icon.pixmap(18).toImage().pixelColor(8, 8).name();
    }

    QTemporaryDir folder;
};

TEST_F(TrayIconTest, FindsAFileByPathOrInTheItemsOwnFolderBeforeUsingThePixmap)
{
    const QString path = write(u"flat.png"_s, square(Qt::red, 512));
    write(u"hicolor/22x22/apps/org.example.nested.png"_s, square(Qt::blue));
    write(
        u"drawn-symbolic.svg"_s,
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 4"><rect width="4" height="4" fill="#0f0"/></svg>)"_ba);

    EXPECT_EQ(colorOf(path), u"#ff0000"_s);
    EXPECT_EQ(colorOf(u"flat"_s), u"#ff0000"_s);
    EXPECT_EQ(colorOf(u"org.example.nested"_s), u"#0000ff"_s);
    EXPECT_EQ(colorOf(u"drawn-symbolic"_s), u"#00ff00"_s);
    EXPECT_EQ(colorOf(u"unknown"_s), u"#000000"_s);
    EXPECT_TRUE(TrayIcon::load({.name = u"drawn-symbolic"_s, .themePath = folder.path()}).toStatusImage().isTemplate);
}

TEST_F(TrayIconTest, LeavesAloneFilesThatWouldBlockOrExhaustTheReader)
{
    const QString pipe = folder.filePath(u"pipe.png"_s);
    // Opening a pipe for reading normally waits for a writer, and there is none here, so a loader
    // that opened it would hang.
    ASSERT_EQ(mkfifo(qPrintable(pipe), 0600), 0);

    // The pipe is tried by path and by name. The picture of 2000 pixels a side is a sound file and
    // refused for its size, while 512 is still taken above.
    for (const QString& name :
         {pipe, u"pipe"_s, u"/dev/zero"_s, folder.path(), write(u"vast.png"_s, square(Qt::red, 2000)),
          write(u"broken.png"_s, "\x89PNG\r\n\x1a\nrubbish"_ba), write(u"broken.svg"_s, "<svg <"_ba)})
        EXPECT_EQ(colorOf(name), u"#000000"_s) << qPrintable(name);
}

} // namespace
} // namespace Pellmora
