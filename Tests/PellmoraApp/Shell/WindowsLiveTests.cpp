/*
 * Drives real top-level windows with real key events, in two round trips. The first exports
 * settings through a file dialog, changes them, and checks that importing a foreign file leaves
 * the stored bytes alone while importing the export restores them. The second closes the feedback
 * window, restarts against the same loopback server, and follows one queued message until it is
 * delivered. Steps that depend on focus or on the server are polled with eventually, since their
 * effects arrive later.
 */
#include <PellmoraApp/Feedback/FeedbackModel.h>
#include <PellmoraFoundation/Files.h>
#include <Support/App/WindowsRig.h>
#include <Support/Live/RealInput.h>
#include <Support/Platform/LoopbackServer.h>

#include <QApplication>
#include <QFileDialog>

namespace Pellmora::Testing {
namespace {

class Windows : public testing::Test, public WindowsRig {
protected:
    // The keys go to whichever window is active, so it waits for a QFileDialog before typing and
    // for its disappearance before returning. Selecting all first replaces a name that the dialog
    // may already hold.
    static void typeIntoFileDialog(const QString& path)
    {
        const auto isAsking = [] { return qobject_cast<QFileDialog*>(QApplication::activeWindow()) != nullptr; };
        ASSERT_TRUE(eventually(isAsking));
        RealInput::key(u"ctrl+a"_s);
        RealInput::type(path);
        RealInput::key(u"Return"_s);
        ASSERT_TRUE(eventually([&] { return !isAsking(); }));
    }

    static void import(const ViewDriver& view, const QString& path)
    {
        view.click(u"about.importSettings"_s);
        view.click(u"about.importQuestion.confirm"_s);
        typeIntoFileDialog(path);
    }
};

TEST_F(Windows, AnExportRestoresEverythingAndAForeignFileChangesNothing)
{
    app.bar.add(u"org.example.mail"_s, u"status"_s);
    Configuration original{.revision = 1};
    original.entries = {AppRig::entry(u"org.example.mail"_s, u"status"_s, ItemRegion::hidden)};
    original.preferences.onboardingCompleted = true;
    original.preferences.reveal.hover = true;
    app.store(original);
    start().showSettings(SettingsPage::about);
    const ViewDriver view = windowWith(u"about.version"_s);
    const QTemporaryDir folder;

    view.click(u"about.exportSettings"_s);
    // Typed without a suffix, yet the import below opens mine.pellmora-settings, so the export has
    // to append the suffix itself.
    typeIntoFileDialog(folder.filePath(u"mine"_s));
    EXPECT_EQ(model().message(), "Settings exported.");

    Configuration changed = model().draft();
    changed.entries.clear();
    changed.preferences.reveal.hover = false;
    ASSERT_TRUE(model().commit(changed));
    app.finishOperations();
    // Read after the pending operations are finished, so that these bytes already include the
    // commit and a later difference can come only from the import.
    const auto before = Files::read(app.configurationPath());

    Files::writeAtomically(folder.filePath(u"other.pellmora-settings"_s), R"({"format": "something else"})");
    import(view, folder.filePath(u"other.pellmora-settings"_s));
    EXPECT_EQ(model().errorMessage(), "This isn't a settings file exported by Pellmora.");
    EXPECT_EQ(Files::read(app.configurationPath()), before);

    import(view, folder.filePath(u"mine.pellmora-settings"_s));
    EXPECT_EQ(model().message(), "Settings imported.");
    // The import is not required to bring back the old revision, so the stored one is copied and
    // the comparison covers the rest.
    original.revision = app.stored()->revision;
    EXPECT_EQ(app.stored(), original);
}

TEST_F(Windows, FeedbackOutlivesItsWindowAndWaitsUntilTheServerAnswers)
{
    LoopbackServer server;
    // A 503 makes the first delivery fail, which leaves the message in the queue.
    server.alwaysRespond(LoopbackServer::Response{503});
    const QMap<QString, QString> information{{PellmoraAPI::baseURLKey, server.url().toString()}};
    const QString message = u"feedback.message"_s;

    start(information).showFeedback();
    windowWith(message).fill(message, u"The clock is late"_s);
    RealInput::key(u"ctrl+w"_s);
    ASSERT_TRUE(eventually([this] { return !isInTaskBar(); }));
    windows().showFeedback();
    // The text is not filled in again: the draft has to survive the closed window.
    windowWith(message).click(u"feedback.send"_s);
    ASSERT_TRUE(eventually([this] { return windows().feedback().queued() == 1; }));

    server.alwaysRespond(LoopbackServer::Response{200, "{}"});
    // The second start finds the queued message, hence a status that begins with 1.
    start(information).showFeedback();
    const ViewDriver view = windowWith(message);
    EXPECT_TRUE(view.property(u"feedback.status"_s, "text").toString().startsWith(u'1'));
    view.fill(message, u"Now it is early"_s);
    view.click(u"feedback.send"_s);
    ASSERT_TRUE(eventually([this] { return windows().feedback().queued() == 0; }));
    EXPECT_EQ(view.property(u"feedback.status"_s, "text"), "Sent. Thank you.");
    // Request 0 is the attempt that got the 503. The new message follows as request 1, and the
    // queued one is retried after it as request 2.
    ASSERT_EQ(server.requests().size(), 3u);
    EXPECT_TRUE(server.requests()[1].body.contains("Now it is early"));
    EXPECT_TRUE(server.requests()[2].body.contains("The clock is late"));
}

} // namespace
} // namespace Pellmora::Testing
