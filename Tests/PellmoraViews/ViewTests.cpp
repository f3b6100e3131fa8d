/*
 * Tests the way from a presenter to the screen. A presenter describes itself as a record, its
 * state object publishes the fields, and a QML view binds to them; a keyed list model keeps rows
 * apart by their id. The tests change letters, language, theme or sleep and compare the texts, the
 * signals and the identity of items. LettersPresenter supplies rows to the sample view, and
 * FollowingPresenter counts how often it hears a model and describes itself.
 */
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraFoundation/Literals.h>
#include <PellmoraViews/KeyedListModel.h>
#include <PellmoraViews/Kit.h>
#include <PellmoraViews/Presenter.h>
#include <Support/Foundation/Await.h>
#include <Support/Foundation/Paths.h>
#include <Support/Views/Gallery.h>
#include <Support/Views/ViewStage.h>

#include <QAbstractItemModelTester>
#include <QQmlProperty>
#include <QQuickItem>
#include <QSignalSpy>
#include <QValidator>

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

namespace Pellmora {
namespace {

using namespace Testing;

// The id is the small letter and the title the letter as given, so "c" and "C" are the same row
// with another title.
QVariantList lettered(const QString& letters)
{
    return viewRecords(letters, [](QChar letter) {
        return ViewRecord{{"id", QString(letter.toLower())}, {"title", QString(letter)}};
    });
}

class LettersPresenter final : public Presenter {
public:
    // The refresh is needed because the state does not look at the letters itself.
    void show(const QString& letters)
    {
        m_letters = letters;
        refresh();
    }

    [[nodiscard]] ViewRecord describe() const override
    {
        return {{"heading", L10n::translate(u"通用"_s)}, {"rows", lettered(m_letters)}};
    }

private:
    QString m_letters = u"abc"_s;
};

class Views : public testing::Test {
protected:
    ViewDriver open()
    {
        return stage.open(
            {sourcePath(u"Tests/PellmoraViews/LettersSample.qml"_s), {{"presenter", QVariant::fromValue(&presenter)}}});
    }

    // Declared before the stage, so it outlives the view that holds a pointer to it.
    LettersPresenter presenter;
    ViewStage stage;
};

TEST_F(Views, TheEngineStartsWithTheFirstWindow)
{
    EXPECT_FALSE(stage.engine.isStarted());
    open();
    EXPECT_TRUE(stage.engine.isStarted());
}

TEST_F(Views, TextsOfTheViewAndOfItsPresenterFollowTheLanguage)
{
    const ViewDriver view = open();
    EXPECT_THAT(view.texts(), testing::IsSupersetOf({u"General"_s, u"3 more"_s}));
    qputenv("PELLMORA_LANGUAGE", "zh");
    // The language is taken from the environment at the refresh. It is unset again below because
    // the environment belongs to the whole process and would reach later tests.
    stage.languages.refresh();
    EXPECT_THAT(view.texts(), testing::IsSupersetOf({u"通用"_s, u"还有 3 个"_s}));
    qunsetenv("PELLMORA_LANGUAGE");
    stage.languages.refresh();
}

TEST_F(Views, AViewHearsOnlyOfTheFieldsThatChanged)
{
    open();
    QObject* state = presenter.property("state").value<QObject*>();
    // The spies listen to the change signal of each field on the state object, so they see what a
    // binding would see.
    const QSignalSpy heading(state, QQmlProperty(state, u"heading"_s).property().notifySignal());
    const QSignalSpy rows(state, QQmlProperty(state, u"rows"_s).property().notifySignal());
    presenter.show(u"abc"_s);
    presenter.show(u"ab"_s);
    EXPECT_EQ(heading.size(), 0);
    // The first call shows the same letters as before and is silent; the second changes the rows
    // once. The heading was described again with an equal value and stays silent.
    EXPECT_EQ(rows.size(), 1);
}

/// A window that nobody sees costs nothing on a change: its presenter and its sections describe themselves again only
/// when they wake, and then once.
TEST_F(Views, ASleepingPresenterAndItsSectionsCatchUpWhenTheyWake)
{
    const ViewDriver view = open();
    auto* section = new LettersPresenter;
    // The parent is what makes it a section: from then on it sleeps and wakes with the presenter.
    section->setParent(&presenter);
    QObject* sectionState = section->property("state").value<QObject*>();
    const auto rows = [](QObject* state) { return state->property("rows").toList().size(); };

    presenter.setAsleep(true);
    EXPECT_TRUE(section->isAsleep());
    presenter.show(u"abcdef"_s);
    section->show(u"ab"_s);
    // Both were given new letters in their sleep, but view and section still stand at the first
    // three.
    EXPECT_THAT(view.texts(), testing::Contains(u"3 more"_s));
    EXPECT_EQ(rows(sectionState), 3);

    presenter.setAsleep(false);
    EXPECT_THAT(view.texts(), testing::Contains(u"6 more"_s));
    EXPECT_EQ(rows(sectionState), 2);
}

/// A model with a `changed()` signal that tells how many listen to it.
class CountedModel final : public QValidator {
public:
    State validate(QString&, int&) const override { return Acceptable; }
    // QObject lets only subclasses ask for receivers, hence a model class of its own; QValidator
    // brings a changed() signal.
    [[nodiscard]] int listeners() const { return receivers(SIGNAL(changed())); }
};

class FollowingPresenter final : public Presenter {
public:
    explicit FollowingPresenter(const CountedModel& model)
    {
        // Followed twice, once with a reaction and once without, so the model counts two
        // listeners.
        follow(model, [this] { ++heard; });
        follow(model);
    }

    [[nodiscard]] ViewRecord describe() const override
    {
        ++described;
        return {{"heard", heard}};
    }

    int heard = 0;
    // Mutable, as describe() is const and still has to count its calls.
    mutable int described = 0;
};

/// Asleep, a presenter hears a model's first change and no more, and catches up once on waking; a sleep without a
/// change leaves it as it was.
TEST(Presenter, ASleepingPresenterStopsHearingItsModelsAndCatchesUpOnceOnWaking)
{
    CountedModel model;
    FollowingPresenter presenter(model);
    QObject* state = presenter.property("state").value<QObject*>();
    Q_EMIT model.changed();
    EXPECT_EQ(presenter.heard, 1);
    // Although the model is followed twice, one change leads to one more description.
    EXPECT_EQ(presenter.described, 2);
    EXPECT_EQ(model.listeners(), 2);

    presenter.setAsleep(true);
    for (int change = 0; change < 3; ++change)
        Q_EMIT model.changed();
    // The first of the three changes made the presenter drop both connections, so the other two
    // cost it nothing.
    EXPECT_EQ(model.listeners(), 0);
    EXPECT_EQ(presenter.heard, 1);
    EXPECT_EQ(presenter.described, 2);

    presenter.setAsleep(false);
    // The reaction runs once for the three missed changes, not three times. It also runs before
    // the description, since the state below already shows 2.
    EXPECT_EQ(presenter.heard, 2);
    EXPECT_EQ(presenter.described, 3);
    EXPECT_EQ(state->property("heard").toInt(), 2);
    EXPECT_EQ(model.listeners(), 2);

    presenter.setAsleep(true);
    presenter.setAsleep(false);
    EXPECT_EQ(presenter.heard, 2);
    EXPECT_EQ(presenter.described, 3);
    // The connections must have survived the sleep in which nothing changed.
    Q_EMIT model.changed();
    EXPECT_EQ(presenter.heard, 3);
    EXPECT_EQ(presenter.described, 4);
}

TEST_F(Views, AWindowFollowsTheDesktopUnlessItHasAnAppearanceOfItsOwn)
{
    const ViewDriver view = open();
    // Takes the corner pixel for the background and calls it dark in the lower half of the
    // lightness range.
    const auto isDark = [&] { return view.picture().pixelColor(0, 0).lightness() < 128; };
    EXPECT_FALSE(isDark());
    stage.theme.setDark(true);
    EXPECT_TRUE(isDark());
    // The desktop is still dark, so the window's own appearance has to win.
    view.host().setAppearance(ViewAppearance::light);
    EXPECT_FALSE(isDark());
}

TEST_F(Views, ARowKeepsItsItemAndItsFocusThroughAnUpdateAndTheWindowFits)
{
    const ViewDriver view = open();
    view.tabTo(u"row.c"_s);
    // A QPointer turns null when its item is deleted, so a row that was built anew would not
    // compare equal.
    const QPointer row = view.find(u"row.c"_s);
    const int height = view.picture().height();

    // Moves c to the front and changes its title in one update. The item must go to the origin
    // with its focus and not be replaced.
    presenter.show(u"Cab"_s);
    view.settle();
    ASSERT_EQ(view.find(u"row.c"_s), row.data());
    EXPECT_EQ(row->position(), QPointF());
    EXPECT_EQ(row->property("title"), u"C"_s);
    EXPECT_EQ(view.focused(), u"row.c"_s);

    presenter.show(u"abcdefghijkl"_s);
    EXPECT_TRUE(eventually([&] { return view.picture().height() > height; }));
}

TEST_F(Views, TheGalleryFailsOnChineseLeftInEnglishAndOnAWarning)
{
    const ViewDriver view = open();
    presenter.show(u"龘"_s);
    // Expects exactly one failure with this text. Naming the character as expected, as below, lets
    // the same picture pass.
    EXPECT_NONFATAL_FAILURE(Gallery::capture(view, u"variants/untranslated"_s), "Not translated");
    Gallery::capture(view, u"variants/untranslated"_s, {u"龘"_s});
    // Setting the property causes a TypeError in the QML, and such a warning has to count as a
    // failure of the test.
    EXPECT_NONFATAL_FAILURE(view.host().root().setProperty("broken", true), "TypeError");
}

TEST(KeyedListModel, ReachesEveryListWithoutLosingARowThatStays)
{
    // The lists reverse, replace, rename, empty and repeat rows. "xbbD" and "aab" hold an id
    // twice, and X becomes x without being another row.
    const QStringList lists{"abcd", "dcba", "bXd", "xbbD", "b", "", "aab"};
    KeyedListModel model;
    // Aborts as soon as the model's signals and its contents disagree.
    const QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    for (const QString& letters : lists) {
        // A persistent index follows its row through inserts, moves and removals, and turns
        // invalid if the row is removed. From "dcba" to "bXd" it must go from row 2 to row 0.
        const QPersistentModelIndex b = model.index(model.indexOf(u"b"_s));
        const bool stays = b.isValid() && letters.contains(u'b');
        model.setRows(lettered(letters));
        EXPECT_EQ(model.rows(), lettered(letters));
        // With two rows of the same id, the old row becomes the first of them. After the empty
        // list there is no b to keep, so the index stays at -1 even though "aab" has one.
        EXPECT_EQ(b.row(), stays ? letters.indexOf(u'b') : -1) << qPrintable(letters);
    }
}

TEST(Spring, OvershootsOnlyWhenUnderdampedAndComesToRest)
{
    // The peaks follow the overshoot of a damped spring, exp(-πd / √(1 - d²)): for d = 0.5 it is
    // about 0.163, for 0.8 about 0.015. At 1.0 the curve does not pass its target.
    for (const auto& [damping, peak] : {std::pair{1.0, 1.0}, {0.8, 1.015}, {0.5, 1.163}}) {
        const QEasingCurve curve = Kit::springCurve(damping);
        qreal highest = 0;
        for (int step = 0; step <= 200; ++step)
            highest = std::max(highest, curve.valueForProgress(step / 200.0));
        EXPECT_NEAR(highest, peak, 0.005);
        // Close to the end the curve must have come to rest, or the animation would stop with a
        // jump.
        EXPECT_NEAR(curve.valueForProgress(0.95), 1, 0.01);
    }
}

} // namespace
} // namespace Pellmora
