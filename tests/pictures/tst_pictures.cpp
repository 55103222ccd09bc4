// Every decorative picture is compiled in as a resource, parses without a warning, is drawn for
// exactly the size of the control that shows it, uses only what the SVG renderer supports and
// depends on no font or outside file, and actually draws something.
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTest>

class PicturesTest : public QObject
{
    Q_OBJECT

private slots:
    void picture_data()
    {
        QTest::addColumn<QString>("resource");
        QTest::addColumn<QSize>("size");
        const struct
        {
            const char *resource;
            int width;
            int height;
        } pictures[] = {
            {":/pictures/kvarnis/registration.svg", 271, 288},
            {":/pictures/kvarnis/coffee.svg", 216, 176},
            {":/pictures/kvarnis/tourists.svg", 200, 176},
            {":/pictures/kvarnis/school.svg", 192, 168},
            {":/pictures/kvarnis/meat.svg", 224, 184},
            {":/pictures/kvarnis/eucalypts.svg", 208, 176},
            {":/pictures/doravel/doravel.svg", 136, 118},
            {":/pictures/mirtago/mirtago.svg", 136, 118},
            {":/pictures/pelunda/pelunda.svg", 136, 118},
            {":/pictures/vantrel/vantrel.svg", 128, 110},
            {":/pictures/korbesk/korbesk.svg", 128, 110},
            {":/pictures/tesmola/tesmola.svg", 128, 102},
            {":/pictures/lisnoya/lisnoya.svg", 144, 126},
        };
        for (const auto &picture : pictures)
            QTest::newRow(picture.resource)
                << QString::fromLatin1(picture.resource) << QSize(picture.width, picture.height);
    }

    void picture()
    {
        QFETCH(QString, resource);
        QFETCH(QSize, size);

        QVERIFY2(QFile::exists(resource), qPrintable(resource));

        // A feature the renderer does not know is reported as a warning while parsing.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".+")));
        QSvgRenderer renderer(resource);
        QVERIFY(renderer.isValid());
        QCOMPARE(renderer.defaultSize(), size);
        QCOMPARE(renderer.viewBoxF(), QRectF(QPointF(0, 0), QSizeF(size)));

        QFile file(resource);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        for (const char *unwanted : {"<text", "<style", "class=", "filter", "mask", "<image",
                                     "href", "url(http", "@import"})
            QVERIFY2(!text.contains(QLatin1String(unwanted), Qt::CaseInsensitive), unwanted);

        // Drawn at its own size on the windows' light yellow, the picture changes a good part of
        // it.
        const QColor yellow(255, 255, 192);
        QImage image(size, QImage::Format_ARGB32);
        image.fill(yellow);
        {
            QPainter painter(&image);
            renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
        }
        qsizetype drawn = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                drawn += image.pixelColor(x, y) != yellow;
        QVERIFY2(drawn * 4 > qsizetype(size.width()) * size.height(),
                 qPrintable(QStringLiteral("%1 of %2 pixels drawn")
                                .arg(drawn)
                                .arg(size.width() * size.height())));
    }
};

QTEST_MAIN(PicturesTest)
#include "tst_pictures.moc"
