// The program's modal message boxes.
#pragma once

#include <QMessageBox>

// The text is plain unless said otherwise, so that a file name in it is never read as markup.
// Closing the box counts as No where there is such a button.
inline int showbox(QMessageBox::Icon icon, const QString &title, const QString &text,
                   QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                   Qt::TextFormat format = Qt::PlainText)
{
    QMessageBox box(icon, title, text, buttons);
    box.setTextFormat(format);
    if (buttons.testFlag(QMessageBox::No))
        box.setEscapeButton(QMessageBox::No);
    return box.exec();
}
