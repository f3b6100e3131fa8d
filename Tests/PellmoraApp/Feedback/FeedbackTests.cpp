/*
 * Drives the feedback form's model against a loopback HTTP server, with an outbox file in the
 * support folder of an app started for each test. A message travels from the form to the server,
 * and the answer decides whether it counts as sent, fails with a reason, or waits in the outbox
 * for a later flush. Sending and flushing run asynchronously, so a test sets the server's answer
 * first, acts on the form, and calls finish() before it looks at the result. Crash reports come
 * from a temporary folder, with ages measured against the rig's clock.
 */
#include <PellmoraApp/Feedback/FeedbackPresenter.h>
#include <PellmoraApp/Shell/FeedbackSetup.h>
#include <PellmoraFoundation/Files.h>
#include <PellmoraFoundation/Json/Coding.h>
#include <PellmoraPlatform/Identity/Bundle.h>
#include <PellmoraPlatform/Identity/DeviceIdentity.h>
#include <Support/App/AppRig.h>
#include <Support/Core/ScopedLanguage.h>
#include <Support/Platform/LoopbackServer.h>
#include <Support/Views/Gallery.h>
#include <Support/Views/ViewStage.h>

#include <QFile>
#include <QFileInfo>

namespace Pellmora::Testing {
namespace {

using Phase = FeedbackModel::Phase;
using Response = LoopbackServer::Response;

const Response accepted{200, "{}"};
const Response rejected{400, R"({"error": "spam"})"};

class Feedback : public testing::Test {
protected:
    Feedback() { server.alwaysRespond(accepted); }

    FeedbackModel::Setup setup(const QString& service)
    {
        // The service address and version reach the form through this stand-alone information map,
        // and the support address here is the one the failure texts quote.
        FeedbackModel::Setup made =
            feedbackSetup(app.model(), {.information = {{PellmoraAPI::baseURLKey, service},
                                                        {Bundle::shortVersionKey, u"1.2"_s},
                                                        {u"PellmoraSupportAddress"_s, u"a@b.org"_s}}});
        // Redirecting the folder keeps crash reports that really exist on the machine out of the
        // results.
        made.crashReportFolder = reports.path();
        return made;
    }

    void send(const QString& message)
    {
        form.setMessage(message);
        form.send();
        finish();
    }

    // Waits for both conditions because flushing the outbox is tracked apart from the phase. A
    // failed ASSERT leaves just this helper, so the calling test still runs on.
    void finish()
    {
        ASSERT_TRUE(eventually([this] { return form.phase() != Phase::sending && !form.isFlushing(); }));
    }

    // The index counts every request since the test began, including retries from the outbox, and
    // not just messages typed into the form.
    [[nodiscard]] FeedbackSubmission received(std::size_t index) const
    {
        return Json::decode<FeedbackSubmission>(server.requests().at(index).body);
    }

    QString crash(const QString& name, std::chrono::seconds age, const QByteArray& text)
    {
        QFile file(reports.filePath(name));
        // Unbuffered matters here: with a buffer, the bytes would reach the disk when the file
        // closes, after setFileTime(), and the modification time would jump back to the present.
        file.open(QFile::WriteOnly | QFile::Unbuffered);
        file.write(text);
        file.setFileTime(app.bar.clock.wallTime().addSecs(-age.count()), QFile::FileModificationTime);
        return file.fileName();
    }

    // Declaration order is part of the setup. The app has to be started before its support folder
    // is known, and the form comes last because its initializer uses the app, the server and the
    // report folder.
    AppRig app;
    QString outboxPath = app.start().supportFolder() + u"/feedback-outbox.json"_s;
    LoopbackServer server;
    QTemporaryDir reports;
    FeedbackModel form{setup(server.url().toString()), app.bar.clock, app.bar.defaults};
};

TEST_F(Feedback, SendsTheTrimmedFormWithDiagnosticsButNoDeviceHash)
{
    form.setCategory(FeedbackCategory::idea);
    form.setEmail(u" me@example.org "_s);
    send(u"\n More colours \n"_s);
    const FeedbackSubmission sent = received(0);
    EXPECT_EQ(sent.message, "More colours");
    EXPECT_EQ(sent.email, "me@example.org");
    EXPECT_EQ(sent.category, FeedbackCategory::idea);
    EXPECT_EQ(sent.appVersion, "1.2");
    EXPECT_EQ(sent.diagnostics->size(), 11u);
    EXPECT_TRUE(form.diagnosticsText().startsWith(u"accessibility: true\nbuild: dev\ndisplays: 1\n"));
    const auto device = DeviceIdentity::current();
    // A machine without a device identity passes this check, since the search of the body runs
    // just when there is a hash to look for.
    EXPECT_FALSE(device && server.requests().front().body.contains(device->hash.toLatin1()));
    EXPECT_EQ(form.phase(), Phase::sent);
    EXPECT_EQ(form.message(), "");

    form.setEmail(u"  "_s);
    form.setIncludesDiagnostics(false);
    send(u"Again"_s);
    EXPECT_FALSE(received(1).email || received(1).diagnostics);
}

TEST_F(Feedback, KeepsWhatIsTypedDuringASend)
{
    // The text changes while the first request is under way. The second send() and begin() must
    // neither start another request nor reset the form, and the success must not clear the newer
    // text, as it would an unchanged message.
    form.setMessage(u"First"_s);
    form.send();
    form.setMessage(u"First. And another thing"_s);
    form.send();
    form.begin();
    EXPECT_FALSE(form.canSend());
    finish();
    EXPECT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(form.message(), "First. And another thing");
}

TEST_F(Feedback, AFailureKeepsTheMessageAndSaysWhy)
{
    // Compares a prefix of the failure, so texts that end in a variable detail can be checked too,
    // while a mismatch still prints the actual words.
    const auto expectFailure = [this](const QString& message, const QString& beginning) {
        send(message);
        EXPECT_EQ(form.phase(), Phase::failed);
        EXPECT_EQ(form.failure().left(beginning.size()), beginning);
        EXPECT_EQ(form.message(), message);
    };
    expectFailure(u" \n"_s, u"Write your message first."_s);
    // One character over the limit of 5000.
    expectFailure(QString(5001, u'x'), u"That's too long. Please keep it under 5000 characters."_s);
    server.alwaysRespond(rejected);
    expectFailure(u"Hello"_s, u"The server didn't accept this feedback (spam). Please write to a@b.org."_s);
    server.alwaysRespond(Response{404});
    expectFailure(u"Hello"_s, u"Couldn't send: "_s);

    // An outbox with a version this build can't read must not be replaced by a fresh queue. The
    // 503 would normally queue the message, so here the send has to fail and leave the file byte
    // for byte as it was.
    const QByteArray fromNewerBuild = R"({"version": 2})";
    Files::writeAtomically(outboxPath, fromNewerBuild);
    server.alwaysRespond(Response{503});
    expectFailure(u"Hello"_s, u"Couldn't send it or save it to send later: "_s);
    EXPECT_EQ(Files::read(outboxPath), fromNewerBuild);

    FeedbackModel unconnected(setup({}), app.bar.clock, app.bar.defaults);
    unconnected.setMessage(u"Hello"_s);
    unconnected.send();
    EXPECT_EQ(unconnected.failure(), "This build isn't connected to the Pellmora server. Please write to a@b.org.");
}

TEST_F(Feedback, TheOutboxIsSentInOrderUntilTheServiceIsBusyAndLosesNothingNew)
{
    // The unreadable file must not stop new messages from being queued: all four sends get a 503
    // and all four end up in the outbox.
    Files::writeAtomically(outboxPath, "damaged");
    server.alwaysRespond(Response{503});
    for (const QString& message : {u"good"_s, u"spam"_s, u"busy"_s, u"last"_s})
        send(message);
    EXPECT_EQ(form.phase(), Phase::queued);
    EXPECT_EQ(form.queued(), 4u);

    const FeedbackOutboxStore store{outboxPath};
    // Plays both the service and a second writer. While "busy" is being answered, another entry is
    // put in the file, so the walk must merge its result with what is on disk instead of writing
    // back the list it began with.
    server.respond = [&](const LoopbackServer::Request& request) {
        if (!request.body.contains("busy"))
            return request.body.contains("spam") ? rejected : accepted;
        FeedbackOutbox meanwhile = store.load();
        meanwhile.add({.message = u"new"_s}, QUuid::createUuid(), app.bar.clock.wallTime());
        store.save(meanwhile);
        return Response{429};
    };
    form.flushOutbox();
    // The second call comes while the first walk is running and must not start another one.
    form.flushOutbox();
    finish();
    QStringList waiting;
    for (const FeedbackOutbox::Pending& entry : store.load().pending)
        waiting << entry.submission.message;
    // "good" was accepted and "spam" refused for good, so both are gone. "busy" got the 429 that
    // ended the walk, "last" was never tried, and "new" arrived meanwhile.
    EXPECT_EQ(waiting.join(u' '), "busy last new");
    // Four sends plus the three tries for "good", "spam" and "busy".
    EXPECT_EQ(server.requests().size(), 7u);

    server.alwaysRespond(accepted);
    send(u"fresh"_s);
    EXPECT_EQ(form.queued(), 0u);
    // A successful send also empties the outbox. Requests 0 to 6 were made before, "fresh", "busy"
    // and "last" take 7 to 9, and "new" comes at 10.
    EXPECT_EQ(received(10).message, "new");
}

TEST_F(Feedback, TheOutboxKeepsWhatOnlyAProxyRefused)
{
    server.alwaysRespond(Response{503});
    send(u"first"_s);
    send(u"second"_s);
    // None of these answers carries the service's JSON error, so they say nothing about the
    // message itself and may not remove it from the queue.
    for (const Response& answer :
         {Response{403, "<html><body>Forbidden by policy</body></html>"}, Response{407}, Response{302}}) {
        server.alwaysRespond(answer);
        form.flushOutbox();
        finish();
        EXPECT_EQ(FeedbackOutboxStore{outboxPath}.load().pending.size(), 2u) << answer.status;
    }
    // Two sends and one request for each of the three walks. Going on to the second entry would
    // have made it eight.
    EXPECT_EQ(server.requests().size(), 5u) << "A walk stops at the first answer that isn't the service's.";

    // A 400 with the service's own JSON error is a verdict on the message, so the walk drops both
    // entries.
    server.alwaysRespond(rejected);
    form.flushOutbox();
    finish();
    EXPECT_EQ(form.queued(), 0u);
}

TEST_F(Feedback, TheFormTellsOfADamagedOutboxOnceAndOfANewerOneInItsOwnLanguage)
{
    Files::writeAtomically(outboxPath, "damaged");
    // The damage is found before anyone can see it, so the model has to hold the notice until
    // begin() shows it, and then forget it.
    form.flushOutbox(); // As at launch, with no window.
    finish();
    form.begin();
    EXPECT_EQ(form.phase(), Phase::failed);
    EXPECT_EQ(form.failure(), "The feedback that wasn't delivered earlier couldn't be read. A backup was kept, and "
                              "the queue starts again from now.");
    EXPECT_TRUE(QFileInfo::exists(app.model().supportFolder() + u"/feedback-outbox.corrupt.json"_s));
    form.begin();
    EXPECT_EQ(form.phase(), Phase::editing);

    Files::writeAtomically(outboxPath, R"({"version": 2})");
    form.begin();
    EXPECT_EQ(form.failure(),
              u"Couldn't read the feedback that wasn't delivered earlier: Written by a newer version of "
              u"Pellmora: "_s
                  + outboxPath);
    // The newer file stays in place and is reported at each begin(), with the text in the language
    // in effect at that moment.
    const ScopedLanguage chinese(InterfaceLanguage::chinese);
    form.begin();
    EXPECT_EQ(form.failure(), u"之前没送达的反馈读不出来：由更新版本的 Pellmora 写成："_s + outboxPath);
}

TEST_F(Feedback, OffersOnlyTheNewestRecentCrashAndOnlyUntilItIsSent)
{
    // A report two weeks old no longer counts as recent.
    crash(u"Pellmora-old.ips"_s, 14 * 24h, "old");
    // Recent files whose names differ in the case of the prefix, the case of the suffix, or by a
    // further suffix. Matching must be exact.
    for (const QString& name : {u"pellmora-a.ips"_s, u"Pellmora-a.IPS"_s, u"Pellmora-a.ips.gz"_s})
        crash(name, 1s, "foreign");
    form.begin();
    EXPECT_FALSE(form.crashReport());

    crash(u"Pellmora-1.ips"_s, 2h, "earlier");
    // The newest report wins, and its single byte 0xff is not valid UTF-8. Choosing to include it
    // must therefore fail and leave the option off.
    const QString path = crash(u"Pellmora-2.ips"_s, 1h, "\xff");
    form.begin();
    form.setIncludesCrashLog(true);
    EXPECT_FALSE(form.includesCrashLog());
    EXPECT_TRUE(form.failure().startsWith(u"Couldn't read the crash report: "_s + path));

    crash(u"Pellmora-2.ips"_s, 1h, "latest");
    send(u"Without"_s);
    form.setIncludesCrashLog(true);
    send(u"With"_s);
    EXPECT_FALSE(received(0).crashLog);
    EXPECT_EQ(received(1).crashLog, "latest");
    // Pellmora-1.ips is still in the folder and was never sent, yet sending the newer report also
    // settles the older one.
    form.begin();
    EXPECT_FALSE(form.crashReport());
}

TEST_F(Feedback, TheFormShowsWhatGoesAlongAndHowItWent)
{
    FeedbackPresenter presenter(form);
    ViewStage stage;
    const View content{u"FeedbackView"_s, {{"form", QVariant::fromValue(&presenter)}}};
    Gallery::capture(stage.open(content, {520, 600}), u"feedback"_s);

    crash(u"Pellmora-1.ips"_s, 1h, "Pellmora 1.2\nSignal: SIGSEGV\n\npellmora(+0x1a2b3c)[0x55d0c01a2b3c]\n");
    form.begin();
    // With nobody listening the connection itself fails, which must queue the message just as a
    // 503 does.
    server.stopListening();
    const ViewDriver view = stage.open(content, {460, 480});
    EXPECT_FALSE(view.property(u"feedback.send"_s, "enabled").toBool());
    view.type(u"It crashed"_s);
    EXPECT_EQ(view.property(u"feedback.counter"_s, "text"), "10 / 5000");
    // Return in the email field submits the form, so no click on the send button is needed.
    view.tabTo(u"feedback.email"_s);
    view.press(Qt::Key_Return);
    finish();
    EXPECT_EQ(form.phase(), Phase::queued);
    EXPECT_EQ(view.property(u"feedback.message"_s, "text"), "");

    view.click(u"feedback.crashLog"_s);
    view.click(u"feedback.crashLogPreview"_s);
    Gallery::capture(view, u"feedback-crash-queued"_s);
}

} // namespace
} // namespace Pellmora::Testing
