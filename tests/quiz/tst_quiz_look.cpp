// The look of the quiz's eight windows as a pupil meets them: texts that fit, the keyboard's path,
// colours, faces and sizes.
#include "application.h"
#include "fonts.h"
#include "form1.h"
#include "form3.h"
#include "form4.h"
#include "look.h"
#include "lookchecks.h"
#include "namedcontrol.h"
#include "picture.h"
#include "quizdriver.h"
#include "quizrun.h"
#include "quizsession.h"
#include "scriptedclock.h"
#include "scriptedgenerator.h"
#include "taskwindow.h"
#include "workedexamples.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSvgRenderer>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace quizdriver;
using testsupport::control;

namespace {

// A run whose tasks draw their worked examples.
struct Session : QuizSession
{
    // The worked examples are queued before QuizSession starts the run, and the scripted generator
    // hands its values out in order. The tasks share that one queue, so they have to be met from
    // task 1 to task 5 for the numbers to match the answers.
    Session() : QuizSession(workedexamples::allDraws()) {}
};

// Brings the session to the named window the way a pupil does: a registration error by leaving
// the class empty, the tasks with their worked examples, the results after all five right.
QWidget &reach(Session &session, const QString &window)
{
    // Expects a session that has not been moved on yet, since the walk begins at the registration
    // window. The returned window belongs to the session's run, so the caller keeps the session
    // alive while using it.
    Form1 &registration = session.run.form1();
    if (window == u"Form1")
        return registration;
    if (window == u"Form3") {
        registerPupil(registration, u"Иванов"_s, u"Иван"_s, QString());
        return session.run.form3();
    }
    registerPupil(registration, u"Константинопольская"_s, u"Александра"_s, u"11Б"_s);
    // The window names do not follow the task numbers, so the position in this list gives the
    // task: Form6 stands third and is task 3, reached after tasks 1 and 2 are answered.
    const QStringList tasks{u"Form2"_s, u"Form5"_s, u"Form6"_s, u"Form7"_s, u"Form8"_s};
    for (int task = 1; task <= 5; ++task) {
        // Compared before answering, so the caller gets the task window with its box still
        // untouched.
        if (window == tasks[task - 1])
            return taskWindow(session.run, task);
        answer(taskWindow(session.run, task), QString::number(workedexamples::answer(task)));
    }
    // Form4 is not compared by name: a name that matches none of the windows above ends here as
    // well.
    return session.run.form4();
}

// Texts that the designed places cannot hold in the faces drawn here: the designs were made for
// the narrower faces of another system. The controls keep their designed places.
struct KnownMisfit
{
    // Object names. The control's name is matched against the start of the problem texts, so it
    // must be spelt as the widget is named.
    const char *window;
    const char *control;
    const char *reason;
};

// A twip is a twentieth of a point. The 975 twips are 48.75 points for two lines of an 18-point
// face, and the 615 twips are 30.75 points for one line of a 24-point face. An entry whose text
// does fit does no harm: the test then simply passes.
const KnownMisfit KnownMisfits[] = {
    {"Form3", "Label1", "two lines of Comic Sans MS 18 are higher than the 975-twip label"},
    {"Form4", "Label3", "one line of Comic Sans MS 24 is higher than the 615-twip label"},
};

// Rows for the tests that need nothing but a window's name, in the order in which a pupil can meet
// the windows.
void addWindowRows()
{
    QTest::addColumn<QString>("window");
    for (const char *name :
         {"Form1", "Form3", "Form2", "Form5", "Form6", "Form7", "Form8", "Form4"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

} // namespace

// Each case builds its own Session and walks it to the window in its row, so no case depends on
// what an earlier one typed or opened.
class QuizLookTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void textsFit_data();
    void textsFit();
    void buttonsLook_data() { addWindowRows(); }
    void buttonsLook();
    void tabOrderAndFocus_data();
    void tabOrderAndFocus();
    void frames_data();
    void frames();
    void controlLooks_data();
    void controlLooks();
    void pictures_data();
    void pictures();
};

void QuizLookTest::initTestCase()
{
    // QTest calls initTestCase once before the other tests and their data functions, so the
    // application is already prepared when controlLooks_data asks FamilyFor for the families it
    // expects.
    PrepareApplication(*qApp);
}

void QuizLookTest::textsFit_data()
{
    addWindowRows();
}

void QuizLookTest::textsFit()
{
    QFETCH(QString, window);
    Session session;
    const QWidget &shown = reach(session, window);
    QStringList problems = testsupport::textsThatDoNotFit(shown);
    for (const KnownMisfit &known : KnownMisfits) {
        if (window != QLatin1StringView(known.window))
            continue;
        // The space and bracket end the name, so "Label1 (" does not also match a problem of a
        // control called Label10.
        const QString prefix = QString::fromLatin1(known.control) + u" ("_s;
        const QStringList found = problems.filter(prefix);
        // Known problems leave the list once they are copied to found; otherwise the last check
        // would report them again as new ones.
        problems.removeIf([&prefix](const QString &problem) { return problem.startsWith(prefix); });
        const QByteArray reason = QByteArray(known.reason) + ": " + found.join(u"; "_s).toUtf8();
        // The failure is announced only when there is one, because QTest counts a check that
        // passes despite QEXPECT_FAIL as a failure. Continue lets the remaining checks run.
        if (!found.isEmpty())
            QEXPECT_FAIL("", reason.constData(), Continue);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u"; "_s)));
    }
    // What is left concerns controls that the table does not excuse for this window.
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u"; "_s)));
}

void QuizLookTest::buttonsLook()
{
    QFETCH(QString, window);
    Session session;
    const QStringList problems =
        testsupport::buttonsOffTheLook(reach(session, window), FamilyFor(look::SansSerif));
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u"; "_s)));
}

void QuizLookTest::tabOrderAndFocus_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("chain");

    // Four of the task windows start on the button and then go to the box; Form6 starts in the
    // box.
    const QStringList buttonFirst{u"Command2"_s, u"Text1"_s};
    QTest::newRow("Form1") << u"Form1"_s
                           << QStringList{u"Text1"_s, u"Text2"_s, u"Text3"_s, u"Command1"_s,
                                          u"Picture1"_s};
    QTest::newRow("Form3") << u"Form3"_s << QStringList{u"Command1"_s};
    QTest::newRow("Form2") << u"Form2"_s << buttonFirst;
    QTest::newRow("Form5") << u"Form5"_s << buttonFirst;
    QTest::newRow("Form6") << u"Form6"_s << QStringList{u"Text1"_s, u"Command2"_s};
    QTest::newRow("Form7") << u"Form7"_s << buttonFirst;
    QTest::newRow("Form8") << u"Form8"_s << buttonFirst;
    QTest::newRow("Form4") << u"Form4"_s << QStringList{u"Picture1"_s};
}

void QuizLookTest::tabOrderAndFocus()
{
    QFETCH(QString, window);
    QFETCH(QStringList, chain);
    Session session;
    QWidget &shown = reach(session, window);
    // QApplication::focusWidget() is null while no window of the application is active, so the
    // focus checks and key clicks below have to wait for this.
    QVERIFY(QTest::qWaitForWindowActive(&shown));

    QCOMPARE(QApplication::focusWidget(), control<QWidget>(shown, chain[0]));
    // The chain is checked twice: here as the widgets are linked, and below by pressing the key.
    QCOMPARE(testsupport::namesOf(testsupport::tabChain(shown)), chain);
    // Tab walks the chain and comes back to its start.
    for (qsizetype step = 1; step <= chain.size(); ++step) {
        // The key goes to whichever widget has the focus now, so each press continues from where
        // the last one led. With two names, step 1 expects chain[1] and step 2 wraps to chain[0];
        // with a single name the focus must stay put.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), chain[step % chain.size()]);
    }
}

void QuizLookTest::frames_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("clientArea");

    // At 96 dots per inch a pixel is 15 twips, which makes 14085 by 5595 twips 939 by 373 pixels.
    const QSize large = look::TwipsSize{14085, 5595}.toPixels();
    QTest::newRow("Form1") << u"Form1"_s << u"Kvarnis"_s << large;
    QTest::newRow("Form3") << u"Form3"_s << u"Ошибка регистрации"_s
                           << look::TwipsSize{4680, 3090}.toPixels();
    QTest::newRow("Form2") << u"Form2"_s << u"Задача №1"_s << large;
    QTest::newRow("Form5") << u"Form5"_s << u"Задача №2"_s << large;
    QTest::newRow("Form6") << u"Form6"_s << u"Задача №3"_s << large;
    QTest::newRow("Form7") << u"Form7"_s << u"Задача №4"_s << large;
    QTest::newRow("Form8") << u"Form8"_s << u"Задача №5"_s << large;
    QTest::newRow("Form4") << u"Form4"_s << u"Результат"_s << large;
}

void QuizLookTest::frames()
{
    QFETCH(QString, window);
    QFETCH(QString, caption);
    QFETCH(QSize, clientArea);
    Session session;
    const QWidget &shown = reach(session, window);

    QCOMPARE(shown.windowTitle(), caption);
    // A widget's size() leaves out the window frame, so this is the client area. Equal minimum and
    // maximum sizes keep the user from resizing the window.
    QCOMPARE(shown.size(), clientArea);
    QCOMPARE(shown.minimumSize(), clientArea);
    QCOMPARE(shown.maximumSize(), clientArea);
    const Qt::WindowFlags flags = shown.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(shown.palette().color(QPalette::Window), look::Yellow);
    QVERIFY(shown.autoFillBackground());
    // QRect::center() rounds to whole pixels, so an exactly centred window may still be one off.
    // The Manhattan length adds both axes, so one pixel across and one down together are already
    // too much.
    const QPoint centre = shown.screen()->availableGeometry().center();
    QVERIFY2(
        (shown.geometry().center() - centre).manhattanLength() <= 1,
        qPrintable(u"centred at %1,%2, the screen at %3,%4"_s.arg(shown.geometry().center().x())
                       .arg(shown.geometry().center().y())
                       .arg(centre.x())
                       .arg(centre.y())));
}

void QuizLookTest::controlLooks_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("family");
    QTest::addColumn<qreal>("points");
    QTest::addColumn<QColor>("colour");
    // The alignment travels as a plain int, and controlLooks casts the widget's own value to
    // match.
    QTest::addColumn<int>("alignment");

    // What the controls ask for: the designed face, or its stand-in where it is missing.
    const QString comic = FamilyFor(look::ComicSans);
    const QString sans = FamilyFor(look::SansSerif);
    const int left = Qt::AlignLeft;
    const int right = Qt::AlignRight;
    const int centre = Qt::AlignHCenter;
    // The tag joins window and control, as in "Form2 Label3", which keeps rows apart although
    // control names repeat between windows.
    auto row = [](const QString &window, const char *control, const QString &family, qreal points,
                  const QColor &colour, int alignment) {
        QTest::addRow("%s %s", qPrintable(window), control)
            << window << QString::fromLatin1(control) << family << points << colour << alignment;
    };

    row(u"Form1"_s, "Label4", comic, 18, look::Red, centre);
    row(u"Form1"_s, "Label1", comic, 18, look::Red, right);
    row(u"Form1"_s, "Text1", comic, 18, look::Blue, centre);
    row(u"Form1"_s, "Label2", comic, 18, look::Red, right);
    row(u"Form1"_s, "Text2", comic, 18, look::Blue, centre);
    row(u"Form1"_s, "Label3", comic, 18, look::Red, right);
    row(u"Form1"_s, "Text3", comic, 18, look::Blue, centre);
    row(u"Form3"_s, "Label1", comic, 18, look::Red, centre);
    for (const QString &task : {u"Form2"_s, u"Form5"_s, u"Form6"_s, u"Form7"_s, u"Form8"_s}) {
        row(task, "Label1", comic, 14.25, look::Red, left);
        row(task, "Label2", sans, 13.5, look::Blue, left);
        row(task, "Label3", comic, 14.25, look::Red, right);
        row(task, "Text1", sans, 13.5, look::Red, centre);
    }
    row(u"Form4"_s, "Label3", comic, 24, look::Blue, centre);
    row(u"Form4"_s, "Label1", comic, 18, look::Red, left);
    row(u"Form4"_s, "Label2", comic, 18, look::Red, left);
    row(u"Form4"_s, "Label4", comic, 18, look::Red, left);
}

void QuizLookTest::controlLooks()
{
    QFETCH(QString, window);
    // This local name hides the control() function brought in above, hence the qualified call
    // below.
    QFETCH(QString, control);
    QFETCH(QString, family);
    QFETCH(qreal, points);
    QFETCH(QColor, colour);
    QFETCH(int, alignment);
    Session session;
    QWidget &shown = reach(session, window);
    QWidget *widget = testsupport::control<QWidget>(shown, control);

    const QFont font = widget->font();
    QCOMPARE(font.family(), family);
    // pointSizeF() keeps the fraction of sizes such as 14.25, which the whole-number pointSize()
    // would lose.
    QCOMPARE(font.pointSizeF(), points);
    QCOMPARE(font.weight(), QFont::Normal);
    QVERIFY(!font.italic());
    // A label draws its text in the palette's WindowText colour and a line edit in Text, so the
    // two kinds are checked by different roles. A widget that is neither stops at QVERIFY(box),
    // before the pointer is used.
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        QCOMPARE(label->palette().color(QPalette::WindowText), colour);
        QCOMPARE(label->palette().color(QPalette::Window), look::Yellow);
        // The mask drops the vertical part, so a label aligned left and centred vertically still
        // counts as left.
        QCOMPARE(int(label->alignment() & Qt::AlignHorizontal_Mask), alignment);
        QVERIFY(label->wordWrap());
    } else {
        auto *box = qobject_cast<QLineEdit *>(widget);
        QVERIFY(box);
        QCOMPARE(box->palette().color(QPalette::Text), colour);
        QCOMPARE(int(box->alignment() & Qt::AlignHorizontal_Mask), alignment);
    }
}

void QuizLookTest::pictures_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("resource");

    QTest::newRow("Form1") << u"Form1"_s << u"Picture1"_s
                           << u":/pictures/kvarnis/registration.svg"_s;
    QTest::newRow("Form2") << u"Form2"_s << u"Image1"_s << u":/pictures/kvarnis/coffee.svg"_s;
    QTest::newRow("Form5") << u"Form5"_s << u"Image1"_s << u":/pictures/kvarnis/tourists.svg"_s;
    QTest::newRow("Form6") << u"Form6"_s << u"Image1"_s << u":/pictures/kvarnis/school.svg"_s;
    QTest::newRow("Form7") << u"Form7"_s << u"Image1"_s << u":/pictures/kvarnis/meat.svg"_s;
    QTest::newRow("Form8") << u"Form8"_s << u"Image1"_s << u":/pictures/kvarnis/eucalypts.svg"_s;
    QTest::newRow("Form4") << u"Form4"_s << u"Picture1"_s
                           << u":/pictures/kvarnis/registration.svg"_s;
}

void QuizLookTest::pictures()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, resource);
    Session session;
    QWidget &shown = reach(session, window);
    const auto *picture = testsupport::control<Picture>(shown, control);
    QCOMPARE(picture->resource(), resource);
    // A matching name does not prove that the resource exists, so it is also loaded and parsed.
    QVERIFY2(QSvgRenderer(resource).isValid(), qPrintable(resource));
}

// The tests need real windows, fonts and focus, so this main creates a QApplication, the one
// initTestCase reaches through qApp.
QTEST_MAIN(QuizLookTest)
#include "tst_quiz_look.moc"
