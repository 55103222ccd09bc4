// One fixed-size window with one label and one text box, and nothing else: what any program of
// the suite costs at the least, so that the benchmark can tell what the suite adds to it.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Baseline"));
    window.setFixedSize(540, 308);
    QLabel label(QStringLiteral("Число"), &window);
    label.setGeometry(16, 16, 200, 24);
    QLineEdit text(&window);
    text.setGeometry(16, 48, 200, 24);
    window.show();
    return app.exec();
}
