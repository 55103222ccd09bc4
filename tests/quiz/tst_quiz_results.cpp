// The results window draws the pupil line exactly as the pupil typed it: a name that looks like
// markup or holds an ampersand shows letter for letter. The label's text alone cannot tell, so
// these cases look at what the label makes of it and at the pixels it draws.
#include "application.h"
#include "form1.h"
#include "form4.h"
#include "quizdriver.h"
#include "quizsession.h"
#include "workedexamples.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTest>
#include <QTextDocument>

using namespace Qt::Literals::StringLiterals;
using namespace quizdriver;

namespace {

// How a label could misread a typed text.
enum class Misreading { Markup, ShortcutMark };

bool readsAsPlainText(const QLabel &label)
{
    switch (label.textFormat()) {
    case Qt::PlainText:
        return true;
    case Qt::AutoText:
        return !Qt::mightBeRichText(label.text());
    default:
        return false;
    }
}

QImage background(const QLabel &label)
{
    QImage image(label.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(label.palette().color(QPalette::Window));
    return image;
}

// What the label paints, on its window's colour: the render adds no background of its own.
QImage drawnBy(QLabel &label)
{
    QImage image = background(label);
    label.render(&image, QPoint(), QRegion(), {});
    return image;
}

// `text` drawn directly in the label's font, colour, contents rect and alignment.
QImage drawnLiterally(const QLabel &label, const QString &text, int extraFlags = 0)
{
    QImage image = background(label);
    QPainter painter(&image);
    painter.setFont(label.font());
    painter.setPen(label.palette().color(label.foregroundRole()));
    const int flags =
        int(label.alignment()) | (label.wordWrap() ? int(Qt::TextWordWrap) : 0) | extraFlags;
    painter.drawText(label.contentsRect(), flags, text);
    return image;
}

// `text` as a label like this one draws it when it takes the text for markup.
QImage drawnAsMarkup(const QLabel &label, const QString &text)
{
    QLabel markup;
    markup.setFont(label.font());
    markup.setPalette(label.palette());
    markup.setAlignment(label.alignment());
    markup.setWordWrap(label.wordWrap());
    markup.resize(label.size());
    markup.setTextFormat(Qt::RichText);
    markup.setText(text);
    // On the original's background: a label of its own would not inherit the window's colour.
    QImage image = background(label);
    markup.render(&image, QPoint(), QRegion(), {});
    return image;
}

QImage misread(const QLabel &label, const QString &text, Misreading misreading)
{
    return misreading == Misreading::Markup ? drawnAsMarkup(label, text)
                                            : drawnLiterally(label, text, Qt::TextShowMnemonic);
}

} // namespace

class QuizResultsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void typedTextsShowLiterally_data();
    void typedTextsShowLiterally();
};

void QuizResultsTest::initTestCase()
{
    PrepareApplication(*qApp);
}

void QuizResultsTest::typedTextsShowLiterally_data()
{
    QTest::addColumn<QString>("surname");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("form");
    // The reading that would show something else, to prove that the pixels can tell.
    QTest::addColumn<Misreading>("misreading");

    QTest::newRow("surname in bold tags")
        << u"<b>Иванов</b>"_s << u"Пётр"_s << u"5А"_s << Misreading::Markup;
    QTest::newRow("surname an entity") << u"&amp;"_s << u"Пётр"_s << u"5А"_s << Misreading::Markup;
    QTest::newRow("surname in escaped brackets")
        << u"&lt;Иванов&gt;"_s << u"Пётр"_s << u"5А"_s << Misreading::Markup;
    QTest::newRow("name with a lone ampersand")
        << u"Иванов"_s << u"Пётр & Co"_s << u"5А"_s << Misreading::ShortcutMark;
    QTest::newRow("name with an ampersand before a letter")
        << u"Иванов"_s << u"&Ы"_s << u"5А"_s << Misreading::ShortcutMark;
    QTest::newRow("class with a line break tag")
        << u"Иванов"_s << u"Пётр"_s << u"5<br>А"_s << Misreading::Markup;
}

void QuizResultsTest::typedTextsShowLiterally()
{
    QFETCH(QString, surname);
    QFETCH(QString, name);
    QFETCH(QString, form);
    QFETCH(Misreading, misreading);
    QuizSession session(workedexamples::allDraws());
    registerPupil(session.run.form1(), surname, name, form);
    for (int task = 1; task <= 5; ++task)
        answer(taskWindow(session.run, task), QString());
    QCOMPARE(visibleWindows(), QStringList{u"Form4"_s});
    QLabel &label = *session.run.form4().Label1;
    const QString line = surname + u' ' + name + u' ' + form + u" класс"_s;
    QCOMPARE(label.text(), line);

    QVERIFY2(readsAsPlainText(label), "the label reads the pupil line as markup");
    const QImage drawn = drawnBy(label);
    const QImage literal = drawnLiterally(label, line);
    QVERIFY2(literal != misread(label, line, misreading), "the misreading draws the same pixels");
    QVERIFY2(drawn == literal, "the label does not draw the line as typed");
}

QTEST_MAIN(QuizResultsTest)
#include "tst_quiz_results.moc"
