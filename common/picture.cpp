#include "picture.h"

#include <QPainter>
#include <QSvgRenderer>

Picture::Picture(const QString &resource, QWidget *parent) : QWidget(parent), source(resource)
{
    setFocusPolicy(Qt::NoFocus);
}

Picture::~Picture() = default;

void Picture::paintEvent(QPaintEvent *)
{
    // Parsed on the first paint rather than at construction: start-up stays fast, and a picture
    // is read only once the window is actually on the screen.
    if (!renderer) {
        renderer = std::make_unique<QSvgRenderer>(source);
        renderer->setAspectRatioMode(Qt::IgnoreAspectRatio);
    }
    QPainter painter(this);
    renderer->render(&painter, QRectF(rect()));
}
