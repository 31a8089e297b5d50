<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="be">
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
        <translation>Адкрыць файл вобраза дыска</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Усе файлы</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Floppy</source>
        <translation>Дыскета</translation>
    </message>
    <message>
        <source>Open Kernel File</source>
        <translation>Адкрыць файл ядра</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Усе файлы (*)</translation>
    </message>
    <message>
        <source>Open Initrd File</source>
        <translation>Адкрыць файл initrd</translation>
    </message>
    <message>
        <source>Open Bootloader Config File</source>
        <translation>Адкрыць файл налад загрузчыка</translation>
    </message>
    <message>
        <source>Insert a USB flash drive</source>
        <translation>Устаўце USB-назапашвальнік</translation>
    </message>
    <message>
        <source>No USB flash drives were found. If you have already inserted a USB drive, try reformatting it as FAT32.</source>
        <translation>USB-назапашвальнікі не знойдзены. Калі вы ўжо ўставілі назапашвальнік, паспрабуйце перафарматаваць яго ў FAT32.</translation>
    </message>
    <message>
        <source>%1 not mounted</source>
        <translation>Прылада %1 не прымантавана</translation>
    </message>
    <message>
        <source>You must first mount the USB drive %1 to a mountpoint. Most distributions will do this automatically after you remove and reinsert the USB drive.</source>
        <translation>Спачатку трэба прымантаваць USB-назапашвальнік %1. Большасць дыстрыбутываў зробіць гэта аўтаматычна, калі выняць назапашвальнік і ўставіць яго зноў.</translation>
    </message>
    <message>
        <source>Select a distro</source>
        <translation>Выберыце дыстрыбутыў</translation>
    </message>
    <message>
        <source>You must select a distribution to load.</source>
        <translation>Трэба выбраць дыстрыбутыў для загрузкі.</translation>
    </message>
    <message>
        <source>Select a disk image file</source>
        <translation>Выберыце файл вобраза дыска</translation>
    </message>
    <message>
        <source>You must select a disk image file to load.</source>
        <translation>Трэба выбраць файл вобраза дыска для загрузкі.</translation>
    </message>
    <message>
        <source>Select a kernel and/or initrd file</source>
        <translation>Выберыце файл ядра і/або initrd</translation>
    </message>
    <message>
        <source>You must select a kernel and/or initrd file to load.</source>
        <translation>Трэба выбраць файл ядра і/або initrd для загрузкі.</translation>
    </message>
    <message>
        <source>Diskimage file not found</source>
        <translation>Файл вобраза дыска не знойдзены</translation>
    </message>
    <message>
        <source>The specified diskimage file %1 does not exist.</source>
        <translation>Пазначаны файл вобраза дыска %1 не існуе.</translation>
    </message>
    <message>
        <source>Kernel file not found</source>
        <translation>Файл ядра не знойдзены</translation>
    </message>
    <message>
        <source>The specified kernel file %1 does not exist.</source>
        <translation>Пазначаны файл ядра %1 не існуе.</translation>
    </message>
    <message>
        <source>Initrd file not found</source>
        <translation>Файл initrd не знойдзены</translation>
    </message>
    <message>
        <source>The specified initrd file %1 does not exist.</source>
        <translation>Пазначаны файл initrd %1 не існуе.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Спампавана:&lt;/b&gt; %1 з %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Скапіявана:&lt;/b&gt; %1 з %2</translation>
    </message>
    <message>
        <source>(Current)</source>
        <translation>(выконваецца)</translation>
    </message>
    <message>
        <source>(Done)</source>
        <translation>(гатова)</translation>
    </message>
    <message>
        <source>%1 exists, overwrite?</source>
        <translation>Файл %1 існуе. Перазапісаць?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Press &apos;Yes to All&apos; to overwrite it and not be prompted again, &apos;Yes&apos; to overwrite files on an individual basis, and &apos;No&apos; to retain your existing version. If in doubt, press &apos;Yes to All&apos;.</source>
        <translation>Файл %1 ужо існуе. Націсніце «Так для ўсіх» (Yes to All), каб перазапісаць яго і больш не бачыць гэтага пытання, «Так» (Yes), каб пацвярджаць перазапіс кожнага файла асобна, або «Не» (No), каб пакінуць наяўную версію. Калі не ўпэўнены, націсніце «Так для ўсіх».</translation>
    </message>
    <message>
        <source>%1 is out of space, abort installation?</source>
        <translation>У %1 скончылася месца. Перапыніць усталяванне?</translation>
    </message>
    <message>
        <source>The directory %1 is out of space. Press &apos;Yes&apos; to abort installation, &apos;No&apos; to ignore this error and attempt to continue installation, and &apos;No to All&apos; to ignore all out-of-space errors.</source>
        <translation>У каталогу %1 скончылася месца. Націсніце «Так» (Yes), каб перапыніць усталяванне, «Не» (No), каб праігнараваць гэту памылку і паспрабаваць працягнуць, або «Не для ўсіх» (No to All), каб ігнараваць усе памылкі праз недахоп месца.</translation>
    </message>
    <message>
        <source>either</source>
        <translation>любым з двух рэжымаў</translation>
    </message>
    <message>
        <source>LiveUSB persistence</source>
        <translation>рэжыме LiveUSB з пастаянным сховішчам</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>Не ўдалося знайсці %1</translation>
    </message>
    <message>
        <source>%1 not found. This is required for %2 install mode.
Install the &quot;%3&quot; package or your distribution&apos;s equivalent.</source>
        <translation>Не ўдалося знайсці %1. Гэты кампанент патрэбны для ўсталявання ў %2.
Усталюйце пакет «%3» або яго адпаведнік з вашага дыстрыбутыва.</translation>
    </message>
    <message>
        <source>== Select Version ==</source>
        <translation>== Выберыце версію ==</translation>
    </message>
    <message>
        <source>Welcome to &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt;, the Live Drive Maker. Usage:&lt;ol&gt;&lt;li&gt;Select a distribution and version to download from the list above, or manually specify files to load below.&lt;/li&gt;&lt;li&gt;Select an installation type, and press OK to begin installing.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>Вітаем у &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt; — праграме для стварэння Live-носьбітаў. Як карыстацца:&lt;ol&gt;&lt;li&gt;Выберыце ў спісе вышэй дыстрыбутыў і версію для спампоўвання або пазначце файлы ўручную ніжэй.&lt;/li&gt;&lt;li&gt;Выберыце тып усталявання і націсніце «Добра», каб пачаць.&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>== Select Distribution ==</source>
        <translation>== Выберыце дыстрыбутыў ==</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>USB-назапашвальнік</translation>
    </message>
    <message>
        <source>Hard Disk</source>
        <translation>Цвёрды дыск</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracting compressed iso:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Распакоўванне сціснутага вобраза ISO:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>Extracting bootloader configuration</source>
        <translation>Выманне налад загрузчыка</translation>
    </message>
    <message>
        <source>Locating kernel file in %1</source>
        <translation>Пошук файла ядра ў %1</translation>
    </message>
    <message>
        <source>Locating initrd file in %1</source>
        <translation>Пошук файла initrd у %1</translation>
    </message>
    <message>
        <source>Copying kernel file from %1</source>
        <translation>Капіяванне файла ядра з %1</translation>
    </message>
    <message>
        <source>Copying initrd file from %1</source>
        <translation>Капіяванне файла initrd з %1</translation>
    </message>
    <message>
        <source>The disk image %1 holds an unsafe file name: %2</source>
        <translation>Вобраз дыска %1 змяшчае небяспечную назву файла: %2</translation>
    </message>
    <message>
        <source>Could not read the disk image %1.</source>
        <translation>Не ўдалося прачытаць вобраз дыска %1.</translation>
    </message>
    <message>
        <source>Extracting files, please wait...</source>
        <translation>Выманне файлаў, пачакайце...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Archive:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Архіў:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Крыніца:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Прызначэнне:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; 0 of %1 files</source>
        <translation>&lt;b&gt;Вынята файлаў:&lt;/b&gt; 0 з %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; %1 (%2)</source>
        <translation>&lt;b&gt;Крыніца:&lt;/b&gt; %1 (%2)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1%2</source>
        <translation>&lt;b&gt;Прызначэнне:&lt;/b&gt; %1%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files</source>
        <translation>&lt;b&gt;Вынята файлаў:&lt;/b&gt; %1 з %2</translation>
    </message>
    <message>
        <source>Setting up persistence</source>
        <translation>Наладжванне пастаяннага сховішча</translation>
    </message>
    <message>
        <source>Could not format the persistence file %1.</source>
        <translation>Не ўдалося адфарматаваць файл пастаяннага сховішча %1.</translation>
    </message>
    <message>
        <source>Syncing filesystems</source>
        <translation>Сінхранізацыя файлавых сістэм</translation>
    </message>
    <message>
        <source>After rebooting, select the Brinvale menu entry to boot.%1</source>
        <translation>Пасля перазапуску выберыце ў меню загрузкі пункт Brinvale.%1</translation>
    </message>
    <message>
        <source>After rebooting, select the USB boot option in the BIOS boot menu.%1</source>
        <translation>Пасля перазапуску выберыце ў меню загрузкі BIOS запуск з USB.%1</translation>
    </message>
    <message>
        <source>This computer does not start with GRUB: %1 does not exist.</source>
        <translation>Гэты камп’ютар загружаецца не праз GRUB: %1 не існуе.</translation>
    </message>
    <message>
        <source>Configuring grub2 on %1</source>
        <translation>Наладжванне grub2 на %1</translation>
    </message>
    <message>
        <source>Configuring grub on %1</source>
        <translation>Наладжванне grub на %1</translation>
    </message>
    <message>
        <source>Could not mark the partition %1 as active.</source>
        <translation>Не ўдалося пазначыць раздзел %1 як актыўны.</translation>
    </message>
    <message>
        <source>%1 has a GPT partition table, but an MBR partition table is needed.</source>
        <translation>%1 мае табліцу раздзелаў GPT, а патрэбна табліца раздзелаў MBR.</translation>
    </message>
    <message>
        <source>Could not write the boot code to %1.</source>
        <translation>Не ўдалося запісаць загрузачны код на %1.</translation>
    </message>
    <message>
        <source>Installing extlinux to %1</source>
        <translation>Усталяванне extlinux на %1</translation>
    </message>
    <message>
        <source>Could not install the boot loader on %1.</source>
        <translation>Не ўдалося ўсталяваць загрузчык на %1.</translation>
    </message>
    <message>
        <source>Installing syslinux to %1</source>
        <translation>Усталяванне syslinux на %1</translation>
    </message>
    <message>
        <source>Downloading files, please wait...</source>
        <translation>Спампоўванне файлаў, пачакайце...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;b&gt;Крыніца:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Прызначэнне:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Спампавана:&lt;/b&gt; 0 байтаў</translation>
    </message>
    <message>
        <source>The file is too small: %1</source>
        <translation>Файл занадта малы: %1</translation>
    </message>
    <message>
        <source>Searching in &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>Пошук у &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>%1/%2 matches in &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</source>
        <translation>Супадзенняў у &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;: %1/%2</translation>
    </message>
    <message>
        <source>No entry of the boot menu has its kernel on %1.</source>
        <translation>На %1 няма ядра ні для аднаго пункта меню загрузкі.</translation>
    </message>
    <message>
        <source>These files could not be written to %1: %2</source>
        <translation>Не ўдалося запісаць у %1 наступныя файлы: %2</translation>
    </message>
    <message>
        <source>Download of %1 %2 from %3 failed. Please try downloading the ISO file from the website directly and supply it via the diskimage option.</source>
        <translation>Не ўдалося спампаваць %1 %2 з %3. Паспрабуйце спампаваць файл ISO непасрэдна з сайта і пазначыць яго, выбраўшы варыянт «Вобраз дыска».</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2.</source>
        <translation>Не ўдалося скапіяваць %1 у %2.</translation>
    </message>
    <message>
        <source>Copying file, please wait...</source>
        <translation>Капіяванне файла, пачакайце...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Скапіявана:&lt;/b&gt; 0 байтаў</translation>
    </message>
    <message>
        <source>Could not read %1.</source>
        <translation>Не ўдалося прачытаць %1.</translation>
    </message>
    <message>
        <source>Could not write %1.</source>
        <translation>Не ўдалося запісаць %1.</translation>
    </message>
    <message>
        <source>Could not remove %1.</source>
        <translation>Не ўдалося выдаліць %1.</translation>
    </message>
    <message>
        <source>The installation was aborted because %1 is out of space.</source>
        <translation>Усталяванне перапынена, бо ў %1 скончылася месца.</translation>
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
        <translation>Магчыма, вобраз няпоўны, пашкоджаны або зашыфраваны. Спампуйце яго зноў або выберыце іншы.</translation>
    </message>
    <message>
        <source>%1 is on the disk that this system runs from. Choose another drive.</source>
        <translation>%1 знаходзіцца на дыску, з якога працуе гэтая сістэма. Выберыце іншы дыск.</translation>
    </message>
    <message>
        <source>Choose another drive, or copy your files off this one and set it up anew with an MBR partition table and a FAT32 partition.</source>
        <translation>Выберыце іншы дыск або скапіруйце свае файлы з гэтага ў іншае месца і падрыхтуйце яго нанова, стварыўшы табліцу раздзелаў MBR і раздзел FAT32.</translation>
    </message>
    <message>
        <source>%1 holds a file system of type %2, but FAT32, ext2, ext3 or ext4 is needed.</source>
        <translation>%1 мае файлавую сістэму тыпу %2, а патрэбна FAT32, ext2, ext3 або ext4.</translation>
    </message>
    <message>
        <source>No mirror has a matching file.</source>
        <translation>Ні на адным люстэрку няма адпаведнага файла.</translation>
    </message>
    <message>
        <source>No server is known for this entry.</source>
        <translation>Для гэтага пункта няма вядомых сервераў.</translation>
    </message>
    <message>
        <source>The server sent a web page in place of the file.</source>
        <translation>Сервер даслаў вэб-старонку замест файла.</translation>
    </message>
    <message>
        <source>%1 was unmounted during the installation. Mount it again, and start the installation anew.</source>
        <translation>Прылада %1 была адмантавана падчас усталявання. Прымантуйце яе зноў і пачніце ўсталяванне спачатку.</translation>
    </message>
    <message>
        <source>Not a file</source>
        <translation>Гэта не файл</translation>
    </message>
    <message>
        <source>%1 is a pipe or a device, which cannot be read as a file. Choose a file.</source>
        <translation>%1 — гэта канал (pipe) або прылада, і яго нельга прачытаць як файл. Выберыце файл.</translation>
    </message>
    <message>
        <source>The start option %1 needs a value.</source>
        <translation>Параметру запуску %1 патрэбна значэнне.</translation>
    </message>
    <message>
        <source>The start option %1 does not take the value &quot;%2&quot;.</source>
        <translation>Параметр запуску %1 не прымае значэнне «%2».</translation>
    </message>
    <message>
        <source>Give one of these: %1.</source>
        <translation>Пазначце адно з гэтых значэнняў: %1.</translation>
    </message>
    <message>
        <source>Unknown start option value</source>
        <translation>Невядомае значэнне параметра запуску</translation>
    </message>
    <message>
        <source>The start option action=listdistros lists the values there are.</source>
        <translation>Параметр запуску action=listdistros выводзіць спіс магчымых значэнняў.</translation>
    </message>
    <message>
        <source>Put it after the start option distribution.</source>
        <translation>Пастаўце яго пасля параметра запуску distribution.</translation>
    </message>
    <message>
        <source>Give the path of a boot configuration file.</source>
        <translation>Пазначце шлях да файла налад загрузкі.</translation>
    </message>
    <message>
        <source>Could not read the file %1 of the start option %2.</source>
        <translation>Не ўдалося прачытаць файл %1, пазначаны ў параметры запуску %2.</translation>
    </message>
    <message>
        <source>Give a partition, such as /dev/sdb1.</source>
        <translation>Пазначце раздзел, напрыклад /dev/sdb1.</translation>
    </message>
    <message>
        <source>Give a whole number of MB from 0 to %1.</source>
        <translation>Пазначце цэлую колькасць MB ад 0 да %1.</translation>
    </message>
    <message>
        <source>The image&apos;s default entry starts a multiboot kernel, such as Xen, through a module of its own boot loader, and that cannot start from the drive. Choose another image.</source>
        <translation>Пункт па змаўчанні ў вобразе запускае ядро multiboot (напрыклад, Xen) праз модуль уласнага загрузчыка вобраза, і з дыска так загрузіцца немагчыма. Выберыце іншы вобраз.</translation>
    </message>
    <message>
        <source>The GRUB menu %1 is a link to %2, which does not exist. Mount the file system that holds it, and start the installation again.</source>
        <translation>Меню GRUB %1 — гэта спасылка на %2, якога не існуе. Прымантуйце файлавую сістэму, на якой ён знаходзіцца, і пачніце ўсталяванне зноў.</translation>
    </message>
    <message>
        <source>There is no GRUB menu to add the entries to: neither %1 nor %2 exists.</source>
        <translation>Няма меню GRUB, у якое можна дадаць пункты: не існуе ні %1, ні %2.</translation>
    </message>
    <message>
        <source>%1 lies on %2, which is not a plain disk partition. LVM, RAID and encrypted volumes are not supported.</source>
        <translation>%1 знаходзіцца на прыладзе %2, якая не з’яўляецца звычайным раздзелам дыска. LVM, RAID і зашыфраваныя тамы не падтрымліваюцца.</translation>
    </message>
    <message>
        <source>/boot holds the files of an earlier installation of %1, but the file %2 that marks it is missing. To remove that installation first, write the two lines &quot;[General]&quot; and &quot;Location=/&quot; into %2, and start %1 again.</source>
        <translation>У /boot ёсць файлы ранейшага ўсталявання %1, але файла %2, які яго пазначае, няма. Каб спачатку выдаліць тое ўсталяванне, запішыце ў %2 два радкі «[General]» і «Location=/» і запусціце %1 зноў.</translation>
    </message>
    <message>
        <source>The FAT file system on %1 has sectors of %2 bytes, but the boot loader needs sectors of %3 bytes, as the drive has.</source>
        <translation>Файлавая сістэма FAT на %1 мае сектары па %2 байт, а загрузчыку патрэбны сектары па %3 байт, такія, як у самога дыска.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew with the usual settings.</source>
        <translation>Скапіруйце свае файлы з дыска ў іншае месца і адфарматуйце яго нанова са звычайнымі наладамі.</translation>
    </message>
    <message>
        <source>The FAT32 file system on %1 has fewer clusters than the boot loader needs.</source>
        <translation>Файлавая сістэма FAT32 на %1 мае менш кластараў, чым патрэбна загрузчыку.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew as FAT16, or as FAT32 with smaller clusters.</source>
        <translation>Скапіруйце свае файлы з дыска ў іншае месца і адфарматуйце яго нанова ў FAT16 або ў FAT32 з меншымі кластарамі.</translation>
    </message>
    <message>
        <source>The file system on %1 uses bigalloc, which the boot loader cannot read.</source>
        <translation>Файлавая сістэма на %1 выкарыстоўвае bigalloc, а такую файлавую сістэму загрузчык прачытаць не можа.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew without bigalloc.</source>
        <translation>Скапіруйце свае файлы з дыска ў іншае месца і адфарматуйце яго нанова без bigalloc.</translation>
    </message>
    <message>
        <source>Another installation is writing to %1. Wait until it has ended, then start this one again.</source>
        <translation>На %1 зараз запісвае іншае ўсталяванне. Пачакайце, пакуль яно скончыцца, а потым запусціце гэтае ўсталяванне зноў.</translation>
    </message>
    <message>
        <source>Another program keeps writing to %1. Let it finish, then start the installation again.</source>
        <translation>Іншая праграма ўсё яшчэ запісвае на %1. Дачакайцеся, пакуль яна скончыць, а потым пачніце ўсталяванне зноў.</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>Гэта не звычайны файл.</translation>
    </message>
    <message>
        <source>The image&apos;s default entry runs a module of its own boot loader that picks another entry by what it finds on the PC, and which entry it picks cannot be told beforehand. Choose another image.</source>
        <translation>Пункт па змаўчанні ў вобразе запускае модуль уласнага загрузчыка вобраза, які выбірае іншы пункт паводле таго, што знойдзе на камп’ютары, і які пункт ён выбера, загадзя сказаць немагчыма. Выберыце іншы вобраз.</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image in a way that cannot be unpacked here. Choose another image.</source>
        <translation>%1 захоўваецца ў вобразе ў сціснутым выглядзе, які тут немагчыма распакаваць. Выберыце іншы вобраз.</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image, and its data is damaged.</source>
        <translation>%1 захоўваецца ў вобразе ў сціснутым выглядзе, і яго даныя пашкоджаныя.</translation>
    </message>
    <message>
        <source>A process that this program started to keep %1 safe was stopped while the drive was written. Start the installation again.</source>
        <translation>Працэс, які гэтая праграма запусціла, каб засцерагчы %1, быў спынены падчас запісу на дыск. Пачніце ўсталяванне зноў.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 on %2, which has %3 free.</source>
        <translation>Файлам гэтага ўсталявання патрэбна %1 у %2, дзе вольна %3.</translation>
    </message>
    <message>
        <source>The installation was stopped before it was finished.</source>
        <translation>Усталяванне было спынена, перш чым завяршылася.</translation>
    </message>
    <message>
        <source>The image&apos;s boot menu %1 is larger than 1 MiB, so it was not read, and what the image starts cannot be told. Choose another image.</source>
        <translation>Меню загрузкі вобраза %1 большае за 1 MiB, таму яно не было прачытана, і немагчыма сказаць, што запускае вобраз. Выберыце іншы вобраз.</translation>
    </message>
    <message>
        <source>%1 exists already. A hard-disk installation replaces no file in /boot: move it elsewhere, or install without persistence.</source>
        <translation>%1 ужо існуе. Усталяванне на цвёрды дыск не замяняе ніякіх файлаў у /boot: перамясціце гэты файл у іншае месца або ўсталюйце без пастаяннага сховішча.</translation>
    </message>
    <message>
        <source>The FAT file system on %1 claims more room than its partition has.</source>
        <translation>Файлавая сістэма FAT на %1 заяўляе больш месца, чым ёсць у яе раздзеле.</translation>
    </message>
    <message>
        <source>The FAT16 file system on %1 has more clusters than the boot loader reads as FAT16.</source>
        <translation>Файлавая сістэма FAT16 на %1 мае больш кластараў, чым загрузчык чытае як FAT16.</translation>
    </message>
    <message>
        <source>%1 is too large for the file system on %2, which holds files of up to %3.</source>
        <translation>%1 занадта вялікі для файлавай сістэмы на %2, якая змяшчае файлы памерам да %3.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 new files and folders on %2, which has room for %3.</source>
        <translation>Файлам гэтага ўсталявання патрэбна %1 новых файлаў і каталогаў у %2, дзе ёсць месца для %3.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 entries in the top folder of %2, which has %3 free.</source>
        <translation>Файлам гэтага ўсталявання патрэбна %1 запісаў у каранёвым каталогу %2, дзе вольна %3.</translation>
    </message>
    <message>
        <source>%1 exists already, though no installation of %2 is there to have written it. Move it elsewhere, and start the installation again.</source>
        <translation>%1 ужо існуе, хоць тут няма ўсталявання %2, якое магло б яго запісаць. Перамясціце гэты файл у іншае месца і пачніце ўсталяванне зноў.</translation>
    </message>
</context>
<context>
    <name>brinvaleui</name>
    <message>
        <source>Select from a list of supported distributions</source>
        <translation>Выбраць са спіса дыстрыбутываў, якія падтрымліваюцца</translation>
    </message>
    <message>
        <source>&amp;Distribution</source>
        <translation>&amp;Дыстрыбутыў</translation>
    </message>
    <message>
        <source>Select the distribution version</source>
        <translation>Выберыце версію дыстрыбутыва</translation>
    </message>
    <message>
        <source>Specify a disk image file to load</source>
        <translation>Пазначыць файл вобраза дыска для загрузкі</translation>
    </message>
    <message>
        <source>Disk&amp;image</source>
        <translation>&amp;Вобраз дыска</translation>
    </message>
    <message>
        <source>Manually specify a kernel and initrd to load</source>
        <translation>Уручную пазначыць ядро і initrd для загрузкі</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>&amp;Уручную</translation>
    </message>
    <message>
        <source>Select the disk image type</source>
        <translation>Выберыце тып вобраза дыска</translation>
    </message>
    <message>
        <source>Specify a kernel file to load</source>
        <translation>Пазначце файл ядра для загрузкі</translation>
    </message>
    <message>
        <source>&amp;Kernel:</source>
        <translation>&amp;Ядро:</translation>
    </message>
    <message>
        <source>Specify parameters and options to pass to the kernel</source>
        <translation>Пазначце параметры і ключы, якія трэба перадаць ядру</translation>
    </message>
    <message>
        <source>&amp;Options:</source>
        <translation>&amp;Параметры:</translation>
    </message>
    <message>
        <source>Specify a floppy/hard disk image, or CD image (ISO) file to load</source>
        <translation>Пазначце для загрузкі файл вобраза дыскеты, цвёрдага дыска або кампакт-дыска (ISO)</translation>
    </message>
    <message>
        <source>Select kernel file</source>
        <translation>Выбраць файл ядра</translation>
    </message>
    <message>
        <source>Specify an initrd file to load</source>
        <translation>Пазначце файл initrd для загрузкі</translation>
    </message>
    <message>
        <source>Init&amp;rd:</source>
        <translation>Init&amp;rd:</translation>
    </message>
    <message>
        <source>Select disk image file</source>
        <translation>Выбраць файл вобраза дыска</translation>
    </message>
    <message>
        <source>Select initrd file</source>
        <translation>Выбраць файл initrd</translation>
    </message>
    <message>
        <source>Select syslinux.cfg or isolinux.cfg file</source>
        <translation>Выбраць файл syslinux.cfg або isolinux.cfg</translation>
    </message>
    <message>
        <source>Space to reserve for user files which are preserved across reboots. Works only for LiveUSBs for Ubuntu and derivatives. If value exceeds drive capacity, the maximum space available will be used.</source>
        <translation>Месца для файлаў карыстальніка, якія захоўваюцца паміж перазапускамі. Працуе толькі для LiveUSB з Ubuntu і вытворнымі сістэмамі. Калі значэнне перавышае ёмістасць назапашвальніка, будзе выкарыстана ўсё даступнае месца.</translation>
    </message>
    <message>
        <source>Space used to preserve files across reboots (Ubuntu only):</source>
        <translation>Месца для файлаў паміж перазапускамі (толькі Ubuntu):</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>МБ</translation>
    </message>
    <message>
        <source>Select the installation target type</source>
        <translation>Выберыце тып мэтавай прылады</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>&amp;Тып:</translation>
    </message>
    <message>
        <source>Select the target drive to install to</source>
        <translation>Выберыце дыск для ўсталявання</translation>
    </message>
    <message>
        <source>Dri&amp;ve:</source>
        <translation>Ды&amp;ск:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Добра</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасаваць</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выйсці</translation>
    </message>
    <message>
        <source>1. Downloading Files</source>
        <translation>1. Спампоўванне файлаў</translation>
    </message>
    <message>
        <source>2. Extracting and Copying Files</source>
        <translation>2. Выманне і капіяванне файлаў</translation>
    </message>
    <message>
        <source>3. Installing Bootloader</source>
        <translation>3. Усталяванне загрузчыка</translation>
    </message>
    <message>
        <source>4. Installation Complete</source>
        <translation>4. Усталяванне завершана</translation>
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
        <translation>Патрэбны правы root</translation>
    </message>
    <message>
        <source>%2 must be run as root. Close it, and re-run using either:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;or:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</source>
        <translation>%2 трэба запускаць з правамі root. Закрыйце праграму і запусціце яе зноў камандай:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;або:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Uninstaller</source>
        <translation>Выдаленне %1</translation>
    </message>
    <message>
        <source>%1 is currently installed. Remove the existing version?</source>
        <translation>Праграма %1 ужо ўсталявана. Выдаліць наяўную версію?</translation>
    </message>
    <message>
        <source>Uninstallation Complete</source>
        <translation>Выдаленне завершана</translation>
    </message>
    <message>
        <source>%1 has been uninstalled.</source>
        <translation>Праграма %1 выдалена.</translation>
    </message>
    <message>
        <source>%1 could not be removed completely. Start it again for another try.</source>
        <translation>Не ўдалося цалкам выдаліць %1. Запусціце праграму зноў, каб паўтарыць спробу.</translation>
    </message>
    <message>
        <source>To use %1 without removing the installation, delete the file %2.</source>
        <translation>Каб карыстацца %1 без выдалення ўсталяванай версіі, выдаліце файл %2.</translation>
    </message>
    <message>
        <source>The installed files were not found in /boot. If /boot is a partition of its own, mount it and start %1 again.</source>
        <translation>Усталяваныя файлы не знойдзены ў /boot. Калі /boot з’яўляецца асобным раздзелам, прымантуйце яго і запусціце %1 зноў.</translation>
    </message>
</context>
</TS>
