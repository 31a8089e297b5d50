<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nn">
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
        <translation>Opna diskbiletfil</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Alle filer</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Floppy</source>
        <translation>Diskett</translation>
    </message>
    <message>
        <source>Open Kernel File</source>
        <translation>Opna kjernefil</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle filer (*)</translation>
    </message>
    <message>
        <source>Open Initrd File</source>
        <translation>Opna initrd-fil</translation>
    </message>
    <message>
        <source>Open Bootloader Config File</source>
        <translation>Opna oppsettfil for oppstartslastar</translation>
    </message>
    <message>
        <source>Insert a USB flash drive</source>
        <translation>Set i ein USB-minnepinne</translation>
    </message>
    <message>
        <source>No USB flash drives were found. If you have already inserted a USB drive, try reformatting it as FAT32.</source>
        <translation>Fann ingen USB-minnepinnar. Viss du alt har sett i ei USB-eining, kan du prøva å formatera henne på nytt som FAT32.</translation>
    </message>
    <message>
        <source>%1 not mounted</source>
        <translation>%1 er ikkje montert</translation>
    </message>
    <message>
        <source>You must first mount the USB drive %1 to a mountpoint. Most distributions will do this automatically after you remove and reinsert the USB drive.</source>
        <translation>Du må først montera USB-eininga %1 på eit monteringspunkt. Dei fleste distribusjonane gjer dette automatisk når du tek ut eininga og set henne i att.</translation>
    </message>
    <message>
        <source>Select a distro</source>
        <translation>Vel ein distribusjon</translation>
    </message>
    <message>
        <source>You must select a distribution to load.</source>
        <translation>Du må velja kva distribusjon som skal lastast inn.</translation>
    </message>
    <message>
        <source>Select a disk image file</source>
        <translation>Vel ei diskbiletfil</translation>
    </message>
    <message>
        <source>You must select a disk image file to load.</source>
        <translation>Du må velja kva diskbiletfil som skal lastast inn.</translation>
    </message>
    <message>
        <source>Select a kernel and/or initrd file</source>
        <translation>Vel ei kjerne- og/eller initrd-fil</translation>
    </message>
    <message>
        <source>You must select a kernel and/or initrd file to load.</source>
        <translation>Du må velja kva kjerne- og/eller initrd-fil som skal lastast inn.</translation>
    </message>
    <message>
        <source>Diskimage file not found</source>
        <translation>Fann ikkje diskbiletfila</translation>
    </message>
    <message>
        <source>The specified diskimage file %1 does not exist.</source>
        <translation>Den valde diskbiletfila %1 finst ikkje.</translation>
    </message>
    <message>
        <source>Kernel file not found</source>
        <translation>Fann ikkje kjernefila</translation>
    </message>
    <message>
        <source>The specified kernel file %1 does not exist.</source>
        <translation>Den valde kjernefila %1 finst ikkje.</translation>
    </message>
    <message>
        <source>Initrd file not found</source>
        <translation>Fann ikkje initrd-fila</translation>
    </message>
    <message>
        <source>The specified initrd file %1 does not exist.</source>
        <translation>Den valde initrd-fila %1 finst ikkje.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Lasta ned:&lt;/b&gt; %1 av %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Kopiert:&lt;/b&gt; %1 av %2</translation>
    </message>
    <message>
        <source>(Current)</source>
        <translation>(i gang)</translation>
    </message>
    <message>
        <source>(Done)</source>
        <translation>(ferdig)</translation>
    </message>
    <message>
        <source>%1 exists, overwrite?</source>
        <translation>%1 finst frå før. Vil du skriva over?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Press &apos;Yes to All&apos; to overwrite it and not be prompted again, &apos;Yes&apos; to overwrite files on an individual basis, and &apos;No&apos; to retain your existing version. If in doubt, press &apos;Yes to All&apos;.</source>
        <translation>Fila %1 finst frå før. Trykk «Ja til alt» for å skriva over henne og sleppa fleire spørsmål, «Ja» for å avgjera det for éi fil om gongen, eller «Nei» for å ta vare på versjonen du har. Er du i tvil, trykk «Ja til alt».</translation>
    </message>
    <message>
        <source>%1 is out of space, abort installation?</source>
        <translation>Det er ikkje meir plass på %1. Vil du avbryta installeringa?</translation>
    </message>
    <message>
        <source>The directory %1 is out of space. Press &apos;Yes&apos; to abort installation, &apos;No&apos; to ignore this error and attempt to continue installation, and &apos;No to All&apos; to ignore all out-of-space errors.</source>
        <translation>Det er ikkje meir plass i mappa %1. Trykk «Ja» for å avbryta installeringa, «Nei» for å sjå bort frå feilen og prøva å halda fram, eller «Nei til alt» for å sjå bort frå alle feil om plassmangel.</translation>
    </message>
    <message>
        <source>either</source>
        <translation>begge installeringsmåtane</translation>
    </message>
    <message>
        <source>LiveUSB persistence</source>
        <translation>LiveUSB-installering med varig lagring</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>Fann ikkje %1</translation>
    </message>
    <message>
        <source>%1 not found. This is required for %2 install mode.
Install the &quot;%3&quot; package or your distribution&apos;s equivalent.</source>
        <translation>Fann ikkje %1. Dette trengst til %2.
Installer pakken «%3» eller tilsvarande pakke i distribusjonen din.</translation>
    </message>
    <message>
        <source>== Select Version ==</source>
        <translation>== Vel versjon ==</translation>
    </message>
    <message>
        <source>Welcome to &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt;, the Live Drive Maker. Usage:&lt;ol&gt;&lt;li&gt;Select a distribution and version to download from the list above, or manually specify files to load below.&lt;/li&gt;&lt;li&gt;Select an installation type, and press OK to begin installing.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>Velkomen til &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt;, programmet som lagar live-einingar. Slik gjer du:&lt;ol&gt;&lt;li&gt;Vel distribusjonen og versjonen du vil lasta ned, frå lista ovanfor, eller oppgje sjølv nedanfor kva filer som skal lastast inn.&lt;/li&gt;&lt;li&gt;Vel ein installeringstype, og trykk OK for å starta installeringa.&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>== Select Distribution ==</source>
        <translation>== Vel distribusjon ==</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>USB-eining</translation>
    </message>
    <message>
        <source>Hard Disk</source>
        <translation>Harddisk</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracting compressed iso:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Pakkar ut komprimert ISO-fil:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>Extracting bootloader configuration</source>
        <translation>Pakkar ut oppsettet til oppstartslastaren</translation>
    </message>
    <message>
        <source>Locating kernel file in %1</source>
        <translation>Leitar etter kjernefil i %1</translation>
    </message>
    <message>
        <source>Locating initrd file in %1</source>
        <translation>Leitar etter initrd-fil i %1</translation>
    </message>
    <message>
        <source>Copying kernel file from %1</source>
        <translation>Kopierer kjernefil frå %1</translation>
    </message>
    <message>
        <source>Copying initrd file from %1</source>
        <translation>Kopierer initrd-fil frå %1</translation>
    </message>
    <message>
        <source>The disk image %1 holds an unsafe file name: %2</source>
        <translation>Diskbiletet %1 inneheld eit utrygt filnamn: %2</translation>
    </message>
    <message>
        <source>Could not read the disk image %1.</source>
        <translation>Klarte ikkje å lesa diskbiletet %1.</translation>
    </message>
    <message>
        <source>Extracting files, please wait...</source>
        <translation>Pakkar ut filer, vent litt …</translation>
    </message>
    <message>
        <source>&lt;b&gt;Archive:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Arkiv:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Kjelde:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Mål:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; 0 of %1 files</source>
        <translation>&lt;b&gt;Pakka ut:&lt;/b&gt; 0 av %1 filer</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; %1 (%2)</source>
        <translation>&lt;b&gt;Kjelde:&lt;/b&gt; %1 (%2)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1%2</source>
        <translation>&lt;b&gt;Mål:&lt;/b&gt; %1%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files</source>
        <translation>&lt;b&gt;Pakka ut:&lt;/b&gt; %1 av %2 filer</translation>
    </message>
    <message>
        <source>Setting up persistence</source>
        <translation>Set opp varig lagring</translation>
    </message>
    <message>
        <source>Could not format the persistence file %1.</source>
        <translation>Klarte ikkje å formatera fila %1 for varig lagring.</translation>
    </message>
    <message>
        <source>Syncing filesystems</source>
        <translation>Synkroniserer filsystem</translation>
    </message>
    <message>
        <source>After rebooting, select the Brinvale menu entry to boot.%1</source>
        <translation>Vel Brinvale i oppstartsmenyen når du har starta maskina på nytt.%1</translation>
    </message>
    <message>
        <source>After rebooting, select the USB boot option in the BIOS boot menu.%1</source>
        <translation>Vel oppstart frå USB i BIOS-oppstartsmenyen når du har starta maskina på nytt.%1</translation>
    </message>
    <message>
        <source>This computer does not start with GRUB: %1 does not exist.</source>
        <translation>Denne datamaskina startar ikkje med GRUB: %1 finst ikkje.</translation>
    </message>
    <message>
        <source>Configuring grub2 on %1</source>
        <translation>Set opp grub2 på %1</translation>
    </message>
    <message>
        <source>Configuring grub on %1</source>
        <translation>Set opp grub på %1</translation>
    </message>
    <message>
        <source>Could not mark the partition %1 as active.</source>
        <translation>Klarte ikkje å merkja partisjonen %1 som aktiv.</translation>
    </message>
    <message>
        <source>%1 has a GPT partition table, but an MBR partition table is needed.</source>
        <translation>%1 har ein GPT-partisjonstabell, men det trengst ein MBR-partisjonstabell.</translation>
    </message>
    <message>
        <source>Could not write the boot code to %1.</source>
        <translation>Klarte ikkje å skriva oppstartskoden til %1.</translation>
    </message>
    <message>
        <source>Installing extlinux to %1</source>
        <translation>Installerer extlinux på %1</translation>
    </message>
    <message>
        <source>Could not install the boot loader on %1.</source>
        <translation>Klarte ikkje å installera oppstartslastaren på %1.</translation>
    </message>
    <message>
        <source>Installing syslinux to %1</source>
        <translation>Installerer syslinux på %1</translation>
    </message>
    <message>
        <source>Downloading files, please wait...</source>
        <translation>Lastar ned filer, vent litt …</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;b&gt;Kjelde:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Mål:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Lasta ned:&lt;/b&gt; 0 byte</translation>
    </message>
    <message>
        <source>The file is too small: %1</source>
        <translation>Fila er for lita: %1</translation>
    </message>
    <message>
        <source>Searching in &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>Søkjer i &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>%1/%2 matches in &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</source>
        <translation>%1/%2 treff i &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</translation>
    </message>
    <message>
        <source>No entry of the boot menu has its kernel on %1.</source>
        <translation>Ingen av oppføringane i oppstartsmenyen har kjernen sin på %1.</translation>
    </message>
    <message>
        <source>These files could not be written to %1: %2</source>
        <translation>Klarte ikkje å skriva desse filene til %1: %2</translation>
    </message>
    <message>
        <source>Download of %1 %2 from %3 failed. Please try downloading the ISO file from the website directly and supply it via the diskimage option.</source>
        <translation>Klarte ikkje å lasta ned %1 %2 frå %3. Prøv å lasta ned ISO-fila direkte frå nettstaden og velja henne under «Diskbilete».</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2.</source>
        <translation>Klarte ikkje å kopiera %1 til %2.</translation>
    </message>
    <message>
        <source>Copying file, please wait...</source>
        <translation>Kopierer fil, vent litt …</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Kopiert:&lt;/b&gt; 0 byte</translation>
    </message>
    <message>
        <source>Could not read %1.</source>
        <translation>Klarte ikkje å lesa %1.</translation>
    </message>
    <message>
        <source>Could not write %1.</source>
        <translation>Klarte ikkje å skriva %1.</translation>
    </message>
    <message>
        <source>Could not remove %1.</source>
        <translation>Klarte ikkje å fjerna %1.</translation>
    </message>
    <message>
        <source>The installation was aborted because %1 is out of space.</source>
        <translation>Installeringa vart avbroten fordi det ikkje er meir plass på %1.</translation>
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
        <translation>Diskbiletet kan vera ufullstendig, skadd eller kryptert. Last det ned på nytt, eller vel eit anna.</translation>
    </message>
    <message>
        <source>%1 is on the disk that this system runs from. Choose another drive.</source>
        <translation>%1 ligg på disken som dette systemet køyrer frå. Vel ei anna eining.</translation>
    </message>
    <message>
        <source>Choose another drive, or copy your files off this one and set it up anew with an MBR partition table and a FAT32 partition.</source>
        <translation>Vel ei anna eining, eller kopier filene dine frå denne til ein annan stad og set henne opp på nytt med ein MBR-partisjonstabell og ein FAT32-partisjon.</translation>
    </message>
    <message>
        <source>%1 holds a file system of type %2, but FAT32, ext2, ext3 or ext4 is needed.</source>
        <translation>%1 har eit filsystem av typen %2, men det trengst FAT32, ext2, ext3 eller ext4.</translation>
    </message>
    <message>
        <source>No mirror has a matching file.</source>
        <translation>Ingen spegeltenarar har ei fil som passar.</translation>
    </message>
    <message>
        <source>No server is known for this entry.</source>
        <translation>Det finst ingen kjend tenar for denne oppføringa.</translation>
    </message>
    <message>
        <source>The server sent a web page in place of the file.</source>
        <translation>Tenaren sende ei nettside i staden for fila.</translation>
    </message>
    <message>
        <source>%1 was unmounted during the installation. Mount it again, and start the installation anew.</source>
        <translation>%1 vart avmontert under installeringa. Monter eininga att, og start installeringa på nytt.</translation>
    </message>
    <message>
        <source>Not a file</source>
        <translation>Ikkje ei fil</translation>
    </message>
    <message>
        <source>%1 is a pipe or a device, which cannot be read as a file. Choose a file.</source>
        <translation>%1 er eit røyr eller ei eining som ikkje kan lesast som ei fil. Vel ei fil.</translation>
    </message>
    <message>
        <source>The start option %1 needs a value.</source>
        <translation>Startvalet %1 treng ein verdi.</translation>
    </message>
    <message>
        <source>The start option %1 does not take the value &quot;%2&quot;.</source>
        <translation>Startvalet %1 godtek ikkje verdien «%2».</translation>
    </message>
    <message>
        <source>Give one of these: %1.</source>
        <translation>Oppgje éin av desse: %1.</translation>
    </message>
    <message>
        <source>Unknown start option value</source>
        <translation>Ukjend verdi for startval</translation>
    </message>
    <message>
        <source>The start option action=listdistros lists the values there are.</source>
        <translation>Startvalet action=listdistros viser kva verdiar som finst.</translation>
    </message>
    <message>
        <source>Put it after the start option distribution.</source>
        <translation>Set det etter startvalet distribution.</translation>
    </message>
    <message>
        <source>Give the path of a boot configuration file.</source>
        <translation>Oppgje stien til ei oppsettfil for oppstart.</translation>
    </message>
    <message>
        <source>Could not read the file %1 of the start option %2.</source>
        <translation>Klarte ikkje å lesa fila %1 for startvalet %2.</translation>
    </message>
    <message>
        <source>Give a partition, such as /dev/sdb1.</source>
        <translation>Oppgje ein partisjon, til dømes /dev/sdb1.</translation>
    </message>
    <message>
        <source>Give a whole number of MB from 0 to %1.</source>
        <translation>Oppgje eit heiltal MB frå 0 til %1.</translation>
    </message>
    <message>
        <source>The image&apos;s default entry starts a multiboot kernel, such as Xen, through a module of its own boot loader, and that cannot start from the drive. Choose another image.</source>
        <translation>Standardoppføringa i diskbiletet startar ein multiboot-kjerne, til dømes Xen, via ein modul i oppstartslastaren til diskbiletet sjølv, og ei slik oppføring kan ikkje starta frå eininga. Vel eit anna diskbilete.</translation>
    </message>
    <message>
        <source>The GRUB menu %1 is a link to %2, which does not exist. Mount the file system that holds it, and start the installation again.</source>
        <translation>GRUB-menyen %1 er ei lenkje til %2, som ikkje finst. Monter filsystemet der lenkjemålet ligg, og start installeringa på nytt.</translation>
    </message>
    <message>
        <source>There is no GRUB menu to add the entries to: neither %1 nor %2 exists.</source>
        <translation>Det finst ingen GRUB-meny å leggja oppføringane til i: verken %1 eller %2 finst.</translation>
    </message>
    <message>
        <source>%1 lies on %2, which is not a plain disk partition. LVM, RAID and encrypted volumes are not supported.</source>
        <translation>%1 ligg på %2, som ikkje er ein vanleg diskpartisjon. LVM, RAID og krypterte volum er ikkje støtta.</translation>
    </message>
    <message>
        <source>/boot holds the files of an earlier installation of %1, but the file %2 that marks it is missing. To remove that installation first, write the two lines &quot;[General]&quot; and &quot;Location=/&quot; into %2, and start %1 again.</source>
        <translation>/boot inneheld filene frå ein tidlegare installasjon av %1, men fila %2 som markerer han, manglar. For å fjerna den installasjonen først skriv du dei to linjene «[General]» og «Location=/» i %2 og startar %1 på nytt.</translation>
    </message>
    <message>
        <source>The FAT file system on %1 has sectors of %2 bytes, but the boot loader needs sectors of %3 bytes, as the drive has.</source>
        <translation>FAT-filsystemet på %1 har sektorar på %2 byte, men oppstartslastaren krev sektorar på %3 byte, same storleik som eininga har.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew with the usual settings.</source>
        <translation>Kopier filene dine frå eininga til ein annan stad, og formater henne på nytt med dei vanlege innstillingane.</translation>
    </message>
    <message>
        <source>The FAT32 file system on %1 has fewer clusters than the boot loader needs.</source>
        <translation>FAT32-filsystemet på %1 har færre klynger enn oppstartslastaren krev.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew as FAT16, or as FAT32 with smaller clusters.</source>
        <translation>Kopier filene dine frå eininga til ein annan stad, og formater henne på nytt som FAT16, eller som FAT32 med mindre klynger.</translation>
    </message>
    <message>
        <source>The file system on %1 uses bigalloc, which the boot loader cannot read.</source>
        <translation>Filsystemet på %1 brukar bigalloc, som oppstartslastaren ikkje kan lesa.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew without bigalloc.</source>
        <translation>Kopier filene dine frå eininga til ein annan stad, og formater henne på nytt utan bigalloc.</translation>
    </message>
    <message>
        <source>Another installation is writing to %1. Wait until it has ended, then start this one again.</source>
        <translation>Ei anna installering skriv til %1. Vent til ho er ferdig, og start så denne installeringa på nytt.</translation>
    </message>
    <message>
        <source>Another program keeps writing to %1. Let it finish, then start the installation again.</source>
        <translation>Eit anna program held fram med å skriva til %1. La det verta ferdig, og start så installeringa på nytt.</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>Det er ikkje ei vanleg fil.</translation>
    </message>
    <message>
        <source>The image&apos;s default entry runs a module of its own boot loader that picks another entry by what it finds on the PC, and which entry it picks cannot be told beforehand. Choose another image.</source>
        <translation>Standardoppføringa i diskbiletet køyrer ein modul i oppstartslastaren til diskbiletet sjølv som vel ei anna oppføring ut frå kva han finn på datamaskina, og kva oppføring han vel, kan ikkje vitast på førehand. Vel eit anna diskbilete.</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image in a way that cannot be unpacked here. Choose another image.</source>
        <translation>%1 er lagra komprimert i diskbiletet på ein måte som ikkje kan pakkast ut her. Vel eit anna diskbilete.</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image, and its data is damaged.</source>
        <translation>%1 er lagra komprimert i diskbiletet, og dataa er skadde.</translation>
    </message>
    <message>
        <source>A process that this program started to keep %1 safe was stopped while the drive was written. Start the installation again.</source>
        <translation>Ein prosess som dette programmet starta for å verna %1, vart stoppa medan det vart skrive til eininga. Start installeringa på nytt.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 on %2, which has %3 free.</source>
        <translation>Filene i denne installeringa treng %1 på %2, som har %3 ledig.</translation>
    </message>
    <message>
        <source>The installation was stopped before it was finished.</source>
        <translation>Installeringa vart stoppa før ho var ferdig.</translation>
    </message>
    <message>
        <source>The image&apos;s boot menu %1 is larger than 1 MiB, so it was not read, and what the image starts cannot be told. Choose another image.</source>
        <translation>Oppstartsmenyen %1 i diskbiletet er større enn 1 MiB, så han vart ikkje lesen, og det kan ikkje vitast kva diskbiletet startar. Vel eit anna diskbilete.</translation>
    </message>
    <message>
        <source>%1 exists already. A hard-disk installation replaces no file in /boot: move it elsewhere, or install without persistence.</source>
        <translation>%1 finst allereie. Ei installering på harddisk erstattar ingen filer i /boot: flytt fila ein annan stad, eller installer utan varig lagring.</translation>
    </message>
    <message>
        <source>The FAT file system on %1 claims more room than its partition has.</source>
        <translation>FAT-filsystemet på %1 oppgjev meir plass enn partisjonen har.</translation>
    </message>
    <message>
        <source>The FAT16 file system on %1 has more clusters than the boot loader reads as FAT16.</source>
        <translation>FAT16-filsystemet på %1 har fleire klynger enn oppstartslastaren les som FAT16.</translation>
    </message>
    <message>
        <source>%1 is too large for the file system on %2, which holds files of up to %3.</source>
        <translation>%1 er for stor for filsystemet på %2, som rommar filer på opptil %3.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 new files and folders on %2, which has room for %3.</source>
        <translation>Filene i denne installeringa treng %1 nye filer og mapper på %2, som har plass til %3.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 entries in the top folder of %2, which has %3 free.</source>
        <translation>Filene i denne installeringa treng %1 oppføringar i toppmappa på %2, som har %3 ledige.</translation>
    </message>
    <message>
        <source>%1 exists already, though no installation of %2 is there to have written it. Move it elsewhere, and start the installation again.</source>
        <translation>%1 finst allereie, men det finst ingen installasjon av %2 som kan ha skrive fila. Flytt fila ein annan stad, og start installeringa på nytt.</translation>
    </message>
</context>
<context>
    <name>brinvaleui</name>
    <message>
        <source>Select from a list of supported distributions</source>
        <translation>Vel frå ei liste over støtta distribusjonar</translation>
    </message>
    <message>
        <source>&amp;Distribution</source>
        <translation>&amp;Distribusjon</translation>
    </message>
    <message>
        <source>Select the distribution version</source>
        <translation>Vel versjon av distribusjonen</translation>
    </message>
    <message>
        <source>Specify a disk image file to load</source>
        <translation>Oppgje ei diskbiletfil som skal lastast inn</translation>
    </message>
    <message>
        <source>Disk&amp;image</source>
        <translation>Disk&amp;bilete</translation>
    </message>
    <message>
        <source>Manually specify a kernel and initrd to load</source>
        <translation>Oppgje sjølv ein kjerne og initrd som skal lastast inn</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>Til&amp;passa</translation>
    </message>
    <message>
        <source>Select the disk image type</source>
        <translation>Vel type diskbilete</translation>
    </message>
    <message>
        <source>Specify a kernel file to load</source>
        <translation>Oppgje ei kjernefil som skal lastast inn</translation>
    </message>
    <message>
        <source>&amp;Kernel:</source>
        <translation>&amp;Kjerne:</translation>
    </message>
    <message>
        <source>Specify parameters and options to pass to the kernel</source>
        <translation>Oppgje parametrar og val som skal sendast til kjernen</translation>
    </message>
    <message>
        <source>&amp;Options:</source>
        <translation>&amp;Val:</translation>
    </message>
    <message>
        <source>Specify a floppy/hard disk image, or CD image (ISO) file to load</source>
        <translation>Oppgje eit diskett-, harddisk- eller CD-bilete (ISO) som skal lastast inn</translation>
    </message>
    <message>
        <source>Select kernel file</source>
        <translation>Vel kjernefil</translation>
    </message>
    <message>
        <source>Specify an initrd file to load</source>
        <translation>Oppgje ei initrd-fil som skal lastast inn</translation>
    </message>
    <message>
        <source>Init&amp;rd:</source>
        <translation>&amp;Initrd:</translation>
    </message>
    <message>
        <source>Select disk image file</source>
        <translation>Vel diskbiletfil</translation>
    </message>
    <message>
        <source>Select initrd file</source>
        <translation>Vel initrd-fil</translation>
    </message>
    <message>
        <source>Select syslinux.cfg or isolinux.cfg file</source>
        <translation>Vel fila syslinux.cfg eller isolinux.cfg</translation>
    </message>
    <message>
        <source>Space to reserve for user files which are preserved across reboots. Works only for LiveUSBs for Ubuntu and derivatives. If value exceeds drive capacity, the maximum space available will be used.</source>
        <translation>Plass som vert sett av til brukarfiler som skal takast vare på etter omstart. Verkar berre for LiveUSB-einingar med Ubuntu og distribusjonar som byggjer på Ubuntu. Er verdien større enn det eininga har plass til, vert all ledig plass brukt.</translation>
    </message>
    <message>
        <source>Space used to preserve files across reboots (Ubuntu only):</source>
        <translation>Plass til filer som vert verande etter omstart (berre Ubuntu):</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Select the installation target type</source>
        <translation>Vel type installeringsmål</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>&amp;Type:</translation>
    </message>
    <message>
        <source>Select the target drive to install to</source>
        <translation>Vel eininga du vil installera på</translation>
    </message>
    <message>
        <source>Dri&amp;ve:</source>
        <translation>&amp;Eining:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avslutt</translation>
    </message>
    <message>
        <source>1. Downloading Files</source>
        <translation>1. Lastar ned filer</translation>
    </message>
    <message>
        <source>2. Extracting and Copying Files</source>
        <translation>2. Pakkar ut og kopierer filer</translation>
    </message>
    <message>
        <source>3. Installing Bootloader</source>
        <translation>3. Installerer oppstartslastar</translation>
    </message>
    <message>
        <source>4. Installation Complete</source>
        <translation>4. Installeringa er fullført</translation>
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
        <translation>Må køyrast som root</translation>
    </message>
    <message>
        <source>%2 must be run as root. Close it, and re-run using either:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;or:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</source>
        <translation>%2 må køyrast som root. Lukk programmet, og start det på nytt med anten:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;eller:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Uninstaller</source>
        <translation>Avinstallering av %1</translation>
    </message>
    <message>
        <source>%1 is currently installed. Remove the existing version?</source>
        <translation>%1 er alt installert. Vil du fjerna den installerte versjonen?</translation>
    </message>
    <message>
        <source>Uninstallation Complete</source>
        <translation>Avinstalleringa er fullført</translation>
    </message>
    <message>
        <source>%1 has been uninstalled.</source>
        <translation>%1 er no avinstallert.</translation>
    </message>
    <message>
        <source>%1 could not be removed completely. Start it again for another try.</source>
        <translation>Klarte ikkje å fjerna %1 heilt. Start programmet på nytt for å prøva ein gong til.</translation>
    </message>
    <message>
        <source>To use %1 without removing the installation, delete the file %2.</source>
        <translation>Slett fila %2 for å bruka %1 utan å fjerna installasjonen.</translation>
    </message>
    <message>
        <source>The installed files were not found in /boot. If /boot is a partition of its own, mount it and start %1 again.</source>
        <translation>Fann ikkje dei installerte filene i /boot. Viss /boot er ein eigen partisjon, monterer du han og startar %1 på nytt.</translation>
    </message>
</context>
</TS>
