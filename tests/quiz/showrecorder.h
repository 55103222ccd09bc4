#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QStringList>

// Watches every top-level window of the application as it is shown, and notes what its labels
// said and which windows were visible at that moment, before anything was painted.
class ShowRecorder final : public QObject
{
public:
    struct Shown
    {
        QString window;
        QMap<QString, QString> labels;
        QStringList visible;
    };

    ShowRecorder();
    ~ShowRecorder() override;

    QList<Shown> shown;

    // The windows in the order they were shown, once per show.
    QStringList order() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
