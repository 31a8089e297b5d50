<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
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
        <translation>Otwórz plik obrazu dysku</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Wszystkie pliki</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Floppy</source>
        <translation>Dyskietka</translation>
    </message>
    <message>
        <source>Open Kernel File</source>
        <translation>Otwórz plik jądra</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Open Initrd File</source>
        <translation>Otwórz plik initrd</translation>
    </message>
    <message>
        <source>Open Bootloader Config File</source>
        <translation>Otwórz plik konfiguracji programu rozruchowego</translation>
    </message>
    <message>
        <source>Insert a USB flash drive</source>
        <translation>Podłącz pamięć USB</translation>
    </message>
    <message>
        <source>No USB flash drives were found. If you have already inserted a USB drive, try reformatting it as FAT32.</source>
        <translation>Nie znaleziono żadnej pamięci USB. Jeśli jest już podłączona, spróbuj sformatować ją ponownie jako FAT32.</translation>
    </message>
    <message>
        <source>%1 not mounted</source>
        <translation>Nie zamontowano %1</translation>
    </message>
    <message>
        <source>You must first mount the USB drive %1 to a mountpoint. Most distributions will do this automatically after you remove and reinsert the USB drive.</source>
        <translation>Najpierw trzeba zamontować dysk USB %1. Większość dystrybucji zrobi to automatycznie po jego odłączeniu i ponownym podłączeniu.</translation>
    </message>
    <message>
        <source>Select a distro</source>
        <translation>Wybierz dystrybucję</translation>
    </message>
    <message>
        <source>You must select a distribution to load.</source>
        <translation>Należy wybrać dystrybucję do wczytania.</translation>
    </message>
    <message>
        <source>Select a disk image file</source>
        <translation>Wybierz plik obrazu dysku</translation>
    </message>
    <message>
        <source>You must select a disk image file to load.</source>
        <translation>Należy wybrać plik obrazu dysku do wczytania.</translation>
    </message>
    <message>
        <source>Select a kernel and/or initrd file</source>
        <translation>Wybierz plik jądra i/lub initrd</translation>
    </message>
    <message>
        <source>You must select a kernel and/or initrd file to load.</source>
        <translation>Należy wybrać plik jądra i/lub initrd do wczytania.</translation>
    </message>
    <message>
        <source>Diskimage file not found</source>
        <translation>Nie znaleziono pliku obrazu dysku</translation>
    </message>
    <message>
        <source>The specified diskimage file %1 does not exist.</source>
        <translation>Podany plik obrazu dysku %1 nie istnieje.</translation>
    </message>
    <message>
        <source>Kernel file not found</source>
        <translation>Nie znaleziono pliku jądra</translation>
    </message>
    <message>
        <source>The specified kernel file %1 does not exist.</source>
        <translation>Podany plik jądra %1 nie istnieje.</translation>
    </message>
    <message>
        <source>Initrd file not found</source>
        <translation>Nie znaleziono pliku initrd</translation>
    </message>
    <message>
        <source>The specified initrd file %1 does not exist.</source>
        <translation>Podany plik initrd %1 nie istnieje.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Pobrano:&lt;/b&gt; %1 z %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Skopiowano:&lt;/b&gt; %1 z %2</translation>
    </message>
    <message>
        <source>(Current)</source>
        <translation>(w toku)</translation>
    </message>
    <message>
        <source>(Done)</source>
        <translation>(gotowe)</translation>
    </message>
    <message>
        <source>%1 exists, overwrite?</source>
        <translation>%1 już istnieje. Zastąpić?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Press &apos;Yes to All&apos; to overwrite it and not be prompted again, &apos;Yes&apos; to overwrite files on an individual basis, and &apos;No&apos; to retain your existing version. If in doubt, press &apos;Yes to All&apos;.</source>
        <translation>Plik %1 już istnieje. Naciśnij „Tak dla wszystkich”, aby go zastąpić i pominąć kolejne pytania, „Tak”, aby potwierdzać zastąpienie każdego pliku osobno, lub „Nie”, aby zachować obecną wersję. W razie wątpliwości naciśnij „Tak dla wszystkich”.</translation>
    </message>
    <message>
        <source>%1 is out of space, abort installation?</source>
        <translation>Brak miejsca w %1. Przerwać instalację?</translation>
    </message>
    <message>
        <source>The directory %1 is out of space. Press &apos;Yes&apos; to abort installation, &apos;No&apos; to ignore this error and attempt to continue installation, and &apos;No to All&apos; to ignore all out-of-space errors.</source>
        <translation>W katalogu %1 zabrakło miejsca. Naciśnij „Tak”, aby przerwać instalację, „Nie”, aby zignorować ten błąd i spróbować kontynuować, lub „Nie dla wszystkich”, aby ignorować wszystkie błędy braku miejsca.</translation>
    </message>
    <message>
        <source>either</source>
        <translation>obu trybach instalacji</translation>
    </message>
    <message>
        <source>LiveUSB persistence</source>
        <translation>trybie instalacji LiveUSB z trwałym zapisem danych</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>Nie znaleziono %1</translation>
    </message>
    <message>
        <source>%1 not found. This is required for %2 install mode.
Install the &quot;%3&quot; package or your distribution&apos;s equivalent.</source>
        <translation>Nie znaleziono %1. Ten składnik jest wymagany w %2.
Zainstaluj pakiet „%3” lub jego odpowiednik w swojej dystrybucji.</translation>
    </message>
    <message>
        <source>== Select Version ==</source>
        <translation>== Wybierz wersję ==</translation>
    </message>
    <message>
        <source>Welcome to &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt;, the Live Drive Maker. Usage:&lt;ol&gt;&lt;li&gt;Select a distribution and version to download from the list above, or manually specify files to load below.&lt;/li&gt;&lt;li&gt;Select an installation type, and press OK to begin installing.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>Witamy w &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt;, programie do tworzenia nośników z systemem live. Sposób użycia:&lt;ol&gt;&lt;li&gt;Wybierz z powyższej listy dystrybucję i wersję do pobrania albo wskaż poniżej ręcznie pliki do wczytania.&lt;/li&gt;&lt;li&gt;Wybierz typ instalacji i naciśnij OK, aby ją rozpocząć.&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>== Select Distribution ==</source>
        <translation>== Wybierz dystrybucję ==</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>Dysk USB</translation>
    </message>
    <message>
        <source>Hard Disk</source>
        <translation>Dysk twardy</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracting compressed iso:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Rozpakowywanie skompresowanego obrazu ISO:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>Extracting bootloader configuration</source>
        <translation>Rozpakowywanie konfiguracji programu rozruchowego</translation>
    </message>
    <message>
        <source>Locating kernel file in %1</source>
        <translation>Wyszukiwanie pliku jądra w %1</translation>
    </message>
    <message>
        <source>Locating initrd file in %1</source>
        <translation>Wyszukiwanie pliku initrd w %1</translation>
    </message>
    <message>
        <source>Copying kernel file from %1</source>
        <translation>Kopiowanie pliku jądra z %1</translation>
    </message>
    <message>
        <source>Copying initrd file from %1</source>
        <translation>Kopiowanie pliku initrd z %1</translation>
    </message>
    <message>
        <source>The disk image %1 holds an unsafe file name: %2</source>
        <translation>Obraz dysku %1 zawiera niebezpieczną nazwę pliku: %2</translation>
    </message>
    <message>
        <source>Could not read the disk image %1.</source>
        <translation>Nie udało się odczytać obrazu dysku %1.</translation>
    </message>
    <message>
        <source>Extracting files, please wait...</source>
        <translation>Rozpakowywanie plików, proszę czekać...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Archive:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Archiwum:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Źródło:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Miejsce docelowe:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; 0 of %1 files</source>
        <translation>&lt;b&gt;Rozpakowane pliki:&lt;/b&gt; 0 z %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; %1 (%2)</source>
        <translation>&lt;b&gt;Źródło:&lt;/b&gt; %1 (%2)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1%2</source>
        <translation>&lt;b&gt;Miejsce docelowe:&lt;/b&gt; %1%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files</source>
        <translation>&lt;b&gt;Rozpakowane pliki:&lt;/b&gt; %1 z %2</translation>
    </message>
    <message>
        <source>Setting up persistence</source>
        <translation>Przygotowywanie trwałego zapisu danych</translation>
    </message>
    <message>
        <source>Could not format the persistence file %1.</source>
        <translation>Nie udało się sformatować pliku trwałego zapisu danych %1.</translation>
    </message>
    <message>
        <source>Syncing filesystems</source>
        <translation>Synchronizowanie systemów plików</translation>
    </message>
    <message>
        <source>After rebooting, select the Brinvale menu entry to boot.%1</source>
        <translation>Po ponownym uruchomieniu wybierz w menu rozruchowym pozycję Brinvale.%1</translation>
    </message>
    <message>
        <source>After rebooting, select the USB boot option in the BIOS boot menu.%1</source>
        <translation>Po ponownym uruchomieniu wybierz w menu rozruchowym BIOS-u rozruch z USB.%1</translation>
    </message>
    <message>
        <source>This computer does not start with GRUB: %1 does not exist.</source>
        <translation>Ten komputer nie uruchamia się za pomocą programu GRUB: %1 nie istnieje.</translation>
    </message>
    <message>
        <source>Configuring grub2 on %1</source>
        <translation>Konfigurowanie grub2 na %1</translation>
    </message>
    <message>
        <source>Configuring grub on %1</source>
        <translation>Konfigurowanie grub na %1</translation>
    </message>
    <message>
        <source>Could not mark the partition %1 as active.</source>
        <translation>Nie udało się oznaczyć partycji %1 jako aktywnej.</translation>
    </message>
    <message>
        <source>%1 has a GPT partition table, but an MBR partition table is needed.</source>
        <translation>%1 ma tablicę partycji GPT, a wymagana jest tablica partycji MBR.</translation>
    </message>
    <message>
        <source>Could not write the boot code to %1.</source>
        <translation>Nie udało się zapisać kodu rozruchowego na %1.</translation>
    </message>
    <message>
        <source>Installing extlinux to %1</source>
        <translation>Instalowanie extlinux na %1</translation>
    </message>
    <message>
        <source>Could not install the boot loader on %1.</source>
        <translation>Nie udało się zainstalować programu rozruchowego na %1.</translation>
    </message>
    <message>
        <source>Installing syslinux to %1</source>
        <translation>Instalowanie syslinux na %1</translation>
    </message>
    <message>
        <source>Downloading files, please wait...</source>
        <translation>Pobieranie plików, proszę czekać...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;b&gt;Źródło:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Miejsce docelowe:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Pobrano:&lt;/b&gt; 0 bajtów</translation>
    </message>
    <message>
        <source>The file is too small: %1</source>
        <translation>Plik jest za mały: %1</translation>
    </message>
    <message>
        <source>Searching in &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>Wyszukiwanie w &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>%1/%2 matches in &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</source>
        <translation>Dopasowania w &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;: %1/%2</translation>
    </message>
    <message>
        <source>No entry of the boot menu has its kernel on %1.</source>
        <translation>Na %1 nie ma jądra dla żadnej pozycji menu rozruchowego.</translation>
    </message>
    <message>
        <source>These files could not be written to %1: %2</source>
        <translation>Nie udało się zapisać w %1 tych plików: %2</translation>
    </message>
    <message>
        <source>Download of %1 %2 from %3 failed. Please try downloading the ISO file from the website directly and supply it via the diskimage option.</source>
        <translation>Nie udało się pobrać %1 %2 z %3. Spróbuj pobrać plik ISO bezpośrednio ze strony internetowej i wskazać go za pomocą opcji „Obraz dysku”.</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2.</source>
        <translation>Nie udało się skopiować %1 do %2.</translation>
    </message>
    <message>
        <source>Copying file, please wait...</source>
        <translation>Kopiowanie pliku, proszę czekać...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Skopiowano:&lt;/b&gt; 0 bajtów</translation>
    </message>
    <message>
        <source>Could not read %1.</source>
        <translation>Nie udało się odczytać %1.</translation>
    </message>
    <message>
        <source>Could not write %1.</source>
        <translation>Nie udało się zapisać %1.</translation>
    </message>
    <message>
        <source>Could not remove %1.</source>
        <translation>Nie udało się usunąć %1.</translation>
    </message>
    <message>
        <source>The installation was aborted because %1 is out of space.</source>
        <translation>Przerwano instalację, ponieważ w %1 zabrakło miejsca.</translation>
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
        <translation>Obraz może być niekompletny, uszkodzony lub zaszyfrowany. Pobierz go ponownie albo wybierz inny.</translation>
    </message>
    <message>
        <source>%1 is on the disk that this system runs from. Choose another drive.</source>
        <translation>%1 znajduje się na dysku, z którego działa ten system. Wybierz inny dysk.</translation>
    </message>
    <message>
        <source>Choose another drive, or copy your files off this one and set it up anew with an MBR partition table and a FAT32 partition.</source>
        <translation>Wybierz inny dysk albo skopiuj swoje pliki z tego dysku w inne miejsce i przygotuj go od nowa, tworząc tablicę partycji MBR i partycję FAT32.</translation>
    </message>
    <message>
        <source>%1 holds a file system of type %2, but FAT32, ext2, ext3 or ext4 is needed.</source>
        <translation>%1 zawiera system plików typu %2, a wymagany jest FAT32, ext2, ext3 lub ext4.</translation>
    </message>
    <message>
        <source>No mirror has a matching file.</source>
        <translation>Żaden serwer lustrzany nie ma pasującego pliku.</translation>
    </message>
    <message>
        <source>No server is known for this entry.</source>
        <translation>Dla tej pozycji nie jest znany żaden serwer.</translation>
    </message>
    <message>
        <source>The server sent a web page in place of the file.</source>
        <translation>Serwer wysłał stronę internetową zamiast pliku.</translation>
    </message>
    <message>
        <source>%1 was unmounted during the installation. Mount it again, and start the installation anew.</source>
        <translation>Podczas instalacji odmontowano %1. Zamontuj go ponownie i rozpocznij instalację od nowa.</translation>
    </message>
    <message>
        <source>Not a file</source>
        <translation>To nie jest plik</translation>
    </message>
    <message>
        <source>%1 is a pipe or a device, which cannot be read as a file. Choose a file.</source>
        <translation>%1 jest potokiem lub urządzeniem, którego nie można odczytać jako pliku. Wybierz plik.</translation>
    </message>
    <message>
        <source>The start option %1 needs a value.</source>
        <translation>Opcja uruchomienia %1 wymaga wartości.</translation>
    </message>
    <message>
        <source>The start option %1 does not take the value &quot;%2&quot;.</source>
        <translation>Opcja uruchomienia %1 nie przyjmuje wartości „%2”.</translation>
    </message>
    <message>
        <source>Give one of these: %1.</source>
        <translation>Podaj jedną z tych wartości: %1.</translation>
    </message>
    <message>
        <source>Unknown start option value</source>
        <translation>Nieznana wartość opcji uruchomienia</translation>
    </message>
    <message>
        <source>The start option action=listdistros lists the values there are.</source>
        <translation>Opcja uruchomienia action=listdistros wyświetla dostępne wartości.</translation>
    </message>
    <message>
        <source>Put it after the start option distribution.</source>
        <translation>Umieść ją po opcji uruchomienia distribution.</translation>
    </message>
    <message>
        <source>Give the path of a boot configuration file.</source>
        <translation>Podaj ścieżkę do pliku konfiguracji programu rozruchowego.</translation>
    </message>
    <message>
        <source>Could not read the file %1 of the start option %2.</source>
        <translation>Nie udało się odczytać pliku %1 podanego w opcji uruchomienia %2.</translation>
    </message>
    <message>
        <source>Give a partition, such as /dev/sdb1.</source>
        <translation>Podaj partycję, np. /dev/sdb1.</translation>
    </message>
    <message>
        <source>Give a whole number of MB from 0 to %1.</source>
        <translation>Podaj całkowitą liczbę MB od 0 do %1.</translation>
    </message>
    <message>
        <source>The image&apos;s default entry starts a multiboot kernel, such as Xen, through a module of its own boot loader, and that cannot start from the drive. Choose another image.</source>
        <translation>Domyślna pozycja menu obrazu uruchamia jądro multiboot, np. Xen, za pomocą modułu własnego programu rozruchowego obrazu, a tego nie da się uruchomić z dysku. Wybierz inny obraz.</translation>
    </message>
    <message>
        <source>The GRUB menu %1 is a link to %2, which does not exist. Mount the file system that holds it, and start the installation again.</source>
        <translation>Menu GRUB %1 jest dowiązaniem do nieistniejącego pliku %2. Zamontuj system plików, na którym ten plik się znajduje, i rozpocznij instalację od nowa.</translation>
    </message>
    <message>
        <source>There is no GRUB menu to add the entries to: neither %1 nor %2 exists.</source>
        <translation>Nie ma menu GRUB, do którego można by dodać pozycje: nie istnieje ani %1, ani %2.</translation>
    </message>
    <message>
        <source>%1 lies on %2, which is not a plain disk partition. LVM, RAID and encrypted volumes are not supported.</source>
        <translation>%1 znajduje się na urządzeniu %2, które nie jest zwykłą partycją dysku. LVM, RAID i zaszyfrowane woluminy nie są obsługiwane.</translation>
    </message>
    <message>
        <source>/boot holds the files of an earlier installation of %1, but the file %2 that marks it is missing. To remove that installation first, write the two lines &quot;[General]&quot; and &quot;Location=/&quot; into %2, and start %1 again.</source>
        <translation>/boot zawiera pliki wcześniejszej instalacji programu %1, ale brakuje pliku %2, który ją oznacza. Aby najpierw usunąć tę instalację, wpisz do pliku %2 dwa wiersze: „[General]” i „Location=/”, a następnie ponownie uruchom program %1.</translation>
    </message>
    <message>
        <source>The FAT file system on %1 has sectors of %2 bytes, but the boot loader needs sectors of %3 bytes, as the drive has.</source>
        <translation>System plików FAT na %1 ma sektory %2-bajtowe, a program rozruchowy wymaga sektorów %3-bajtowych, czyli takich, jakie ma dysk.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew with the usual settings.</source>
        <translation>Skopiuj swoje pliki z dysku w inne miejsce i sformatuj go od nowa ze standardowymi ustawieniami.</translation>
    </message>
    <message>
        <source>The FAT32 file system on %1 has fewer clusters than the boot loader needs.</source>
        <translation>System plików FAT32 na %1 ma mniej klastrów, niż wymaga program rozruchowy.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew as FAT16, or as FAT32 with smaller clusters.</source>
        <translation>Skopiuj swoje pliki z dysku w inne miejsce i sformatuj go od nowa jako FAT16 albo jako FAT32 z mniejszymi klastrami.</translation>
    </message>
    <message>
        <source>The file system on %1 uses bigalloc, which the boot loader cannot read.</source>
        <translation>System plików na %1 używa funkcji bigalloc, przez co program rozruchowy nie może go odczytać.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew without bigalloc.</source>
        <translation>Skopiuj swoje pliki z dysku w inne miejsce i sformatuj go od nowa bez funkcji bigalloc.</translation>
    </message>
    <message>
        <source>Another installation is writing to %1. Wait until it has ended, then start this one again.</source>
        <translation>Inna instalacja zapisuje właśnie dane na %1. Zaczekaj, aż się zakończy, a potem ponownie rozpocznij tę instalację.</translation>
    </message>
    <message>
        <source>Another program keeps writing to %1. Let it finish, then start the installation again.</source>
        <translation>Inny program wciąż zapisuje dane w %1. Zaczekaj, aż skończy, a potem ponownie rozpocznij instalację.</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>To nie jest zwykły plik.</translation>
    </message>
    <message>
        <source>The image&apos;s default entry runs a module of its own boot loader that picks another entry by what it finds on the PC, and which entry it picks cannot be told beforehand. Choose another image.</source>
        <translation>Domyślna pozycja menu obrazu uruchamia moduł własnego programu rozruchowego obrazu, który wybiera inną pozycję zależnie od tego, co znajdzie w komputerze, a tego, którą pozycję wybierze, nie da się przewidzieć. Wybierz inny obraz.</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image in a way that cannot be unpacked here. Choose another image.</source>
        <translation>Plik %1 jest zapisany w obrazie w postaci skompresowanej, której nie da się tutaj rozpakować. Wybierz inny obraz.</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image, and its data is damaged.</source>
        <translation>Plik %1 jest zapisany w obrazie w postaci skompresowanej, a jego dane są uszkodzone.</translation>
    </message>
    <message>
        <source>A process that this program started to keep %1 safe was stopped while the drive was written. Start the installation again.</source>
        <translation>Proces uruchomiony przez ten program w celu ochrony %1 został zatrzymany podczas zapisu na dysk. Rozpocznij instalację od nowa.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 on %2, which has %3 free.</source>
        <translation>Pliki tej instalacji wymagają %1 w %2, a wolnego miejsca jest tam %3.</translation>
    </message>
    <message>
        <source>The installation was stopped before it was finished.</source>
        <translation>Instalacja została zatrzymana przed zakończeniem.</translation>
    </message>
    <message>
        <source>The image&apos;s boot menu %1 is larger than 1 MiB, so it was not read, and what the image starts cannot be told. Choose another image.</source>
        <translation>Menu rozruchowe obrazu %1 jest większe niż 1 MiB, więc nie zostało odczytane i nie da się ustalić, co obraz uruchamia. Wybierz inny obraz.</translation>
    </message>
    <message>
        <source>%1 exists already. A hard-disk installation replaces no file in /boot: move it elsewhere, or install without persistence.</source>
        <translation>%1 już istnieje. Instalacja na dysku twardym nie zastępuje żadnego pliku w /boot: przenieś ten plik w inne miejsce albo zainstaluj bez trwałego zapisu danych.</translation>
    </message>
    <message>
        <source>The FAT file system on %1 claims more room than its partition has.</source>
        <translation>System plików FAT na %1 deklaruje więcej miejsca, niż ma jego partycja.</translation>
    </message>
    <message>
        <source>The FAT16 file system on %1 has more clusters than the boot loader reads as FAT16.</source>
        <translation>System plików FAT16 na %1 ma więcej klastrów, niż program rozruchowy odczytuje jako FAT16.</translation>
    </message>
    <message>
        <source>%1 is too large for the file system on %2, which holds files of up to %3.</source>
        <translation>Plik %1 jest za duży dla systemu plików na %2, który mieści pliki o rozmiarze do %3.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 new files and folders on %2, which has room for %3.</source>
        <translation>Pliki tej instalacji wymagają %1 nowych plików i katalogów w %2, a miejsca jest tam na %3.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 entries in the top folder of %2, which has %3 free.</source>
        <translation>Pliki tej instalacji wymagają %1 wpisów w katalogu głównym %2, a wolnych jest tam %3.</translation>
    </message>
    <message>
        <source>%1 exists already, though no installation of %2 is there to have written it. Move it elsewhere, and start the installation again.</source>
        <translation>%1 już istnieje, choć nie ma instalacji programu %2, która mogłaby go zapisać. Przenieś ten plik w inne miejsce i rozpocznij instalację od nowa.</translation>
    </message>
</context>
<context>
    <name>brinvaleui</name>
    <message>
        <source>Select from a list of supported distributions</source>
        <translation>Wybierz z listy obsługiwanych dystrybucji</translation>
    </message>
    <message>
        <source>&amp;Distribution</source>
        <translation>&amp;Dystrybucja</translation>
    </message>
    <message>
        <source>Select the distribution version</source>
        <translation>Wybierz wersję dystrybucji</translation>
    </message>
    <message>
        <source>Specify a disk image file to load</source>
        <translation>Wskaż plik obrazu dysku do wczytania</translation>
    </message>
    <message>
        <source>Disk&amp;image</source>
        <translation>O&amp;braz dysku</translation>
    </message>
    <message>
        <source>Manually specify a kernel and initrd to load</source>
        <translation>Wskaż ręcznie jądro i initrd do wczytania</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>&amp;Własne</translation>
    </message>
    <message>
        <source>Select the disk image type</source>
        <translation>Wybierz typ obrazu dysku</translation>
    </message>
    <message>
        <source>Specify a kernel file to load</source>
        <translation>Wskaż plik jądra do wczytania</translation>
    </message>
    <message>
        <source>&amp;Kernel:</source>
        <translation>&amp;Jądro:</translation>
    </message>
    <message>
        <source>Specify parameters and options to pass to the kernel</source>
        <translation>Podaj parametry i opcje przekazywane do jądra</translation>
    </message>
    <message>
        <source>&amp;Options:</source>
        <translation>&amp;Opcje:</translation>
    </message>
    <message>
        <source>Specify a floppy/hard disk image, or CD image (ISO) file to load</source>
        <translation>Wskaż plik obrazu dyskietki, dysku twardego lub płyty CD (ISO) do wczytania</translation>
    </message>
    <message>
        <source>Select kernel file</source>
        <translation>Wybierz plik jądra</translation>
    </message>
    <message>
        <source>Specify an initrd file to load</source>
        <translation>Wskaż plik initrd do wczytania</translation>
    </message>
    <message>
        <source>Init&amp;rd:</source>
        <translation>Init&amp;rd:</translation>
    </message>
    <message>
        <source>Select disk image file</source>
        <translation>Wybierz plik obrazu dysku</translation>
    </message>
    <message>
        <source>Select initrd file</source>
        <translation>Wybierz plik initrd</translation>
    </message>
    <message>
        <source>Select syslinux.cfg or isolinux.cfg file</source>
        <translation>Wybierz plik syslinux.cfg lub isolinux.cfg</translation>
    </message>
    <message>
        <source>Space to reserve for user files which are preserved across reboots. Works only for LiveUSBs for Ubuntu and derivatives. If value exceeds drive capacity, the maximum space available will be used.</source>
        <translation>Miejsce zarezerwowane na pliki użytkownika zachowywane po ponownym uruchomieniu. Działa tylko na nośnikach LiveUSB z Ubuntu i systemami pochodnymi. Jeśli wartość przekracza pojemność dysku, zostanie użyte całe dostępne miejsce.</translation>
    </message>
    <message>
        <source>Space used to preserve files across reboots (Ubuntu only):</source>
        <translation>Miejsce na trwały zapis plików (tylko Ubuntu):</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Select the installation target type</source>
        <translation>Wybierz typ nośnika docelowego</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>&amp;Typ:</translation>
    </message>
    <message>
        <source>Select the target drive to install to</source>
        <translation>Wybierz dysk docelowy instalacji</translation>
    </message>
    <message>
        <source>Dri&amp;ve:</source>
        <translation>Dys&amp;k:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>1. Downloading Files</source>
        <translation>1. Pobieranie plików</translation>
    </message>
    <message>
        <source>2. Extracting and Copying Files</source>
        <translation>2. Rozpakowywanie i kopiowanie plików</translation>
    </message>
    <message>
        <source>3. Installing Bootloader</source>
        <translation>3. Instalowanie programu rozruchowego</translation>
    </message>
    <message>
        <source>4. Installation Complete</source>
        <translation>4. Instalacja ukończona</translation>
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
        <translation>Wymagane uprawnienia użytkownika root</translation>
    </message>
    <message>
        <source>%2 must be run as root. Close it, and re-run using either:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;or:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</source>
        <translation>Program %2 trzeba uruchomić jako root. Zamknij go i uruchom ponownie poleceniem:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;lub:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Uninstaller</source>
        <translation>Deinstalator programu %1</translation>
    </message>
    <message>
        <source>%1 is currently installed. Remove the existing version?</source>
        <translation>Program %1 jest już zainstalowany. Usunąć obecną wersję?</translation>
    </message>
    <message>
        <source>Uninstallation Complete</source>
        <translation>Deinstalacja ukończona</translation>
    </message>
    <message>
        <source>%1 has been uninstalled.</source>
        <translation>Program %1 został odinstalowany.</translation>
    </message>
    <message>
        <source>%1 could not be removed completely. Start it again for another try.</source>
        <translation>Nie udało się całkowicie usunąć programu %1. Uruchom go ponownie, aby spróbować jeszcze raz.</translation>
    </message>
    <message>
        <source>To use %1 without removing the installation, delete the file %2.</source>
        <translation>Aby używać programu %1 bez usuwania instalacji, usuń plik %2.</translation>
    </message>
    <message>
        <source>The installed files were not found in /boot. If /boot is a partition of its own, mount it and start %1 again.</source>
        <translation>Nie znaleziono zainstalowanych plików w /boot. Jeśli /boot jest osobną partycją, zamontuj ją i ponownie uruchom program %1.</translation>
    </message>
</context>
</TS>
