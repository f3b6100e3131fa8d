/*
 * Moves settings, with their custom icon, out of one app and into another through archive files,
 * and checks what an import refuses or alters. Pictures are written to a temporary path, chosen as
 * the icon, and measured by the pixels they cover. The final test covers the way out: changes made
 * to the system must be removed before the app's own data may be deleted at exit.
 */
#include <PellmoraApp/Configuration/AppReset.h>
#include <PellmoraApp/Configuration/SettingsTransfer.h>
#include <PellmoraApp/StatusItem/CustomIcon.h>
#include <PellmoraCore/Configuration/SettingsArchive.h>
#include <PellmoraFoundation/Files.h>
#include <Support/App/AppRig.h>
#include <Support/Core/ScopedLanguage.h>

#include <QBuffer>
#include <QDir>
#include <QPainter>
#include <QPdfWriter>

#include <gmock/gmock.h>

namespace Pellmora::Testing {
namespace {

struct SettingsTransferTest : testing::Test {
    ScopedLanguage language{InterfaceLanguage::chinese};
    AppRig rig;
    AppModel& model = rig.launch();
    QTemporaryDir documents;
    const QString path = documents.filePath(u"file"_s);

    // Overwrites the shared path, which also serves for pictures and exports, so a test can't rely
    // on its earlier contents after this.
    bool import(const SettingsArchive& archive)
    {
        Files::writeAtomically(path, archive.encoded());
        return model.settingsTransfer().importSettings(path);
    }

    void chooseIcon(QSize size, const char* format = "PNG")
    {
        // The path has no extension, so the format is passed to save() explicitly, and the app
        // must tell it from the contents.
        QImage picture(size, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        ASSERT_TRUE(picture.save(path, format));
        model.customIcon().choose(path);
    }

    // The bounding box of the pixels that aren't fully transparent. It starts as a null rectangle,
    // which leaves a union unchanged, so an empty icon gives an empty result.
    QRect inkOfIcon() const
    {
        const QImage& icon = model.customIcon().image();
        QRect ink;
        for (int y = 0; y < icon.height(); ++y) {
            for (int x = 0; x < icon.width(); ++x)
                ink |= qAlpha(icon.pixel(x, y)) > 0 ? QRect(x, y, 1, 1) : QRect();
        }
        return ink;
    }
};

Trigger scriptTrigger(const QString& script, bool isActive)
{
    Trigger trigger{.id = QUuid::createUuid(), .isActive = isActive};
    trigger.set({ScriptCondition{.script = script}});
    return trigger;
}

TEST_F(SettingsTransferTest, AStoredPictureIsReadWhateverItsFormatAndNoneIsNull)
{
    EXPECT_TRUE(model.customIcon().image().isNull());

    // Settings from elsewhere may bring any picture under the name of ours.
    QImage picture(36, 36, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QBuffer jpeg;
    jpeg.open(QIODevice::WriteOnly);
    ASSERT_TRUE(picture.save(&jpeg, "JPEG"));
    model.customIcon().write(jpeg.data());
    EXPECT_EQ(model.customIcon().image().size(), QSize(36, 36));
}

TEST_F(SettingsTransferTest, APictureIsCentredAndShrunkButNeverEnlarged)
{
    chooseIcon({1024, 512}, "JPEG");
    EXPECT_EQ(model.customIcon().image().size(), QSize(36, 36));
    // 1024 by 512 shrinks to 32 by 16 in the 36-pixel square, leaving margins of (36 - 32) / 2 = 2
    // and (36 - 16) / 2 = 10.
    EXPECT_EQ(inkOfIcon(), QRect(2, 10, 32, 16));
    EXPECT_EQ(model.appliedPreferences().menuBarIcon.style, MenuBarIconStyle::custom);

    chooseIcon({10, 10});
    // 10 by 10 covers 20 by 20 pixels instead of filling the 32 available, with a margin of (36 -
    // 20) / 2 = 8.
    EXPECT_EQ(inkOfIcon(), QRect(8, 8, 20, 20));

    Files::writeAtomically(path, "no picture");
    model.customIcon().choose(path);
    EXPECT_TRUE(model.errorMessage());
    // The former icon survives both the failed choice and the overwriting of the file it came
    // from.
    EXPECT_EQ(inkOfIcon(), QRect(8, 8, 20, 20));
}

TEST_F(SettingsTransferTest, APDFServesAsAPicture)
{
    {
        // The inner scope ends the writer before the file is chosen, because the PDF is completed
        // when the writer is destroyed.
        QPdfWriter document(path);
        QPainter(&document).fillRect(0, 0, document.width(), document.height(), Qt::red);
    }
    model.customIcon().choose(path);
    EXPECT_EQ(model.errorMessage(), std::nullopt);
    EXPECT_FALSE(inkOfIcon().isEmpty());
}

TEST_F(SettingsTransferTest, AnExportComesBackOnAnotherMachineWithItsIcon)
{
    chooseIcon({10, 10});
    model.setPreference(u"reveal.scroll", true);
    model.settingsTransfer().exportSettings(path);

    AppRig other;
    EXPECT_TRUE(other.launch().settingsTransfer().importSettings(path));
    EXPECT_EQ(other.model().message(), u"设置已导入。"_s);
    EXPECT_EQ(other.stored(), (Configuration{.revision = 1, .preferences = model.appliedPreferences()}));
    EXPECT_EQ(other.model().customIcon().read(), model.customIcon().read());
}

TEST_F(SettingsTransferTest, ARefusedImportLeavesTheSettingsAndTheIcon)
{
    chooseIcon({10, 10});
    const auto icon = model.customIcon().read();
    const auto stored = rig.stored();

    // The path still holds the PNG from chooseIcon(), which is no settings archive.
    EXPECT_FALSE(model.settingsTransfer().importSettings(path));
    EXPECT_EQ(model.errorMessage(), u"这不是 Pellmora 导出的设置文件。"_s);
    EXPECT_FALSE(model.settingsTransfer().importSettings(path + u".absent"_s));
    EXPECT_FALSE(import({.configuration = {}, .version = 2}));
    // The archive is well formed, but its preferences hide the icon with no other way to reveal
    // items, so the usual check refuses them.
    EXPECT_FALSE(import({{.preferences = {.menuBarIcon = {.visible = false}}}}));
    EXPECT_EQ(model.customIcon().read(), icon);
    EXPECT_EQ(rig.stored(), stored);
}

TEST_F(SettingsTransferTest, AnUnfamiliarScriptComesInSwitchedOff)
{
    // Makes the script "true" familiar before the import.
    model.editPreferences(
        [](AppPreferences& preferences) { preferences.triggers = {false, {scriptTrigger(u"true"_s, true)}}; });

    // Each trigger gets a new ID, so scripts are recognized by their text. "true" is already in
    // use here and the Time Machine script is built in, so both stay active. "echo 1" is switched
    // off, and "echo 2" was off already, which is why the message counts one.
    const std::vector triggers{scriptTrigger(u"true"_s, true), scriptTrigger(ScriptCondition::timeMachineScript, true),
                               scriptTrigger(u"echo 1"_s, true), scriptTrigger(u"echo 2"_s, false)};
    ASSERT_TRUE(import({{.preferences = {.triggers = {false, triggers}}}}));

    std::vector<bool> active;
    for (const Trigger& trigger : model.appliedPreferences().triggers.triggers)
        active.push_back(trigger.isActive);
    EXPECT_THAT(active, testing::ElementsAre(true, true, false, false));
    EXPECT_TRUE(model.message()->contains(u"有 1 个触发器带有陌生的脚本"));
}

TEST_F(SettingsTransferTest, OwnDataGoesAtExitOnlyAfterAllChangesWereRemoved)
{
    const QTemporaryDir crashReports;
    model.setPreference(u"spacing", u"small"_s);
    rig.loginItem.setEnabled(true);
    // The spacing and the login item are still in place, so this request must leave the data
    // alone.
    model.reset().removeOwnedDataOnExit(crashReports.path());
    EXPECT_TRUE(rig.stored());

    EXPECT_EQ(await(model.reset().removeAllChanges()), QStringList());
    EXPECT_EQ(rig.loginItem.status(), LoginItemStatus::disabled);
    EXPECT_FALSE(rig.bar.defaults.isStored(u"NSStatusItemSpacing"_s));
    // Undoing the changes keeps the configuration file, which goes in the separate step below.
    EXPECT_TRUE(rig.stored());

    // An extra key shows that the stored defaults are cleared as a whole and not just for known
    // settings.
    rig.bar.defaults.set(u"key"_s, 1);
    model.reset().removeOwnedDataOnExit(crashReports.path());
    EXPECT_FALSE(QDir(model.supportFolder()).exists());
    EXPECT_FALSE(QDir(crashReports.path()).exists());
    EXPECT_TRUE(rig.bar.defaults.storedKeys().isEmpty());
}

} // namespace

} // namespace Pellmora::Testing
