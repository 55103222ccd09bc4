#pragma once

#include <QString>
#include <QWidget>

#include <memory>

class QSvgRenderer;

// A decorative picture: an SVG resource drawn to the full size of the control. Every picture of
// the suite is drawn for the size of the control that shows it, so nothing is distorted.
class Picture : public QWidget
{
public:
    Picture(const QString &resource, QWidget *parent);
    ~Picture() override;

    QString resource() const { return source; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString source;
    std::unique_ptr<QSvgRenderer> renderer;
};
