// The window's life: construction, the OK button that starts the run, and the ways out.
#include "app/brinvale.h"

#include "app/language.h"
#include "app/report.h"
#include "install/marker.h"
#include "run/installrun.h"
#include "system/tempfiles.h"

#include <cstring>

brinvale::brinvale(QWidget *parent) : QWidget(parent)
{
    setupUi(this);
    for (QWidget *list : {distroselect, dverselect, driveselect})
        keeplefttoright(list);
}

void brinvale::on_okbutton_clicked()
{
    // The checks wait for other programs, and the button stays live meanwhile.
    if (std::exchange(busy, true))
        return;
    const userchoices choices = currentchoices();
    if (!checkchoices(choices)) {
        busy = false;
        return;
    }

    setactive({firstlayer, rebootlayer}, false);
    setactive({secondlayer, progresslayer}, true);
    const outcome end = installrun(*this, tools, flags, target, entry, found).executeinstall(choices);
    showending(end);
    if (flags.exitoncompletion || end.kind == ending::abandoned)
        reportandquit(end);
}

void brinvale::on_cancelbutton_clicked()
{
    close();
}

void brinvale::on_fexitbutton_clicked()
{
    close();
}

void brinvale::killApplication()
{
    if (const outcome cleared = clearidlemarker(target); !cleared)
        printerror(cleared.fulltext());
    quitprocess(EXIT_SUCCESS);
}

void brinvale::stopbysignal(int number)
{
    if (const outcome cleared = clearidlemarker(target); !cleared)
        printerror(cleared.fulltext());
    if (busy || flags.exitoncompletion) {
        reportandquit(failure(tr("The installation was stopped before it was finished."), strsignal(number)),
                      killedbysignal + number);
    }
    quitprocess(killedbysignal + number);
}

void brinvale::setactive(std::initializer_list<QWidget *> widgets, bool active)
{
    for (QWidget *widget : widgets) {
        widget->setEnabled(active);
        widget->setVisible(active);
    }
}
