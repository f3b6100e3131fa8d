/*
 * Takes pictures of a view or a menu in English and Chinese, each light and dark, and joins the
 * four into one sheet. Texts are checked along the way: in English none may hold a Chinese
 * character. A view is switched through an environment variable and its host's appearance, both
 * put back at the end, while a menu gets a theme made for the capture and is filled anew for each
 * language.
 */
#include <Support/Views/Gallery.h>

#include <PellmoraCore/Localization/InterfaceLanguageCenter.h>
#include <PellmoraDesktop/MenuBar/View/MenuStyle.h>
#include <PellmoraFoundation/Literals.h>
#include <PellmoraViews/ViewEngine.h>
#include <PellmoraViews/ViewHost.h>
#include <Support/Core/ScopedLanguage.h>
#include <Support/Foundation/Paths.h>
#include <Support/Views/ViewStage.h>

#include <QDir>
#include <QMenu>
#include <QPainter>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace Pellmora::Testing::Gallery {

namespace {

constexpr const char* languageVariable = "PELLMORA_LANGUAGE";

void speak(const ViewHost& host, const QByteArray& language)
{
    // An empty value stands for an unset variable, which is also what qgetenv() gives when nothing
    // was forced.
    if (language.isEmpty())
        qunsetenv(languageVariable);
    else
        qputenv(languageVariable, language);
    host.engine().languages().refresh();
}

void expectEnglish(const QStringList& texts, const QStringList& userTexts = {})
{
    static const QRegularExpression chinese(uR"([\x{4e00}-\x{9fff}])"_s);
    for (const QString& text : texts) {
        QString ours = text;
        // The user's own texts may be Chinese in any language, so they are cut out first.
        for (const QString& userText : userTexts)
            ours.remove(userText);
        EXPECT_FALSE(ours.contains(chinese)) << "Not translated: " << text.toStdString();
    }
}

void save(const QImage& picture, const QString& name)
{
    // For a PNG, a higher quality means less compression, so this trades size for speed.
    constexpr int quickCompression = 80;
    const QString path = buildPath(u"gallery/%1.png"_s.arg(name));
    QDir().mkpath(QFileInfo(path).path());
    EXPECT_TRUE(picture.save(path, nullptr, quickCompression)) << path.toStdString();
}

QImage contactSheet(const QList<QImage>& pictures)
{
    constexpr int gap = 12;
    QSize cell;
    for (const QImage& picture : pictures)
        cell = cell.expandedTo(picture.size() + QSize(gap, gap));

    // The sheet has room for two rows of two. With pictures of 400 by 300, a cell is 412 by 312
    // and the sheet 836 by 636; the fourth picture starts at 424,324 and leaves the same gap of 12
    // at the edge.
    QImage sheet(cell * 2 + QSize(gap, gap), QImage::Format_RGB32);
    sheet.fill(QColor(0x8090a0));
    QPainter painter(&sheet);
    for (int index = 0; const QImage& picture : pictures) {
        const QPoint corner(gap + index % 2 * cell.width(), gap + index / 2 * cell.height());
        painter.drawImage(QRect(corner, picture.size()), picture);
        ++index;
    }
    return sheet;
}

} // namespace

void capture(const ViewDriver& view, const QString& name, const QStringList& userTexts)
{
    SCOPED_TRACE(name.toStdString());
    const QmlWarningGuard warnings;
    ViewHost& host = view.host();
    const ViewAppearance appearance = host.appearance();
    const QByteArray forcedLanguage = qgetenv(languageVariable);

    QList<QImage> pictures;
    // The order of the loops gives each language a row of the sheet, with light on the left and
    // dark on the right.
    for (const QString& language : {u"en"_s, u"zh"_s}) {
        speak(host, language.toLatin1());
        for (const bool dark : {false, true}) {
            host.setAppearance(dark ? ViewAppearance::dark : ViewAppearance::light);
            pictures.append(view.picture());
            save(pictures.last(), u"variants/%1-%2-%3"_s.arg(name, language, dark ? u"dark" : u"light"));
        }
        if (language == u"en")
            expectEnglish(view.allTexts(), userTexts);
    }
    save(contactSheet(pictures), name);

    host.setAppearance(appearance);
    speak(host, forcedLanguage);
    view.settle();
}

void capture(QMenu& menu, const std::function<void()>& fill, const QString& name)
{
    SCOPED_TRACE(name.toStdString());
    StageTheme theme;
    theme.setHasCompositor(true);
    MenuStyle::install(theme);

    QList<QImage> pictures;
    for (const InterfaceLanguage language : {InterfaceLanguage::english, InterfaceLanguage::chinese}) {
        const ScopedLanguage spoken(language);
        // Filled after the language changes, since entries keep the text they were made with.
        fill();
        for (const bool dark : {false, true}) {
            theme.setDark(dark);
            // The menu isn't popped up here, so it has to be given its size by hand.
            menu.resize(menu.sizeHint());
            pictures.append(menu.grab().toImage());
        }
        for (const QAction* entry : menu.actions()) {
            if (language == InterfaceLanguage::english)
                expectEnglish({entry->text()});
        }
    }
    save(contactSheet(pictures), name);
}

} // namespace Pellmora::Testing::Gallery
