// Each built program started as a user starts it, under a real X server: what its first window
// tells the window manager (caption, fixed size, frame functions, task bar state, place) and that
// the close box ends the program cleanly.
#include "xserver.h"

#include <QSize>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

const std::vector<xsession::BuiltProgram> builtPrograms = {
#include "builtprograms.inc"
};

struct Expected
{
    const char *name;
    const char16_t *caption;
    int widthTwips;
    int heightTwips;
    bool centred;
};

// Client sizes in twips as designed, 15 twips a pixel. Only the quiz places its window itself.
constexpr Expected expectedWindows[] = {
    {"kvarnis", u"Kvarnis", 14085, 5595, true},
    {"doravel", u"Doravel", 8100, 4620, false},
    {"mirtago", u"Mirtago", 8100, 4620, false},
    {"pelunda", u"Pelunda", 8100, 4620, false},
    {"vantrel", u"Vantrel", 9135, 5430, false},
    {"korbesk", u"Korbesk", 9135, 5430, false},
    {"tesmola", u"Успеваемость и качество", 8100, 4845, false},
    {"lisnoya", u"Lisnoya", 8100, 4305, false},
};

// Motif window manager hints: which fields are set, and the function and decoration bits.
constexpr uint32_t MwmHintsFunctions = 1u << 0;
constexpr uint32_t MwmHintsDecorations = 1u << 1;
constexpr uint32_t MwmFuncAll = 1u << 0, MwmFuncMinimize = 1u << 3, MwmFuncMaximize = 1u << 4,
                   MwmFuncClose = 1u << 5;
constexpr uint32_t MwmDecorAll = 1u << 0, MwmDecorBorder = 1u << 1, MwmDecorTitle = 1u << 3,
                   MwmDecorMinimize = 1u << 5, MwmDecorMaximize = 1u << 6;

// What a set of Motif bits grants: everything when the field is unset; with the "all" bit, every
// bit except those listed.
uint32_t granted(uint32_t hintFlags, uint32_t field, uint32_t bits, uint32_t allBit)
{
    if (!(hintFlags & field))
        return ~0u;
    return (bits & allBit) ? ~bits : bits;
}

// ICCCM WM_SIZE_HINTS: flags and the words of the minimum and maximum sizes.
constexpr uint32_t PMinSize = 1u << 4, PMaxSize = 1u << 5;
constexpr int MinWidthWord = 5, MaxWidthWord = 7;

} // namespace

class E2eWindowsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void windowManagerHints_data() { programRows(); }
    void windowManagerHints();
    void closeBoxEndsProgram_data() { programRows(); }
    void closeBoxEndsProgram();

private:
    void programRows();
    // Starts the row's program and waits for its first window.
    void startProgram();

    xsession::XServer x;
    std::unique_ptr<QProcess> process;
    xcb_window_t window = XCB_WINDOW_NONE;
};

void E2eWindowsTest::initTestCase()
{
    QString error;
    QVERIFY2(x.open(&error), qPrintable(error));
}

void E2eWindowsTest::cleanup()
{
    if (process && process->state() != QProcess::NotRunning) {
        process->kill();
        process->waitForFinished(5000);
    }
    process.reset();
    window = XCB_WINDOW_NONE;
}

void E2eWindowsTest::programRows()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("centred");
    for (const xsession::BuiltProgram &program : builtPrograms) {
        const auto expected =
            std::find_if(std::begin(expectedWindows), std::end(expectedWindows),
                         [&](const Expected &e) { return qstrcmp(e.name, program.name) == 0; });
        QVERIFY(expected != std::end(expectedWindows));
        QTest::newRow(program.name)
            << QString::fromLocal8Bit(program.path) << QString::fromUtf16(expected->caption)
            << QSize(expected->widthTwips / 15, expected->heightTwips / 15) << expected->centred;
    }
}

void E2eWindowsTest::startProgram()
{
    QFETCH(QString, path);
    process = std::make_unique<QProcess>();
    process->setProcessEnvironment(x.programEnvironment());
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->start(path, {});
    QVERIFY2(process->waitForStarted(10000), qPrintable(process->errorString()));
    // Generous: sanitizer builds under a parallel ctest start slowly.
    window = x.waitForMappedWindow(*process, QDeadlineTimer(30000));
    QVERIFY2(window != XCB_WINDOW_NONE, "no window was mapped");
}

void E2eWindowsTest::windowManagerHints()
{
    QFETCH(QString, caption);
    QFETCH(QSize, size);
    QFETCH(bool, centred);
    startProgram();
    if (QTest::currentTestFailed())
        return;

    const xsession::XServer::Property name = x.property(window, "_NET_WM_NAME");
    QCOMPARE(name.type, x.atom("UTF8_STRING"));
    QCOMPARE(QString::fromUtf8(name.value), caption);

    xcb_connection_t *c = x.connection();
    const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&free)> geometry(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr), &free);
    QVERIFY(geometry);
    QCOMPARE(QSize(geometry->width, geometry->height), size);

    // Fixed size: the window manager may neither shrink nor grow it.
    const QList<uint32_t> sizeHints = x.property(window, "WM_NORMAL_HINTS").words();
    QVERIFY(sizeHints.size() > MaxWidthWord + 1);
    QCOMPARE(sizeHints[0] & (PMinSize | PMaxSize), PMinSize | PMaxSize);
    QCOMPARE(QSize(int(sizeHints[MinWidthWord]), int(sizeHints[MinWidthWord + 1])), size);
    QCOMPARE(QSize(int(sizeHints[MaxWidthWord]), int(sizeHints[MaxWidthWord + 1])), size);

    // A dialog frame with a title and a close box, and no minimise or maximise.
    const QList<uint32_t> motif = x.property(window, "_MOTIF_WM_HINTS").words();
    QVERIFY(motif.size() >= 3);
    const uint32_t functions = granted(motif[0], MwmHintsFunctions, motif[1], MwmFuncAll);
    const uint32_t decorations = granted(motif[0], MwmHintsDecorations, motif[2], MwmDecorAll);
    QVERIFY(functions & MwmFuncClose);
    QVERIFY(!(functions & MwmFuncMinimize));
    QVERIFY(!(functions & MwmFuncMaximize));
    QVERIFY(decorations & MwmDecorTitle);
    QVERIFY(decorations & MwmDecorBorder);
    QVERIFY(!(decorations & MwmDecorMinimize));
    QVERIFY(!(decorations & MwmDecorMaximize));

    QVERIFY(
        x.property(window, "_NET_WM_STATE").words().contains(x.atom("_NET_WM_STATE_SKIP_TASKBAR")));
    QVERIFY(x.property(window, "WM_PROTOCOLS").words().contains(x.atom("WM_DELETE_WINDOW")));

    if (centred) {
        const std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&free)> place(
            xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, window, x.root(), 0, 0),
                                            nullptr),
            &free);
        QVERIFY(place);
        // Equal margins, give or take the pixel that an odd difference leaves over.
        const int left = place->dst_x, top = place->dst_y;
        const int right = x.screenWidth() - left - size.width();
        const int bottom = x.screenHeight() - top - size.height();
        QVERIFY2(qAbs(left - right) <= 1,
                 qPrintable(QStringLiteral("left %1, right %2").arg(left).arg(right)));
        QVERIFY2(qAbs(top - bottom) <= 1,
                 qPrintable(QStringLiteral("top %1, bottom %2").arg(top).arg(bottom)));
    }
}

void E2eWindowsTest::closeBoxEndsProgram()
{
    startProgram();
    if (QTest::currentTestFailed())
        return;
    x.sendDeleteWindow(window);
    QVERIFY2(process->waitForFinished(5000), "still running after its window was closed");
    QCOMPARE(process->exitStatus(), QProcess::NormalExit);
    QCOMPARE(process->exitCode(), 0);
}

QTEST_GUILESS_MAIN(E2eWindowsTest)
#include "tst_e2e_windows.moc"
