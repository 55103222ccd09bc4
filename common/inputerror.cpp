/*
 * Runs a nested event loop, so the caller resumes only after dismissal.
 */
#include "inputerror.h"

#include <QMessageBox>

void ShowInputError(QWidget *window)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Ошибка ввода"),
                    QStringLiteral("Ошибка ввода исходных данных"), QMessageBox::Ok, window);
    box.exec();
}
