#include "app/messagebox.h"

#include "app/report.h"

#include <QGuiApplication>
#include <QTextDocumentFragment>

namespace {

bool unseen = false;

} // namespace

void expectnouser()
{
    unseen = QStringList{"offscreen", "minimal"}.contains(QGuiApplication::platformName());
}

int showbox(QMessageBox::Icon icon, const QString &title, const QString &text,
            QMessageBox::StandardButtons buttons, Qt::TextFormat format)
{
    if (unseen)
        reportandquit(
            failure(format == Qt::RichText ? QTextDocumentFragment::fromHtml(text).toPlainText() : text));

    QMessageBox box(icon, title, text, buttons);
    box.setTextFormat(format);
    if (buttons.testFlag(QMessageBox::No))
        box.setEscapeButton(QMessageBox::No);
    return box.exec();
}

void shownotice(const QString &title, const QString &text)
{
    if (unseen)
        printerror(text);
    else
        showbox(QMessageBox::Warning, title, text);
}
