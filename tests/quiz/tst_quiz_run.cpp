// A run of the quiz driven through its real windows, with a scripted clock and generator.
#include "form1.h"
#include "form3.h"
#include "form4.h"
#include "quizdriver.h"
#include "quizrun.h"
#include "quizsession.h"
#include "scriptedclock.h"
#include "scriptedgenerator.h"
#include "showrecorder.h"
#include "taskwindow.h"
#include "workedexamples.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;
using namespace quizdriver;

namespace {

using Session = QuizSession;

// Listed in the order the pupil meets them, so task n is at index n - 1: task 3 is TaskWindows[2],
// Form6. The names skip Form3 and Form4, which are the registration error and the results and
// belong to no task.
const QStringList TaskWindows{u"Form2"_s, u"Form5"_s, u"Form6"_s, u"Form7"_s, u"Form8"_s};

// The window that follows task 1 to 5.
QString nextAfterTask(int task)
{
    // The list counts from zero and tasks from one, so indexing with the task itself gives the
    // window after it: task 4 gives TaskWindows[4], Form8. Task 5 would index past the end and
    // goes to the results instead.
    return task < 5 ? TaskWindows[task] : u"Form4"_s;
}

// All three fields are filled, so the click completes the registration and loads task 1, which
// draws four numbers at once. The generator's values therefore have to be scripted before this is
// called.
void registerAnyone(Session &session)
{
    registerPupil(session.run.form1(), u"Иванов"_s, u"Иван"_s, u"5"_s);
}

// Registers and leaves every task before `task` unanswered.
void reachTask(Session &session, int task)
{
    // For task 1 the loop below has nothing to do, since completing the registration already opens
    // that window.
    registerAnyone(session);
    // An empty answer scores as wrong, so N is still 0 when the wanted task opens. That is what
    // lets the callers expect N to equal the flag of the one task they answer.
    for (int earlier = 1; earlier < task; ++earlier)
        answer(taskWindow(session.run, earlier), QString());
}

// Builds the generator calls expected from window loads that share one seed: a reseed, then one
// "next" per number drawn. For {4} and seed 0 that is "reseed 0" followed by four "next".
QStringList drawLog(std::initializer_list<int> drawsPerLoad, float seed)
{
    // The seed is written with at most six significant digits, so 30700.25, which needs seven, is
    // rounded in this text. Where the seed's full value matters, the test also compares the
    // recorded list of seeds.
    QStringList calls;
    for (int draws : drawsPerLoad) {
        calls << u"reseed %1"_s.arg(double(seed));
        for (int i = 0; i < draws; ++i)
            calls << u"next"_s;
    }
    return calls;
}

} // namespace

// Each test function builds its own Session, so no window, count or scripted number carries over
// from one data row to the next. The pattern is to script the generator and clock, register,
// answer the tasks in order, and then compare the visible windows, the labels and the stored
// fields. The scripting has to come first because a task window draws its numbers while it is
// being shown for the first time.
class QuizRunTest : public QObject
{
    Q_OBJECT

private slots:
    void startShowsOnlyTheRegistration();
    void registration_data();
    void registration();
    void detoursThenComplete();
    void detourKeepsWhereWindowsWereMoved();
    void windowsLoadInsideTheirFirstShow();
    void workedExamples_data();
    void workedExamples();
    void task1Answers_data();
    void task1Answers();
    void otherTaskAnswers_data();
    void otherTaskAnswers();
    void results_data();
    void results();
    void resultsShowTheLastRegistration();
    void closingTheOpenWindowEndsTheProgram_data();
    void closingTheOpenWindowEndsTheProgram();
};

void QuizRunTest::startShowsOnlyTheRegistration()
{
    Session session;
    // Existing and visible windows are checked separately: a window built ahead of time but kept
    // hidden would pass the second comparison and fail this one.
    QCOMPARE(existingWindows(), QStringList{u"Form1"_s});
    QCOMPARE(visibleWindows(), QStringList{u"Form1"_s});
    const Form1 &registration = session.run.form1();
    QVERIFY(registration.Text1->text().isEmpty());
    QVERIFY(registration.Text2->text().isEmpty());
    QVERIFY(registration.Text3->text().isEmpty());
    // The log holds reseeds as well as draws, so an empty one shows that starting the program does
    // not touch the generator at all.
    QVERIFY(session.random.calls.isEmpty());
}

void QuizRunTest::registration_data()
{
    QTest::addColumn<QString>("surname");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("form");
    QTest::addColumn<bool>("complete");

    QTest::newRow("all filled") << u"Иванов"_s << u"Иван"_s << u"5А"_s << true;
    QTest::newRow("surname empty") << QString() << u"Иван"_s << u"5А"_s << false;
    QTest::newRow("name empty") << u"Иванов"_s << QString() << u"5А"_s << false;
    QTest::newRow("class empty") << u"Иванов"_s << u"Иван"_s << QString() << false;
    QTest::newRow("all empty") << QString() << QString() << QString() << false;
    // The completeness check looks for an empty text and does not trim, so a single blank is
    // enough to get past it.
    QTest::newRow("blanks only count as filled") << u" "_s << u"  "_s << u" "_s << true;
}

void QuizRunTest::registration()
{
    QFETCH(QString, surname);
    QFETCH(QString, name);
    QFETCH(QString, form);
    QFETCH(bool, complete);
    Session session;
    // Scripted for the incomplete rows too, where the numbers must stay unused; the comparison of
    // the calls at the end proves that they do.
    session.random.values = workedexamples::draws(1);
    Form1 &registration = session.run.form1();
    // A stale count shows that the click resets it, whatever the outcome.
    registration.N = 4;
    // Created after the session has already shown the registration, so that first show is not in
    // the recording and entry 0 is the window opened by the click.
    ShowRecorder recorder;

    registerPupil(registration, surname, name, form);

    const QString next = complete ? u"Form2"_s : u"Form3"_s;
    QCOMPARE(visibleWindows(), QStringList{next});
    QCOMPARE(existingWindows(), (QStringList{u"Form1"_s, next}));
    // The next window is shown while the registration is still visible.
    QCOMPARE(recorder.order(), QStringList{next});
    QCOMPARE(recorder.shown[0].visible, (QStringList{u"Form1"_s, next}));

    QCOMPARE(registration.N, std::uint8_t(0));
    // An unset variant also converts to an empty string, so for the rows with an empty field the
    // text comparison alone would pass even if nothing had been stored. The type id tells the two
    // apart.
    QCOMPARE(registration.Fio.typeId(), QMetaType::QString);
    QCOMPARE(registration.Fio.toString(), surname);
    QCOMPARE(registration.Nm.typeId(), QMetaType::QString);
    QCOMPARE(registration.Nm.toString(), name);
    QCOMPARE(registration.Cl, form);
    // The clock is never set in this test, so the expected seed is 0. An incomplete registration
    // must leave the log empty, without even a reseed.
    QCOMPARE(session.random.calls, complete ? drawLog({4}, 0) : QStringList());
}

// Goes through the error window twice before completing the registration, to show that a detour
// loses no typed text, builds no second error window and leaves the generator alone.
void QuizRunTest::detoursThenComplete()
{
    Session session;
    session.random.values = workedexamples::draws(1);
    Form1 &registration = session.run.form1();
    ShowRecorder recorder;

    registerPupil(registration, u"Иванов"_s, u" Иван "_s, QString());
    QCOMPARE(visibleWindows(), QStringList{u"Form3"_s});
    // Kept as a pointer so that the second detour can be compared by address: the same window has
    // to come back, not a new one with the same text.
    Form3 *const error = &session.run.form3();
    QCOMPARE(error->Label1->text(), u"Заполните все поля при регистрации!"_s);

    QTest::mouseClick(error->Command1, Qt::LeftButton);
    QCOMPARE(visibleWindows(), QStringList{u"Form1"_s});
    QCOMPARE(registration.Text1->text(), u"Иванов"_s);
    // The blanks around the name were typed and have to survive the detour; a trimmed field would
    // differ here.
    QCOMPARE(registration.Text2->text(), u" Иван "_s);
    QCOMPARE(registration.Text3->text(), QString());

    // Clicked again without typing anything, so the class is still empty and the same refusal has
    // to follow.
    QTest::mouseClick(registration.Command1, Qt::LeftButton);
    QCOMPARE(visibleWindows(), QStringList{u"Form3"_s});
    QCOMPARE(&session.run.form3(), error);
    QCOMPARE(error->Label1->text(), u"Заполните все поля при регистрации!"_s);
    QTest::mouseClick(error->Command1, Qt::LeftButton);
    QCOMPARE(visibleWindows(), QStringList{u"Form1"_s});

    // However many detours, nothing is drawn until the registration completes.
    QVERIFY(session.random.calls.isEmpty());
    QCOMPARE(existingWindows(), (QStringList{u"Form1"_s, u"Form3"_s}));

    // This field is still empty, so typing into it is enough; a field that already holds text
    // needs retype instead.
    type(registration.Text3, u"5"_s);
    QTest::mouseClick(registration.Command1, Qt::LeftButton);
    QCOMPARE(visibleWindows(), QStringList{u"Form2"_s});
    QCOMPARE(session.random.calls, drawLog({4}, 0));
    QCOMPARE(registration.N, std::uint8_t(0));
    QCOMPARE(recorder.order(),
             (QStringList{u"Form3"_s, u"Form1"_s, u"Form3"_s, u"Form1"_s, u"Form2"_s}));
    // Hidden first, then the registration shown: never both at once.
    QCOMPARE(recorder.shown[1].visible, QStringList{u"Form1"_s});
    // The two directions differ. On the way to the error window the registration is still visible
    // during the show, while on the way back the error window is already hidden. Entries 0 and 2
    // are shows of Form3, entries 1 and 3 shows of Form1.
    QCOMPARE(recorder.shown[2].visible, (QStringList{u"Form1"_s, u"Form3"_s}));
}

// Both windows are moved away from where they first appeared and then shown a second time. Placing
// a window again on a later show would undo the pupil's move and fail one of the two geometry
// comparisons.
void QuizRunTest::detourKeepsWhereWindowsWereMoved()
{
    Session session;
    Form1 &registration = session.run.form1();
    const QRect centred = registration.geometry();
    registration.move(centred.topLeft() + QPoint(40, 30));
    // Read back after the move instead of computed, so the later comparison is with the geometry
    // the window really had, its size included.
    const QRect moved = registration.geometry();

    registerPupil(registration, u"Иванов"_s, QString(), u"5"_s);
    // Fetched after the incomplete registration, since that click is what brings this window into
    // existence.
    Form3 &error = session.run.form3();
    error.move(error.pos() - QPoint(25, 15));
    const QRect errorMoved = error.geometry();
    QTest::mouseClick(error.Command1, Qt::LeftButton);
    QCOMPARE(registration.geometry(), moved);

    QTest::mouseClick(registration.Command1, Qt::LeftButton);
    QCOMPARE(error.geometry(), errorMoved);
}

void QuizRunTest::windowsLoadInsideTheirFirstShow()
{
    Session session;
    session.random.values = workedexamples::allDraws();
    ShowRecorder recorder;
    // Five different values, so a seed in the log can be traced to a single load. All of them are
    // exact in single precision, which lets them be compared without a tolerance.
    const float seeds[] = {30600.5f, 30700.25f, 30800.75f, 30900.125f, 31000.0f};

    // Set before registering, because the same click that completes the registration loads task 1
    // and reads the clock.
    session.clock.seconds = seeds[0];
    registerAnyone(session);
    for (int task = 1; task <= 5; ++task) {
        const QString window = TaskWindows[task - 1];
        // The list of existing windows grows by one per task: at task 3 it is Form1, Form2, Form5
        // and Form6. A window created ahead of its turn would show up here.
        QCOMPARE(existingWindows(), QStringList{u"Form1"_s} + TaskWindows.mid(0, task));
        // The text was already there when the window was shown, and the show found the
        // previous window already hidden (task 1: the registration still visible).
        const ShowRecorder::Shown &shown = recorder.shown.constLast();
        QCOMPARE(shown.window, window);
        QCOMPARE(shown.labels.value(u"Label2"_s), workedexamples::text(task));
        QCOMPARE(shown.visible,
                 task == 1 ? (QStringList{u"Form1"_s, window}) : QStringList{window});
        // The next window loads inside the answer below, so the clock has to move on before it.
        // After task 5 there is no further seed, and index 5 would lie past the end of the array.
        if (task < 5)
            session.clock.seconds = seeds[task];
        answer(taskWindow(session.run, task), QString());
    }

    QCOMPARE(recorder.order(), TaskWindows + QStringList{u"Form4"_s});
    const ShowRecorder::Shown &results = recorder.shown.constLast();
    QCOMPARE(results.visible, QStringList{u"Form4"_s});
    QCOMPARE(results.labels.value(u"Label1"_s), u"Иванов Иван 5 класс"_s);
    QCOMPARE(results.labels.value(u"Label2"_s), u"Правильных ответов -  0"_s);

    // One seed per task window, taken from the clock as its Load ran, then its draws.
    QCOMPARE(session.random.seeds,
             (QList<float>{seeds[0], seeds[1], seeds[2], seeds[3], seeds[4]}));
    QStringList calls;
    // Numbers taken from the generator per task. Task 3 takes one although its text shows two,
    // because the number of pupils is computed from the number of citizens. Together with the five
    // reseeds the 11 draws make a log of 16 entries.
    const int draws[] = {4, 2, 1, 2, 2};
    for (int task = 0; task < 5; ++task)
        calls << drawLog({draws[task]}, seeds[task]);
    QCOMPARE(session.random.calls, calls);
    // The scripted numbers are used up exactly, so no load drew fewer than its share.
    QVERIFY(session.random.values.isEmpty());
    // No Load ran again: every text is as it was at its window's show.
    for (int task = 1; task <= 5; ++task)
        QCOMPARE(taskWindow(session.run, task).Label2->text(), workedexamples::text(task));
}

void QuizRunTest::workedExamples_data()
{
    QTest::addColumn<int>("task");
    QTest::addColumn<QList<float>>("drawn");

    // The expected results follow from these numbers: 10 * 57 * (100 - 20 - 15 - 5) = 34200, 56 *
    // 100 / 8 = 700, 4 of 20 = 20 percent, 2 * 12300 + 123 * 7 = 25461, and 500 - 45 = 455.
    QTest::newRow("task 1") << 1 << QList<float>{57, 20, 15, 5};
    QTest::newRow("task 2") << 2 << QList<float>{8, 56};
    QTest::newRow("task 3") << 3 << QList<float>{4, 20};
    QTest::newRow("task 4") << 4 << QList<float>{7, 12300};
    QTest::newRow("task 5") << 5 << QList<float>{9, 500};
}

void QuizRunTest::workedExamples()
{
    QFETCH(int, task);
    QFETCH(QList<float>, drawn);
    Session session;
    session.random.values = workedexamples::allDraws();
    reachTask(session, task);
    TaskWindow &window = taskWindow(session.run, task);

    QCOMPARE(drawnValues(session.run, task), drawn);
    QCOMPARE(window.Label2->text(), workedexamples::text(task));
    // The right answer is still 0 while the window waits and has its value after the pupil has
    // answered, so reading it earlier tells nothing about the task.
    QCOMPARE(window.answer(), 0);

    answer(window, QString::number(workedexamples::answer(task)));
    QCOMPARE(window.answer(), workedexamples::answer(task));
    QCOMPARE(flagOf(session.run, task), std::uint8_t(1));
    // The earlier tasks were left empty and scored nothing, so the count is 1 whichever task is
    // under test.
    QCOMPARE(session.run.form1().N, std::uint8_t(1));
    QCOMPARE(visibleWindows(), QStringList{nextAfterTask(task)});
}

void QuizRunTest::task1Answers_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");

    QTest::newRow("34200") << u"34200"_s << true;
    QTest::newRow("leading blank") << u" 34200"_s << true;
    QTest::newRow("34200.0") << u"34200.0"_s << true;
    QTest::newRow("34200 кг") << u"34200 кг"_s << true;
    // The comma ends the number, leaving 34200, which is right. In the next row the point belongs
    // to the number, so 34200.5 is compared and is wrong.
    QTest::newRow("34200,5") << u"34200,5"_s << true;
    QTest::newRow("34200.5") << u"34200.5"_s << false;
    QTest::newRow("3420") << u"3420"_s << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("blanks only") << u"   "_s << false;
}

void QuizRunTest::task1Answers()
{
    QFETCH(QString, typed);
    QFETCH(bool, right);
    Session session;
    session.random.values = workedexamples::allDraws();
    reachTask(session, 1);
    TaskWindow &window = taskWindow(session.run, 1);

    answer(window, typed);

    QCOMPARE(window.answer(), 34200);
    // The flag and the count are one byte each, and true converts to 1 and false to 0, so the
    // expected outcome can be compared with both directly.
    QCOMPARE(flagOf(session.run, 1), std::uint8_t(right));
    QCOMPARE(session.run.form1().N, std::uint8_t(right));
    QCOMPARE(visibleWindows(), QStringList{u"Form5"_s});
    // Nothing tells the pupil anything: the window is left as it was.
    QCOMPARE(window.Text1->text(), typed);
    QCOMPARE(window.Label2->text(), workedexamples::text(1));
}

void QuizRunTest::otherTaskAnswers_data()
{
    QTest::addColumn<int>("task");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");

    QTest::newRow("task 2: 700") << 2 << u"700"_s << true;
    QTest::newRow("task 2: 700.0") << 2 << u"700.0"_s << true;
    // Wrong answers a pupil could plausibly reach: 7 is 56 / 8 without the factor 100, and 56 in
    // the next row is the number given in the text.
    QTest::newRow("task 2: 7") << 2 << u"7"_s << false;
    QTest::newRow("task 2: 56") << 2 << u"56"_s << false;
    QTest::newRow("task 2: empty") << 2 << QString() << false;
    QTest::newRow("task 3: 20") << 3 << u"20"_s << true;
    QTest::newRow("task 3: 20.0") << 3 << u"20.0"_s << true;
    QTest::newRow("task 3: 4") << 3 << u"4"_s << false;
    // The share as a fraction, 4 / 20, where the task asks for a percentage.
    QTest::newRow("task 3: 0.2") << 3 << u"0.2"_s << false;
    QTest::newRow("task 3: 20.5") << 3 << u"20.5"_s << false;
    QTest::newRow("task 3: empty") << 3 << QString() << false;
    QTest::newRow("task 4: 25461") << 4 << u"25461"_s << true;
    // The second half of the year alone, 12300 + 861, without the first half that the question
    // also asks for.
    QTest::newRow("task 4: 13161") << 4 << u"13161"_s << false;
    QTest::newRow("task 4: 12300") << 4 << u"12300"_s << false;
    QTest::newRow("task 4: blanks only") << 4 << u" "_s << false;
    QTest::newRow("task 5: 455") << 5 << u"455"_s << true;
    QTest::newRow("task 5: 455 деревьев") << 5 << u"455 деревьев"_s << true;
    QTest::newRow("task 5: 45") << 5 << u"45"_s << false;
    // Close to the value single precision gives for 500 less 9 percent. The typed number is
    // compared with the whole answer 455, so coming this near does not count.
    QTest::newRow("task 5: 454.99997") << 5 << u"454.99997"_s << false;
    QTest::newRow("task 5: empty") << 5 << QString() << false;
}

void QuizRunTest::otherTaskAnswers()
{
    QFETCH(int, task);
    QFETCH(QString, typed);
    QFETCH(bool, right);
    Session session;
    session.random.values = workedexamples::allDraws();
    reachTask(session, task);
    TaskWindow &window = taskWindow(session.run, task);

    answer(window, typed);

    QCOMPARE(window.answer(), workedexamples::answer(task));
    QCOMPARE(flagOf(session.run, task), std::uint8_t(right));
    QCOMPARE(session.run.form1().N, std::uint8_t(right));
    QCOMPARE(visibleWindows(), QStringList{nextAfterTask(task)});
}

void QuizRunTest::results_data()
{
    QTest::addColumn<QString>("surname");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("pupilLine");
    QTest::addColumn<QString>("countLine");
    QTest::addColumn<QString>("tasksLine");

    QTest::newRow("all right") << u"Иванов"_s << u"Иван"_s << u"5А"_s
                               << QStringList{u"34200"_s, u"700"_s, u"20"_s, u"25461"_s, u"455"_s}
                               << u"Иванов Иван 5А класс"_s << u"Правильных ответов -  5"_s
                               << u"№1 -  1, №2 -  1, №3 -  1, №4 -  1, №5 -  1"_s;
    QTest::newRow("all empty") << u"Иванов"_s << u"Иван"_s << u"5А"_s
                               << QStringList{QString(), QString(), QString(), QString(), QString()}
                               << u"Иванов Иван 5А класс"_s << u"Правильных ответов -  0"_s
                               << u"№1 -  0, №2 -  0, №3 -  0, №4 -  0, №5 -  0"_s;
    // Tasks 1, 3 and 5 are right. The text after 34200 is ignored, while 13161 covers half of the
    // year only, so the count line has to say 3.
    QTest::newRow("mixed") << u"Иванов"_s << u"Иван"_s << u"5А"_s
                           << QStringList{u"34200 кг"_s, QString(), u"20"_s, u"13161"_s, u"455"_s}
                           << u"Иванов Иван 5А класс"_s << u"Правильных ответов -  3"_s
                           << u"№1 -  1, №2 -  0, №3 -  1, №4 -  0, №5 -  1"_s;
    // The parts are joined with one blank each and nothing is trimmed. Surname and name end up
    // four blanks apart: one trailing, one joining and two leading. The class "7 " leaves two
    // blanks before the last word.
    QTest::newRow("blanks kept in names")
        << u" Петров "_s << u"  Пётр"_s << u"7 "_s
        << QStringList{QString(), u"700"_s, QString(), QString(), QString()}
        << u" Петров    Пётр 7  класс"_s << u"Правильных ответов -  1"_s
        << u"№1 -  0, №2 -  1, №3 -  0, №4 -  0, №5 -  0"_s;
    QTest::newRow("class a bare digit")
        << u"Сидорова"_s << u"Анна"_s << u"9"_s
        << QStringList{QString(), QString(), QString(), u"25461"_s, QString()}
        << u"Сидорова Анна 9 класс"_s << u"Правильных ответов -  1"_s
        << u"№1 -  0, №2 -  0, №3 -  0, №4 -  1, №5 -  0"_s;
}

void QuizRunTest::results()
{
    QFETCH(QString, surname);
    QFETCH(QString, name);
    QFETCH(QString, form);
    QFETCH(QStringList, answers);
    QFETCH(QString, pupilLine);
    QFETCH(QString, countLine);
    QFETCH(QString, tasksLine);
    Session session;
    session.random.values = workedexamples::allDraws();

    registerPupil(session.run.form1(), surname, name, form);
    for (int task = 1; task <= 5; ++task)
        answer(taskWindow(session.run, task), answers[task - 1]);

    QCOMPARE(visibleWindows(), QStringList{u"Form4"_s});
    const Form4 &results = session.run.form4();
    QCOMPARE(results.Label3->text(), u"Подводим итоги"_s);
    QCOMPARE(results.Label1->text(), pupilLine);
    QCOMPARE(results.Label2->text(), countLine);
    QCOMPARE(results.Label4->text(), tasksLine);
    // Adding up the five flags independently ties the count kept during the run to the marks shown
    // per task.
    int solved = 0;
    for (int task = 1; task <= 5; ++task)
        solved += flagOf(session.run, task);
    QCOMPARE(int(session.run.form1().N), solved);
}

// The first, refused registration stores a surname as well. The results have to show the fields as
// they stood at the click that completed the registration, so the earlier surname must have been
// overwritten.
void QuizRunTest::resultsShowTheLastRegistration()
{
    Session session;
    session.random.values = workedexamples::allDraws();
    Form1 &registration = session.run.form1();
    registerPupil(registration, u"Иванов"_s, QString(), u"5"_s);
    QTest::mouseClick(session.run.form3().Command1, Qt::LeftButton);

    // The field still holds the earlier surname after the detour, so its text has to be replaced,
    // not extended. The class is left alone and keeps its 5.
    retype(registration.Text1, u"Петров"_s);
    retype(registration.Text2, u"Пётр"_s);
    QTest::mouseClick(registration.Command1, Qt::LeftButton);
    for (int task = 1; task <= 5; ++task)
        answer(taskWindow(session.run, task), QString());

    QCOMPARE(session.run.form4().Label1->text(), u"Петров Пётр 5 класс"_s);
}

void QuizRunTest::closingTheOpenWindowEndsTheProgram_data()
{
    // How far the pupil got: 0 the registration, -1 the error window, -2 the registration again
    // after a detour, 1 to 5 that task, 6 the results.
    QTest::addColumn<int>("reached");
    QTest::addColumn<QString>("window");

    QTest::newRow("registration at start") << 0 << u"Form1"_s;
    QTest::newRow("registration error") << -1 << u"Form3"_s;
    QTest::newRow("registration after a detour") << -2 << u"Form1"_s;
    QTest::newRow("task 1") << 1 << u"Form2"_s;
    QTest::newRow("task 3") << 3 << u"Form6"_s;
    QTest::newRow("task 5") << 5 << u"Form8"_s;
    QTest::newRow("results") << 6 << u"Form4"_s;
}

void QuizRunTest::closingTheOpenWindowEndsTheProgram()
{
    QFETCH(int, reached);
    QFETCH(QString, window);
    Session session;
    session.random.values = workedexamples::allDraws();
    // Both negative cases start with three empty fields, which leads to the error window; -2 then
    // returns from it to the registration. Case 0 does nothing and stays at the start.
    if (reached < 0)
        registerPupil(session.run.form1(), QString(), QString(), QString());
    if (reached == -2)
        QTest::mouseClick(session.run.form3().Command1, Qt::LeftButton);
    // Asking for task 6 answers all five tasks and so ends at the results, which are no task
    // window themselves.
    if (reached > 0)
        reachTask(session, reached);
    QCOMPARE(visibleWindows(), QStringList{window});

    // The comparison above has established that a single window is visible, so the loop finds
    // exactly one and the pointer is not null afterwards.
    QWidget *open = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->isVisible())
            open = widget;
    // Queued so that the window closes once the event loop is running. A quit requested before
    // exec has no loop to end, and exec would then go on waiting.
    QTimer::singleShot(0, open, [open] { open->close(); });
    // Only a safety net for a program that would not end; the check is on how exec returns.
    bool stuck = false;
    // Declared after the flag its handler writes to, so the timer is destroyed first and cannot
    // fire into a variable that is gone.
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, &guard, [&stuck] {
        stuck = true;
        QCoreApplication::exit(1);
    });
    guard.start(10000);

    // Returns 0 when closing the last window ends the loop and 1 when the guard had to end it, so
    // the code alone separates the two outcomes.
    const int code = QApplication::exec();

    QVERIFY2(!stuck, "closing the only visible window did not end the program");
    QCOMPARE(code, 0);
    QVERIFY(visibleWindows().isEmpty());
}

// Supplies a main function that creates the application object first, which the quiz windows need
// before they can be constructed.
QTEST_MAIN(QuizRunTest)
#include "tst_quiz_run.moc"
