// The window's first state: its lists, the tools it needs, and what the start options change.
#include "app/brinvale.h"

#include "app/messagebox.h"
#include "app/tools.h"
#include "catalogue/customver.h"
#include "core/texts.h"
#include "image/imagemenus.h"
#include "system/tempfiles.h"

#include <QFileInfo>

#include <cstdio>

namespace {

bool mentions(const QString &value, const char *word)
{
    return value.contains(word, Qt::CaseInsensitive);
}

bool selectrow(QComboBox *list, const QString &text, Qt::MatchFlag how)
{
    const int row = list->findText(text, how);
    if (row >= 0)
        list->setCurrentIndex(row);
    return row >= 0;
}

QStringList itemsof(const QComboBox *list, int firstrow)
{
    QStringList items;
    for (int row = firstrow; row < list->count(); ++row)
        items << list->itemText(row);
    return items;
}

[[noreturn]] void printandquit(const QComboBox *list, int firstrow)
{
    for (const QString &item : itemsof(list, firstrow))
        std::puts(item.toLatin1());
    quitprocess(EXIT_SUCCESS);
}

// The first sentence says what is wrong with the value, the second what the option takes instead.
QString unknownvalue(const startpair &pair, const QString &instead)
{
    const QString wrong =
        pair.value.isEmpty()
            ? brinvale::tr("The start option %1 needs a value.").arg(pair.key)
            : brinvale::tr("The start option %1 does not take the value \"%2\".").arg(pair.key, pair.value);
    return wrong + ' ' + instead;
}

QString oneof(const startpair &pair, const QStringList &values)
{
    return unknownvalue(pair, brinvale::tr("Give one of these: %1.").arg(values.join(", ")));
}

// An empty text when the flag's value says yes or no.
QString unclearflag(const startpair &pair)
{
    return answerof(pair.value) == answer::unclear ? oneof(pair, {"yes", "no"}) : QString();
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

    // Where nobody watches, a value that the program does not know ends the run before it begins. On
    // a screen the box is seen, and the run waits for the user.
    const bool unwatched = isunattended(options);
    bool showcustom = false;
    bool unattended = false;
    for (const startpair &pair : options) {
        const startoption option = meaningof(pair.key);
        if (const QString wrong = applyoption(option, pair); unwatched && !wrong.isEmpty()) {
            showbox(QMessageBox::Warning, tr("Unknown start option value"), wrong);
            break;
        }
        showcustom |= option == startoption::showcustom && isyes(pair.value);
        unattended = option == startoption::autoinstall && isyes(pair.value);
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

QString brinvale::applyoption(startoption option, const startpair &pair)
{
    const QString &value = pair.value;
    switch (option) {
    case startoption::method:
        if (mentions(value, "distribution"))
            radioDistro->setChecked(true);
        else if (mentions(value, "diskimage"))
            radioFloppy->setChecked(true);
        else if (mentions(value, "custom"))
            radioManual->setChecked(true);
        else
            return oneof(pair, {"distribution", "diskimage", "custom"});
        break;
    case startoption::distribution:
        if (!selectrow(distroselect, value, Qt::MatchFixedString) || value.isEmpty())
            return unknownvalue(pair, tr("The start option action=listdistros lists the values there are."));
        break;
    case startoption::version:
        if (!selectrow(dverselect, value, Qt::MatchContains) || value.isEmpty()) {
            if (distroselect->currentText() == placeholdername())
                return unknownvalue(pair, tr("Put it after the start option distribution."));
            return oneof(pair, itemsof(dverselect, 0));
        }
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
    case startoption::cfgfile: {
        // Reading a pipe or a device would wait for ever, or never end.
        const bool readable = QFileInfo(value).isFile();
        OptionEnter->setText(readable ? cfgfileoptions(value) : QString());
        const QString instead = tr("Give the path of a boot configuration file.");
        if (value.isEmpty())
            return unknownvalue(pair, instead);
        if (!readable)
            return tr("Could not read the file %1 of the start option %2.").arg(value, pair.key) + ' ' +
                   instead;
        break;
    }
    case startoption::kernelopts:
        OptionEnter->setText(value);
        break;
    case startoption::installtype: {
        const bool harddisk = mentions(value, "Hard") || mentions(value, "HDD");
        typeselect->setCurrentText(harddisk ? harddisktype() : usbdrivetype());
        if (!harddisk && !mentions(value, "USB"))
            return oneof(pair, {"usb", "hdd"});
        break;
    }
    case startoption::targetdrive:
        if (driveselect->findText(value, Qt::MatchFixedString) < 0)
            driveselect->addItem(value);
        selectrow(driveselect, value, Qt::MatchFixedString);
        if (value.isEmpty())
            return unknownvalue(pair, tr("Give a partition, such as /dev/sdb1."));
        break;
    case startoption::nodistro:
        if (isyes(value)) {
            constexpr int freedheight = 20;
            setactive({radioDistro, distroselect, dverselect}, false);
            intromessage->setGeometry(intromessage->geometry().adjusted(0, -freedheight, 0, 0));
        }
        return unclearflag(pair);
    case startoption::message:
        intromessage->setText(value);
        break;
    case startoption::persistentspace: {
        bool isnumber = false;
        const int megabytes = value.toInt(&isnumber);
        if (isnumber)
            persistencevalue->setValue(megabytes);
        if (!isnumber || megabytes < 0 || megabytes > persistencevalue->maximum()) {
            return unknownvalue(
                pair, tr("Give a whole number of MB from 0 to %1.").arg(persistencevalue->maximum()));
        }
        break;
    }
    case startoption::testingdownload:
        flags.testingdownload |= isyes(value);
        flags.exitoncompletion |= isyes(value);
        return unclearflag(pair);
    case startoption::exitoncompletion:
        flags.exitoncompletion |= isyes(value);
        return unclearflag(pair);
    case startoption::skipextraction:
        flags.skipextraction |= isyes(value);
        return unclearflag(pair);
    case startoption::autoinstall:
        // Nobody is there to answer a question. A full drive still ends the run as a failure.
        if (isyes(value))
            flags.exitoncompletion = flags.overwriteall = flags.ignoreoutofspace = flags.unattended = true;
        return unclearflag(pair);
    case startoption::action:
        if (mentions(value, "listdistros"))
            printandquit(distroselect, iscustomver() ? 0 : 1);
        if (mentions(value, "listversions"))
            printandquit(dverselect, 0);
        return oneof(pair, {"listdistros", "listversions"});
    case startoption::showcustom:
        return unclearflag(pair);
    case startoption::unknown:
        break;
    }
    return {};
}

void brinvale::hidecustomcontrols()
{
    setactive({radioManual, labelkernel, labelinitrd, labeloption, KernelFileSelector, InitrdFileSelector,
               CfgFileSelector, OptionEnter, KernelPath, InitrdPath},
              false);
    radioLayout->removeItem(radiospacer);
    delete std::exchange(radiospacer, nullptr);
}
