<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
        <translation>Abbilddatei öffnen</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Floppy</source>
        <translation>Diskette</translation>
    </message>
    <message>
        <source>Open Kernel File</source>
        <translation>Kernel-Datei öffnen</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Open Initrd File</source>
        <translation>Initrd-Datei öffnen</translation>
    </message>
    <message>
        <source>Open Bootloader Config File</source>
        <translation>Bootloader-Konfigurationsdatei öffnen</translation>
    </message>
    <message>
        <source>Insert a USB flash drive</source>
        <translation>USB-Stick anschließen</translation>
    </message>
    <message>
        <source>No USB flash drives were found. If you have already inserted a USB drive, try reformatting it as FAT32.</source>
        <translation>Es wurde kein USB-Stick gefunden. Falls Sie bereits ein USB-Laufwerk angeschlossen haben, versuchen Sie, es mit FAT32 neu zu formatieren.</translation>
    </message>
    <message>
        <source>%1 not mounted</source>
        <translation>%1 ist nicht eingehängt</translation>
    </message>
    <message>
        <source>You must first mount the USB drive %1 to a mountpoint. Most distributions will do this automatically after you remove and reinsert the USB drive.</source>
        <translation>Das USB-Laufwerk %1 muss zuerst eingehängt werden. Die meisten Distributionen tun dies automatisch, wenn Sie das Laufwerk abziehen und wieder anschließen.</translation>
    </message>
    <message>
        <source>Select a distro</source>
        <translation>Distribution auswählen</translation>
    </message>
    <message>
        <source>You must select a distribution to load.</source>
        <translation>Wählen Sie die Distribution aus, die geladen werden soll.</translation>
    </message>
    <message>
        <source>Select a disk image file</source>
        <translation>Abbilddatei auswählen</translation>
    </message>
    <message>
        <source>You must select a disk image file to load.</source>
        <translation>Wählen Sie die Abbilddatei aus, die geladen werden soll.</translation>
    </message>
    <message>
        <source>Select a kernel and/or initrd file</source>
        <translation>Kernel- und/oder initrd-Datei auswählen</translation>
    </message>
    <message>
        <source>You must select a kernel and/or initrd file to load.</source>
        <translation>Wählen Sie die Kernel- und/oder initrd-Datei aus, die geladen werden soll.</translation>
    </message>
    <message>
        <source>Diskimage file not found</source>
        <translation>Abbilddatei nicht gefunden</translation>
    </message>
    <message>
        <source>The specified diskimage file %1 does not exist.</source>
        <translation>Die angegebene Abbilddatei %1 existiert nicht.</translation>
    </message>
    <message>
        <source>Kernel file not found</source>
        <translation>Kernel-Datei nicht gefunden</translation>
    </message>
    <message>
        <source>The specified kernel file %1 does not exist.</source>
        <translation>Die angegebene Kernel-Datei %1 existiert nicht.</translation>
    </message>
    <message>
        <source>Initrd file not found</source>
        <translation>Initrd-Datei nicht gefunden</translation>
    </message>
    <message>
        <source>The specified initrd file %1 does not exist.</source>
        <translation>Die angegebene initrd-Datei %1 existiert nicht.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Heruntergeladen:&lt;/b&gt; %1 von %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Kopiert:&lt;/b&gt; %1 von %2</translation>
    </message>
    <message>
        <source>(Current)</source>
        <translation>(läuft)</translation>
    </message>
    <message>
        <source>(Done)</source>
        <translation>(erledigt)</translation>
    </message>
    <message>
        <source>%1 exists, overwrite?</source>
        <translation>%1 existiert bereits. Überschreiben?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Press &apos;Yes to All&apos; to overwrite it and not be prompted again, &apos;Yes&apos; to overwrite files on an individual basis, and &apos;No&apos; to retain your existing version. If in doubt, press &apos;Yes to All&apos;.</source>
        <translation>Die Datei %1 existiert bereits. Wählen Sie „Ja, alle“, um sie zu überschreiben und nicht mehr gefragt zu werden, „Ja“, um jede Datei einzeln zu bestätigen, oder „Nein“, um die vorhandene Version zu behalten. Wählen Sie im Zweifelsfall „Ja, alle“.</translation>
    </message>
    <message>
        <source>%1 is out of space, abort installation?</source>
        <translation>Kein Platz mehr in %1. Installation abbrechen?</translation>
    </message>
    <message>
        <source>The directory %1 is out of space. Press &apos;Yes&apos; to abort installation, &apos;No&apos; to ignore this error and attempt to continue installation, and &apos;No to All&apos; to ignore all out-of-space errors.</source>
        <translation>Im Ordner %1 ist kein Speicherplatz mehr frei. Wählen Sie „Ja“, um die Installation abzubrechen, „Nein“, um diesen Fehler zu ignorieren und die Installation nach Möglichkeit fortzusetzen, oder „Nein, keine“, um alle Fehler wegen Platzmangels zu ignorieren.</translation>
    </message>
    <message>
        <source>either</source>
        <translation>beide Installationsarten</translation>
    </message>
    <message>
        <source>LiveUSB persistence</source>
        <translation>die LiveUSB-Installation mit dauerhaftem Speicher</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>%1 nicht gefunden</translation>
    </message>
    <message>
        <source>%1 not found. This is required for %2 install mode.
Install the &quot;%3&quot; package or your distribution&apos;s equivalent.</source>
        <translation>%1 wurde nicht gefunden, wird aber für %2 benötigt.
Installieren Sie das Paket „%3“ oder das entsprechende Paket Ihrer Distribution.</translation>
    </message>
    <message>
        <source>== Select Version ==</source>
        <translation>== Version auswählen ==</translation>
    </message>
    <message>
        <source>Welcome to &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt;, the Live Drive Maker. Usage:&lt;ol&gt;&lt;li&gt;Select a distribution and version to download from the list above, or manually specify files to load below.&lt;/li&gt;&lt;li&gt;Select an installation type, and press OK to begin installing.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>Willkommen bei &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt;, dem Werkzeug zum Erstellen von Live-Laufwerken. So geht es:&lt;ol&gt;&lt;li&gt;Wählen Sie oben in der Liste eine Distribution und eine Version zum Herunterladen aus, oder geben Sie unten die zu ladenden Dateien selbst an.&lt;/li&gt;&lt;li&gt;Wählen Sie eine Installationsart und starten Sie die Installation mit OK.&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>== Select Distribution ==</source>
        <translation>== Distribution auswählen ==</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>USB-Laufwerk</translation>
    </message>
    <message>
        <source>Hard Disk</source>
        <translation>Festplatte</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracting compressed iso:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Komprimiertes ISO-Abbild wird entpackt:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>Extracting bootloader configuration</source>
        <translation>Bootloader-Konfiguration wird entpackt</translation>
    </message>
    <message>
        <source>Locating kernel file in %1</source>
        <translation>Kernel-Datei wird in %1 gesucht</translation>
    </message>
    <message>
        <source>Locating initrd file in %1</source>
        <translation>Initrd-Datei wird in %1 gesucht</translation>
    </message>
    <message>
        <source>Copying kernel file from %1</source>
        <translation>Kernel-Datei wird aus %1 kopiert</translation>
    </message>
    <message>
        <source>Copying initrd file from %1</source>
        <translation>Initrd-Datei wird aus %1 kopiert</translation>
    </message>
    <message>
        <source>The disk image %1 holds an unsafe file name: %2</source>
        <translation>Das Abbild %1 enthält einen unsicheren Dateinamen: %2</translation>
    </message>
    <message>
        <source>Could not read the disk image %1.</source>
        <translation>Das Abbild %1 konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Extracting files, please wait...</source>
        <translation>Dateien werden entpackt, bitte warten …</translation>
    </message>
    <message>
        <source>&lt;b&gt;Archive:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Archiv:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Quelle:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ziel:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; 0 of %1 files</source>
        <translation>&lt;b&gt;Entpackt:&lt;/b&gt; 0 von %1 Dateien</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; %1 (%2)</source>
        <translation>&lt;b&gt;Quelle:&lt;/b&gt; %1 (%2)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1%2</source>
        <translation>&lt;b&gt;Ziel:&lt;/b&gt; %1%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files</source>
        <translation>&lt;b&gt;Entpackt:&lt;/b&gt; %1 von %2 Dateien</translation>
    </message>
    <message>
        <source>Setting up persistence</source>
        <translation>Dauerhafter Speicher wird eingerichtet</translation>
    </message>
    <message>
        <source>Could not format the persistence file %1.</source>
        <translation>Die Datei %1 für den dauerhaften Speicher konnte nicht formatiert werden.</translation>
    </message>
    <message>
        <source>Syncing filesystems</source>
        <translation>Dateisysteme werden synchronisiert</translation>
    </message>
    <message>
        <source>After rebooting, select the Brinvale menu entry to boot.%1</source>
        <translation>Wählen Sie nach dem Neustart im Bootmenü den Eintrag Brinvale.%1</translation>
    </message>
    <message>
        <source>After rebooting, select the USB boot option in the BIOS boot menu.%1</source>
        <translation>Wählen Sie nach dem Neustart im Bootmenü des BIOS den Start von USB.%1</translation>
    </message>
    <message>
        <source>This computer does not start with GRUB: %1 does not exist.</source>
        <translation>Dieser Rechner startet nicht mit GRUB: %1 existiert nicht.</translation>
    </message>
    <message>
        <source>Configuring grub2 on %1</source>
        <translation>grub2 wird auf %1 eingerichtet</translation>
    </message>
    <message>
        <source>Configuring grub on %1</source>
        <translation>grub wird auf %1 eingerichtet</translation>
    </message>
    <message>
        <source>Could not mark the partition %1 as active.</source>
        <translation>Die Partition %1 konnte nicht als aktiv markiert werden.</translation>
    </message>
    <message>
        <source>%1 has a GPT partition table, but an MBR partition table is needed.</source>
        <translation>%1 hat eine GPT-Partitionstabelle, benötigt wird aber eine MBR-Partitionstabelle.</translation>
    </message>
    <message>
        <source>Could not write the boot code to %1.</source>
        <translation>Der Bootcode konnte nicht auf %1 geschrieben werden.</translation>
    </message>
    <message>
        <source>Installing extlinux to %1</source>
        <translation>extlinux wird auf %1 installiert</translation>
    </message>
    <message>
        <source>Could not install the boot loader on %1.</source>
        <translation>Der Bootloader konnte nicht auf %1 installiert werden.</translation>
    </message>
    <message>
        <source>Installing syslinux to %1</source>
        <translation>syslinux wird auf %1 installiert</translation>
    </message>
    <message>
        <source>Downloading files, please wait...</source>
        <translation>Dateien werden heruntergeladen, bitte warten …</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;b&gt;Quelle:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Ziel:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Heruntergeladen:&lt;/b&gt; 0 Byte</translation>
    </message>
    <message>
        <source>The file is too small: %1</source>
        <translation>Die Datei ist zu klein: %1</translation>
    </message>
    <message>
        <source>Searching in &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt; wird durchsucht</translation>
    </message>
    <message>
        <source>%1/%2 matches in &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</source>
        <translation>%1/%2 Treffer in &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</translation>
    </message>
    <message>
        <source>No entry of the boot menu has its kernel on %1.</source>
        <translation>Für keinen Eintrag des Bootmenüs liegt der Kernel auf %1.</translation>
    </message>
    <message>
        <source>These files could not be written to %1: %2</source>
        <translation>Diese Dateien konnten nicht nach %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Download of %1 %2 from %3 failed. Please try downloading the ISO file from the website directly and supply it via the diskimage option.</source>
        <translation>Das Herunterladen von %1 %2 von %3 ist fehlgeschlagen. Versuchen Sie, die ISO-Datei direkt von der Website herunterzuladen, und geben Sie sie über die Option „Abbild“ an.</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2.</source>
        <translation>%1 konnte nicht nach %2 kopiert werden.</translation>
    </message>
    <message>
        <source>Copying file, please wait...</source>
        <translation>Datei wird kopiert, bitte warten …</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Kopiert:&lt;/b&gt; 0 Byte</translation>
    </message>
    <message>
        <source>Could not read %1.</source>
        <translation>%1 konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Could not write %1.</source>
        <translation>%1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Could not remove %1.</source>
        <translation>%1 konnte nicht entfernt werden.</translation>
    </message>
    <message>
        <source>The installation was aborted because %1 is out of space.</source>
        <translation>Die Installation wurde abgebrochen, da in %1 kein Speicherplatz mehr frei ist.</translation>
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
        <translation>Das Abbild ist möglicherweise unvollständig, beschädigt oder verschlüsselt. Laden Sie es erneut herunter oder wählen Sie ein anderes.</translation>
    </message>
    <message>
        <source>%1 is on the disk that this system runs from. Choose another drive.</source>
        <translation>%1 liegt auf dem Datenträger, von dem dieses System läuft. Wählen Sie ein anderes Laufwerk.</translation>
    </message>
    <message>
        <source>Choose another drive, or copy your files off this one and set it up anew with an MBR partition table and a FAT32 partition.</source>
        <translation>Wählen Sie ein anderes Laufwerk, oder kopieren Sie Ihre Dateien von diesem an einen anderen Ort und richten Sie es mit einer MBR-Partitionstabelle und einer FAT32-Partition neu ein.</translation>
    </message>
    <message>
        <source>%1 holds a file system of type %2, but FAT32, ext2, ext3 or ext4 is needed.</source>
        <translation>%1 enthält ein Dateisystem vom Typ %2, benötigt wird aber FAT32, ext2, ext3 oder ext4.</translation>
    </message>
    <message>
        <source>No mirror has a matching file.</source>
        <translation>Kein Spiegelserver hat eine passende Datei.</translation>
    </message>
    <message>
        <source>No server is known for this entry.</source>
        <translation>Für diesen Eintrag ist kein Server bekannt.</translation>
    </message>
    <message>
        <source>The server sent a web page in place of the file.</source>
        <translation>Der Server hat statt der Datei eine Webseite gesendet.</translation>
    </message>
    <message>
        <source>%1 was unmounted during the installation. Mount it again, and start the installation anew.</source>
        <translation>Das Laufwerk %1 wurde während der Installation ausgehängt. Hängen Sie es erneut ein und beginnen Sie die Installation von vorn.</translation>
    </message>
    <message>
        <source>Not a file</source>
        <translation>Keine Datei</translation>
    </message>
    <message>
        <source>%1 is a pipe or a device, which cannot be read as a file. Choose a file.</source>
        <translation>%1 ist eine Pipe oder ein Gerät und kann nicht als Datei gelesen werden. Wählen Sie eine Datei.</translation>
    </message>
    <message>
        <source>The start option %1 needs a value.</source>
        <translation>Die Startoption %1 braucht einen Wert.</translation>
    </message>
    <message>
        <source>The start option %1 does not take the value &quot;%2&quot;.</source>
        <translation>Die Startoption %1 akzeptiert den Wert „%2“ nicht.</translation>
    </message>
    <message>
        <source>Give one of these: %1.</source>
        <translation>Geben Sie einen dieser Werte an: %1.</translation>
    </message>
    <message>
        <source>Unknown start option value</source>
        <translation>Unbekannter Wert einer Startoption</translation>
    </message>
    <message>
        <source>The start option action=listdistros lists the values there are.</source>
        <translation>Die Startoption action=listdistros listet die möglichen Werte auf.</translation>
    </message>
    <message>
        <source>Put it after the start option distribution.</source>
        <translation>Geben Sie sie nach der Startoption distribution an.</translation>
    </message>
    <message>
        <source>Give the path of a boot configuration file.</source>
        <translation>Geben Sie den Pfad einer Bootloader-Konfigurationsdatei an.</translation>
    </message>
    <message>
        <source>Could not read the file %1 of the start option %2.</source>
        <translation>Die Datei %1 der Startoption %2 konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Give a partition, such as /dev/sdb1.</source>
        <translation>Geben Sie eine Partition an, etwa /dev/sdb1.</translation>
    </message>
    <message>
        <source>Give a whole number of MB from 0 to %1.</source>
        <translation>Geben Sie eine ganze Zahl an MB von 0 bis %1 an.</translation>
    </message>
    <message>
        <source>The image&apos;s default entry starts a multiboot kernel, such as Xen, through a module of its own boot loader, and that cannot start from the drive. Choose another image.</source>
        <translation>Der Standardeintrag des Abbilds startet einen Multiboot-Kernel wie Xen über ein Modul seines eigenen Bootloaders, und so kann er nicht vom Laufwerk starten. Wählen Sie ein anderes Abbild.</translation>
    </message>
    <message>
        <source>The GRUB menu %1 is a link to %2, which does not exist. Mount the file system that holds it, and start the installation again.</source>
        <translation>Das GRUB-Menü %1 ist ein Link auf %2, doch dieses Ziel existiert nicht. Hängen Sie das Dateisystem ein, auf dem es liegt, und starten Sie die Installation erneut.</translation>
    </message>
    <message>
        <source>There is no GRUB menu to add the entries to: neither %1 nor %2 exists.</source>
        <translation>Es gibt kein GRUB-Menü, dem die Einträge hinzugefügt werden könnten: Weder %1 noch %2 existiert.</translation>
    </message>
    <message>
        <source>%1 lies on %2, which is not a plain disk partition. LVM, RAID and encrypted volumes are not supported.</source>
        <translation>%1 liegt auf %2, das keine gewöhnliche Festplattenpartition ist. LVM, RAID und verschlüsselte Datenträger werden nicht unterstützt.</translation>
    </message>
    <message>
        <source>/boot holds the files of an earlier installation of %1, but the file %2 that marks it is missing. To remove that installation first, write the two lines &quot;[General]&quot; and &quot;Location=/&quot; into %2, and start %1 again.</source>
        <translation>/boot enthält die Dateien einer früheren Installation von %1, aber die Datei %2, die sie kennzeichnet, fehlt. Um diese Installation zuerst zu entfernen, schreiben Sie die beiden Zeilen „[General]“ und „Location=/“ in %2 und starten Sie %1 erneut.</translation>
    </message>
    <message>
        <source>The FAT file system on %1 has sectors of %2 bytes, but the boot loader needs sectors of %3 bytes, as the drive has.</source>
        <translation>Das FAT-Dateisystem auf %1 hat Sektoren von %2 Byte, der Bootloader benötigt aber Sektoren von %3 Byte, wie sie das Laufwerk hat.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew with the usual settings.</source>
        <translation>Kopieren Sie Ihre Dateien vom Laufwerk an einen anderen Ort und formatieren Sie es mit den üblichen Einstellungen neu.</translation>
    </message>
    <message>
        <source>The FAT32 file system on %1 has fewer clusters than the boot loader needs.</source>
        <translation>Das FAT32-Dateisystem auf %1 hat weniger Cluster, als der Bootloader benötigt.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew as FAT16, or as FAT32 with smaller clusters.</source>
        <translation>Kopieren Sie Ihre Dateien vom Laufwerk an einen anderen Ort und formatieren Sie es neu als FAT16 oder als FAT32 mit kleineren Clustern.</translation>
    </message>
    <message>
        <source>The file system on %1 uses bigalloc, which the boot loader cannot read.</source>
        <translation>Das Dateisystem auf %1 verwendet bigalloc, und so kann der Bootloader es nicht lesen.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew without bigalloc.</source>
        <translation>Kopieren Sie Ihre Dateien vom Laufwerk an einen anderen Ort und formatieren Sie es ohne bigalloc neu.</translation>
    </message>
    <message>
        <source>Another installation is writing to %1. Wait until it has ended, then start this one again.</source>
        <translation>Eine andere Installation schreibt gerade auf %1. Warten Sie, bis sie beendet ist, und starten Sie dann diese Installation erneut.</translation>
    </message>
    <message>
        <source>Another program keeps writing to %1. Let it finish, then start the installation again.</source>
        <translation>Ein anderes Programm schreibt weiterhin auf %1. Lassen Sie es seine Arbeit beenden und starten Sie dann die Installation erneut.</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>Es ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>The image&apos;s default entry runs a module of its own boot loader that picks another entry by what it finds on the PC, and which entry it picks cannot be told beforehand. Choose another image.</source>
        <translation>Der Standardeintrag des Abbilds führt ein Modul seines eigenen Bootloaders aus, das je nachdem, was es auf dem PC vorfindet, einen anderen Eintrag wählt, und welchen Eintrag es wählt, lässt sich nicht vorher sagen. Wählen Sie ein anderes Abbild.</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image in a way that cannot be unpacked here. Choose another image.</source>
        <translation>%1 ist im Abbild auf eine Weise komprimiert gespeichert, die sich hier nicht entpacken lässt. Wählen Sie ein anderes Abbild.</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image, and its data is damaged.</source>
        <translation>%1 ist im Abbild komprimiert gespeichert, und seine Daten sind beschädigt.</translation>
    </message>
    <message>
        <source>A process that this program started to keep %1 safe was stopped while the drive was written. Start the installation again.</source>
        <translation>Ein Prozess, den dieses Programm gestartet hat, um %1 zu schützen, wurde beendet, während auf das Laufwerk geschrieben wurde. Starten Sie die Installation erneut.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 on %2, which has %3 free.</source>
        <translation>Die Dateien dieser Installation benötigen %1 auf %2, wo %3 frei sind.</translation>
    </message>
    <message>
        <source>The installation was stopped before it was finished.</source>
        <translation>Die Installation wurde beendet, bevor sie abgeschlossen war.</translation>
    </message>
    <message>
        <source>The image&apos;s boot menu %1 is larger than 1 MiB, so it was not read, and what the image starts cannot be told. Choose another image.</source>
        <translation>Das Bootmenü %1 des Abbilds ist größer als 1 MiB und wurde deshalb nicht gelesen, sodass sich nicht sagen lässt, was das Abbild startet. Wählen Sie ein anderes Abbild.</translation>
    </message>
    <message>
        <source>%1 exists already. A hard-disk installation replaces no file in /boot: move it elsewhere, or install without persistence.</source>
        <translation>%1 existiert bereits. Eine Installation auf Festplatte ersetzt keine Datei in /boot: Verschieben Sie sie an einen anderen Ort, oder installieren Sie ohne dauerhaften Speicher.</translation>
    </message>
    <message>
        <source>The FAT file system on %1 claims more room than its partition has.</source>
        <translation>Das FAT-Dateisystem auf %1 gibt mehr Platz an, als seine Partition hat.</translation>
    </message>
    <message>
        <source>The FAT16 file system on %1 has more clusters than the boot loader reads as FAT16.</source>
        <translation>Das FAT16-Dateisystem auf %1 hat mehr Cluster, als der Bootloader als FAT16 liest.</translation>
    </message>
    <message>
        <source>%1 is too large for the file system on %2, which holds files of up to %3.</source>
        <translation>%1 ist zu groß für das Dateisystem auf %2, das Dateien von höchstens %3 aufnimmt.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 new files and folders on %2, which has room for %3.</source>
        <translation>Die Dateien dieser Installation benötigen %1 neue Dateien und Ordner auf %2, wo Platz für %3 ist.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 entries in the top folder of %2, which has %3 free.</source>
        <translation>Die Dateien dieser Installation benötigen %1 Einträge im Stammordner von %2, wo %3 frei sind.</translation>
    </message>
    <message>
        <source>%1 exists already, though no installation of %2 is there to have written it. Move it elsewhere, and start the installation again.</source>
        <translation>%1 existiert bereits, obwohl keine Installation von %2 vorhanden ist, die die Datei geschrieben haben könnte. Verschieben Sie sie an einen anderen Ort und starten Sie die Installation erneut.</translation>
    </message>
</context>
<context>
    <name>brinvaleui</name>
    <message>
        <source>Select from a list of supported distributions</source>
        <translation>Aus einer Liste unterstützter Distributionen auswählen</translation>
    </message>
    <message>
        <source>&amp;Distribution</source>
        <translation>&amp;Distribution</translation>
    </message>
    <message>
        <source>Select the distribution version</source>
        <translation>Version der Distribution auswählen</translation>
    </message>
    <message>
        <source>Specify a disk image file to load</source>
        <translation>Zu ladende Abbilddatei angeben</translation>
    </message>
    <message>
        <source>Disk&amp;image</source>
        <translation>&amp;Abbild</translation>
    </message>
    <message>
        <source>Manually specify a kernel and initrd to load</source>
        <translation>Zu ladenden Kernel und initrd selbst angeben</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>&amp;Manuell</translation>
    </message>
    <message>
        <source>Select the disk image type</source>
        <translation>Typ des Abbilds auswählen</translation>
    </message>
    <message>
        <source>Specify a kernel file to load</source>
        <translation>Zu ladende Kernel-Datei angeben</translation>
    </message>
    <message>
        <source>&amp;Kernel:</source>
        <translation>&amp;Kernel:</translation>
    </message>
    <message>
        <source>Specify parameters and options to pass to the kernel</source>
        <translation>Parameter und Optionen angeben, die an den Kernel übergeben werden</translation>
    </message>
    <message>
        <source>&amp;Options:</source>
        <translation>&amp;Optionen:</translation>
    </message>
    <message>
        <source>Specify a floppy/hard disk image, or CD image (ISO) file to load</source>
        <translation>Zu ladendes Disketten-, Festplatten- oder CD-Abbild (ISO) angeben</translation>
    </message>
    <message>
        <source>Select kernel file</source>
        <translation>Kernel-Datei auswählen</translation>
    </message>
    <message>
        <source>Specify an initrd file to load</source>
        <translation>Zu ladende initrd-Datei angeben</translation>
    </message>
    <message>
        <source>Init&amp;rd:</source>
        <translation>&amp;Initrd:</translation>
    </message>
    <message>
        <source>Select disk image file</source>
        <translation>Abbilddatei auswählen</translation>
    </message>
    <message>
        <source>Select initrd file</source>
        <translation>Initrd-Datei auswählen</translation>
    </message>
    <message>
        <source>Select syslinux.cfg or isolinux.cfg file</source>
        <translation>Datei syslinux.cfg oder isolinux.cfg auswählen</translation>
    </message>
    <message>
        <source>Space to reserve for user files which are preserved across reboots. Works only for LiveUSBs for Ubuntu and derivatives. If value exceeds drive capacity, the maximum space available will be used.</source>
        <translation>Speicherplatz für Benutzerdateien, die nach einem Neustart erhalten bleiben. Funktioniert nur bei LiveUSB-Laufwerken mit Ubuntu und dessen Ablegern. Übersteigt der Wert die Kapazität des Laufwerks, wird der gesamte verfügbare Platz verwendet.</translation>
    </message>
    <message>
        <source>Space used to preserve files across reboots (Ubuntu only):</source>
        <translation>Platz für dauerhaft gespeicherte Dateien (nur Ubuntu):</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Select the installation target type</source>
        <translation>Typ des Installationsziels auswählen</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>&amp;Typ:</translation>
    </message>
    <message>
        <source>Select the target drive to install to</source>
        <translation>Ziellaufwerk für die Installation auswählen</translation>
    </message>
    <message>
        <source>Dri&amp;ve:</source>
        <translation>&amp;Laufwerk:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>1. Downloading Files</source>
        <translation>1. Dateien herunterladen</translation>
    </message>
    <message>
        <source>2. Extracting and Copying Files</source>
        <translation>2. Dateien entpacken und kopieren</translation>
    </message>
    <message>
        <source>3. Installing Bootloader</source>
        <translation>3. Bootloader installieren</translation>
    </message>
    <message>
        <source>4. Installation Complete</source>
        <translation>4. Installation abgeschlossen</translation>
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
        <translation>Ausführung als root erforderlich</translation>
    </message>
    <message>
        <source>%2 must be run as root. Close it, and re-run using either:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;or:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</source>
        <translation>%2 muss als root ausgeführt werden. Schließen Sie das Programm und starten Sie es erneut mit:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;oder:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Uninstaller</source>
        <translation>%1 deinstallieren</translation>
    </message>
    <message>
        <source>%1 is currently installed. Remove the existing version?</source>
        <translation>%1 ist bereits installiert. Soll die vorhandene Version entfernt werden?</translation>
    </message>
    <message>
        <source>Uninstallation Complete</source>
        <translation>Deinstallation abgeschlossen</translation>
    </message>
    <message>
        <source>%1 has been uninstalled.</source>
        <translation>%1 wurde deinstalliert.</translation>
    </message>
    <message>
        <source>%1 could not be removed completely. Start it again for another try.</source>
        <translation>%1 konnte nicht vollständig entfernt werden. Starten Sie das Programm erneut, um es noch einmal zu versuchen.</translation>
    </message>
    <message>
        <source>To use %1 without removing the installation, delete the file %2.</source>
        <translation>Um %1 zu verwenden, ohne die Installation zu entfernen, löschen Sie die Datei %2.</translation>
    </message>
    <message>
        <source>The installed files were not found in /boot. If /boot is a partition of its own, mount it and start %1 again.</source>
        <translation>Die installierten Dateien wurden in /boot nicht gefunden. Falls /boot eine eigene Partition ist, hängen Sie diese ein und starten Sie %1 erneut.</translation>
    </message>
</context>
</TS>
