// The built programs used from the keyboard alone, as a pupil uses them on a desktop: under a real
// window manager (Openbox) on an X server of the test's own, with keys typed through XTEST and
// never a click, and without the test asking anyone to focus anything. The window that a program
// shows must become the active one, with the keyboard focus on the first control of its tab
// order, so that the keys typed next land there. Focus and texts are read from outside through
// the desktop's accessibility service, as a screen reader reads them.
#include "accessibilitybus.h"
#include "accessible.h"
#include "keyboard.h"
#include "taskanswer.h"
#include "windowmanager.h"
#include "xserver.h"

#include <QDeadlineTimer>
#include <QPoint>
#include <QTest>
#include <QThread>

#include <memory>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

const std::vector<xsession::BuiltProgram> builtPrograms = {
#include "builtprograms.inc"
};

QString pathOf(const char *name)
{
    for (const xsession::BuiltProgram &program : builtPrograms) {
        if (qstrcmp(program.name, name) == 0)
            return QString::fromLocal8Bit(program.path);
    }
    return {};
}

// Generous: a sanitizer build under a parallel ctest starts and answers slowly. Every wait ends
// as soon as what it waits for is there.
constexpr int Patience = 20000;

template <class Condition> bool waitFor(Condition condition)
{
    const QDeadlineTimer deadline(Patience);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(20);
    }
    return true;
}

// The pupil who takes the quiz. Their letters get keys of their own before any program starts.
const QString Surname = u"Иванова"_s;
const QString FirstName = u"Мария"_s;
const QString SchoolClass = u"5а"_s;

// A control as the window tables design it: its AT-SPI role and its place in twips.
struct Control
{
    QString role;
    QPoint place;

    QPoint pixels() const { return place / 15; }
};

const QString TextBox = u"text"_s;
const QString Button = u"push button"_s;
const QString PictureBox = u"filler"_s;
const QString Label = u"label"_s;

QPoint placeIn(const Accessible &control, const Accessible &window)
{
    return control.extents().topLeft() - window.extents().topLeft();
}

bool isAt(const Accessible &control, const Accessible &window, const Control &expected)
{
    return control.roleName() == expected.role && placeIn(control, window) == expected.pixels();
}

QString describe(const std::optional<Accessible> &control, const Accessible &window)
{
    if (!control)
        return u"nothing"_s;
    const QPoint place = placeIn(*control, window) * 15;
    return u"%1 «%2» at %3, %4 twips"_s.arg(control->roleName(), control->name())
        .arg(place.x())
        .arg(place.y());
}

// A task window of the quiz: where its task text, answer box and button stand, and which of the
// two comes first in its tab order.
struct TaskWindow
{
    QString caption;
    QString button;
    QPoint label2;
    QPoint text1;
    QPoint command2;
    bool answerBoxFirst;
};

const TaskWindow taskWindows[] = {
    {u"Задача №1"_s, u"Следующее задание"_s, {240, 1800}, {6360, 4560}, {8400, 4560}, false},
    {u"Задача №2"_s, u"Следующее задание"_s, {240, 1800}, {6360, 4440}, {8400, 4440}, false},
    {u"Задача №3"_s, u"Следующее задание"_s, {240, 1680}, {6600, 4320}, {8640, 4320}, true},
    {u"Задача №4"_s, u"Следующее задание"_s, {240, 1920}, {6720, 4560}, {8760, 4560}, false},
    {u"Задача №5"_s, u"Посмотреть результаты"_s, {240, 2040}, {6600, 4680}, {8640, 4680}, false},
};

} // namespace

class E2eKeyboardTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void quizFromTheKeyboard();
    void calculatorFromTheKeyboard_data() { calculatorRows(); }
    void calculatorFromTheKeyboard();
    void inputErrorGivesTheKeyboardBack_data() { calculatorRows(); }
    void inputErrorGivesTheKeyboardBack();
    void minimisedWindowComesBack_data();
    void minimisedWindowComesBack();

private:
    void calculatorRows();

    // Each check waits as long as it may take and says what it found instead when it fails.

    // Starts a program as a user does, with the accessibility service's environment.
    bool start(const QString &path);
    // The program's next window is mapped and made active by the window manager; the keys typed
    // from then on go to it. An empty caption takes whichever window comes.
    bool showsActiveWindow(QString caption = {});
    // The control with the keyboard focus is `expected`.
    bool focusIsOn(const Control &expected);
    // The box at `box` holds `text`.
    bool holds(const Control &box, const QString &text);

    std::optional<Accessible> focusedControl() const;
    // The window's control of this role at this designed place.
    std::optional<Accessible> controlAt(const Control &control) const;
    // Whether the program has mapped a window since the last wait, without waiting for one.
    bool mappedAnotherWindow();

    xsession::XServer x;
    WindowManager windowManager;
    AccessibilityBus accessibility;
    std::unique_ptr<Keyboard> keyboard;

    std::unique_ptr<QProcess> process;
    Accessible application;
    xcb_window_t window = XCB_WINDOW_NONE;
    Accessible accessibleWindow;
};

void E2eKeyboardTest::initTestCase()
{
    QString error;
    QVERIFY2(x.open(&error), qPrintable(error));
    QVERIFY2(windowManager.start(x, &error), qPrintable(error));
    QVERIFY2(accessibility.start(&error), qPrintable(error));
    keyboard = std::make_unique<Keyboard>(x);
    QVERIFY2(keyboard->prepare(Surname + FirstName + SchoolClass, &error), qPrintable(error));
}

void E2eKeyboardTest::cleanup()
{
    if (process && process->state() != QProcess::NotRunning) {
        process->kill();
        process->waitForFinished(5000);
    }
    process.reset();
    application = accessibleWindow = Accessible();
    window = XCB_WINDOW_NONE;
}

bool E2eKeyboardTest::start(const QString &path)
{
    if (path.isEmpty()) {
        qWarning("this build makes no such program");
        return false;
    }
    QProcessEnvironment environment = x.programEnvironment();
    accessibility.addTo(environment);
    process = std::make_unique<QProcess>();
    process->setProcessEnvironment(environment);
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    x.discardEvents();
    process->start(path, {});
    if (!process->waitForStarted(10000)) {
        qWarning() << path << "did not start:" << process->errorString();
        return false;
    }
    const bool published = waitFor([&] {
        application = Accessible::application(accessibility.connection(), process->processId());
        return application.isValid();
    });
    if (!published)
        qWarning() << path << "never showed up on the accessibility bus";
    return published;
}

bool E2eKeyboardTest::showsActiveWindow(QString caption)
{
    window = x.waitForMappedWindow(*process, QDeadlineTimer(Patience));
    if (window == XCB_WINDOW_NONE) {
        qWarning() << "no window" << caption << "was shown";
        return false;
    }
    const QString shown = QString::fromUtf8(x.property(window, "_NET_WM_NAME").value);
    if (caption.isEmpty())
        caption = shown;
    if (shown != caption) {
        qWarning() << "the window shown is" << shown << "and not" << caption;
        return false;
    }
    if (!waitFor([&] { return x.activeWindow() == window; })) {
        qWarning() << caption << "was shown but never became the active window";
        return false;
    }
    const bool published = waitFor([&] {
        for (const Accessible &candidate : application.children()) {
            if (candidate.name() == caption) {
                accessibleWindow = candidate;
                return true;
            }
        }
        return false;
    });
    if (!published)
        qWarning() << caption << "is not on the accessibility bus";
    return published;
}

bool E2eKeyboardTest::focusIsOn(const Control &expected)
{
    std::optional<Accessible> focused;
    const bool arrived = waitFor([&] {
        focused = focusedControl();
        return focused && isAt(*focused, accessibleWindow, expected);
    });
    if (!arrived) {
        qWarning().noquote() << u"the focus is on %1, not on the %2 at %3, %4 twips"_s
                                    .arg(describe(focused, accessibleWindow), expected.role)
                                    .arg(expected.place.x())
                                    .arg(expected.place.y());
    }
    return arrived;
}

bool E2eKeyboardTest::holds(const Control &box, const QString &text)
{
    std::optional<Accessible> control;
    const bool arrived = waitFor([&] {
        control = controlAt(box);
        return control && control->text() == text;
    });
    if (!arrived) {
        qWarning().noquote() << u"the box at %1, %2 twips holds «%3», not «%4»"_s.arg(box.place.x())
                                    .arg(box.place.y())
                                    .arg(control ? control->text() : u"(no such box)"_s, text);
    }
    return arrived;
}

std::optional<Accessible> E2eKeyboardTest::focusedControl() const
{
    // Controls may be grouped, as a message box groups its buttons; a group that holds the
    // focused control says that it has the focus too.
    std::optional<Accessible> focused;
    QList<Accessible> pending = accessibleWindow.children();
    while (!pending.isEmpty()) {
        const Accessible control = pending.takeFirst();
        if (control.isFocused()) {
            focused = control;
            pending = control.children();
        } else if (!focused) {
            pending.append(control.children());
        }
    }
    return focused;
}

std::optional<Accessible> E2eKeyboardTest::controlAt(const Control &expected) const
{
    for (const Accessible &control : accessibleWindow.children()) {
        if (isAt(control, accessibleWindow, expected))
            return control;
    }
    return std::nullopt;
}

bool E2eKeyboardTest::mappedAnotherWindow()
{
    return x.waitForMappedWindow(*process, QDeadlineTimer(0)) != XCB_WINDOW_NONE;
}

void E2eKeyboardTest::quizFromTheKeyboard()
{
    const Control surname{TextBox, {3240, 1440}};
    const Control firstName{TextBox, {3240, 2640}};
    const Control classBox{TextBox, {3240, 3840}};
    const Control begin{Button, {6600, 3840}};

    QVERIFY(start(pathOf("kvarnis")));
    QVERIFY(showsActiveWindow(u"Kvarnis"_s));
    QVERIFY(focusIsOn(surname));

    // The class left empty first: the detour through the registration error.
    QVERIFY(keyboard->type(Surname));
    QVERIFY(keyboard->press(Keyboard::Tab));
    QVERIFY(focusIsOn(firstName));
    QVERIFY(keyboard->type(FirstName));
    QVERIFY(keyboard->press(Keyboard::Tab));
    QVERIFY(focusIsOn(classBox));
    QVERIFY(keyboard->press(Keyboard::Tab));
    QVERIFY(focusIsOn(begin));
    QVERIFY(holds(surname, Surname));
    QVERIFY(holds(firstName, FirstName));
    // From here on, the next window waited for is the one that this key shows.
    x.discardEvents();
    QVERIFY(keyboard->press(Keyboard::Return));

    QVERIFY(showsActiveWindow(u"Ошибка регистрации"_s));
    QVERIFY(focusIsOn({Button, {1320, 2040}}));
    x.discardEvents();
    QVERIFY(keyboard->press(Keyboard::KeypadEnter));

    // Back as the pupil left it, the focus on the button that was pressed.
    QVERIFY(showsActiveWindow(u"Kvarnis"_s));
    QVERIFY(focusIsOn(begin));
    QVERIFY(keyboard->press(Keyboard::Tab, true));
    QVERIFY(focusIsOn(classBox));
    QVERIFY(keyboard->type(SchoolClass));
    QVERIFY(keyboard->press(Keyboard::Tab));
    QVERIFY(focusIsOn(begin));
    x.discardEvents();
    QVERIFY(keyboard->press(Keyboard::Return));

    // Every task answered from its own text, task 4 wrongly on purpose.
    for (int task = 1; task <= 5; ++task) {
        const TaskWindow &design = taskWindows[task - 1];
        const Control answerBox{TextBox, design.text1};
        const Control next{Button, design.command2};
        QVERIFY(showsActiveWindow(design.caption));
        QVERIFY(focusIsOn(design.answerBoxFirst ? answerBox : next));
        const std::optional<Accessible> button = controlAt(next);
        QVERIFY(button);
        QCOMPARE(button->name(), design.button);

        const std::optional<Accessible> taskText = controlAt({Label, design.label2});
        QVERIFY(taskText);
        const std::optional<int> answer = TaskAnswer(task, taskText->name());
        QVERIFY2(answer, qPrintable(u"task %1 reads «%2»"_s.arg(task).arg(taskText->name())));
        const QString typed = QString::number(task == 4 ? *answer + 1 : *answer);

        if (!design.answerBoxFirst) {
            QVERIFY(keyboard->press(Keyboard::Tab));
            QVERIFY(focusIsOn(answerBox));
        }
        QVERIFY(keyboard->type(typed));
        QVERIFY(holds(answerBox, typed));
        QVERIFY(keyboard->press(Keyboard::Tab));
        QVERIFY(focusIsOn(next));
        x.discardEvents();
        QVERIFY(keyboard->press(Keyboard::Return));
    }

    QVERIFY(showsActiveWindow(u"Результат"_s));
    QVERIFY(focusIsOn({PictureBox, {9240, 600}}));
    QStringList lines;
    for (const Accessible &control : accessibleWindow.children()) {
        if (control.roleName() == Label)
            lines.append(control.name());
    }
    const QString shown = lines.join(u" | ");
    QVERIFY2(lines.contains(u"%1 %2 %3 класс"_s.arg(Surname, FirstName, SchoolClass)),
             qPrintable(shown));
    QVERIFY2(lines.contains(u"Правильных ответов -  4"_s), qPrintable(shown));
    QVERIFY2(lines.contains(u"№1 -  1, №2 -  1, №3 -  1, №4 -  0, №5 -  1"_s), qPrintable(shown));
}
void E2eKeyboardTest::calculatorRows()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QPoint>("text1");
    QTest::addColumn<QStringList>("inputs");
    // Tab presses from the last input box to the button.
    QTest::addColumn<int>("tabsToButton");
    QTest::addColumn<QPoint>("button");
    QTest::addColumn<QPoint>("answerBox");
    QTest::addColumn<QString>("answer");

    // Inputs and answers from the worked examples of each calculator's design.
    QTest::newRow("doravel") << pathOf("doravel") << u"Doravel"_s << QPoint(3480, 1080)
                             << QStringList{u"1"_s, u"4"_s} << 2 << QPoint(5040, 2760)
                             << QPoint(3480, 2520) << u" 25%"_s;
    QTest::newRow("mirtago") << pathOf("mirtago") << u"Mirtago"_s << QPoint(2760, 960)
                             << QStringList{u"20"_s, u"25"_s} << 2 << QPoint(5040, 2760)
                             << QPoint(2760, 2400) << u"80"_s;
    QTest::newRow("pelunda") << pathOf("pelunda") << u"Pelunda"_s << QPoint(2760, 960)
                             << QStringList{u"200"_s, u"25"_s} << 2 << QPoint(5040, 2760)
                             << QPoint(2760, 2400) << u"50"_s;
    QTest::newRow("vantrel") << pathOf("vantrel") << u"Vantrel"_s << QPoint(3360, 1080)
                             << QStringList{u"50"_s, u"20"_s} << 2 << QPoint(4800, 2760)
                             << QPoint(3360, 2520) << u"60"_s;
    QTest::newRow("korbesk") << pathOf("korbesk") << u"Korbesk"_s << QPoint(3360, 1080)
                             << QStringList{u"50"_s, u"20"_s} << 2 << QPoint(4800, 2760)
                             << QPoint(3360, 2520) << u"40"_s;
    QTest::newRow("tesmola") << pathOf("tesmola") << u"Успеваемость и качество"_s
                             << QPoint(1800, 1080)
                             << QStringList{u"25"_s, u"6"_s, u"9"_s, u"8"_s, u"2"_s} << 3
                             << QPoint(4560, 4080) << QPoint(3480, 3240) << u" 92 %"_s;
    QTest::newRow("lisnoya") << pathOf("lisnoya") << u"Lisnoya"_s << QPoint(1800, 1080)
                             << QStringList{u"30"_s, u"12"_s, u"15"_s, u"3"_s} << 3
                             << QPoint(5400, 3360) << QPoint(3360, 1800) << u" 40 %"_s;
}

void E2eKeyboardTest::calculatorFromTheKeyboard()
{
    QFETCH(QString, path);
    QFETCH(QString, caption);
    QFETCH(QPoint, text1);
    QFETCH(QStringList, inputs);
    QFETCH(int, tabsToButton);
    QFETCH(QPoint, button);
    QFETCH(QPoint, answerBox);
    QFETCH(QString, answer);
    const Control firstBox{TextBox, text1};
    const Control answerControl{TextBox, answerBox};

    QVERIFY(start(path));
    QVERIFY(showsActiveWindow(caption));

    // Typed right after the start, the first number lands in Text1.
    QVERIFY(keyboard->type(inputs.front()));
    QVERIFY(holds(firstBox, inputs.front()));
    QVERIFY(focusIsOn(firstBox));
    for (const QString &input : inputs.sliced(1)) {
        QVERIFY(keyboard->press(Keyboard::Tab));
        QVERIFY(keyboard->type(input));
    }

    // No button is the default or cancel button: Enter and Escape in a box press nothing. The
    // focus reaching the button shows that the program has handled these keys.
    QVERIFY(keyboard->press(Keyboard::Return));
    QVERIFY(keyboard->press(Keyboard::KeypadEnter));
    QVERIFY(keyboard->press(Keyboard::Escape));
    for (int tab = 0; tab < tabsToButton; ++tab)
        QVERIFY(keyboard->press(Keyboard::Tab));
    QVERIFY(focusIsOn({Button, button}));
    QVERIFY(holds(answerControl, QString()));
    QVERIFY2(!mappedAnotherWindow(), "a key in a text box opened a window");

    QVERIFY(keyboard->press(Keyboard::Return));
    QVERIFY(holds(answerControl, answer));
    QVERIFY2(!mappedAnotherWindow(), "a valid press opened a window");
}

void E2eKeyboardTest::inputErrorGivesTheKeyboardBack()
{
    QFETCH(QString, path);
    QFETCH(QString, caption);
    QFETCH(QPoint, text1);
    QFETCH(QStringList, inputs);
    QFETCH(int, tabsToButton);
    QFETCH(QPoint, button);
    const Control pressed{Button, button};

    QVERIFY(start(path));
    QVERIFY(showsActiveWindow(caption));
    QVERIFY(focusIsOn({TextBox, text1}));
    const xcb_window_t calculator = window;
    const Accessible calculatorWindow = accessibleWindow;
    for (int tab = 0; tab < inputs.size() - 1 + tabsToButton; ++tab)
        QVERIFY(keyboard->press(Keyboard::Tab));
    QVERIFY(focusIsOn(pressed));

    // Pressed with every box empty, the button shows the input-error box, ready for Enter.
    x.discardEvents();
    QVERIFY(keyboard->press(Keyboard::Return));
    QVERIFY(showsActiveWindow(u"Ошибка ввода"_s));
    QVERIFY2(waitFor([&] {
                 const std::optional<Accessible> focused = focusedControl();
                 return focused && focused->roleName() == Button;
             }),
             "the error box's button has no focus");

    // Once it is dismissed, the keys go to the calculator again, to the button pressed.
    QVERIFY(keyboard->press(Keyboard::Return));
    QVERIFY2(waitFor([&] { return x.activeWindow() == calculator; }),
             "the calculator did not become the active window again");
    window = calculator;
    accessibleWindow = calculatorWindow;
    QVERIFY(focusIsOn(pressed));
}

void E2eKeyboardTest::minimisedWindowComesBack_data()
{
    QTest::addColumn<QString>("path");
    for (const xsession::BuiltProgram &program : builtPrograms)
        QTest::newRow(program.name) << QString::fromLocal8Bit(program.path);
}

void E2eKeyboardTest::minimisedWindowComesBack()
{
    QFETCH(QString, path);
    QVERIFY(start(path));
    QVERIFY(showsActiveWindow());
    const xcb_window_t shown = window;

    // Its frame offers no way back and the task bar does not list it, so it restores itself. It
    // does so within a second; the deadline only spares slow builds.
    x.watch(shown);
    x.discardEvents();
    x.requestMinimise(shown);
    QVERIFY2(x.waitForUnmap(shown, QDeadlineTimer(Patience)),
             "the window manager did not minimise the window");
    QVERIFY2(waitFor([&] { return x.isViewable(shown); }), "the minimised window never came back");
    QVERIFY2(waitFor([&] { return x.activeWindow() == shown; }),
             "the window came back but is not the active one");
}

QTEST_GUILESS_MAIN(E2eKeyboardTest)
#include "tst_e2e_keyboard.moc"
