// The window's first state: its lists, the tools it needs, and what the start options change.
#include "app/brinvale.h"

#include "app/tools.h"
#include "catalogue/customver.h"
#include "core/texts.h"
#include "image/imagemenus.h"
#include "system/tempfiles.h"

#include <cstdio>

namespace {

bool mentions(const QString &value, const char *word)
{
    return value.contains(word, Qt::CaseInsensitive);
}

void selectrow(QComboBox *list, const QString &text, Qt::MatchFlag how)
{
    if (const int row = list->findText(text, how); row >= 0)
        list->setCurrentIndex(row);
}

[[noreturn]] void printandquit(const QComboBox *list, int firstrow)
{
    for (int row = firstrow; row < list->count(); ++row)
        std::puts(list->itemText(row).toLatin1());
    quitprocess(EXIT_SUCCESS);
}

} // namespace

bool brinvale::initmainwindow(const startoptions &options)
{
    setactive({secondlayer}, false);
    setactive({firstlayer, optionslayer}, true);
    setWindowTitle(productname);

    // Each list's first row runs its slot, so the catalogue comes last to end up as the source.
    typeselect->addItems({harddisktype(), usbdrivetype()});
    diskimagetypeselect->addItems({tr("ISO"), tr("Floppy")});
    fillcatalogue(iscustomver() ? customcatalogue() : builtincatalogue());
    if (iscustomver() && !customtitle().isEmpty())
        setWindowTitle(customtitle());

    tools = locatetools();
    typeselect->setCurrentText(usbdrivetype());

    bool showcustom = false;
    bool unattended = false;
    for (const auto &[key, value] : options) {
        const startoption option = meaningof(key);
        applyoption(option, value);
        showcustom |= option == startoption::showcustom && isyes(value);
        unattended = option == startoption::autoinstall && isyes(value);
        if (unattended)
            break;
    }
    if (!showcustom && !unattended)
        hidecustomcontrols();

    // The form's own minimum sizes are too small for the longer languages.
    for (QWidget *part : QWidgetList{radioDistro, diskimagetypeselect, labelkernel, labeloption})
        part->setMinimumWidth(std::max(part->minimumWidth(), part->sizeHint().width()));
    firstlayer->layout()->activate();
    setMinimumSize(minimumSize().expandedTo(firstlayer->minimumSizeHint()));
    return unattended;
}

void brinvale::fillcatalogue(const QList<distroentry> &entries)
{
    for (const distroentry &distro : entries)
        distroselect->addItem(distro.name, QVariant::fromValue(distro));
}

void brinvale::applyoption(startoption option, const QString &value)
{
    switch (option) {
    case startoption::method:
        if (mentions(value, "distribution"))
            radioDistro->setChecked(true);
        else if (mentions(value, "diskimage"))
            radioFloppy->setChecked(true);
        else if (mentions(value, "custom"))
            radioManual->setChecked(true);
        break;
    case startoption::distribution:
        selectrow(distroselect, value, Qt::MatchFixedString);
        break;
    case startoption::version:
        selectrow(dverselect, value, Qt::MatchContains);
        break;
    case startoption::isofile:
    case startoption::imgfile:
        diskimagetypeselect->setCurrentText(option == startoption::isofile ? tr("ISO") : tr("Floppy"));
        FloppyPath->setText(value);
        radioFloppy->setChecked(true);
        break;
    case startoption::kernelfile:
        KernelPath->setText(value);
        break;
    case startoption::initrdfile:
        InitrdPath->setText(value);
        break;
    case startoption::cfgfile:
        OptionEnter->setText(cfgfileoptions(value));
        break;
    case startoption::kernelopts:
        OptionEnter->setText(value);
        break;
    case startoption::installtype:
        typeselect->setCurrentText(mentions(value, "Hard") || mentions(value, "HDD") ? harddisktype()
                                                                                     : usbdrivetype());
        break;
    case startoption::targetdrive:
        if (driveselect->findText(value, Qt::MatchFixedString) < 0)
            driveselect->addItem(value);
        selectrow(driveselect, value, Qt::MatchFixedString);
        break;
    case startoption::nodistro:
        if (isyes(value)) {
            constexpr int freedheight = 20;
            setactive({radioDistro, distroselect, dverselect}, false);
            intromessage->setGeometry(intromessage->geometry().adjusted(0, -freedheight, 0, 0));
        }
        break;
    case startoption::message:
        intromessage->setText(value);
        break;
    case startoption::persistentspace: {
        bool isnumber = false;
        if (const int megabytes = value.toInt(&isnumber); isnumber)
            persistencevalue->setValue(megabytes);
        break;
    }
    case startoption::testingdownload:
        flags.testingdownload |= isyes(value);
        flags.exitoncompletion |= isyes(value);
        break;
    case startoption::exitoncompletion:
        flags.exitoncompletion |= isyes(value);
        break;
    case startoption::skipextraction:
        flags.skipextraction |= isyes(value);
        break;
    case startoption::autoinstall:
        // Nobody is there to answer a question. A full drive still ends the run as a failure.
        if (isyes(value))
            flags.exitoncompletion = flags.overwriteall = flags.ignoreoutofspace = true;
        break;
    case startoption::action:
        if (mentions(value, "listdistros"))
            printandquit(distroselect, iscustomver() ? 0 : 1);
        if (mentions(value, "listversions"))
            printandquit(dverselect, 0);
        break;
    case startoption::showcustom:
    case startoption::unknown:
        break;
    }
}

void brinvale::hidecustomcontrols()
{
    setactive({radioManual, labelkernel, labelinitrd, labeloption, KernelFileSelector, InitrdFileSelector,
               CfgFileSelector, OptionEnter, KernelPath, InitrdPath},
              false);
    radioLayout->removeItem(radiospacer);
    delete std::exchange(radiospacer, nullptr);
}
