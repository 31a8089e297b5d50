#include "app/brinvale.h"
#include "app/language.h"
#include "app/messagebox.h"
#include "app/startup.h"
#include "system/tempfiles.h"

#include <QTimer>

namespace {

QIcon windowicon()
{
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48})
        icon.addFile(QString(":/brinvale_%1.png").arg(size), {size, size});
    icon.addFile("/usr/share/pixmaps/brinvale.png");
    icon.addFile("/usr/share/pixmaps/brinvale.xpm");
    return icon;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    const startoptions options = parsestartoptions(QApplication::arguments());
    translations language(firstvalue(options, "lang"));
    if (isunattended(options))
        expectnouser();

    const bool rootcheck = !firstvalue(options, "rootcheck").contains('n', Qt::CaseInsensitive);
    if ((rootcheck && relaunchasroot()) || offeruninstall())
        return EXIT_SUCCESS;

    brinvale window;
    window.setWindowIcon(windowicon());
    QObject::connect(&application, &QApplication::lastWindowClosed, &window, &brinvale::killApplication);
    const bool unattended = window.initmainwindow(options);
    quitonsignals([&window](int number) { window.stopbysignal(number); });
    window.show();
    if (unattended)
        QTimer::singleShot(0, &window, &brinvale::on_okbutton_clicked);
    return QApplication::exec();
}
