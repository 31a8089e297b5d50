<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb">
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
        <translation>Åpne diskbildefil</translation>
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
        <translation>Åpne kjernefil</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle filer (*)</translation>
    </message>
    <message>
        <source>Open Initrd File</source>
        <translation>Åpne initrd-fil</translation>
    </message>
    <message>
        <source>Open Bootloader Config File</source>
        <translation>Åpne oppsettsfil for oppstartslaster</translation>
    </message>
    <message>
        <source>Insert a USB flash drive</source>
        <translation>Sett inn en USB-minnepinne</translation>
    </message>
    <message>
        <source>No USB flash drives were found. If you have already inserted a USB drive, try reformatting it as FAT32.</source>
        <translation>Fant ingen USB-minnepinner. Hvis du allerede har satt inn en USB-stasjon, kan du prøve å formatere den på nytt som FAT32.</translation>
    </message>
    <message>
        <source>%1 not mounted</source>
        <translation>%1 er ikke montert</translation>
    </message>
    <message>
        <source>You must first mount the USB drive %1 to a mountpoint. Most distributions will do this automatically after you remove and reinsert the USB drive.</source>
        <translation>Du må først montere USB-stasjonen %1 på et monteringspunkt. De fleste distribusjoner gjør dette automatisk når du tar ut stasjonen og setter den inn igjen.</translation>
    </message>
    <message>
        <source>Select a distro</source>
        <translation>Velg en distribusjon</translation>
    </message>
    <message>
        <source>You must select a distribution to load.</source>
        <translation>Du må velge en distribusjon som skal lastes inn.</translation>
    </message>
    <message>
        <source>Select a disk image file</source>
        <translation>Velg en diskbildefil</translation>
    </message>
    <message>
        <source>You must select a disk image file to load.</source>
        <translation>Du må velge en diskbildefil som skal lastes inn.</translation>
    </message>
    <message>
        <source>Select a kernel and/or initrd file</source>
        <translation>Velg en kjerne- og/eller initrd-fil</translation>
    </message>
    <message>
        <source>You must select a kernel and/or initrd file to load.</source>
        <translation>Du må velge en kjerne- og/eller initrd-fil som skal lastes inn.</translation>
    </message>
    <message>
        <source>Diskimage file not found</source>
        <translation>Fant ikke diskbildefilen</translation>
    </message>
    <message>
        <source>The specified diskimage file %1 does not exist.</source>
        <translation>Den angitte diskbildefilen %1 finnes ikke.</translation>
    </message>
    <message>
        <source>Kernel file not found</source>
        <translation>Fant ikke kjernefilen</translation>
    </message>
    <message>
        <source>The specified kernel file %1 does not exist.</source>
        <translation>Den angitte kjernefilen %1 finnes ikke.</translation>
    </message>
    <message>
        <source>Initrd file not found</source>
        <translation>Fant ikke initrd-filen</translation>
    </message>
    <message>
        <source>The specified initrd file %1 does not exist.</source>
        <translation>Den angitte initrd-filen %1 finnes ikke.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Lastet ned:&lt;/b&gt; %1 av %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Kopiert:&lt;/b&gt; %1 av %2</translation>
    </message>
    <message>
        <source>(Current)</source>
        <translation>(pågår)</translation>
    </message>
    <message>
        <source>(Done)</source>
        <translation>(ferdig)</translation>
    </message>
    <message>
        <source>%1 exists, overwrite?</source>
        <translation>%1 finnes allerede. Vil du overskrive?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Press &apos;Yes to All&apos; to overwrite it and not be prompted again, &apos;Yes&apos; to overwrite files on an individual basis, and &apos;No&apos; to retain your existing version. If in doubt, press &apos;Yes to All&apos;.</source>
        <translation>Filen %1 finnes allerede. Trykk «Ja til alle» (Yes to All) for å overskrive den og ikke bli spurt igjen, «Ja» (Yes) for å ta stilling til én fil om gangen, eller «Nei» (No) for å beholde den eksisterende versjonen. Trykk «Ja til alle» hvis du er i tvil.</translation>
    </message>
    <message>
        <source>%1 is out of space, abort installation?</source>
        <translation>Det er ikke mer plass på %1. Vil du avbryte installasjonen?</translation>
    </message>
    <message>
        <source>The directory %1 is out of space. Press &apos;Yes&apos; to abort installation, &apos;No&apos; to ignore this error and attempt to continue installation, and &apos;No to All&apos; to ignore all out-of-space errors.</source>
        <translation>Det er ikke mer plass i mappen %1. Trykk «Ja» (Yes) for å avbryte installasjonen, «Nei» (No) for å ignorere feilen og prøve å fortsette, eller «Nei til alle» (No to All) for å ignorere alle feil om plassmangel.</translation>
    </message>
    <message>
        <source>either</source>
        <translation>begge installasjonstypene</translation>
    </message>
    <message>
        <source>LiveUSB persistence</source>
        <translation>LiveUSB-installasjon med varig lagring</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>Fant ikke %1</translation>
    </message>
    <message>
        <source>%1 not found. This is required for %2 install mode.
Install the &quot;%3&quot; package or your distribution&apos;s equivalent.</source>
        <translation>Fant ikke %1. Dette kreves for %2.
Installer pakken «%3» eller tilsvarende pakke for distribusjonen din.</translation>
    </message>
    <message>
        <source>== Select Version ==</source>
        <translation>== Velg versjon ==</translation>
    </message>
    <message>
        <source>Welcome to &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt;, the Live Drive Maker. Usage:&lt;ol&gt;&lt;li&gt;Select a distribution and version to download from the list above, or manually specify files to load below.&lt;/li&gt;&lt;li&gt;Select an installation type, and press OK to begin installing.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>Velkommen til &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt;, programmet som lager live-stasjoner. Slik gjør du:&lt;ol&gt;&lt;li&gt;Velg distribusjonen og versjonen du vil laste ned, fra listen ovenfor, eller angi selv nedenfor hvilke filer som skal lastes inn.&lt;/li&gt;&lt;li&gt;Velg en installasjonstype, og trykk OK for å starte installasjonen.&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>== Select Distribution ==</source>
        <translation>== Velg distribusjon ==</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>USB-stasjon</translation>
    </message>
    <message>
        <source>Hard Disk</source>
        <translation>Harddisk</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracting compressed iso:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Pakker ut komprimert ISO-fil:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>Extracting bootloader configuration</source>
        <translation>Pakker ut oppsettet for oppstartslasteren</translation>
    </message>
    <message>
        <source>Locating kernel file in %1</source>
        <translation>Leter etter kjernefil i %1</translation>
    </message>
    <message>
        <source>Locating initrd file in %1</source>
        <translation>Leter etter initrd-fil i %1</translation>
    </message>
    <message>
        <source>Copying kernel file from %1</source>
        <translation>Kopierer kjernefil fra %1</translation>
    </message>
    <message>
        <source>Copying initrd file from %1</source>
        <translation>Kopierer initrd-fil fra %1</translation>
    </message>
    <message>
        <source>The disk image %1 holds an unsafe file name: %2</source>
        <translation>Diskbildet %1 inneholder et utrygt filnavn: %2</translation>
    </message>
    <message>
        <source>Could not read the disk image %1.</source>
        <translation>Kunne ikke lese diskbildet %1.</translation>
    </message>
    <message>
        <source>Extracting files, please wait...</source>
        <translation>Pakker ut filer, vent litt …</translation>
    </message>
    <message>
        <source>&lt;b&gt;Archive:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Arkiv:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Kilde:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Mål:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; 0 of %1 files</source>
        <translation>&lt;b&gt;Pakket ut:&lt;/b&gt; 0 av %1 filer</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; %1 (%2)</source>
        <translation>&lt;b&gt;Kilde:&lt;/b&gt; %1 (%2)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1%2</source>
        <translation>&lt;b&gt;Mål:&lt;/b&gt; %1%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files</source>
        <translation>&lt;b&gt;Pakket ut:&lt;/b&gt; %1 av %2 filer</translation>
    </message>
    <message>
        <source>Setting up persistence</source>
        <translation>Setter opp varig lagring</translation>
    </message>
    <message>
        <source>Could not format the persistence file %1.</source>
        <translation>Kunne ikke formatere filen %1 for varig lagring.</translation>
    </message>
    <message>
        <source>Syncing filesystems</source>
        <translation>Synkroniserer filsystemer</translation>
    </message>
    <message>
        <source>After rebooting, select the Brinvale menu entry to boot.%1</source>
        <translation>Velg Brinvale i oppstartsmenyen etter omstart.%1</translation>
    </message>
    <message>
        <source>After rebooting, select the USB boot option in the BIOS boot menu.%1</source>
        <translation>Velg oppstart fra USB i BIOS-oppstartsmenyen etter omstart.%1</translation>
    </message>
    <message>
        <source>This computer does not start with GRUB: %1 does not exist.</source>
        <translation>Denne datamaskinen starter ikke med GRUB: %1 finnes ikke.</translation>
    </message>
    <message>
        <source>Configuring grub2 on %1</source>
        <translation>Setter opp grub2 på %1</translation>
    </message>
    <message>
        <source>Configuring grub on %1</source>
        <translation>Setter opp grub på %1</translation>
    </message>
    <message>
        <source>Could not mark the partition %1 as active.</source>
        <translation>Kunne ikke merke partisjonen %1 som aktiv.</translation>
    </message>
    <message>
        <source>%1 has a GPT partition table, but an MBR partition table is needed.</source>
        <translation>%1 har en GPT-partisjonstabell, men det kreves en MBR-partisjonstabell.</translation>
    </message>
    <message>
        <source>Could not write the boot code to %1.</source>
        <translation>Kunne ikke skrive oppstartskoden til %1.</translation>
    </message>
    <message>
        <source>Installing extlinux to %1</source>
        <translation>Installerer extlinux på %1</translation>
    </message>
    <message>
        <source>Could not install the boot loader on %1.</source>
        <translation>Kunne ikke installere oppstartslasteren på %1.</translation>
    </message>
    <message>
        <source>Installing syslinux to %1</source>
        <translation>Installerer syslinux på %1</translation>
    </message>
    <message>
        <source>Downloading files, please wait...</source>
        <translation>Laster ned filer, vent litt …</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;b&gt;Kilde:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Mål:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Lastet ned:&lt;/b&gt; 0 byte</translation>
    </message>
    <message>
        <source>The file is too small: %1</source>
        <translation>Filen er for liten: %1</translation>
    </message>
    <message>
        <source>Searching in &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>Søker i &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>%1/%2 matches in &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</source>
        <translation>%1/%2 treff i &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</translation>
    </message>
    <message>
        <source>No entry of the boot menu has its kernel on %1.</source>
        <translation>Ingen av oppføringene i oppstartsmenyen har kjernen sin på %1.</translation>
    </message>
    <message>
        <source>These files could not be written to %1: %2</source>
        <translation>Disse filene kunne ikke skrives til %1: %2</translation>
    </message>
    <message>
        <source>Download of %1 %2 from %3 failed. Please try downloading the ISO file from the website directly and supply it via the diskimage option.</source>
        <translation>Nedlastingen av %1 %2 fra %3 mislyktes. Prøv å laste ned ISO-filen direkte fra nettstedet og angi den under «Diskbilde».</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2.</source>
        <translation>Kunne ikke kopiere %1 til %2.</translation>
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
        <translation>Kunne ikke lese %1.</translation>
    </message>
    <message>
        <source>Could not write %1.</source>
        <translation>Kunne ikke skrive %1.</translation>
    </message>
    <message>
        <source>Could not remove %1.</source>
        <translation>Kunne ikke fjerne %1.</translation>
    </message>
    <message>
        <source>The installation was aborted because %1 is out of space.</source>
        <translation>Installasjonen ble avbrutt fordi det ikke er mer plass på %1.</translation>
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
        <translation>Diskbildet kan være ufullstendig, skadet eller kryptert. Last det ned på nytt, eller velg et annet.</translation>
    </message>
    <message>
        <source>%1 is on the disk that this system runs from. Choose another drive.</source>
        <translation>%1 ligger på disken som dette systemet kjører fra. Velg en annen stasjon.</translation>
    </message>
    <message>
        <source>Choose another drive, or copy your files off this one and set it up anew with an MBR partition table and a FAT32 partition.</source>
        <translation>Velg en annen stasjon, eller kopier filene dine fra denne til et annet sted og sett den opp på nytt med en MBR-partisjonstabell og en FAT32-partisjon.</translation>
    </message>
    <message>
        <source>%1 holds a file system of type %2, but FAT32, ext2, ext3 or ext4 is needed.</source>
        <translation>%1 har et filsystem av typen %2, men det kreves FAT32, ext2, ext3 eller ext4.</translation>
    </message>
    <message>
        <source>No mirror has a matching file.</source>
        <translation>Ingen speilservere har en fil som passer.</translation>
    </message>
    <message>
        <source>No server is known for this entry.</source>
        <translation>Det finnes ingen kjent server for denne oppføringen.</translation>
    </message>
    <message>
        <source>The server sent a web page in place of the file.</source>
        <translation>Serveren sendte en nettside i stedet for filen.</translation>
    </message>
    <message>
        <source>%1 was unmounted during the installation. Mount it again, and start the installation anew.</source>
        <translation>%1 ble avmontert under installasjonen. Monter den igjen, og start installasjonen på nytt.</translation>
    </message>
    <message>
        <source>Not a file</source>
        <translation>Ikke en fil</translation>
    </message>
    <message>
        <source>%1 is a pipe or a device, which cannot be read as a file. Choose a file.</source>
        <translation>%1 er et rør eller en enhet, som ikke kan leses som en fil. Velg en fil.</translation>
    </message>
    <message>
        <source>The start option %1 needs a value.</source>
        <translation>Startvalget %1 trenger en verdi.</translation>
    </message>
    <message>
        <source>The start option %1 does not take the value &quot;%2&quot;.</source>
        <translation>Startvalget %1 godtar ikke verdien «%2».</translation>
    </message>
    <message>
        <source>Give one of these: %1.</source>
        <translation>Angi én av disse: %1.</translation>
    </message>
    <message>
        <source>Unknown start option value</source>
        <translation>Ukjent verdi for startvalg</translation>
    </message>
    <message>
        <source>The start option action=listdistros lists the values there are.</source>
        <translation>Startvalget action=listdistros viser hvilke verdier som finnes.</translation>
    </message>
    <message>
        <source>Put it after the start option distribution.</source>
        <translation>Sett det etter startvalget distribution.</translation>
    </message>
    <message>
        <source>Give the path of a boot configuration file.</source>
        <translation>Angi stien til en oppsettsfil for oppstart.</translation>
    </message>
    <message>
        <source>Could not read the file %1 of the start option %2.</source>
        <translation>Kunne ikke lese filen %1 for startvalget %2.</translation>
    </message>
    <message>
        <source>Give a partition, such as /dev/sdb1.</source>
        <translation>Angi en partisjon, for eksempel /dev/sdb1.</translation>
    </message>
    <message>
        <source>Give a whole number of MB from 0 to %1.</source>
        <translation>Angi et heltall MB fra 0 til %1.</translation>
    </message>
    <message>
        <source>The image&apos;s default entry starts a multiboot kernel, such as Xen, through a module of its own boot loader, and that cannot start from the drive. Choose another image.</source>
        <translation>Standardoppføringen i diskbildet starter en multiboot-kjerne, for eksempel Xen, via en modul i diskbildets egen oppstartslaster, og en slik oppføring kan ikke starte fra stasjonen. Velg et annet diskbilde.</translation>
    </message>
    <message>
        <source>The GRUB menu %1 is a link to %2, which does not exist. Mount the file system that holds it, and start the installation again.</source>
        <translation>GRUB-menyen %1 er en lenke til %2, som ikke finnes. Monter filsystemet der lenkemålet ligger, og start installasjonen på nytt.</translation>
    </message>
    <message>
        <source>There is no GRUB menu to add the entries to: neither %1 nor %2 exists.</source>
        <translation>Det finnes ingen GRUB-meny å legge oppføringene til i: verken %1 eller %2 finnes.</translation>
    </message>
    <message>
        <source>%1 lies on %2, which is not a plain disk partition. LVM, RAID and encrypted volumes are not supported.</source>
        <translation>%1 ligger på %2, som ikke er en vanlig diskpartisjon. LVM, RAID og krypterte volumer støttes ikke.</translation>
    </message>
    <message>
        <source>/boot holds the files of an earlier installation of %1, but the file %2 that marks it is missing. To remove that installation first, write the two lines &quot;[General]&quot; and &quot;Location=/&quot; into %2, and start %1 again.</source>
        <translation>/boot inneholder filene fra en tidligere installasjon av %1, men filen %2 som markerer den, mangler. For å fjerne den installasjonen først skriver du de to linjene «[General]» og «Location=/» i %2 og starter %1 på nytt.</translation>
    </message>
    <message>
        <source>The FAT file system on %1 has sectors of %2 bytes, but the boot loader needs sectors of %3 bytes, as the drive has.</source>
        <translation>FAT-filsystemet på %1 har sektorer på %2 byte, men oppstartslasteren krever sektorer på %3 byte, samme størrelse som stasjonen har.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew with the usual settings.</source>
        <translation>Kopier filene dine fra stasjonen til et annet sted, og formater den på nytt med de vanlige innstillingene.</translation>
    </message>
    <message>
        <source>The FAT32 file system on %1 has fewer clusters than the boot loader needs.</source>
        <translation>FAT32-filsystemet på %1 har færre klynger enn oppstartslasteren krever.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew as FAT16, or as FAT32 with smaller clusters.</source>
        <translation>Kopier filene dine fra stasjonen til et annet sted, og formater den på nytt som FAT16, eller som FAT32 med mindre klynger.</translation>
    </message>
    <message>
        <source>The file system on %1 uses bigalloc, which the boot loader cannot read.</source>
        <translation>Filsystemet på %1 bruker bigalloc, som oppstartslasteren ikke kan lese.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew without bigalloc.</source>
        <translation>Kopier filene dine fra stasjonen til et annet sted, og formater den på nytt uten bigalloc.</translation>
    </message>
    <message>
        <source>Another installation is writing to %1. Wait until it has ended, then start this one again.</source>
        <translation>En annen installasjon skriver til %1. Vent til den er ferdig, og start så denne installasjonen på nytt.</translation>
    </message>
    <message>
        <source>Another program keeps writing to %1. Let it finish, then start the installation again.</source>
        <translation>Et annet program skriver stadig til %1. La det bli ferdig, og start så installasjonen på nytt.</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>Det er ikke en vanlig fil.</translation>
    </message>
    <message>
        <source>The image&apos;s default entry runs a module of its own boot loader that picks another entry by what it finds on the PC, and which entry it picks cannot be told beforehand. Choose another image.</source>
        <translation>Standardoppføringen i diskbildet kjører en modul i diskbildets egen oppstartslaster som velger en annen oppføring ut fra hva den finner på datamaskinen, og hvilken oppføring den velger, kan ikke vites på forhånd. Velg et annet diskbilde.</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image in a way that cannot be unpacked here. Choose another image.</source>
        <translation>%1 er lagret komprimert i diskbildet på en måte som ikke kan pakkes ut her. Velg et annet diskbilde.</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image, and its data is damaged.</source>
        <translation>%1 er lagret komprimert i diskbildet, og dataene er skadet.</translation>
    </message>
    <message>
        <source>A process that this program started to keep %1 safe was stopped while the drive was written. Start the installation again.</source>
        <translation>En prosess som dette programmet startet for å beskytte %1, ble stoppet mens det ble skrevet til stasjonen. Start installasjonen på nytt.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 on %2, which has %3 free.</source>
        <translation>Filene i denne installasjonen trenger %1 på %2, som har %3 ledig.</translation>
    </message>
    <message>
        <source>The installation was stopped before it was finished.</source>
        <translation>Installasjonen ble stoppet før den var ferdig.</translation>
    </message>
    <message>
        <source>The image&apos;s boot menu %1 is larger than 1 MiB, so it was not read, and what the image starts cannot be told. Choose another image.</source>
        <translation>Oppstartsmenyen %1 i diskbildet er større enn 1 MiB, så den ble ikke lest, og det kan ikke vites hva diskbildet starter. Velg et annet diskbilde.</translation>
    </message>
    <message>
        <source>%1 exists already. A hard-disk installation replaces no file in /boot: move it elsewhere, or install without persistence.</source>
        <translation>%1 finnes allerede. En installasjon på harddisk erstatter ingen filer i /boot: flytt filen et annet sted, eller installer uten varig lagring.</translation>
    </message>
    <message>
        <source>The FAT file system on %1 claims more room than its partition has.</source>
        <translation>FAT-filsystemet på %1 oppgir mer plass enn partisjonen har.</translation>
    </message>
    <message>
        <source>The FAT16 file system on %1 has more clusters than the boot loader reads as FAT16.</source>
        <translation>FAT16-filsystemet på %1 har flere klynger enn oppstartslasteren leser som FAT16.</translation>
    </message>
    <message>
        <source>%1 is too large for the file system on %2, which holds files of up to %3.</source>
        <translation>%1 er for stor for filsystemet på %2, som rommer filer på opptil %3.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 new files and folders on %2, which has room for %3.</source>
        <translation>Filene i denne installasjonen trenger %1 nye filer og mapper på %2, som har plass til %3.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 entries in the top folder of %2, which has %3 free.</source>
        <translation>Filene i denne installasjonen trenger %1 oppføringer i toppmappen på %2, som har %3 ledige.</translation>
    </message>
    <message>
        <source>%1 exists already, though no installation of %2 is there to have written it. Move it elsewhere, and start the installation again.</source>
        <translation>%1 finnes allerede, selv om det ikke finnes noen installasjon av %2 som kan ha skrevet den. Flytt filen et annet sted, og start installasjonen på nytt.</translation>
    </message>
</context>
<context>
    <name>brinvaleui</name>
    <message>
        <source>Select from a list of supported distributions</source>
        <translation>Velg fra en liste over støttede distribusjoner</translation>
    </message>
    <message>
        <source>&amp;Distribution</source>
        <translation>&amp;Distribusjon</translation>
    </message>
    <message>
        <source>Select the distribution version</source>
        <translation>Velg versjon av distribusjonen</translation>
    </message>
    <message>
        <source>Specify a disk image file to load</source>
        <translation>Angi en diskbildefil som skal lastes inn</translation>
    </message>
    <message>
        <source>Disk&amp;image</source>
        <translation>Disk&amp;bilde</translation>
    </message>
    <message>
        <source>Manually specify a kernel and initrd to load</source>
        <translation>Angi selv en kjerne og initrd som skal lastes inn</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>&amp;Egendefinert</translation>
    </message>
    <message>
        <source>Select the disk image type</source>
        <translation>Velg type diskbilde</translation>
    </message>
    <message>
        <source>Specify a kernel file to load</source>
        <translation>Angi en kjernefil som skal lastes inn</translation>
    </message>
    <message>
        <source>&amp;Kernel:</source>
        <translation>&amp;Kjerne:</translation>
    </message>
    <message>
        <source>Specify parameters and options to pass to the kernel</source>
        <translation>Angi parametere og valg som skal sendes til kjernen</translation>
    </message>
    <message>
        <source>&amp;Options:</source>
        <translation>&amp;Valg:</translation>
    </message>
    <message>
        <source>Specify a floppy/hard disk image, or CD image (ISO) file to load</source>
        <translation>Angi et diskett-, harddisk- eller CD-bilde (ISO) som skal lastes inn</translation>
    </message>
    <message>
        <source>Select kernel file</source>
        <translation>Velg kjernefil</translation>
    </message>
    <message>
        <source>Specify an initrd file to load</source>
        <translation>Angi en initrd-fil som skal lastes inn</translation>
    </message>
    <message>
        <source>Init&amp;rd:</source>
        <translation>&amp;Initrd:</translation>
    </message>
    <message>
        <source>Select disk image file</source>
        <translation>Velg diskbildefil</translation>
    </message>
    <message>
        <source>Select initrd file</source>
        <translation>Velg initrd-fil</translation>
    </message>
    <message>
        <source>Select syslinux.cfg or isolinux.cfg file</source>
        <translation>Velg filen syslinux.cfg eller isolinux.cfg</translation>
    </message>
    <message>
        <source>Space to reserve for user files which are preserved across reboots. Works only for LiveUSBs for Ubuntu and derivatives. If value exceeds drive capacity, the maximum space available will be used.</source>
        <translation>Plass som settes av til brukerfiler som beholdes etter omstart. Fungerer bare for LiveUSB-stasjoner med Ubuntu og avledede distribusjoner. Hvis verdien overstiger kapasiteten til stasjonen, brukes all ledig plass.</translation>
    </message>
    <message>
        <source>Space used to preserve files across reboots (Ubuntu only):</source>
        <translation>Plass til filer som beholdes etter omstart (bare Ubuntu):</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Select the installation target type</source>
        <translation>Velg type installasjonsmål</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>&amp;Type:</translation>
    </message>
    <message>
        <source>Select the target drive to install to</source>
        <translation>Velg stasjonen det skal installeres på</translation>
    </message>
    <message>
        <source>Dri&amp;ve:</source>
        <translation>&amp;Stasjon:</translation>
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
        <translation>1. Laster ned filer</translation>
    </message>
    <message>
        <source>2. Extracting and Copying Files</source>
        <translation>2. Pakker ut og kopierer filer</translation>
    </message>
    <message>
        <source>3. Installing Bootloader</source>
        <translation>3. Installerer oppstartslaster</translation>
    </message>
    <message>
        <source>4. Installation Complete</source>
        <translation>4. Installasjonen er fullført</translation>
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
        <translation>Må kjøres som root</translation>
    </message>
    <message>
        <source>%2 must be run as root. Close it, and re-run using either:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;or:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</source>
        <translation>%2 må kjøres som root. Lukk programmet, og start det på nytt med enten:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;eller:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Uninstaller</source>
        <translation>Avinstallering av %1</translation>
    </message>
    <message>
        <source>%1 is currently installed. Remove the existing version?</source>
        <translation>%1 er allerede installert. Vil du fjerne den eksisterende versjonen?</translation>
    </message>
    <message>
        <source>Uninstallation Complete</source>
        <translation>Avinstalleringen er fullført</translation>
    </message>
    <message>
        <source>%1 has been uninstalled.</source>
        <translation>%1 er avinstallert.</translation>
    </message>
    <message>
        <source>%1 could not be removed completely. Start it again for another try.</source>
        <translation>%1 kunne ikke fjernes helt. Start programmet på nytt for å prøve igjen.</translation>
    </message>
    <message>
        <source>To use %1 without removing the installation, delete the file %2.</source>
        <translation>Slett filen %2 for å bruke %1 uten å fjerne installasjonen.</translation>
    </message>
    <message>
        <source>The installed files were not found in /boot. If /boot is a partition of its own, mount it and start %1 again.</source>
        <translation>Fant ikke de installerte filene i /boot. Hvis /boot er en egen partisjon, monterer du den og starter %1 på nytt.</translation>
    </message>
</context>
</TS>
