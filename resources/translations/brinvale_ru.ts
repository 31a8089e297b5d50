<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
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
        <translation>Открыть файл образа диска</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Все файлы</translation>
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
        <translation>Открыть файл ядра</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Open Initrd File</source>
        <translation>Открыть файл initrd</translation>
    </message>
    <message>
        <source>Open Bootloader Config File</source>
        <translation>Открыть файл настроек загрузчика</translation>
    </message>
    <message>
        <source>Insert a USB flash drive</source>
        <translation>Вставьте USB-накопитель</translation>
    </message>
    <message>
        <source>No USB flash drives were found. If you have already inserted a USB drive, try reformatting it as FAT32.</source>
        <translation>USB-накопители не найдены. Если накопитель уже вставлен, попробуйте переформатировать его в FAT32.</translation>
    </message>
    <message>
        <source>%1 not mounted</source>
        <translation>Устройство %1 не смонтировано</translation>
    </message>
    <message>
        <source>You must first mount the USB drive %1 to a mountpoint. Most distributions will do this automatically after you remove and reinsert the USB drive.</source>
        <translation>Сначала нужно смонтировать USB-накопитель %1. В большинстве дистрибутивов это произойдёт автоматически, если извлечь накопитель и вставить его снова.</translation>
    </message>
    <message>
        <source>Select a distro</source>
        <translation>Выберите дистрибутив</translation>
    </message>
    <message>
        <source>You must select a distribution to load.</source>
        <translation>Нужно выбрать дистрибутив для загрузки.</translation>
    </message>
    <message>
        <source>Select a disk image file</source>
        <translation>Выберите файл образа диска</translation>
    </message>
    <message>
        <source>You must select a disk image file to load.</source>
        <translation>Нужно выбрать файл образа диска для загрузки.</translation>
    </message>
    <message>
        <source>Select a kernel and/or initrd file</source>
        <translation>Выберите файл ядра и/или initrd</translation>
    </message>
    <message>
        <source>You must select a kernel and/or initrd file to load.</source>
        <translation>Нужно выбрать файл ядра и/или initrd для загрузки.</translation>
    </message>
    <message>
        <source>Diskimage file not found</source>
        <translation>Файл образа диска не найден</translation>
    </message>
    <message>
        <source>The specified diskimage file %1 does not exist.</source>
        <translation>Указанный файл образа диска %1 не существует.</translation>
    </message>
    <message>
        <source>Kernel file not found</source>
        <translation>Файл ядра не найден</translation>
    </message>
    <message>
        <source>The specified kernel file %1 does not exist.</source>
        <translation>Указанный файл ядра %1 не существует.</translation>
    </message>
    <message>
        <source>Initrd file not found</source>
        <translation>Файл initrd не найден</translation>
    </message>
    <message>
        <source>The specified initrd file %1 does not exist.</source>
        <translation>Указанный файл initrd %1 не существует.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Скачано:&lt;/b&gt; %1 из %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Скопировано:&lt;/b&gt; %1 из %2</translation>
    </message>
    <message>
        <source>(Current)</source>
        <translation>(выполняется)</translation>
    </message>
    <message>
        <source>(Done)</source>
        <translation>(готово)</translation>
    </message>
    <message>
        <source>%1 exists, overwrite?</source>
        <translation>Файл %1 существует. Перезаписать?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Press &apos;Yes to All&apos; to overwrite it and not be prompted again, &apos;Yes&apos; to overwrite files on an individual basis, and &apos;No&apos; to retain your existing version. If in doubt, press &apos;Yes to All&apos;.</source>
        <translation>Файл %1 уже существует. Нажмите «Да для всех», чтобы перезаписать его и больше не видеть этот вопрос, «Да», чтобы подтверждать перезапись каждого файла отдельно, или «Нет», чтобы оставить имеющуюся версию. Если сомневаетесь, нажмите «Да для всех».</translation>
    </message>
    <message>
        <source>%1 is out of space, abort installation?</source>
        <translation>В %1 закончилось место. Прервать установку?</translation>
    </message>
    <message>
        <source>The directory %1 is out of space. Press &apos;Yes&apos; to abort installation, &apos;No&apos; to ignore this error and attempt to continue installation, and &apos;No to All&apos; to ignore all out-of-space errors.</source>
        <translation>В каталоге %1 закончилось место. Нажмите «Да», чтобы прервать установку, «Нет», чтобы пропустить эту ошибку и попытаться продолжить, или «Нет для всех», чтобы пропускать все ошибки нехватки места.</translation>
    </message>
    <message>
        <source>either</source>
        <translation>любом из двух режимов</translation>
    </message>
    <message>
        <source>LiveUSB persistence</source>
        <translation>режиме LiveUSB с постоянным хранилищем</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>Не удалось найти %1</translation>
    </message>
    <message>
        <source>%1 not found. This is required for %2 install mode.
Install the &quot;%3&quot; package or your distribution&apos;s equivalent.</source>
        <translation>Не удалось найти %1. Этот компонент нужен для установки в %2.
Установите пакет «%3» или его аналог из вашего дистрибутива.</translation>
    </message>
    <message>
        <source>== Select Version ==</source>
        <translation>== Выберите версию ==</translation>
    </message>
    <message>
        <source>Welcome to &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt;, the Live Drive Maker. Usage:&lt;ol&gt;&lt;li&gt;Select a distribution and version to download from the list above, or manually specify files to load below.&lt;/li&gt;&lt;li&gt;Select an installation type, and press OK to begin installing.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>Добро пожаловать в &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt; — программу для создания Live-накопителей. Порядок работы:&lt;ol&gt;&lt;li&gt;Выберите в списке выше дистрибутив и версию для скачивания или укажите файлы вручную ниже.&lt;/li&gt;&lt;li&gt;Выберите тип установки и нажмите «ОК», чтобы начать.&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>== Select Distribution ==</source>
        <translation>== Выберите дистрибутив ==</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>USB-накопитель</translation>
    </message>
    <message>
        <source>Hard Disk</source>
        <translation>Жёсткий диск</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracting compressed iso:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Распаковка сжатого ISO-образа:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>Extracting bootloader configuration</source>
        <translation>Извлечение настроек загрузчика</translation>
    </message>
    <message>
        <source>Locating kernel file in %1</source>
        <translation>Поиск файла ядра в %1</translation>
    </message>
    <message>
        <source>Locating initrd file in %1</source>
        <translation>Поиск файла initrd в %1</translation>
    </message>
    <message>
        <source>Copying kernel file from %1</source>
        <translation>Копирование файла ядра из %1</translation>
    </message>
    <message>
        <source>Copying initrd file from %1</source>
        <translation>Копирование файла initrd из %1</translation>
    </message>
    <message>
        <source>The disk image %1 holds an unsafe file name: %2</source>
        <translation>Образ диска %1 содержит небезопасное имя файла: %2</translation>
    </message>
    <message>
        <source>Could not read the disk image %1.</source>
        <translation>Не удалось прочитать образ диска %1.</translation>
    </message>
    <message>
        <source>Extracting files, please wait...</source>
        <translation>Извлечение файлов, подождите...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Archive:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Архив:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Источник:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Назначение:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; 0 of %1 files</source>
        <translation>&lt;b&gt;Извлечено файлов:&lt;/b&gt; 0 из %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; %1 (%2)</source>
        <translation>&lt;b&gt;Источник:&lt;/b&gt; %1 (%2)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1%2</source>
        <translation>&lt;b&gt;Назначение:&lt;/b&gt; %1%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files</source>
        <translation>&lt;b&gt;Извлечено файлов:&lt;/b&gt; %1 из %2</translation>
    </message>
    <message>
        <source>Setting up persistence</source>
        <translation>Настройка постоянного хранилища</translation>
    </message>
    <message>
        <source>Could not format the persistence file %1.</source>
        <translation>Не удалось отформатировать файл постоянного хранилища %1.</translation>
    </message>
    <message>
        <source>Syncing filesystems</source>
        <translation>Синхронизация файловых систем</translation>
    </message>
    <message>
        <source>After rebooting, select the Brinvale menu entry to boot.%1</source>
        <translation>После перезагрузки выберите в загрузочном меню пункт Brinvale.%1</translation>
    </message>
    <message>
        <source>After rebooting, select the USB boot option in the BIOS boot menu.%1</source>
        <translation>После перезагрузки выберите в загрузочном меню BIOS запуск с USB.%1</translation>
    </message>
    <message>
        <source>This computer does not start with GRUB: %1 does not exist.</source>
        <translation>Этот компьютер загружается не через GRUB: %1 не существует.</translation>
    </message>
    <message>
        <source>Configuring grub2 on %1</source>
        <translation>Настройка grub2 на %1</translation>
    </message>
    <message>
        <source>Configuring grub on %1</source>
        <translation>Настройка grub на %1</translation>
    </message>
    <message>
        <source>Could not mark the partition %1 as active.</source>
        <translation>Не удалось пометить раздел %1 как активный.</translation>
    </message>
    <message>
        <source>%1 has a GPT partition table, but an MBR partition table is needed.</source>
        <translation>На %1 используется таблица разделов GPT, а требуется MBR.</translation>
    </message>
    <message>
        <source>Could not write the boot code to %1.</source>
        <translation>Не удалось записать загрузочный код на %1.</translation>
    </message>
    <message>
        <source>Installing extlinux to %1</source>
        <translation>Установка extlinux на %1</translation>
    </message>
    <message>
        <source>Could not install the boot loader on %1.</source>
        <translation>Не удалось установить загрузчик на %1.</translation>
    </message>
    <message>
        <source>Installing syslinux to %1</source>
        <translation>Установка syslinux на %1</translation>
    </message>
    <message>
        <source>Downloading files, please wait...</source>
        <translation>Скачивание файлов, подождите...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;b&gt;Источник:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Назначение:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Скачано:&lt;/b&gt; 0 байт</translation>
    </message>
    <message>
        <source>The file is too small: %1</source>
        <translation>Файл слишком мал: %1</translation>
    </message>
    <message>
        <source>Searching in &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>Поиск в &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>%1/%2 matches in &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</source>
        <translation>Совпадений в &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;: %1/%2</translation>
    </message>
    <message>
        <source>No entry of the boot menu has its kernel on %1.</source>
        <translation>На %1 нет ядра ни для одного пункта загрузочного меню.</translation>
    </message>
    <message>
        <source>These files could not be written to %1: %2</source>
        <translation>Не удалось записать в %1 следующие файлы: %2</translation>
    </message>
    <message>
        <source>Download of %1 %2 from %3 failed. Please try downloading the ISO file from the website directly and supply it via the diskimage option.</source>
        <translation>Не удалось скачать %1 %2 с %3. Попробуйте скачать ISO-файл прямо с сайта и указать его, выбрав вариант «Образ диска».</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2.</source>
        <translation>Не удалось скопировать %1 в %2.</translation>
    </message>
    <message>
        <source>Copying file, please wait...</source>
        <translation>Копирование файла, подождите...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Скопировано:&lt;/b&gt; 0 байт</translation>
    </message>
    <message>
        <source>Could not read %1.</source>
        <translation>Не удалось прочитать %1.</translation>
    </message>
    <message>
        <source>Could not write %1.</source>
        <translation>Не удалось записать %1.</translation>
    </message>
    <message>
        <source>Could not remove %1.</source>
        <translation>Не удалось удалить %1.</translation>
    </message>
    <message>
        <source>The installation was aborted because %1 is out of space.</source>
        <translation>Установка прервана: в %1 закончилось место.</translation>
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
        <translation>Возможно, образ неполный, повреждён или зашифрован. Скачайте его ещё раз или выберите другой.</translation>
    </message>
    <message>
        <source>%1 is on the disk that this system runs from. Choose another drive.</source>
        <translation>%1 находится на диске, с которого запущена эта система. Выберите другой диск.</translation>
    </message>
    <message>
        <source>Choose another drive, or copy your files off this one and set it up anew with an MBR partition table and a FAT32 partition.</source>
        <translation>Выберите другой диск или скопируйте свои файлы с этого в другое место и разметьте его заново, создав таблицу разделов MBR и раздел FAT32.</translation>
    </message>
    <message>
        <source>%1 holds a file system of type %2, but FAT32, ext2, ext3 or ext4 is needed.</source>
        <translation>На %1 используется файловая система типа %2, а требуется FAT32, ext2, ext3 или ext4.</translation>
    </message>
    <message>
        <source>No mirror has a matching file.</source>
        <translation>Ни на одном зеркале нет подходящего файла.</translation>
    </message>
    <message>
        <source>No server is known for this entry.</source>
        <translation>Для этого пункта не известно ни одного сервера.</translation>
    </message>
    <message>
        <source>The server sent a web page in place of the file.</source>
        <translation>Сервер прислал веб-страницу вместо файла.</translation>
    </message>
    <message>
        <source>%1 was unmounted during the installation. Mount it again, and start the installation anew.</source>
        <translation>Устройство %1 было отмонтировано во время установки. Смонтируйте его снова и начните установку заново.</translation>
    </message>
    <message>
        <source>Not a file</source>
        <translation>Это не файл</translation>
    </message>
    <message>
        <source>%1 is a pipe or a device, which cannot be read as a file. Choose a file.</source>
        <translation>%1 — это канал или устройство, его нельзя прочитать как файл. Выберите файл.</translation>
    </message>
    <message>
        <source>The start option %1 needs a value.</source>
        <translation>Для параметра запуска %1 нужно указать значение.</translation>
    </message>
    <message>
        <source>The start option %1 does not take the value &quot;%2&quot;.</source>
        <translation>Параметр запуска %1 не принимает значение «%2».</translation>
    </message>
    <message>
        <source>Give one of these: %1.</source>
        <translation>Укажите одно из значений: %1.</translation>
    </message>
    <message>
        <source>Unknown start option value</source>
        <translation>Неизвестное значение параметра запуска</translation>
    </message>
    <message>
        <source>The start option action=listdistros lists the values there are.</source>
        <translation>Параметр запуска action=listdistros выводит список допустимых значений.</translation>
    </message>
    <message>
        <source>Put it after the start option distribution.</source>
        <translation>Укажите его после параметра запуска distribution.</translation>
    </message>
    <message>
        <source>Give the path of a boot configuration file.</source>
        <translation>Укажите путь к файлу настроек загрузчика.</translation>
    </message>
    <message>
        <source>Could not read the file %1 of the start option %2.</source>
        <translation>Не удалось прочитать файл %1, указанный в параметре запуска %2.</translation>
    </message>
    <message>
        <source>Give a partition, such as /dev/sdb1.</source>
        <translation>Укажите раздел, например /dev/sdb1.</translation>
    </message>
    <message>
        <source>Give a whole number of MB from 0 to %1.</source>
        <translation>Укажите целое число мегабайт (MB) от 0 до %1.</translation>
    </message>
    <message>
        <source>The image&apos;s default entry starts a multiboot kernel, such as Xen, through a module of its own boot loader, and that cannot start from the drive. Choose another image.</source>
        <translation>Пункт по умолчанию в меню образа запускает multiboot-ядро, например Xen, через модуль собственного загрузчика образа, а так запустить систему с накопителя нельзя. Выберите другой образ.</translation>
    </message>
    <message>
        <source>The GRUB menu %1 is a link to %2, which does not exist. Mount the file system that holds it, and start the installation again.</source>
        <translation>Меню GRUB %1 является ссылкой на несуществующий файл %2. Смонтируйте файловую систему, на которой он находится, и начните установку заново.</translation>
    </message>
    <message>
        <source>There is no GRUB menu to add the entries to: neither %1 nor %2 exists.</source>
        <translation>Нет меню GRUB, в которое можно добавить пункты: не существует ни %1, ни %2.</translation>
    </message>
    <message>
        <source>%1 lies on %2, which is not a plain disk partition. LVM, RAID and encrypted volumes are not supported.</source>
        <translation>%1 находится на устройстве %2, которое не является обычным разделом диска. LVM, RAID и зашифрованные тома не поддерживаются.</translation>
    </message>
    <message>
        <source>/boot holds the files of an earlier installation of %1, but the file %2 that marks it is missing. To remove that installation first, write the two lines &quot;[General]&quot; and &quot;Location=/&quot; into %2, and start %1 again.</source>
        <translation>В /boot есть файлы прежней установки %1, но нет файла %2, который её отмечает. Чтобы сначала удалить эту установку, запишите в %2 две строки: «[General]» и «Location=/», и запустите %1 ещё раз.</translation>
    </message>
    <message>
        <source>The FAT file system on %1 has sectors of %2 bytes, but the boot loader needs sectors of %3 bytes, as the drive has.</source>
        <translation>Файловая система FAT на %1 использует секторы размером %2 байт, а загрузчику нужны секторы размером %3 байт, как у самого диска.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew with the usual settings.</source>
        <translation>Скопируйте свои файлы с диска в другое место и отформатируйте его заново с параметрами по умолчанию.</translation>
    </message>
    <message>
        <source>The FAT32 file system on %1 has fewer clusters than the boot loader needs.</source>
        <translation>В файловой системе FAT32 на %1 меньше кластеров, чем нужно загрузчику.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew as FAT16, or as FAT32 with smaller clusters.</source>
        <translation>Скопируйте свои файлы с диска в другое место и отформатируйте его заново в FAT16 или в FAT32 с кластерами меньшего размера.</translation>
    </message>
    <message>
        <source>The file system on %1 uses bigalloc, which the boot loader cannot read.</source>
        <translation>Файловая система на %1 использует bigalloc, а такую файловую систему загрузчик прочитать не может.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew without bigalloc.</source>
        <translation>Скопируйте свои файлы с диска в другое место и отформатируйте его заново без bigalloc.</translation>
    </message>
    <message>
        <source>Another installation is writing to %1. Wait until it has ended, then start this one again.</source>
        <translation>На %1 сейчас выполняет запись другая установка. Дождитесь её окончания, а затем начните эту установку заново.</translation>
    </message>
    <message>
        <source>Another program keeps writing to %1. Let it finish, then start the installation again.</source>
        <translation>Другая программа продолжает запись в %1. Дождитесь, пока она закончит, а затем начните установку заново.</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>Это не обычный файл.</translation>
    </message>
    <message>
        <source>The image&apos;s default entry runs a module of its own boot loader that picks another entry by what it finds on the PC, and which entry it picks cannot be told beforehand. Choose another image.</source>
        <translation>Пункт по умолчанию в меню образа запускает модуль собственного загрузчика образа, который выбирает другой пункт в зависимости от того, что найдёт на компьютере, и какой пункт он выберет, заранее сказать нельзя. Выберите другой образ.</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image in a way that cannot be unpacked here. Choose another image.</source>
        <translation>Файл %1 хранится в образе в сжатом виде, который здесь распаковать нельзя. Выберите другой образ.</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image, and its data is damaged.</source>
        <translation>Файл %1 хранится в образе в сжатом виде, и его данные повреждены.</translation>
    </message>
    <message>
        <source>A process that this program started to keep %1 safe was stopped while the drive was written. Start the installation again.</source>
        <translation>Процесс, запущенный этой программой для защиты %1, был остановлен во время записи на накопитель. Начните установку заново.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 on %2, which has %3 free.</source>
        <translation>Файлам этой установки нужно %1 на %2, а там свободно %3.</translation>
    </message>
    <message>
        <source>The installation was stopped before it was finished.</source>
        <translation>Установка была остановлена до завершения.</translation>
    </message>
    <message>
        <source>The image&apos;s boot menu %1 is larger than 1 MiB, so it was not read, and what the image starts cannot be told. Choose another image.</source>
        <translation>Загрузочное меню образа %1 больше 1 MiB, поэтому оно не было прочитано, и определить, что запускает образ, нельзя. Выберите другой образ.</translation>
    </message>
    <message>
        <source>%1 exists already. A hard-disk installation replaces no file in /boot: move it elsewhere, or install without persistence.</source>
        <translation>%1 уже существует. При установке на жёсткий диск файлы в /boot не заменяются: переместите этот файл в другое место или выполните установку без постоянного хранилища.</translation>
    </message>
    <message>
        <source>The FAT file system on %1 claims more room than its partition has.</source>
        <translation>Файловая система FAT на %1 указывает больший размер, чем есть у её раздела.</translation>
    </message>
    <message>
        <source>The FAT16 file system on %1 has more clusters than the boot loader reads as FAT16.</source>
        <translation>В файловой системе FAT16 на %1 больше кластеров, чем загрузчик может прочитать как FAT16.</translation>
    </message>
    <message>
        <source>%1 is too large for the file system on %2, which holds files of up to %3.</source>
        <translation>%1 слишком велик для файловой системы на %2, которая вмещает файлы размером не более %3.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 new files and folders on %2, which has room for %3.</source>
        <translation>Файлам этой установки нужно %1 новых файлов и каталогов на %2, а места там хватает только на %3.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 entries in the top folder of %2, which has %3 free.</source>
        <translation>Файлам этой установки нужно %1 записей в корневом каталоге %2, а свободных записей там %3.</translation>
    </message>
    <message>
        <source>%1 exists already, though no installation of %2 is there to have written it. Move it elsewhere, and start the installation again.</source>
        <translation>%1 уже существует, хотя нет установки %2, которая могла бы его записать. Переместите этот файл в другое место и начните установку заново.</translation>
    </message>
</context>
<context>
    <name>brinvaleui</name>
    <message>
        <source>Select from a list of supported distributions</source>
        <translation>Выбрать из списка поддерживаемых дистрибутивов</translation>
    </message>
    <message>
        <source>&amp;Distribution</source>
        <translation>&amp;Дистрибутив</translation>
    </message>
    <message>
        <source>Select the distribution version</source>
        <translation>Выберите версию дистрибутива</translation>
    </message>
    <message>
        <source>Specify a disk image file to load</source>
        <translation>Указать файл образа диска для загрузки</translation>
    </message>
    <message>
        <source>Disk&amp;image</source>
        <translation>&amp;Образ диска</translation>
    </message>
    <message>
        <source>Manually specify a kernel and initrd to load</source>
        <translation>Вручную указать ядро и initrd для загрузки</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>&amp;Вручную</translation>
    </message>
    <message>
        <source>Select the disk image type</source>
        <translation>Выберите тип образа диска</translation>
    </message>
    <message>
        <source>Specify a kernel file to load</source>
        <translation>Укажите файл ядра для загрузки</translation>
    </message>
    <message>
        <source>&amp;Kernel:</source>
        <translation>&amp;Ядро:</translation>
    </message>
    <message>
        <source>Specify parameters and options to pass to the kernel</source>
        <translation>Укажите параметры и ключи, передаваемые ядру</translation>
    </message>
    <message>
        <source>&amp;Options:</source>
        <translation>&amp;Параметры:</translation>
    </message>
    <message>
        <source>Specify a floppy/hard disk image, or CD image (ISO) file to load</source>
        <translation>Укажите для загрузки файл образа дискеты, жёсткого диска или компакт-диска (ISO)</translation>
    </message>
    <message>
        <source>Select kernel file</source>
        <translation>Выбрать файл ядра</translation>
    </message>
    <message>
        <source>Specify an initrd file to load</source>
        <translation>Укажите файл initrd для загрузки</translation>
    </message>
    <message>
        <source>Init&amp;rd:</source>
        <translation>Init&amp;rd:</translation>
    </message>
    <message>
        <source>Select disk image file</source>
        <translation>Выбрать файл образа диска</translation>
    </message>
    <message>
        <source>Select initrd file</source>
        <translation>Выбрать файл initrd</translation>
    </message>
    <message>
        <source>Select syslinux.cfg or isolinux.cfg file</source>
        <translation>Выбрать файл syslinux.cfg или isolinux.cfg</translation>
    </message>
    <message>
        <source>Space to reserve for user files which are preserved across reboots. Works only for LiveUSBs for Ubuntu and derivatives. If value exceeds drive capacity, the maximum space available will be used.</source>
        <translation>Место для файлов пользователя, которые сохраняются между перезагрузками. Работает только для LiveUSB с Ubuntu и производными от неё системами. Если значение превышает ёмкость накопителя, будет занято всё доступное место.</translation>
    </message>
    <message>
        <source>Space used to preserve files across reboots (Ubuntu only):</source>
        <translation>Место для файлов между перезагрузками (только Ubuntu):</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>МБ</translation>
    </message>
    <message>
        <source>Select the installation target type</source>
        <translation>Выберите тип целевого устройства</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>&amp;Тип:</translation>
    </message>
    <message>
        <source>Select the target drive to install to</source>
        <translation>Выберите диск для установки</translation>
    </message>
    <message>
        <source>Dri&amp;ve:</source>
        <translation>Д&amp;иск:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>1. Downloading Files</source>
        <translation>1. Скачивание файлов</translation>
    </message>
    <message>
        <source>2. Extracting and Copying Files</source>
        <translation>2. Извлечение и копирование файлов</translation>
    </message>
    <message>
        <source>3. Installing Bootloader</source>
        <translation>3. Установка загрузчика</translation>
    </message>
    <message>
        <source>4. Installation Complete</source>
        <translation>4. Установка завершена</translation>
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
        <translation>Требуются права root</translation>
    </message>
    <message>
        <source>%2 must be run as root. Close it, and re-run using either:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;or:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</source>
        <translation>%2 нужно запускать с правами root. Закройте программу и запустите её снова командой:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;или:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Uninstaller</source>
        <translation>Удаление %1</translation>
    </message>
    <message>
        <source>%1 is currently installed. Remove the existing version?</source>
        <translation>Программа %1 уже установлена. Удалить имеющуюся версию?</translation>
    </message>
    <message>
        <source>Uninstallation Complete</source>
        <translation>Удаление завершено</translation>
    </message>
    <message>
        <source>%1 has been uninstalled.</source>
        <translation>Программа %1 удалена.</translation>
    </message>
    <message>
        <source>%1 could not be removed completely. Start it again for another try.</source>
        <translation>Не удалось полностью удалить %1. Запустите программу ещё раз, чтобы повторить попытку.</translation>
    </message>
    <message>
        <source>To use %1 without removing the installation, delete the file %2.</source>
        <translation>Чтобы пользоваться %1, сохранив установленную систему, удалите файл %2.</translation>
    </message>
    <message>
        <source>The installed files were not found in /boot. If /boot is a partition of its own, mount it and start %1 again.</source>
        <translation>Установленные файлы не найдены в /boot. Если /boot — отдельный раздел, смонтируйте его и запустите %1 ещё раз.</translation>
    </message>
</context>
</TS>
