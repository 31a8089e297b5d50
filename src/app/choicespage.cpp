// The choices page: its slots, and the checks that OK makes before a run.
#include "app/brinvale.h"

#include "app/messagebox.h"
#include "image/imagemenus.h"
#include "net/transfer.h"
#include "system/devices.h"
#include "system/mounts.h"

#include <QFileDialog>

#include <filesystem>

void brinvale::on_distroselect_currentIndexChanged(int distroselectIndex)
{
    dverselect->clear();
    if (distroselectIndex < 0)
        return;

    const auto distro = distroselect->itemData(distroselectIndex).value<distroentry>();
    for (const QString &label : distro.versions) {
        // A custom build leaves the labels that it does not use untranslated.
        if (!label.isEmpty() && !label.contains("someotherversion"))
            dverselect->addItem(label);
    }
    dverselect->setCurrentText(distro.defaultversion);
    intromessage->setText(distro.description);
    radioDistro->setChecked(true);
}

void brinvale::on_typeselect_currentIndexChanged(int /*typeselectIndex*/)
{
    refreshdriveselect();
}

void brinvale::on_dverselect_currentIndexChanged()
{
    radioDistro->setChecked(true);
}

void brinvale::on_diskimagetypeselect_currentIndexChanged()
{
    radioFloppy->setChecked(true);
}

void brinvale::on_FloppyFileSelector_clicked()
{
    const QString path =
        askforfile(tr("Open Disk Image File"),
                   QString("%1 (*);;%2 (*.iso);;%3 (*.img)").arg(tr("All Files"), tr("ISO"), tr("Floppy")));
    const QString suffix = QFileInfo(path).completeSuffix().toLower();
    if (suffix.contains("iso"))
        diskimagetypeselect->setCurrentText(tr("ISO"));
    if (suffix.contains("img") || suffix.contains("flp"))
        diskimagetypeselect->setCurrentText(tr("Floppy"));
    FloppyPath->setText(path);
    radioFloppy->setChecked(true);
}

void brinvale::on_KernelFileSelector_clicked()
{
    KernelPath->setText(askforfile(tr("Open Kernel File"), tr("All Files (*)")));
    radioManual->setChecked(true);
}

void brinvale::on_InitrdFileSelector_clicked()
{
    InitrdPath->setText(askforfile(tr("Open Initrd File"), tr("All Files (*)")));
    radioManual->setChecked(true);
}

void brinvale::on_CfgFileSelector_clicked()
{
    OptionEnter->setText(cfgfileoptions(askforfile(tr("Open Bootloader Config File"), tr("All Files (*)"))));
    radioManual->setChecked(true);
}

QString brinvale::askforfile(const QString &caption, const QString &filter)
{
    return QFileDialog::getOpenFileName(this, caption, QDir::homePath(), filter);
}

void brinvale::refreshdriveselect()
{
    // Listing takes a while. Until it is done the old list must not be offered, and by then the
    // user may have chosen the other type.
    driveselect->clear();
    const QString type = typeselect->currentText();
    const QStringList drives = listtargetdevs(tools, type);
    if (typeselect->currentText() == type) {
        driveselect->clear();
        driveselect->addItems(drives);
    }
}

userchoices brinvale::currentchoices() const
{
    return {
        .targettype = typeselect->currentText(),
        .drive = driveselect->currentText(),
        .persistmb = persistencevalue->value(),
        .source = radioFloppy->isChecked()   ? sourcemode::diskimage
                  : radioManual->isChecked() ? sourcemode::custom
                                             : sourcemode::distribution,
        .distro = distroselect->currentText(),
        .version = dverselect->currentText(),
        .imagepath = FloppyPath->text(),
        .kernelpath = KernelPath->text(),
        .initrdpath = InitrdPath->text(),
        .isfloppy = diskimagetypeselect->currentText() == tr("Floppy"),
        .kerneloptions = OptionEnter->text(),
    };
}

// Shows a box for the first thing that is wrong.
bool brinvale::checkchoices(const userchoices &choices)
{
    const auto refuse = [](const QString &title, const QString &text,
                           QMessageBox::Icon icon = QMessageBox::Information) {
        showbox(icon, title, text);
        return false;
    };
    const auto missing = [](const QString &path) { return !QFile::exists(path) && !isurl(path); };
    const bool usb = choices.targettype == usbdrivetype();
    const bool image = choices.source == sourcemode::diskimage;
    const bool custom = choices.source == sourcemode::custom;

    if (usb && choices.drive.isEmpty() && !flags.testingdownload) {
        refuse(tr("Insert a USB flash drive"),
               tr("No USB flash drives were found. If you have already inserted "
                  "a USB drive, try reformatting it as FAT32."));
        refreshdriveselect();
        return false;
    }
    if (usb && mountpointof(choices.drive) == notmounted) {
        return refuse(tr("%1 not mounted").arg(choices.drive),
                      tr("You must first mount the USB drive %1 to a mountpoint. Most distributions will do "
                         "this automatically after you remove and reinsert the USB drive.")
                          .arg(choices.drive),
                      QMessageBox::Warning);
    }
    if (choices.source == sourcemode::distribution && choices.distro == placeholdername())
        return refuse(tr("Select a distro"), tr("You must select a distribution to load."));
    if (image && choices.imagepath.isEmpty())
        return refuse(tr("Select a disk image file"), tr("You must select a disk image file to load."));
    if (custom && choices.kernelpath.isEmpty()) {
        return refuse(tr("Select a kernel and/or initrd file"),
                      tr("You must select a kernel and/or initrd file to load."));
    }
    if (image && missing(choices.imagepath)) {
        return refuse(tr("Diskimage file not found"),
                      tr("The specified diskimage file %1 does not exist.").arg(choices.imagepath));
    }
    if (custom && missing(choices.kernelpath)) {
        return refuse(tr("Kernel file not found"),
                      tr("The specified kernel file %1 does not exist.").arg(choices.kernelpath));
    }
    if (custom && !choices.initrdpath.trimmed().isEmpty() && missing(choices.initrdpath)) {
        return refuse(tr("Initrd file not found"),
                      tr("The specified initrd file %1 does not exist.").arg(choices.initrdpath));
    }
    // Copying from one of these would wait for ever, or never end.
    const auto endless = [](const QString &path) {
        std::error_code unreadable;
        const auto kind = std::filesystem::status(QFile::encodeName(path).toStdString(), unreadable).type();
        return !isurl(path) &&
               (kind == std::filesystem::file_type::fifo || kind == std::filesystem::file_type::socket ||
                kind == std::filesystem::file_type::character);
    };
    const QStringList files = image    ? QStringList{choices.imagepath}
                              : custom ? QStringList{choices.kernelpath, choices.initrdpath}
                                       : QStringList{};
    for (const QString &path : files) {
        if (endless(path)) {
            return refuse(
                tr("Not a file"),
                tr("%1 is a pipe or a device, which cannot be read as a file. Choose a file.").arg(path));
        }
    }
    return true;
}
