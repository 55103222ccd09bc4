// The faces that the windows ask for resolve to the face itself or to its stand-in, and a text
// mixing Latin and Cyrillic is drawn by that one face, not pieced together from fallbacks.
#include "fonts.h"
#include "look.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QRawFont>
#include <QTest>
#include <QTextLayout>

namespace {

// The face itself where it is installed, or else the free face that stands in for it.
QString expectedFace(const QString &family)
{
    if (QFontDatabase::hasFamily(family))
        return family;
    return family == QString::fromUtf16(look::ComicSans) ? QStringLiteral("Comic Relief")
                                                         : QStringLiteral("Liberation Sans");
}

// A font built as the windows build theirs.
QFont fontOf(const QString &family, qreal points, int weight)
{
    // ComicSans only fills the place of the family here: FontSpec takes a UTF-16 constant while
    // the tables hand over a QString, so setFamily puts in the real one afterwards. Size, weight
    // and whatever else toFont sets stay as they are.
    QFont font = look::FontSpec{look::ComicSans, points, weight}.toFont();
    font.setFamily(family);
    return font;
}

// Names a table row by family, size and weight. The weight has to be part of it, since two
// ComicSans rows share the size 14.25 and differ only in " bold".
QString describe(const look::FontSpec &face)
{
    return QStringLiteral("%1 %2%3")
        .arg(QString::fromUtf16(face.family))
        .arg(face.points)
        .arg(face.weight == look::Bold ? QStringLiteral(" bold") : QString());
}

} // namespace

// Qt Test runs each test slot once for every row that the slot with the same name plus _data has
// filled in, matching the columns by the names given to QFETCH.
class LookFontsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { InstallFontStandIns(); }

    void resolvesToFaceOrStandIn_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<qreal>("points");
        QTest::addColumn<int>("weight");
        // Rows with two values take the default weight of FontSpec, and that weight is what the
        // test later expects to read back.
        const look::FontSpec faces[] = {
            {look::ComicSans, 18}, {look::ComicSans, 14.25}, {look::ComicSans, 14.25, look::Bold},
            {look::ComicSans, 12}, {look::ComicSans, 24},    {look::SansSerif, 13.5},
            {look::SansSerif, 18},
        };
        for (const look::FontSpec &face : faces)
            QTest::newRow(qPrintable(describe(face)))
                << QString::fromUtf16(face.family) << face.points << face.weight;
    }

    void resolvesToFaceOrStandIn()
    {
        QFETCH(QString, family);
        QFETCH(qreal, points);
        QFETCH(int, weight);
        const QFont font = fontOf(family, points, weight);

        // QFont repeats what was asked for, while QFontInfo tells what the font system matched.
        // The family and weight are therefore read from info, and the size from both: a bitmap
        // face or a rounded size would show up only in info.
        const QFontInfo info(font);
        QCOMPARE(info.family(), expectedFace(family));
        QCOMPARE(info.weight(), weight);
        QCOMPARE(font.pointSizeF(), points);
        QCOMPARE(info.pointSizeF(), points);
    }

    void drawsTextInOneFace_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("weight");
        QTest::addColumn<QString>("text");
        // The three texts cover Latin and Cyrillic together and apart, with guillemets, straight
        // quotes, digits, a percent sign and the letters Ё, щ and ъ, which a face with partial
        // Cyrillic may lack.
        const QString mixed = QStringLiteral("«Kvarnis по теме \"Проценты\"»");
        const QString cyrillic = QStringLiteral("Ёлка, щука и съезд: 25%");
        const QString latin = QStringLiteral("Kvarnis 25% (ok)");
        const struct
        {
            const char *name;
            const char16_t *family;
            int weight;
            QString text;
        } rows[] = {
            {"Comic Sans MS, mixed", look::ComicSans, look::Regular, mixed},
            {"Comic Sans MS, Cyrillic", look::ComicSans, look::Regular, cyrillic},
            {"Comic Sans MS, Latin", look::ComicSans, look::Regular, latin},
            {"Comic Sans MS bold, mixed", look::ComicSans, look::Bold, mixed},
            {"Comic Sans MS bold, Cyrillic", look::ComicSans, look::Bold, cyrillic},
            {"Comic Sans MS bold, Latin", look::ComicSans, look::Bold, latin},
            {"MS Sans Serif, Cyrillic", look::SansSerif, look::Regular, cyrillic},
            {"MS Sans Serif, mixed", look::SansSerif, look::Regular, mixed},
        };
        for (const auto &row : rows)
            QTest::newRow(row.name) << QString::fromUtf16(row.family) << row.weight << row.text;
    }

    void drawsTextInOneFace()
    {
        QFETCH(QString, family);
        QFETCH(int, weight);
        QFETCH(QString, text);
        // Glyph runs exist only for lines that have been laid out, so one line is created between
        // beginLayout and endLayout before they are asked for.
        QTextLayout layout(text, fontOf(family, 18, weight));
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        QVERIFY(!runs.isEmpty());

        // The first run's face is checked against the expected family and weight, and the loop
        // then compares each run with this face. Together the two steps prove the whole text is in
        // the expected face.
        const QRawFont face = runs.first().rawFont();
        // The engine keeps the family in the case that the substitution lowered it to.
        QCOMPARE(face.familyName().toCaseFolded(), expectedFace(family).toCaseFolded());
        QCOMPARE(face.weight(), weight);
        // Glyphs are summed over all runs and must equal the number of UTF-16 units: "Kvarnis 25%
        // (ok)" has 16, blanks included, so 16 glyphs. A text with ligatures, combining marks or
        // surrogate pairs would break this equality and does not belong in the table.
        qsizetype glyphs = 0;
        for (const QGlyphRun &run : runs) {
            QCOMPARE(run.rawFont(), face);
            // Glyph 0 is the face's box for a letter it lacks.
            QVERIFY2(!run.glyphIndexes().contains(0u), "a letter missing from the face");
            glyphs += run.glyphIndexes().size();
        }
        QCOMPARE(glyphs, text.size());
    }
};

// The application object comes first because fonts need a running QApplication. The result of
// qExec is returned so that a failed test gives a non-zero exit code.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    LookFontsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_look_fonts.moc"
