/*
 * Covers the path of media data from an adapter's output lines to a track and of commands back to
 * it as arguments, then the notices and the meeting links. The parser is stateful: differences
 * merge into the track that earlier messages built, so the order of reads within a test matters.
 * The other parts are checked with tables of inputs and results, where the throttle's table also
 * depends on its order.
 */
#include <PellmoraCore/Shelf/Calendar/MeetingLink.h>
#include <PellmoraCore/Shelf/Media/ShelfMediaAdapterParser.h>
#include <PellmoraCore/Shelf/Media/ShelfMediaCommand.h>
#include <PellmoraCore/Shelf/ShelfNotice.h>
#include <PellmoraCore/Shelf/ShelfNoticeThrottle.h>
#include <Support/Foundation/Printers.h>

#include <gtest/gtest.h>

namespace Pellmora {
namespace {

using Frames = ShelfMediaAdapterParser::Frames;

// Wraps bare members, without their braces, into one message line. The closing newline matters,
// since the parser gives a frame once a line is complete.
QByteArray message(const QByteArray& payload, bool isDiff = false)
{
    return R"({"type":"data","diff":)"_ba + (isDiff ? "true" : "false") + R"(,"payload":{)" + payload + "}}\n";
}

TEST(ShelfMediaAdapterParser, MergesDifferencesAndSurvivesLinesItCannotRead)
{
    ShelfMediaAdapterParser parser;
    // The artist is no text and is left out, the negative durationMicros gives way to duration,
    // 1500000 microseconds become 1.5 s, and the Base64 text "QUJD" becomes "ABC".
    const QByteArray first = message(R"("bundleIdentifier":"a","title":"T","artist":7,"artworkData":"QUJD",)"
                                     R"("durationMicros":-1,"duration":200,"elapsedTimeMicros":1500000)");
    ShelfMediaTrack track{
        .bundleIdentifier = u"a"_s, .title = u"T"_s, .duration = 200, .elapsed = 1.5, .artworkData = "ABC"_ba};
    EXPECT_EQ(parser.read(first.left(20)), Frames());
    EXPECT_EQ(parser.read(first.mid(20)), Frames{ShelfMediaAdapterFrame{track}});

    // Five lines, one of them blank, give four empty frames. The track survives them, because the
    // next difference still builds on it.
    EXPECT_EQ(parser.read("{}\n\n[1\n{\"type\":\"x\",\"payload\":{}}\n{\"type\":\"data\",\"payload\":3}\n"), Frames(4));

    track.title.reset();
    EXPECT_EQ(parser.read(message(R"("title":null)", true)), Frames{ShelfMediaAdapterFrame{track}});
    track.artworkData.reset();
    // Artwork that is not valid Base64 clears the old artwork. The second message is no
    // difference, so it inherits nothing, and a title without a bundle identifier gives an empty
    // frame.
    EXPECT_EQ(parser.read(message(R"("artworkData":"QU*D")", true) + message(R"("title":"T")")),
              (Frames{ShelfMediaAdapterFrame{track}, ShelfMediaAdapterFrame{}}));
}

TEST(ShelfMediaAdapterParser, DropsAnOverlongLineAndWhatItKnew)
{
    ShelfMediaAdapterParser parser;
    std::ignore = parser.read(message(R"("bundleIdentifier":"a")"));
    // A line may reach the maximum without its newline; one byte more gives a single empty frame.
    // The rest of that line is swallowed up to its newline, and the title after it finds no
    // earlier bundle identifier to join.
    EXPECT_EQ(parser.read(QByteArray(ShelfMediaAdapterParser::maximumLineSize, 'x')), Frames());
    EXPECT_EQ(parser.read("x"), Frames(1));
    EXPECT_EQ(parser.read("xx\n" + message(R"("title":"T")", true)), Frames{ShelfMediaAdapterFrame{}});
}

TEST(ShelfMediaAdapterParser, ReadsWhatTheAdapterWrites)
{
    // The title holds a newline and the artwork a zero byte, so both must be encoded to survive a
    // format that ends each message at a newline.
    const ShelfMediaAdapterFrame frame{ShelfMediaTrack{u"a"_s, u"晴\n天"_s, u"B"_s, u"C"_s, true, 200, 1.5, 1.7e9, 2,
                                                       false, u"image/png"_s, "\0\1"_ba, u"/1"_s}};
    EXPECT_EQ(ShelfMediaAdapterParser().read(frame.line()), Frames{frame});
}

TEST(ShelfMediaCommand, TravelsAsArguments)
{
    const ShelfMediaCommand seek{ShelfMediaCommand::Kind::seek, 83.5};
    EXPECT_EQ(seek.adapterArguments(), (QStringList{u"seek"_s, u"83500000"_s}));
    EXPECT_EQ(ShelfMediaCommand::fromAdapterArguments(*seek.adapterArguments()), seek);
    EXPECT_FALSE(ShelfMediaCommand::fromAdapterArguments({u"send"_s, u"3"_s}));
    // As microseconds 1e13 s would be 1e19, more than a signed 64-bit integer holds, and NaN has
    // no integer value.
    for (const double position : {1e13, qQNaN()})
        EXPECT_FALSE((ShelfMediaCommand{seek.kind, position}.adapterArguments()));
}

TEST(ShelfMediaTrack, PositionAdvancesOnlyWhilePlayingAndEndsWithTheTrack)
{
    ShelfMediaTrack track{.isPlaying = true, .duration = 30, .elapsed = 10, .timestamp = 100, .playbackRate = 2};
    // At 105 the position is 10 + 5 * 2 = 20. A time before the timestamp leaves it at 10, and 210
    // at time 200 is cut to the duration of 30.
    for (const auto [time, position] : {std::pair{105, 20}, {97, 10}, {200, 30}})
        EXPECT_EQ(track.position(time), position);
    track.isPlaying = false;
    EXPECT_EQ(track.position(105), 10);
}

TEST(ShelfNotice, IsOneShortLineShownForOneOfTheSetTimes)
{
    const auto text = [](const QString& written) {
        return ShelfNotice::make(written, u"bell"_s, 5).transform([](const ShelfNotice& notice) {
            return notice.text;
        });
    };
    EXPECT_EQ(text(u" \n\r\n "_s), std::nullopt);
    EXPECT_EQ(text(u"a\nb"_s), u"a b"_s);
    EXPECT_EQ(text(u"a\n\nb\n"_s), u"a  b"_s);
    // Characters as the reader sees them: each of these is two code units.
    const QString accented = u"e\u0301"_s;
    EXPECT_EQ(text(accented.repeated(130)), accented.repeated(ShelfNotice::maximumLength));

    // The nearest of 3, 5, 10 and 20 wins, and a tie goes to the shorter: 4 gives 3 and 7.5 gives
    // 5. NaN falls back to 3.
    const std::pair<double, double> durations[] = {{1, 3},   {4, 3},   {4.1, 5},  {7.5, 5},     {7.6, 10},
                                                   {15, 10}, {16, 20}, {100, 20}, {qQNaN(), 3}, {-qInf(), 3}};
    for (const auto& [asked, shown] : durations)
        EXPECT_EQ(ShelfNotice::make(u"a"_s, {}, asked)->duration, shown) << asked;
}

TEST(ShelfNoticeThrottle, AdmitsSixAMinuteAndNoQuickRepeat)
{
    ShelfNoticeThrottle throttle;
    // The repeat of "a" is refused at 20 s and admitted at 30 s. The refusal takes no place among
    // the six, or "e" would be the seventh. At 60 s the notice from 0 s has left the minute, which
    // makes room for "f".
    const std::vector<std::tuple<int, const char*, bool>> notices{{0, "a", true},  {20, "a", false}, {30, "a", true},
                                                                  {31, "b", true}, {32, "c", true},  {33, "d", true},
                                                                  {34, "e", true}, {59, "f", false}, {60, "f", true}};
    for (const auto& [second, text, admitted] : notices)
        EXPECT_EQ(throttle.admit(QString::fromUtf8(text), Instant(second * 1s)), admitted) << second;
}

TEST(MeetingLink, IsTheFirstWebLink)
{
    // The event's own link comes first, then the location, then the notes. A file link is passed
    // over, while a web link without a host ends the search with nothing. Brackets that pair up
    // inside a link stay; the closing bracket and full stop after it do not.
    const std::vector<std::tuple<QString, QString, QString, QString>> cases{
        {u"HTTPS://own.test/a"_s, u"https://b.test"_s, {}, u"https://own.test/a"_s},
        {u"file:///etc"_s, u"http://b.test"_s, u"http://c.test"_s, u"http://b.test"_s},
        {u""_s, u"Room 1"_s, u"Join (https://c.test/a(1)b)."_s, u"https://c.test/a(1)b"_s},
        {u""_s, u"https:///nohost"_s, u"https://c.test"_s, {}},
    };
    for (const auto& [own, location, notes, link] : cases)
        EXPECT_EQ(MeetingLink::meetingURL(own, location, notes).value_or(QUrl()).toString(), link);
}

} // namespace

} // namespace Pellmora
