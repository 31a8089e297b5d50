<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr">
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
        <translation>Отварање датотеке одраза диска</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Све датотеке</translation>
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
        <translation>Отварање датотеке језгра</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Све датотеке (*)</translation>
    </message>
    <message>
        <source>Open Initrd File</source>
        <translation>Отварање initrd датотеке</translation>
    </message>
    <message>
        <source>Open Bootloader Config File</source>
        <translation>Отварање датотеке подешавања покретача система</translation>
    </message>
    <message>
        <source>Insert a USB flash drive</source>
        <translation>Прикључите USB флеш меморију</translation>
    </message>
    <message>
        <source>No USB flash drives were found. If you have already inserted a USB drive, try reformatting it as FAT32.</source>
        <translation>Није пронађена ниједна USB флеш меморија. Ако сте је већ прикључили, покушајте да је поново форматирате као FAT32.</translation>
    </message>
    <message>
        <source>%1 not mounted</source>
        <translation>Уређај %1 није монтиран</translation>
    </message>
    <message>
        <source>You must first mount the USB drive %1 to a mountpoint. Most distributions will do this automatically after you remove and reinsert the USB drive.</source>
        <translation>Прво морате да монтирате USB уређај %1. Већина дистрибуција ће то урадити аутоматски када га извадите и поново прикључите.</translation>
    </message>
    <message>
        <source>Select a distro</source>
        <translation>Изаберите дистрибуцију</translation>
    </message>
    <message>
        <source>You must select a distribution to load.</source>
        <translation>Морате да изаберете дистрибуцију за учитавање.</translation>
    </message>
    <message>
        <source>Select a disk image file</source>
        <translation>Изаберите датотеку одраза диска</translation>
    </message>
    <message>
        <source>You must select a disk image file to load.</source>
        <translation>Морате да изаберете датотеку одраза диска за учитавање.</translation>
    </message>
    <message>
        <source>Select a kernel and/or initrd file</source>
        <translation>Изаберите датотеку језгра и/или initrd датотеку</translation>
    </message>
    <message>
        <source>You must select a kernel and/or initrd file to load.</source>
        <translation>Морате да изаберете датотеку језгра и/или initrd датотеку за учитавање.</translation>
    </message>
    <message>
        <source>Diskimage file not found</source>
        <translation>Датотека одраза диска није пронађена</translation>
    </message>
    <message>
        <source>The specified diskimage file %1 does not exist.</source>
        <translation>Наведена датотека одраза диска %1 не постоји.</translation>
    </message>
    <message>
        <source>Kernel file not found</source>
        <translation>Датотека језгра није пронађена</translation>
    </message>
    <message>
        <source>The specified kernel file %1 does not exist.</source>
        <translation>Наведена датотека језгра %1 не постоји.</translation>
    </message>
    <message>
        <source>Initrd file not found</source>
        <translation>Није пронађена initrd датотека</translation>
    </message>
    <message>
        <source>The specified initrd file %1 does not exist.</source>
        <translation>Наведена initrd датотека %1 не постоји.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Преузето:&lt;/b&gt; %1 од %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Копирано:&lt;/b&gt; %1 од %2</translation>
    </message>
    <message>
        <source>(Current)</source>
        <translation>(у току)</translation>
    </message>
    <message>
        <source>(Done)</source>
        <translation>(готово)</translation>
    </message>
    <message>
        <source>%1 exists, overwrite?</source>
        <translation>%1 већ постоји. Заменити?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Press &apos;Yes to All&apos; to overwrite it and not be prompted again, &apos;Yes&apos; to overwrite files on an individual basis, and &apos;No&apos; to retain your existing version. If in doubt, press &apos;Yes to All&apos;.</source>
        <translation>Датотека %1 већ постоји. Притисните „Да за све“ (Yes to All) да је замените без даљих питања, „Да“ (Yes) да потврђујете замену сваке датотеке посебно или „Не“ (No) да задржите постојећу верзију. Ако нисте сигурни, притисните „Да за све“.</translation>
    </message>
    <message>
        <source>%1 is out of space, abort installation?</source>
        <translation>У %1 нема више простора. Прекинути инсталацију?</translation>
    </message>
    <message>
        <source>The directory %1 is out of space. Press &apos;Yes&apos; to abort installation, &apos;No&apos; to ignore this error and attempt to continue installation, and &apos;No to All&apos; to ignore all out-of-space errors.</source>
        <translation>У директоријуму %1 нема више простора. Притисните „Да“ (Yes) да прекинете инсталацију, „Не“ (No) да занемарите ову грешку и покушате да наставите или „Не за све“ (No to All) да занемарите све грешке због недостатка простора.</translation>
    </message>
    <message>
        <source>either</source>
        <translation>било ком од два режима</translation>
    </message>
    <message>
        <source>LiveUSB persistence</source>
        <translation>режиму LiveUSB са трајним складиштем</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>Није могуће пронаћи %1</translation>
    </message>
    <message>
        <source>%1 not found. This is required for %2 install mode.
Install the &quot;%3&quot; package or your distribution&apos;s equivalent.</source>
        <translation>Није могуће пронаћи %1. Ова компонента је неопходна за инсталацију у %2.
Инсталирајте пакет „%3“ или одговарајући пакет своје дистрибуције.</translation>
    </message>
    <message>
        <source>== Select Version ==</source>
        <translation>== Изаберите верзију ==</translation>
    </message>
    <message>
        <source>Welcome to &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt;, the Live Drive Maker. Usage:&lt;ol&gt;&lt;li&gt;Select a distribution and version to download from the list above, or manually specify files to load below.&lt;/li&gt;&lt;li&gt;Select an installation type, and press OK to begin installing.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>Добро дошли у &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt;, програм за прављење дискова са живим системом. Употреба:&lt;ol&gt;&lt;li&gt;Са списка изнад изаберите дистрибуцију и верзију за преузимање или испод ручно наведите датотеке за учитавање.&lt;/li&gt;&lt;li&gt;Изаберите врсту инсталације и притисните „У реду“ да је започнете.&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>== Select Distribution ==</source>
        <translation>== Изаберите дистрибуцију ==</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>USB уређај</translation>
    </message>
    <message>
        <source>Hard Disk</source>
        <translation>Чврсти диск</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracting compressed iso:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Распакивање компресованог ISO одраза:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>Extracting bootloader configuration</source>
        <translation>Распакивање подешавања покретача система</translation>
    </message>
    <message>
        <source>Locating kernel file in %1</source>
        <translation>Тражење датотеке језгра у %1</translation>
    </message>
    <message>
        <source>Locating initrd file in %1</source>
        <translation>Тражење initrd датотеке у %1</translation>
    </message>
    <message>
        <source>Copying kernel file from %1</source>
        <translation>Копирање датотеке језгра из %1</translation>
    </message>
    <message>
        <source>Copying initrd file from %1</source>
        <translation>Копирање initrd датотеке из %1</translation>
    </message>
    <message>
        <source>The disk image %1 holds an unsafe file name: %2</source>
        <translation>Одраз диска %1 садржи небезбедан назив датотеке: %2</translation>
    </message>
    <message>
        <source>Could not read the disk image %1.</source>
        <translation>Није могуће прочитати одраз диска %1.</translation>
    </message>
    <message>
        <source>Extracting files, please wait...</source>
        <translation>Распакивање датотека, сачекајте...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Archive:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Архива:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Извор:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Одредиште:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; 0 of %1 files</source>
        <translation>&lt;b&gt;Распаковано датотека:&lt;/b&gt; 0 од %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; %1 (%2)</source>
        <translation>&lt;b&gt;Извор:&lt;/b&gt; %1 (%2)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1%2</source>
        <translation>&lt;b&gt;Одредиште:&lt;/b&gt; %1%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files</source>
        <translation>&lt;b&gt;Распаковано датотека:&lt;/b&gt; %1 од %2</translation>
    </message>
    <message>
        <source>Setting up persistence</source>
        <translation>Припремање трајног складишта</translation>
    </message>
    <message>
        <source>Could not format the persistence file %1.</source>
        <translation>Није могуће форматирати датотеку трајног складишта %1.</translation>
    </message>
    <message>
        <source>Syncing filesystems</source>
        <translation>Усклађивање система датотека</translation>
    </message>
    <message>
        <source>After rebooting, select the Brinvale menu entry to boot.%1</source>
        <translation>Након поновног покретања изаберите ставку Brinvale у менију за покретање.%1</translation>
    </message>
    <message>
        <source>After rebooting, select the USB boot option in the BIOS boot menu.%1</source>
        <translation>Након поновног покретања изаберите USB уређај у BIOS менију за покретање.%1</translation>
    </message>
    <message>
        <source>This computer does not start with GRUB: %1 does not exist.</source>
        <translation>Овај рачунар не користи GRUB за покретање: %1 не постоји.</translation>
    </message>
    <message>
        <source>Configuring grub2 on %1</source>
        <translation>Подешава се grub2 на %1</translation>
    </message>
    <message>
        <source>Configuring grub on %1</source>
        <translation>Подешава се grub на %1</translation>
    </message>
    <message>
        <source>Could not mark the partition %1 as active.</source>
        <translation>Није могуће означити партицију %1 као активну.</translation>
    </message>
    <message>
        <source>%1 has a GPT partition table, but an MBR partition table is needed.</source>
        <translation>%1 има GPT табелу партиција, а потребна је MBR табела партиција.</translation>
    </message>
    <message>
        <source>Could not write the boot code to %1.</source>
        <translation>Није могуће уписати код за покретање на %1.</translation>
    </message>
    <message>
        <source>Installing extlinux to %1</source>
        <translation>Инсталира се extlinux на %1</translation>
    </message>
    <message>
        <source>Could not install the boot loader on %1.</source>
        <translation>Није могуће инсталирати покретач система на %1.</translation>
    </message>
    <message>
        <source>Installing syslinux to %1</source>
        <translation>Инсталира се syslinux на %1</translation>
    </message>
    <message>
        <source>Downloading files, please wait...</source>
        <translation>Преузимање датотека, сачекајте...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;b&gt;Извор:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Одредиште:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Преузето:&lt;/b&gt; 0 бајтова</translation>
    </message>
    <message>
        <source>The file is too small: %1</source>
        <translation>Датотека је премала: %1</translation>
    </message>
    <message>
        <source>Searching in &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>Тражење у &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>%1/%2 matches in &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</source>
        <translation>Поклапања у &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;: %1/%2</translation>
    </message>
    <message>
        <source>No entry of the boot menu has its kernel on %1.</source>
        <translation>На %1 нема језгра ни за једну ставку менија за покретање.</translation>
    </message>
    <message>
        <source>These files could not be written to %1: %2</source>
        <translation>Ове датотеке није било могуће уписати у %1: %2</translation>
    </message>
    <message>
        <source>Download of %1 %2 from %3 failed. Please try downloading the ISO file from the website directly and supply it via the diskimage option.</source>
        <translation>Преузимање %1 %2 са %3 није успело. Покушајте да преузмете ISO датотеку директно са веб-сајта и наведите је преко опције „Одраз диска“.</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2.</source>
        <translation>Није могуће копирати %1 у %2.</translation>
    </message>
    <message>
        <source>Copying file, please wait...</source>
        <translation>Копирање датотеке, сачекајте...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Копирано:&lt;/b&gt; 0 бајтова</translation>
    </message>
    <message>
        <source>Could not read %1.</source>
        <translation>Није могуће прочитати %1.</translation>
    </message>
    <message>
        <source>Could not write %1.</source>
        <translation>Није могуће уписати %1.</translation>
    </message>
    <message>
        <source>Could not remove %1.</source>
        <translation>Није могуће уклонити %1.</translation>
    </message>
    <message>
        <source>The installation was aborted because %1 is out of space.</source>
        <translation>Инсталација је прекинута јер у %1 нема више простора.</translation>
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
        <translation>Одраз је можда непотпун, оштећен или шифрован. Преузмите га поново или изаберите други.</translation>
    </message>
    <message>
        <source>%1 is on the disk that this system runs from. Choose another drive.</source>
        <translation>%1 се налази на диску са ког ради овај систем. Изаберите други уређај.</translation>
    </message>
    <message>
        <source>Choose another drive, or copy your files off this one and set it up anew with an MBR partition table and a FAT32 partition.</source>
        <translation>Изаберите други уређај или копирајте своје датотеке са овог на друго место, па га поново припремите са MBR табелом партиција и FAT32 партицијом.</translation>
    </message>
    <message>
        <source>%1 holds a file system of type %2, but FAT32, ext2, ext3 or ext4 is needed.</source>
        <translation>%1 садржи систем датотека типа %2, а потребан је FAT32, ext2, ext3 или ext4.</translation>
    </message>
    <message>
        <source>No mirror has a matching file.</source>
        <translation>Ниједан сервер за преузимање нема одговарајућу датотеку.</translation>
    </message>
    <message>
        <source>No server is known for this entry.</source>
        <translation>За ову ставку није познат ниједан сервер.</translation>
    </message>
    <message>
        <source>The server sent a web page in place of the file.</source>
        <translation>Сервер је уместо датотеке послао веб-страницу.</translation>
    </message>
    <message>
        <source>%1 was unmounted during the installation. Mount it again, and start the installation anew.</source>
        <translation>Уређај %1 је демонтиран током инсталације. Поново га монтирајте и покрените инсталацију из почетка.</translation>
    </message>
    <message>
        <source>Not a file</source>
        <translation>Није датотека</translation>
    </message>
    <message>
        <source>%1 is a pipe or a device, which cannot be read as a file. Choose a file.</source>
        <translation>%1 је цев (pipe) или уређај и не може се читати као датотека. Изаберите датотеку.</translation>
    </message>
    <message>
        <source>The start option %1 needs a value.</source>
        <translation>Опција покретања %1 захтева вредност.</translation>
    </message>
    <message>
        <source>The start option %1 does not take the value &quot;%2&quot;.</source>
        <translation>Опција покретања %1 не прихвата вредност „%2“.</translation>
    </message>
    <message>
        <source>Give one of these: %1.</source>
        <translation>Наведите једну од ових вредности: %1.</translation>
    </message>
    <message>
        <source>Unknown start option value</source>
        <translation>Непозната вредност опције покретања</translation>
    </message>
    <message>
        <source>The start option action=listdistros lists the values there are.</source>
        <translation>Опција покретања action=listdistros исписује доступне вредности.</translation>
    </message>
    <message>
        <source>Put it after the start option distribution.</source>
        <translation>Наведите је после опције покретања distribution.</translation>
    </message>
    <message>
        <source>Give the path of a boot configuration file.</source>
        <translation>Наведите путању до датотеке подешавања покретача система.</translation>
    </message>
    <message>
        <source>Could not read the file %1 of the start option %2.</source>
        <translation>Није могуће прочитати датотеку %1 наведену у опцији покретања %2.</translation>
    </message>
    <message>
        <source>Give a partition, such as /dev/sdb1.</source>
        <translation>Наведите партицију, на пример /dev/sdb1.</translation>
    </message>
    <message>
        <source>Give a whole number of MB from 0 to %1.</source>
        <translation>Наведите цео број MB од 0 до %1.</translation>
    </message>
    <message>
        <source>The image&apos;s default entry starts a multiboot kernel, such as Xen, through a module of its own boot loader, and that cannot start from the drive. Choose another image.</source>
        <translation>Подразумевана ставка одраза покреће multiboot језгро, као што је Xen, преко модула сопственог покретача система одраза, а то није могуће покренути са уређаја. Изаберите други одраз.</translation>
    </message>
    <message>
        <source>The GRUB menu %1 is a link to %2, which does not exist. Mount the file system that holds it, and start the installation again.</source>
        <translation>GRUB мени %1 је веза ка %2, који не постоји. Монтирајте систем датотека на ком се налази и поново покрените инсталацију.</translation>
    </message>
    <message>
        <source>There is no GRUB menu to add the entries to: neither %1 nor %2 exists.</source>
        <translation>Не постоји GRUB мени у који би се додале ставке: не постоји ни %1 ни %2.</translation>
    </message>
    <message>
        <source>%1 lies on %2, which is not a plain disk partition. LVM, RAID and encrypted volumes are not supported.</source>
        <translation>%1 се налази на %2, што није обична партиција диска. LVM, RAID и шифровани волумени нису подржани.</translation>
    </message>
    <message>
        <source>/boot holds the files of an earlier installation of %1, but the file %2 that marks it is missing. To remove that installation first, write the two lines &quot;[General]&quot; and &quot;Location=/&quot; into %2, and start %1 again.</source>
        <translation>/boot садржи датотеке раније инсталације програма %1, али недостаје датотека %2 која је означава. Да бисте прво уклонили ту инсталацију, упишите у %2 два реда „[General]“ и „Location=/“ и поново покрените %1.</translation>
    </message>
    <message>
        <source>The FAT file system on %1 has sectors of %2 bytes, but the boot loader needs sectors of %3 bytes, as the drive has.</source>
        <translation>Систем датотека FAT на %1 има секторе од %2 бајтова, а покретачу система потребни су сектори од %3 бајтова, какве има уређај.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew with the usual settings.</source>
        <translation>Копирајте своје датотеке са уређаја на друго место и поново га форматирајте са уобичајеним подешавањима.</translation>
    </message>
    <message>
        <source>The FAT32 file system on %1 has fewer clusters than the boot loader needs.</source>
        <translation>Систем датотека FAT32 на %1 има мање кластера него што је потребно покретачу система.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew as FAT16, or as FAT32 with smaller clusters.</source>
        <translation>Копирајте своје датотеке са уређаја на друго место и поново га форматирајте као FAT16 или као FAT32 са мањим кластерима.</translation>
    </message>
    <message>
        <source>The file system on %1 uses bigalloc, which the boot loader cannot read.</source>
        <translation>Систем датотека на %1 користи bigalloc, па покретач система не може да га чита.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew without bigalloc.</source>
        <translation>Копирајте своје датотеке са уређаја на друго место и поново га форматирајте без bigalloc.</translation>
    </message>
    <message>
        <source>Another installation is writing to %1. Wait until it has ended, then start this one again.</source>
        <translation>Друга инсталација управо уписује на %1. Сачекајте да се заврши, па поново покрените ову инсталацију.</translation>
    </message>
    <message>
        <source>Another program keeps writing to %1. Let it finish, then start the installation again.</source>
        <translation>Други програм и даље уписује у %1. Сачекајте да заврши, па поново покрените инсталацију.</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>Није обична датотека.</translation>
    </message>
    <message>
        <source>The image&apos;s default entry runs a module of its own boot loader that picks another entry by what it finds on the PC, and which entry it picks cannot be told beforehand. Choose another image.</source>
        <translation>Подразумевана ставка одраза покреће модул сопственог покретача система одраза, који бира другу ставку према ономе што пронађе на рачунару, а коју ће ставку изабрати, није могуће унапред знати. Изаберите други одраз.</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image in a way that cannot be unpacked here. Choose another image.</source>
        <translation>Датотека %1 је у одразу сачувана компресована на начин који овде није могуће распаковати. Изаберите други одраз.</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image, and its data is damaged.</source>
        <translation>Датотека %1 је у одразу сачувана компресована, а њени подаци су оштећени.</translation>
    </message>
    <message>
        <source>A process that this program started to keep %1 safe was stopped while the drive was written. Start the installation again.</source>
        <translation>Процес који је овај програм покренуо ради заштите %1 заустављен је током уписивања на уређај. Поново покрените инсталацију.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 on %2, which has %3 free.</source>
        <translation>Датотекама ове инсталације потребно је %1 у %2, где има %3 слободног простора.</translation>
    </message>
    <message>
        <source>The installation was stopped before it was finished.</source>
        <translation>Инсталација је заустављена пре него што је завршена.</translation>
    </message>
    <message>
        <source>The image&apos;s boot menu %1 is larger than 1 MiB, so it was not read, and what the image starts cannot be told. Choose another image.</source>
        <translation>Мени за покретање одраза %1 већи је од 1 MiB, па није прочитан и није могуће знати шта одраз покреће. Изаберите други одраз.</translation>
    </message>
    <message>
        <source>%1 exists already. A hard-disk installation replaces no file in /boot: move it elsewhere, or install without persistence.</source>
        <translation>%1 већ постоји. Инсталација на чврсти диск не замењује ниједну датотеку у /boot: преместите је на друго место или инсталирајте без трајног складишта.</translation>
    </message>
    <message>
        <source>The FAT file system on %1 claims more room than its partition has.</source>
        <translation>Систем датотека FAT на %1 наводи више простора него што има његова партиција.</translation>
    </message>
    <message>
        <source>The FAT16 file system on %1 has more clusters than the boot loader reads as FAT16.</source>
        <translation>Систем датотека FAT16 на %1 има више кластера него што их покретач система чита као FAT16.</translation>
    </message>
    <message>
        <source>%1 is too large for the file system on %2, which holds files of up to %3.</source>
        <translation>Датотека %1 је превелика за систем датотека на %2, који прима датотеке величине до %3.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 new files and folders on %2, which has room for %3.</source>
        <translation>Датотекама ове инсталације потребно је %1 нових датотека и директоријума у %2, где има места за %3.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 entries in the top folder of %2, which has %3 free.</source>
        <translation>Датотекама ове инсталације потребно је %1 уноса у коренском директоријуму %2, где има %3 слободних.</translation>
    </message>
    <message>
        <source>%1 exists already, though no installation of %2 is there to have written it. Move it elsewhere, and start the installation again.</source>
        <translation>%1 већ постоји, иако не постоји инсталација програма %2 која је могла да је упише. Преместите је на друго место и поново покрените инсталацију.</translation>
    </message>
</context>
<context>
    <name>brinvaleui</name>
    <message>
        <source>Select from a list of supported distributions</source>
        <translation>Изаберите са списка подржаних дистрибуција</translation>
    </message>
    <message>
        <source>&amp;Distribution</source>
        <translation>&amp;Дистрибуција</translation>
    </message>
    <message>
        <source>Select the distribution version</source>
        <translation>Изаберите верзију дистрибуције</translation>
    </message>
    <message>
        <source>Specify a disk image file to load</source>
        <translation>Наведите датотеку одраза диска за учитавање</translation>
    </message>
    <message>
        <source>Disk&amp;image</source>
        <translation>&amp;Одраз диска</translation>
    </message>
    <message>
        <source>Manually specify a kernel and initrd to load</source>
        <translation>Ручно наведите језгро и initrd за учитавање</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>&amp;Ручно</translation>
    </message>
    <message>
        <source>Select the disk image type</source>
        <translation>Изаберите врсту одраза диска</translation>
    </message>
    <message>
        <source>Specify a kernel file to load</source>
        <translation>Наведите датотеку језгра за учитавање</translation>
    </message>
    <message>
        <source>&amp;Kernel:</source>
        <translation>&amp;Језгро:</translation>
    </message>
    <message>
        <source>Specify parameters and options to pass to the kernel</source>
        <translation>Наведите параметре и опције који се прослеђују језгру</translation>
    </message>
    <message>
        <source>&amp;Options:</source>
        <translation>О&amp;пције:</translation>
    </message>
    <message>
        <source>Specify a floppy/hard disk image, or CD image (ISO) file to load</source>
        <translation>Наведите датотеку одраза дискете, чврстог диска или компакт-диска (ISO) за учитавање</translation>
    </message>
    <message>
        <source>Select kernel file</source>
        <translation>Изаберите датотеку језгра</translation>
    </message>
    <message>
        <source>Specify an initrd file to load</source>
        <translation>Наведите initrd датотеку за учитавање</translation>
    </message>
    <message>
        <source>Init&amp;rd:</source>
        <translation>Init&amp;rd:</translation>
    </message>
    <message>
        <source>Select disk image file</source>
        <translation>Изаберите датотеку одраза диска</translation>
    </message>
    <message>
        <source>Select initrd file</source>
        <translation>Изаберите initrd датотеку</translation>
    </message>
    <message>
        <source>Select syslinux.cfg or isolinux.cfg file</source>
        <translation>Изаберите датотеку syslinux.cfg или isolinux.cfg</translation>
    </message>
    <message>
        <source>Space to reserve for user files which are preserved across reboots. Works only for LiveUSBs for Ubuntu and derivatives. If value exceeds drive capacity, the maximum space available will be used.</source>
        <translation>Простор за корисничке датотеке које остају сачуване након поновног покретања. Ради само за LiveUSB са системом Ubuntu и његовим дериватима. Ако вредност премашује капацитет уређаја, користиће се сав расположиви простор.</translation>
    </message>
    <message>
        <source>Space used to preserve files across reboots (Ubuntu only):</source>
        <translation>Простор за трајно чување датотека (само Ubuntu):</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Select the installation target type</source>
        <translation>Изаберите врсту одредишта инсталације</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>&amp;Врста:</translation>
    </message>
    <message>
        <source>Select the target drive to install to</source>
        <translation>Изаберите одредишни уређај за инсталацију</translation>
    </message>
    <message>
        <source>Dri&amp;ve:</source>
        <translation>&amp;Уређај:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>У реду</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Откажи</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Изађи</translation>
    </message>
    <message>
        <source>1. Downloading Files</source>
        <translation>1. Преузимање датотека</translation>
    </message>
    <message>
        <source>2. Extracting and Copying Files</source>
        <translation>2. Распакивање и копирање датотека</translation>
    </message>
    <message>
        <source>3. Installing Bootloader</source>
        <translation>3. Инсталирање покретача система</translation>
    </message>
    <message>
        <source>4. Installation Complete</source>
        <translation>4. Инсталација је завршена</translation>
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
        <translation>Потребна су root овлашћења</translation>
    </message>
    <message>
        <source>%2 must be run as root. Close it, and re-run using either:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;or:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</source>
        <translation>%2 морате да покренете као root. Затворите програм и поново га покрените наредбом:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;или:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Uninstaller</source>
        <translation>Деинсталација програма %1</translation>
    </message>
    <message>
        <source>%1 is currently installed. Remove the existing version?</source>
        <translation>Програм %1 је већ инсталиран. Уклонити постојећу верзију?</translation>
    </message>
    <message>
        <source>Uninstallation Complete</source>
        <translation>Деинсталација је завршена</translation>
    </message>
    <message>
        <source>%1 has been uninstalled.</source>
        <translation>Програм %1 је деинсталиран.</translation>
    </message>
    <message>
        <source>%1 could not be removed completely. Start it again for another try.</source>
        <translation>Програм %1 није било могуће потпуно уклонити. Покрените га још једном да покушате поново.</translation>
    </message>
    <message>
        <source>To use %1 without removing the installation, delete the file %2.</source>
        <translation>Да бисте користили %1 без уклањања инсталације, обришите датотеку %2.</translation>
    </message>
    <message>
        <source>The installed files were not found in /boot. If /boot is a partition of its own, mount it and start %1 again.</source>
        <translation>Инсталиране датотеке нису пронађене у /boot. Ако је /boot засебна партиција, монтирајте је и поново покрените %1.</translation>
    </message>
</context>
</TS>
