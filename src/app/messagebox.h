// The program's modal message boxes.
#pragma once

#include <QMessageBox>

// Says that nobody is going to use the window. If the platform has no screen either, no box opens
// from then on: its text goes to standard error.
void expectnouser();

// The text is plain unless said otherwise, so that a file name in it is never read as markup.
// Closing the box counts as No where there is such a button. A box that cannot open ends the run
// as a failure.
int showbox(QMessageBox::Icon icon, const QString &title, const QString &text,
            QMessageBox::StandardButtons buttons = QMessageBox::Ok, Qt::TextFormat format = Qt::PlainText);

// A box after which the run goes on, seen or not.
void shownotice(const QString &title, const QString &text);
