<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg">
<context>
    <name>QObject</name>
    <message>
        <source>LeftToRight</source>
        <extracomment>Not shown. Translate as &quot;RightToLeft&quot; for a language that is written that way.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>brinvale</name>
    <message>
        <source>Open Disk Image File</source>
        <translation>Отваряне на файл с дисков образ</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Всички файлове</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Floppy</source>
        <translation>Дискета</translation>
    </message>
    <message>
        <source>Open Kernel File</source>
        <translation>Отваряне на файл с ядро</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Всички файлове (*)</translation>
    </message>
    <message>
        <source>Open Initrd File</source>
        <translation>Отваряне на файл с initrd</translation>
    </message>
    <message>
        <source>Open Bootloader Config File</source>
        <translation>Отваряне на файл с настройки на зареждащата програма</translation>
    </message>
    <message>
        <source>Insert a USB flash drive</source>
        <translation>Поставете USB флаш памет</translation>
    </message>
    <message>
        <source>No USB flash drives were found. If you have already inserted a USB drive, try reformatting it as FAT32.</source>
        <translation>Не е открита USB флаш памет. Ако вече сте поставили такава, опитайте да я форматирате наново с FAT32.</translation>
    </message>
    <message>
        <source>%1 not mounted</source>
        <translation>Устройството %1 не е монтирано</translation>
    </message>
    <message>
        <source>You must first mount the USB drive %1 to a mountpoint. Most distributions will do this automatically after you remove and reinsert the USB drive.</source>
        <translation>Първо трябва да монтирате USB устройството %1. Повечето дистрибуции правят това автоматично, когато го извадите и го поставите отново.</translation>
    </message>
    <message>
        <source>Select a distro</source>
        <translation>Изберете дистрибуция</translation>
    </message>
    <message>
        <source>You must select a distribution to load.</source>
        <translation>Трябва да изберете дистрибуция за зареждане.</translation>
    </message>
    <message>
        <source>Select a disk image file</source>
        <translation>Изберете файл с дисков образ</translation>
    </message>
    <message>
        <source>You must select a disk image file to load.</source>
        <translation>Трябва да изберете файл с дисков образ за зареждане.</translation>
    </message>
    <message>
        <source>Select a kernel and/or initrd file</source>
        <translation>Изберете файл с ядро и/или initrd</translation>
    </message>
    <message>
        <source>You must select a kernel and/or initrd file to load.</source>
        <translation>Трябва да изберете файл с ядро и/или initrd за зареждане.</translation>
    </message>
    <message>
        <source>Diskimage file not found</source>
        <translation>Файлът с дисков образ не е намерен</translation>
    </message>
    <message>
        <source>The specified diskimage file %1 does not exist.</source>
        <translation>Посоченият файл с дисков образ %1 не съществува.</translation>
    </message>
    <message>
        <source>Kernel file not found</source>
        <translation>Файлът с ядро не е намерен</translation>
    </message>
    <message>
        <source>The specified kernel file %1 does not exist.</source>
        <translation>Посоченият файл с ядро %1 не съществува.</translation>
    </message>
    <message>
        <source>Initrd file not found</source>
        <translation>Файлът с initrd не е намерен</translation>
    </message>
    <message>
        <source>The specified initrd file %1 does not exist.</source>
        <translation>Посоченият файл с initrd %1 не съществува.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Изтеглени:&lt;/b&gt; %1 от %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Копирани:&lt;/b&gt; %1 от %2</translation>
    </message>
    <message>
        <source>(Current)</source>
        <translation>(в ход)</translation>
    </message>
    <message>
        <source>(Done)</source>
        <translation>(готово)</translation>
    </message>
    <message>
        <source>%1 exists, overwrite?</source>
        <translation>%1 съществува. Да се презапише ли?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Press &apos;Yes to All&apos; to overwrite it and not be prompted again, &apos;Yes&apos; to overwrite files on an individual basis, and &apos;No&apos; to retain your existing version. If in doubt, press &apos;Yes to All&apos;.</source>
        <translation>Файлът %1 вече съществува. Натиснете „Да за всички“, за да го презапишете без повече въпроси, „Да“, за да потвърждавате за всеки файл поотделно, или „Не“, за да запазите наличната версия. Ако се колебаете, натиснете „Да за всички“.</translation>
    </message>
    <message>
        <source>%1 is out of space, abort installation?</source>
        <translation>В %1 няма място. Да се прекрати ли инсталирането?</translation>
    </message>
    <message>
        <source>The directory %1 is out of space. Press &apos;Yes&apos; to abort installation, &apos;No&apos; to ignore this error and attempt to continue installation, and &apos;No to All&apos; to ignore all out-of-space errors.</source>
        <translation>В директорията %1 няма свободно място. Натиснете „Да“, за да прекратите инсталирането, „Не“, за да пренебрегнете грешката и да опитате да продължите, или „Не за всички“, за да пренебрегнете всички грешки за липса на място.</translation>
    </message>
    <message>
        <source>either</source>
        <translation>който и да е от двата режима</translation>
    </message>
    <message>
        <source>LiveUSB persistence</source>
        <translation>режим LiveUSB с постоянно хранилище</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>Липсва %1</translation>
    </message>
    <message>
        <source>%1 not found. This is required for %2 install mode.
Install the &quot;%3&quot; package or your distribution&apos;s equivalent.</source>
        <translation>Липсва %1. Този компонент е необходим за инсталиране в %2.
Инсталирайте пакета „%3“ или съответния пакет от вашата дистрибуция.</translation>
    </message>
    <message>
        <source>== Select Version ==</source>
        <translation>== Изберете версия ==</translation>
    </message>
    <message>
        <source>Welcome to &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt;, the Live Drive Maker. Usage:&lt;ol&gt;&lt;li&gt;Select a distribution and version to download from the list above, or manually specify files to load below.&lt;/li&gt;&lt;li&gt;Select an installation type, and press OK to begin installing.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>Добре дошли в &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt; – програмата за създаване на носители с „жива“ система. Начин на работа:&lt;ol&gt;&lt;li&gt;Изберете дистрибуция и версия за изтегляне от списъка по-горе или посочете ръчно файловете за зареждане по-долу.&lt;/li&gt;&lt;li&gt;Изберете вид на инсталацията и натиснете „Добре“, за да започнете.&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>== Select Distribution ==</source>
        <translation>== Изберете дистрибуция ==</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>USB устройство</translation>
    </message>
    <message>
        <source>Hard Disk</source>
        <translation>Твърд диск</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracting compressed iso:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Разархивиране на компресиран ISO образ:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>Extracting bootloader configuration</source>
        <translation>Извличане на настройките на зареждащата програма</translation>
    </message>
    <message>
        <source>Locating kernel file in %1</source>
        <translation>Търсене на файла с ядро в %1</translation>
    </message>
    <message>
        <source>Locating initrd file in %1</source>
        <translation>Търсене на файла с initrd в %1</translation>
    </message>
    <message>
        <source>Copying kernel file from %1</source>
        <translation>Копиране на файла с ядро от %1</translation>
    </message>
    <message>
        <source>Copying initrd file from %1</source>
        <translation>Копиране на файла с initrd от %1</translation>
    </message>
    <message>
        <source>The disk image %1 holds an unsafe file name: %2</source>
        <translation>Дисковият образ %1 съдържа опасно име на файл: %2</translation>
    </message>
    <message>
        <source>Could not read the disk image %1.</source>
        <translation>Неуспешно четене на дисковия образ %1.</translation>
    </message>
    <message>
        <source>Extracting files, please wait...</source>
        <translation>Извличане на файлове, изчакайте...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Archive:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Архив:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Източник:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Местоназначение:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; 0 of %1 files</source>
        <translation>&lt;b&gt;Извлечени файлове:&lt;/b&gt; 0 от %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; %1 (%2)</source>
        <translation>&lt;b&gt;Източник:&lt;/b&gt; %1 (%2)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1%2</source>
        <translation>&lt;b&gt;Местоназначение:&lt;/b&gt; %1%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files</source>
        <translation>&lt;b&gt;Извлечени файлове:&lt;/b&gt; %1 от %2</translation>
    </message>
    <message>
        <source>Setting up persistence</source>
        <translation>Подготвяне на постоянното хранилище</translation>
    </message>
    <message>
        <source>Could not format the persistence file %1.</source>
        <translation>Неуспешно форматиране на файла за постоянно хранилище %1.</translation>
    </message>
    <message>
        <source>Syncing filesystems</source>
        <translation>Синхронизиране на файловите системи</translation>
    </message>
    <message>
        <source>After rebooting, select the Brinvale menu entry to boot.%1</source>
        <translation>След рестартиране изберете Brinvale от менюто за начално зареждане.%1</translation>
    </message>
    <message>
        <source>After rebooting, select the USB boot option in the BIOS boot menu.%1</source>
        <translation>След рестартиране изберете зареждане от USB в менюто за начално зареждане на BIOS.%1</translation>
    </message>
    <message>
        <source>This computer does not start with GRUB: %1 does not exist.</source>
        <translation>Този компютър не се стартира с GRUB: %1 не съществува.</translation>
    </message>
    <message>
        <source>Configuring grub2 on %1</source>
        <translation>Настройване на grub2 на %1</translation>
    </message>
    <message>
        <source>Configuring grub on %1</source>
        <translation>Настройване на grub на %1</translation>
    </message>
    <message>
        <source>Could not mark the partition %1 as active.</source>
        <translation>Неуспешно отбелязване на дяла %1 като активен.</translation>
    </message>
    <message>
        <source>%1 has a GPT partition table, but an MBR partition table is needed.</source>
        <translation>%1 има таблица на дяловете GPT, а е необходима таблица MBR.</translation>
    </message>
    <message>
        <source>Could not write the boot code to %1.</source>
        <translation>Неуспешно записване на кода за начално зареждане на %1.</translation>
    </message>
    <message>
        <source>Installing extlinux to %1</source>
        <translation>Инсталиране на extlinux на %1</translation>
    </message>
    <message>
        <source>Could not install the boot loader on %1.</source>
        <translation>Неуспешно инсталиране на зареждащата програма на %1.</translation>
    </message>
    <message>
        <source>Installing syslinux to %1</source>
        <translation>Инсталиране на syslinux на %1</translation>
    </message>
    <message>
        <source>Downloading files, please wait...</source>
        <translation>Изтегляне на файлове, изчакайте...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;b&gt;Източник:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Местоназначение:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Изтеглени:&lt;/b&gt; 0 байта</translation>
    </message>
    <message>
        <source>The file is too small: %1</source>
        <translation>Файлът е твърде малък: %1</translation>
    </message>
    <message>
        <source>Searching in &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>Търсене в &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>%1/%2 matches in &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</source>
        <translation>Съвпадения в &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;: %1/%2</translation>
    </message>
    <message>
        <source>No entry of the boot menu has its kernel on %1.</source>
        <translation>На %1 няма ядро за нито един запис от менюто за начално зареждане.</translation>
    </message>
    <message>
        <source>These files could not be written to %1: %2</source>
        <translation>Следните файлове не можаха да бъдат записани в %1: %2</translation>
    </message>
    <message>
        <source>Download of %1 %2 from %3 failed. Please try downloading the ISO file from the website directly and supply it via the diskimage option.</source>
        <translation>Изтеглянето на %1 %2 от %3 е неуспешно. Опитайте да изтеглите ISO файла направо от сайта и го посочете чрез „Дисков образ“.</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2.</source>
        <translation>Неуспешно копиране на %1 в %2.</translation>
    </message>
    <message>
        <source>Copying file, please wait...</source>
        <translation>Копиране на файл, изчакайте...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Копирани:&lt;/b&gt; 0 байта</translation>
    </message>
    <message>
        <source>Could not read %1.</source>
        <translation>Неуспешно четене на %1.</translation>
    </message>
    <message>
        <source>Could not write %1.</source>
        <translation>Неуспешно записване на %1.</translation>
    </message>
    <message>
        <source>Could not remove %1.</source>
        <translation>Неуспешно премахване на %1.</translation>
    </message>
    <message>
        <source>The installation was aborted because %1 is out of space.</source>
        <translation>Инсталирането е прекратено, защото в %1 няма свободно място.</translation>
    </message>
    <message>
        <source>The Live version allows for booting in Live mode, from which the installer can optionally be launched.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The default version allows for both installation over the internet (FTP), or offline installation using pre-downloaded installation ISO files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Live version loads the entire system into RAM and boots from memory, so installation is not required but optional.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Live version allows for booting in Live mode, from which malware scans can be launched.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is booted and run in live mode; no installation is required to use it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 simply boots and runs; no installation is required to use it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The NetInstall version allows for installation over FTP, and can install Kubuntu and other official Ubuntu derivatives. If you would like to use a pre-downloaded alternate (not desktop) install iso, use the HdMedia option, and then place the alternate install iso file on the root directory of your hard drive or USB drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arch Linux starts from a minimal base and is updated continuously. It suits users who like to put their system together themselves.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The default version allows for installation over the internet (FTP).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BackTrack gathers the tools that security testers use to audit computers and networks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CentOS is built by its community from the sources of Red Hat Enterprise Linux, mainly for servers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CloneZilla copies, saves and restores whole disks and single partitions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Damn Small Linux fits a working desktop into about 50 MB and runs on very old computers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debian is a general-purpose system made by volunteers, known for its stability and its large choice of packages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The NetInstall version allows for installation over FTP. If you would like to use a pre-downloaded install iso, use the HdMedia option, and then place the install iso file on the root directory of your hard drive or USB drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dreamlinux is a Brazilian desktop system built on Debian, ready to play music and video.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dr.Web AntiVirus checks and cleans a computer without starting the system installed on it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elive puts the Enlightenment desktop on Debian and stays quick on modest hardware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fedora brings recent free software to desktops and developers, with a new release about twice a year.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The NetInstall version allows for both installation over the internet (FTP), or offline installation using pre-downloaded installation ISO files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FreeBSD descends from Berkeley Unix and is widely used for servers and network equipment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FreeDOS runs DOS programs, such as old games and firmware updaters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>See the &lt;a href=&quot;%1&quot;&gt;manual&lt;/a&gt; for installation details.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FreeNAS turns a computer into a file server that is managed from a web browser.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The LiveCD version creates a RAM drive for FreeNAS, and uses a FAT formatted floppy disk or USB key for saving the configuration file. The embedded version allows installation to hard disk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frugalware is a plainly built distribution for people who feel at home on the command line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The default option allows for both installation over the internet (FTP), or offline installation using pre-downloaded installation ISO files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GeeXboX is an Embedded Linux Media Center Distribution.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gNewSense is for those who want nothing but free software, down to the drivers and firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gujin is a boot loader that looks through the disks and offers the systems it finds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kaspersky Rescue Disk removes malware from a computer that is too badly infected to clean itself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kubuntu is Ubuntu with the KDE desktop and its applications.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LinuxConsole is a small, modular system for games and home use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The 1.0.2010 is latest 1.0, now available on rolling release (run liveuptate to update modules and kernel).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linux Mint builds on Ubuntu and gives newcomers a familiar desktop that needs little setting up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lubuntu is Ubuntu with a very light desktop, for computers with little memory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandriva is a desktop distribution from France whose settings are all made with graphical tools.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The NetInstall version allows for installation over the internet (FTP) or via pre-downloaded &lt;a href=&quot;%1&quot;&gt;&quot;Free&quot; iso image files&lt;/a&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MEPIS is a Debian-based distribution. SimplyMEPIS is a user-friendly version based on KDE, while AntiX is a lightweight version for older computers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MEPIS supports booting in Live mode, from which the installer can optionally be launched.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NetbootCD offers a menu of distributions, then fetches and starts the chosen network installer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NetbootCD boots and runs in live mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NimbleX is a compact desktop built on Slackware and meant to be carried on a CD or USB drive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NimbleX boots in Live mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NTPasswd resets the forgotten password of a local Windows account and can edit the registry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>openSUSE serves desktops and servers alike, and is installed and configured with YaST.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ophcrack recovers lost Windows passwords with the help of precomputed tables.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parted Magic is a toolbox for creating, resizing and repairing partitions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puppy Linux is a small, quick desktop with the everyday programs included.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sabayon Linux offers Gentoo as a finished desktop, with nothing to compile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The LiteMCE edition is 2 GB, while the full edition will need an 8 GB USB drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salix is a GNU/Linux distribution based on Slackware (fully compatible) that is simple, fast and easy to use.&lt;br/&gt;Like a bonsai, Salix is small, light &amp; the product of infinite care.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The default root password of the live system is &lt;b&gt;%1&lt;/b&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slax is a portable system that is extended by dropping modules onto its drive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SliTaz is a tiny independent distribution that works as a desktop or a small server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smart Boot Manager starts a system from a disk or CD drive that the BIOS cannot boot by itself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Super Grub Disk starts an installed system whose boot loader is broken, and helps to repair it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Super OS is an unofficial derivative of Ubuntu which includes additional software by default. Requires a 2GB USB drive to install.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ubuntu is a widely used system for desktops and servers, built on Debian and easy to start with.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>xPUD starts in seconds and offers little more than a web browser and a media player.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Live version loads the entire system into RAM and boots from memory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xubuntu is Ubuntu with the Xfce desktop, which asks less of the hardware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zenwalk is a lean desktop built on Slackware, with one program for each task.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3CX is a specialist, Debian-based Linux distribution designed to run a complete unified communications platform. It provides a complete open standards-based IP PBX and phone system that works with popular SIP trunks and IP phones. It will automatically configure all supported peripherals and it also comes with clients for Windows, OS X, iOS and Android. The ISO image includes a free license for the 3CX PBX edition.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; %2&lt;br/&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Install Notes:&lt;/b&gt; %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
*IMPORTANT* After rebooting, ignore any error messages and select back if prompted for a CD, then go to the main menu, select the &apos;Start Installation&apos; option, choose &apos;Network&apos; as the source, choose &apos;HTTP&apos; as the protocol, enter &apos;%1&apos; when prompted for a server, and enter &apos;%2&apos; when asked for the folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
*IMPORTANT* Before rebooting, place a Debian install iso file on the root directory of your hard drive or USB drive. These can be obtained from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
*IMPORTANT* Before rebooting, place an Ubuntu alternate (not desktop) install iso file on the root directory of your hard drive or USB drive. These can be obtained from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image may be incomplete, damaged or encrypted. Download it again, or choose another one.</source>
        <translation>Образът може да е непълен, повреден или шифрован. Изтеглете го отново или изберете друг.</translation>
    </message>
    <message>
        <source>%1 is on the disk that this system runs from. Choose another drive.</source>
        <translation>%1 се намира на диска, от който работи тази система. Изберете друго устройство.</translation>
    </message>
    <message>
        <source>Choose another drive, or copy your files off this one and set it up anew with an MBR partition table and a FAT32 partition.</source>
        <translation>Изберете друго устройство или копирайте файловете си от това на друго място и го подгответе наново с таблица на дяловете MBR и дял FAT32.</translation>
    </message>
    <message>
        <source>%1 holds a file system of type %2, but FAT32, ext2, ext3 or ext4 is needed.</source>
        <translation>%1 има файлова система от тип %2, а е необходима FAT32, ext2, ext3 или ext4.</translation>
    </message>
    <message>
        <source>No mirror has a matching file.</source>
        <translation>На нито един огледален сървър няма съответстващ файл.</translation>
    </message>
    <message>
        <source>No server is known for this entry.</source>
        <translation>Няма известен сървър за този запис.</translation>
    </message>
    <message>
        <source>The server sent a web page in place of the file.</source>
        <translation>Сървърът изпрати уеб страница вместо файла.</translation>
    </message>
    <message>
        <source>%1 was unmounted during the installation. Mount it again, and start the installation anew.</source>
        <translation>Устройството %1 беше демонтирано по време на инсталирането. Монтирайте го отново и започнете инсталирането отначало.</translation>
    </message>
    <message>
        <source>Not a file</source>
        <translation>Не е файл</translation>
    </message>
    <message>
        <source>%1 is a pipe or a device, which cannot be read as a file. Choose a file.</source>
        <translation>%1 е канал или устройство и не може да бъде прочетен като файл. Изберете файл.</translation>
    </message>
    <message>
        <source>The start option %1 needs a value.</source>
        <translation>Стартовата опция %1 изисква стойност.</translation>
    </message>
    <message>
        <source>The start option %1 does not take the value &quot;%2&quot;.</source>
        <translation>Стартовата опция %1 не приема стойността „%2“.</translation>
    </message>
    <message>
        <source>Give one of these: %1.</source>
        <translation>Посочете една от следните стойности: %1.</translation>
    </message>
    <message>
        <source>Unknown start option value</source>
        <translation>Непозната стойност на стартова опция</translation>
    </message>
    <message>
        <source>The start option action=listdistros lists the values there are.</source>
        <translation>Стартовата опция action=listdistros извежда наличните стойности.</translation>
    </message>
    <message>
        <source>Put it after the start option distribution.</source>
        <translation>Поставете я след стартовата опция distribution.</translation>
    </message>
    <message>
        <source>Give the path of a boot configuration file.</source>
        <translation>Посочете пътя до файл с настройки за начално зареждане.</translation>
    </message>
    <message>
        <source>Could not read the file %1 of the start option %2.</source>
        <translation>Неуспешно четене на файла %1 от стартовата опция %2.</translation>
    </message>
    <message>
        <source>Give a partition, such as /dev/sdb1.</source>
        <translation>Посочете дял, например /dev/sdb1.</translation>
    </message>
    <message>
        <source>Give a whole number of MB from 0 to %1.</source>
        <translation>Посочете цяло число MB от 0 до %1.</translation>
    </message>
    <message>
        <source>The image&apos;s default entry starts a multiboot kernel, such as Xen, through a module of its own boot loader, and that cannot start from the drive. Choose another image.</source>
        <translation>Записът по подразбиране в образа стартира multiboot ядро, като Xen, чрез модул на собствената си зареждаща програма, а това не може да се стартира от устройството. Изберете друг образ.</translation>
    </message>
    <message>
        <source>The GRUB menu %1 is a link to %2, which does not exist. Mount the file system that holds it, and start the installation again.</source>
        <translation>Менюто на GRUB %1 е връзка към %2, но такъв файл не съществува. Монтирайте файловата система, която го съдържа, и започнете инсталирането отново.</translation>
    </message>
    <message>
        <source>There is no GRUB menu to add the entries to: neither %1 nor %2 exists.</source>
        <translation>Няма меню на GRUB, в което да се добавят записите: не съществува нито %1, нито %2.</translation>
    </message>
    <message>
        <source>%1 lies on %2, which is not a plain disk partition. LVM, RAID and encrypted volumes are not supported.</source>
        <translation>%1 се намира на %2, което не е обикновен дисков дял. LVM, RAID и шифровани томове не се поддържат.</translation>
    </message>
    <message>
        <source>/boot holds the files of an earlier installation of %1, but the file %2 that marks it is missing. To remove that installation first, write the two lines &quot;[General]&quot; and &quot;Location=/&quot; into %2, and start %1 again.</source>
        <translation>В /boot има файлове от предишна инсталация на %1, но файлът %2, който я отбелязва, липсва. За да премахнете първо тази инсталация, запишете в %2 двата реда „[General]“ и „Location=/“ и стартирайте %1 отново.</translation>
    </message>
    <message>
        <source>The FAT file system on %1 has sectors of %2 bytes, but the boot loader needs sectors of %3 bytes, as the drive has.</source>
        <translation>Файловата система FAT на %1 има сектори от %2 байта, а зареждащата програма изисква сектори от %3 байта, каквито има устройството.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew with the usual settings.</source>
        <translation>Копирайте файловете си от устройството на друго място и го форматирайте наново с обичайните настройки.</translation>
    </message>
    <message>
        <source>The FAT32 file system on %1 has fewer clusters than the boot loader needs.</source>
        <translation>Файловата система FAT32 на %1 има по-малко клъстери, отколкото са необходими на зареждащата програма.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew as FAT16, or as FAT32 with smaller clusters.</source>
        <translation>Копирайте файловете си от устройството на друго място и го форматирайте наново с FAT16 или с FAT32 с по-малки клъстери.</translation>
    </message>
    <message>
        <source>The file system on %1 uses bigalloc, which the boot loader cannot read.</source>
        <translation>Файловата система на %1 използва bigalloc, а зареждащата програма не може да я прочете.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew without bigalloc.</source>
        <translation>Копирайте файловете си от устройството на друго място и го форматирайте наново без bigalloc.</translation>
    </message>
    <message>
        <source>Another installation is writing to %1. Wait until it has ended, then start this one again.</source>
        <translation>Друго инсталиране в момента записва на %1. Изчакайте да приключи и след това започнете това инсталиране отново.</translation>
    </message>
    <message>
        <source>Another program keeps writing to %1. Let it finish, then start the installation again.</source>
        <translation>Друга програма продължава да записва на %1. Оставете я да приключи и след това започнете инсталирането отново.</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>Не е обикновен файл.</translation>
    </message>
    <message>
        <source>The image&apos;s default entry runs a module of its own boot loader that picks another entry by what it finds on the PC, and which entry it picks cannot be told beforehand. Choose another image.</source>
        <translation>Записът по подразбиране в образа изпълнява модул на собствената си зареждаща програма, който избира друг запис според това, което намери на компютъра, и кой запис ще избере, не може да се каже предварително. Изберете друг образ.</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image in a way that cannot be unpacked here. Choose another image.</source>
        <translation>%1 е съхранен в образа компресиран по начин, който не може да бъде разархивиран тук. Изберете друг образ.</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image, and its data is damaged.</source>
        <translation>%1 е съхранен в образа компресиран и данните му са повредени.</translation>
    </message>
    <message>
        <source>A process that this program started to keep %1 safe was stopped while the drive was written. Start the installation again.</source>
        <translation>Процес, който тази програма стартира, за да предпази %1, беше спрян, докато се записваше на устройството. Започнете инсталирането отново.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 on %2, which has %3 free.</source>
        <translation>Файловете на това инсталиране се нуждаят от %1 в %2, където са свободни %3.</translation>
    </message>
    <message>
        <source>The installation was stopped before it was finished.</source>
        <translation>Инсталирането беше спряно, преди да завърши.</translation>
    </message>
    <message>
        <source>The image&apos;s boot menu %1 is larger than 1 MiB, so it was not read, and what the image starts cannot be told. Choose another image.</source>
        <translation>Менюто за начално зареждане на образа %1 е по-голямо от 1 MiB, затова не беше прочетено и не може да се каже какво стартира образът. Изберете друг образ.</translation>
    </message>
    <message>
        <source>%1 exists already. A hard-disk installation replaces no file in /boot: move it elsewhere, or install without persistence.</source>
        <translation>%1 вече съществува. Инсталирането на твърд диск не заменя нито един файл в /boot: преместете го другаде или инсталирайте без постоянно хранилище.</translation>
    </message>
    <message>
        <source>The FAT file system on %1 claims more room than its partition has.</source>
        <translation>Файловата система FAT на %1 заявява повече място, отколкото има в дяла ѝ.</translation>
    </message>
    <message>
        <source>The FAT16 file system on %1 has more clusters than the boot loader reads as FAT16.</source>
        <translation>Файловата система FAT16 на %1 има повече клъстери, отколкото зареждащата програма чете като FAT16.</translation>
    </message>
    <message>
        <source>%1 is too large for the file system on %2, which holds files of up to %3.</source>
        <translation>%1 е твърде голям за файловата система на %2, която побира файлове до %3.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 new files and folders on %2, which has room for %3.</source>
        <translation>Файловете на това инсталиране се нуждаят от %1 нови файла и директории в %2, където има място за %3.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 entries in the top folder of %2, which has %3 free.</source>
        <translation>Файловете на това инсталиране се нуждаят от %1 записа в коренната директория на %2, където са свободни %3.</translation>
    </message>
    <message>
        <source>%1 exists already, though no installation of %2 is there to have written it. Move it elsewhere, and start the installation again.</source>
        <translation>%1 вече съществува, макар че няма инсталация на %2, която да го е записала. Преместете го другаде и започнете инсталирането отново.</translation>
    </message>
</context>
<context>
    <name>brinvaleui</name>
    <message>
        <source>Select from a list of supported distributions</source>
        <translation>Избор от списък с поддържани дистрибуции</translation>
    </message>
    <message>
        <source>&amp;Distribution</source>
        <translation>&amp;Дистрибуция</translation>
    </message>
    <message>
        <source>Select the distribution version</source>
        <translation>Изберете версията на дистрибуцията</translation>
    </message>
    <message>
        <source>Specify a disk image file to load</source>
        <translation>Посочване на файл с дисков образ за зареждане</translation>
    </message>
    <message>
        <source>Disk&amp;image</source>
        <translation>Дисков &amp;образ</translation>
    </message>
    <message>
        <source>Manually specify a kernel and initrd to load</source>
        <translation>Ръчно посочване на ядро и initrd за зареждане</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>&amp;Ръчно</translation>
    </message>
    <message>
        <source>Select the disk image type</source>
        <translation>Изберете вида на дисковия образ</translation>
    </message>
    <message>
        <source>Specify a kernel file to load</source>
        <translation>Посочете файл с ядро за зареждане</translation>
    </message>
    <message>
        <source>&amp;Kernel:</source>
        <translation>&amp;Ядро:</translation>
    </message>
    <message>
        <source>Specify parameters and options to pass to the kernel</source>
        <translation>Посочете параметри и опции за подаване към ядрото</translation>
    </message>
    <message>
        <source>&amp;Options:</source>
        <translation>&amp;Параметри:</translation>
    </message>
    <message>
        <source>Specify a floppy/hard disk image, or CD image (ISO) file to load</source>
        <translation>Посочете файл с образ на дискета, твърд диск или компактдиск (ISO) за зареждане</translation>
    </message>
    <message>
        <source>Select kernel file</source>
        <translation>Избор на файл с ядро</translation>
    </message>
    <message>
        <source>Specify an initrd file to load</source>
        <translation>Посочете файл с initrd за зареждане</translation>
    </message>
    <message>
        <source>Init&amp;rd:</source>
        <translation>Init&amp;rd:</translation>
    </message>
    <message>
        <source>Select disk image file</source>
        <translation>Избор на файл с дисков образ</translation>
    </message>
    <message>
        <source>Select initrd file</source>
        <translation>Избор на файл с initrd</translation>
    </message>
    <message>
        <source>Select syslinux.cfg or isolinux.cfg file</source>
        <translation>Избор на файл syslinux.cfg или isolinux.cfg</translation>
    </message>
    <message>
        <source>Space to reserve for user files which are preserved across reboots. Works only for LiveUSBs for Ubuntu and derivatives. If value exceeds drive capacity, the maximum space available will be used.</source>
        <translation>Място за потребителски файлове, които се запазват след рестартиране. Работи само за LiveUSB с Ubuntu и производните му. Ако стойността надвишава капацитета на устройството, ще се използва цялото налично място.</translation>
    </message>
    <message>
        <source>Space used to preserve files across reboots (Ubuntu only):</source>
        <translation>Място за пазене на файлове след рестарт (само Ubuntu):</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>МБ</translation>
    </message>
    <message>
        <source>Select the installation target type</source>
        <translation>Изберете вида на целевото устройство</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>&amp;Вид:</translation>
    </message>
    <message>
        <source>Select the target drive to install to</source>
        <translation>Изберете устройството, на което да се инсталира</translation>
    </message>
    <message>
        <source>Dri&amp;ve:</source>
        <translation>&amp;Устройство:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Добре</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Изход</translation>
    </message>
    <message>
        <source>1. Downloading Files</source>
        <translation>1. Изтегляне на файловете</translation>
    </message>
    <message>
        <source>2. Extracting and Copying Files</source>
        <translation>2. Извличане и копиране на файловете</translation>
    </message>
    <message>
        <source>3. Installing Bootloader</source>
        <translation>3. Инсталиране на зареждащата програма</translation>
    </message>
    <message>
        <source>4. Installation Complete</source>
        <translation>4. Инсталирането завърши</translation>
    </message>
    <message>
        <source>Brinvale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esc</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>uninstaller</name>
    <message>
        <source>Must run as root</source>
        <translation>Необходими са права на root</translation>
    </message>
    <message>
        <source>%2 must be run as root. Close it, and re-run using either:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;or:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</source>
        <translation>%2 трябва да се стартира с права на root. Затворете програмата и я стартирайте отново чрез:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;или:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Uninstaller</source>
        <translation>Деинсталиране на %1</translation>
    </message>
    <message>
        <source>%1 is currently installed. Remove the existing version?</source>
        <translation>Програмата %1 вече е инсталирана. Да се премахне ли наличната версия?</translation>
    </message>
    <message>
        <source>Uninstallation Complete</source>
        <translation>Деинсталирането завърши</translation>
    </message>
    <message>
        <source>%1 has been uninstalled.</source>
        <translation>Програмата %1 е деинсталирана.</translation>
    </message>
    <message>
        <source>%1 could not be removed completely. Start it again for another try.</source>
        <translation>Програмата %1 не можа да бъде премахната напълно. Стартирайте я отново за нов опит.</translation>
    </message>
    <message>
        <source>To use %1 without removing the installation, delete the file %2.</source>
        <translation>За да използвате %1, без да премахвате инсталацията, изтрийте файла %2.</translation>
    </message>
    <message>
        <source>The installed files were not found in /boot. If /boot is a partition of its own, mount it and start %1 again.</source>
        <translation>Инсталираните файлове не са намерени в /boot. Ако /boot е отделен дял, монтирайте го и стартирайте %1 отново.</translation>
    </message>
</context>
</TS>
