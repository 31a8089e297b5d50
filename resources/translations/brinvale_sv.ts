<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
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
        <translation>Öppna diskavbildsfil</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Alla filer</translation>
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
        <translation>Öppna kärnfil</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alla filer (*)</translation>
    </message>
    <message>
        <source>Open Initrd File</source>
        <translation>Öppna initrd-fil</translation>
    </message>
    <message>
        <source>Open Bootloader Config File</source>
        <translation>Öppna konfigurationsfil för starthanterare</translation>
    </message>
    <message>
        <source>Insert a USB flash drive</source>
        <translation>Anslut ett USB-minne</translation>
    </message>
    <message>
        <source>No USB flash drives were found. If you have already inserted a USB drive, try reformatting it as FAT32.</source>
        <translation>Inga USB-minnen hittades. Om du redan har anslutit en USB-enhet kan du prova att formatera om den som FAT32.</translation>
    </message>
    <message>
        <source>%1 not mounted</source>
        <translation>%1 är inte monterad</translation>
    </message>
    <message>
        <source>You must first mount the USB drive %1 to a mountpoint. Most distributions will do this automatically after you remove and reinsert the USB drive.</source>
        <translation>Du måste först montera USB-enheten %1 på en monteringspunkt. De flesta distributioner gör det automatiskt när du tar ut enheten och ansluter den igen.</translation>
    </message>
    <message>
        <source>Select a distro</source>
        <translation>Välj en distribution</translation>
    </message>
    <message>
        <source>You must select a distribution to load.</source>
        <translation>Du måste välja en distribution att läsa in.</translation>
    </message>
    <message>
        <source>Select a disk image file</source>
        <translation>Välj en diskavbildsfil</translation>
    </message>
    <message>
        <source>You must select a disk image file to load.</source>
        <translation>Du måste välja en diskavbildsfil att läsa in.</translation>
    </message>
    <message>
        <source>Select a kernel and/or initrd file</source>
        <translation>Välj en kärn- och/eller initrd-fil</translation>
    </message>
    <message>
        <source>You must select a kernel and/or initrd file to load.</source>
        <translation>Du måste välja en kärn- och/eller initrd-fil att läsa in.</translation>
    </message>
    <message>
        <source>Diskimage file not found</source>
        <translation>Diskavbildsfilen hittades inte</translation>
    </message>
    <message>
        <source>The specified diskimage file %1 does not exist.</source>
        <translation>Den angivna diskavbildsfilen %1 finns inte.</translation>
    </message>
    <message>
        <source>Kernel file not found</source>
        <translation>Kärnfilen hittades inte</translation>
    </message>
    <message>
        <source>The specified kernel file %1 does not exist.</source>
        <translation>Den angivna kärnfilen %1 finns inte.</translation>
    </message>
    <message>
        <source>Initrd file not found</source>
        <translation>Initrd-filen hittades inte</translation>
    </message>
    <message>
        <source>The specified initrd file %1 does not exist.</source>
        <translation>Den angivna initrd-filen %1 finns inte.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Hämtat:&lt;/b&gt; %1 av %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Kopierat:&lt;/b&gt; %1 av %2</translation>
    </message>
    <message>
        <source>(Current)</source>
        <translation>(pågår)</translation>
    </message>
    <message>
        <source>(Done)</source>
        <translation>(klart)</translation>
    </message>
    <message>
        <source>%1 exists, overwrite?</source>
        <translation>%1 finns redan. Skriva över?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Press &apos;Yes to All&apos; to overwrite it and not be prompted again, &apos;Yes&apos; to overwrite files on an individual basis, and &apos;No&apos; to retain your existing version. If in doubt, press &apos;Yes to All&apos;.</source>
        <translation>Filen %1 finns redan. Tryck på ”Ja till alla” (Yes to All) för att skriva över den och inte bli tillfrågad igen, ”Ja” (Yes) för att ta ställning till en fil i taget eller ”Nej” (No) för att behålla den befintliga versionen. Tryck på ”Ja till alla” om du är osäker.</translation>
    </message>
    <message>
        <source>%1 is out of space, abort installation?</source>
        <translation>Slut på utrymme i %1. Avbryta installationen?</translation>
    </message>
    <message>
        <source>The directory %1 is out of space. Press &apos;Yes&apos; to abort installation, &apos;No&apos; to ignore this error and attempt to continue installation, and &apos;No to All&apos; to ignore all out-of-space errors.</source>
        <translation>Utrymmet i katalogen %1 är slut. Tryck på ”Ja” (Yes) för att avbryta installationen, ”Nej” (No) för att ignorera felet och försöka fortsätta eller ”Nej till alla” (No to All) för att ignorera alla fel om utrymmesbrist.</translation>
    </message>
    <message>
        <source>either</source>
        <translation>båda installationstyperna</translation>
    </message>
    <message>
        <source>LiveUSB persistence</source>
        <translation>LiveUSB-installation med beständig lagring</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>%1 hittades inte</translation>
    </message>
    <message>
        <source>%1 not found. This is required for %2 install mode.
Install the &quot;%3&quot; package or your distribution&apos;s equivalent.</source>
        <translation>%1 hittades inte. Det krävs för %2.
Installera paketet ”%3” eller motsvarande paket i din distribution.</translation>
    </message>
    <message>
        <source>== Select Version ==</source>
        <translation>== Välj version ==</translation>
    </message>
    <message>
        <source>Welcome to &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt;, the Live Drive Maker. Usage:&lt;ol&gt;&lt;li&gt;Select a distribution and version to download from the list above, or manually specify files to load below.&lt;/li&gt;&lt;li&gt;Select an installation type, and press OK to begin installing.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>Välkommen till &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt;, programmet som skapar live-enheter. Så här gör du:&lt;ol&gt;&lt;li&gt;Välj en distribution och version att hämta i listan ovan, eller ange själv nedan vilka filer som ska läsas in.&lt;/li&gt;&lt;li&gt;Välj en installationstyp och tryck på OK för att starta installationen.&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>== Select Distribution ==</source>
        <translation>== Välj distribution ==</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>USB-enhet</translation>
    </message>
    <message>
        <source>Hard Disk</source>
        <translation>Hårddisk</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracting compressed iso:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Packar upp komprimerad ISO-fil:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>Extracting bootloader configuration</source>
        <translation>Packar upp starthanterarens konfiguration</translation>
    </message>
    <message>
        <source>Locating kernel file in %1</source>
        <translation>Letar efter kärnfil i %1</translation>
    </message>
    <message>
        <source>Locating initrd file in %1</source>
        <translation>Letar efter initrd-fil i %1</translation>
    </message>
    <message>
        <source>Copying kernel file from %1</source>
        <translation>Kopierar kärnfil från %1</translation>
    </message>
    <message>
        <source>Copying initrd file from %1</source>
        <translation>Kopierar initrd-fil från %1</translation>
    </message>
    <message>
        <source>The disk image %1 holds an unsafe file name: %2</source>
        <translation>Diskavbilden %1 innehåller ett osäkert filnamn: %2</translation>
    </message>
    <message>
        <source>Could not read the disk image %1.</source>
        <translation>Kunde inte läsa diskavbilden %1.</translation>
    </message>
    <message>
        <source>Extracting files, please wait...</source>
        <translation>Packar upp filer, vänta…</translation>
    </message>
    <message>
        <source>&lt;b&gt;Archive:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Arkiv:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Källa:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Mål:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; 0 of %1 files</source>
        <translation>&lt;b&gt;Uppackat:&lt;/b&gt; 0 av %1 filer</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; %1 (%2)</source>
        <translation>&lt;b&gt;Källa:&lt;/b&gt; %1 (%2)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1%2</source>
        <translation>&lt;b&gt;Mål:&lt;/b&gt; %1%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files</source>
        <translation>&lt;b&gt;Uppackat:&lt;/b&gt; %1 av %2 filer</translation>
    </message>
    <message>
        <source>Setting up persistence</source>
        <translation>Konfigurerar beständig lagring</translation>
    </message>
    <message>
        <source>Could not format the persistence file %1.</source>
        <translation>Kunde inte formatera filen %1 för beständig lagring.</translation>
    </message>
    <message>
        <source>Syncing filesystems</source>
        <translation>Synkroniserar filsystem</translation>
    </message>
    <message>
        <source>After rebooting, select the Brinvale menu entry to boot.%1</source>
        <translation>Välj Brinvale i startmenyn när du har startat om datorn.%1</translation>
    </message>
    <message>
        <source>After rebooting, select the USB boot option in the BIOS boot menu.%1</source>
        <translation>Välj start från USB i BIOS-startmenyn när du har startat om datorn.%1</translation>
    </message>
    <message>
        <source>This computer does not start with GRUB: %1 does not exist.</source>
        <translation>Den här datorn startar inte med GRUB: %1 finns inte.</translation>
    </message>
    <message>
        <source>Configuring grub2 on %1</source>
        <translation>Konfigurerar grub2 på %1</translation>
    </message>
    <message>
        <source>Configuring grub on %1</source>
        <translation>Konfigurerar grub på %1</translation>
    </message>
    <message>
        <source>Could not mark the partition %1 as active.</source>
        <translation>Kunde inte markera partitionen %1 som aktiv.</translation>
    </message>
    <message>
        <source>%1 has a GPT partition table, but an MBR partition table is needed.</source>
        <translation>%1 har en GPT-partitionstabell, men en MBR-partitionstabell krävs.</translation>
    </message>
    <message>
        <source>Could not write the boot code to %1.</source>
        <translation>Kunde inte skriva startkoden till %1.</translation>
    </message>
    <message>
        <source>Installing extlinux to %1</source>
        <translation>Installerar extlinux på %1</translation>
    </message>
    <message>
        <source>Could not install the boot loader on %1.</source>
        <translation>Kunde inte installera starthanteraren på %1.</translation>
    </message>
    <message>
        <source>Installing syslinux to %1</source>
        <translation>Installerar syslinux på %1</translation>
    </message>
    <message>
        <source>Downloading files, please wait...</source>
        <translation>Hämtar filer, vänta…</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;b&gt;Källa:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Mål:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Hämtat:&lt;/b&gt; 0 byte</translation>
    </message>
    <message>
        <source>The file is too small: %1</source>
        <translation>Filen är för liten: %1</translation>
    </message>
    <message>
        <source>Searching in &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>Söker i &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>%1/%2 matches in &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</source>
        <translation>%1/%2 träffar i &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</translation>
    </message>
    <message>
        <source>No entry of the boot menu has its kernel on %1.</source>
        <translation>Ingen post i startmenyn har sin kärna på %1.</translation>
    </message>
    <message>
        <source>These files could not be written to %1: %2</source>
        <translation>Följande filer kunde inte skrivas till %1: %2</translation>
    </message>
    <message>
        <source>Download of %1 %2 from %3 failed. Please try downloading the ISO file from the website directly and supply it via the diskimage option.</source>
        <translation>Hämtningen av %1 %2 från %3 misslyckades. Prova att hämta ISO-filen direkt från webbplatsen och ange den med alternativet ”Diskavbild”.</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2.</source>
        <translation>Kunde inte kopiera %1 till %2.</translation>
    </message>
    <message>
        <source>Copying file, please wait...</source>
        <translation>Kopierar fil, vänta…</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Kopierat:&lt;/b&gt; 0 byte</translation>
    </message>
    <message>
        <source>Could not read %1.</source>
        <translation>Kunde inte läsa %1.</translation>
    </message>
    <message>
        <source>Could not write %1.</source>
        <translation>Kunde inte skriva %1.</translation>
    </message>
    <message>
        <source>Could not remove %1.</source>
        <translation>Kunde inte ta bort %1.</translation>
    </message>
    <message>
        <source>The installation was aborted because %1 is out of space.</source>
        <translation>Installationen avbröts eftersom utrymmet i %1 är slut.</translation>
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
        <translation>Avbilden kan vara ofullständig, skadad eller krypterad. Hämta den igen eller välj en annan.</translation>
    </message>
    <message>
        <source>%1 is on the disk that this system runs from. Choose another drive.</source>
        <translation>%1 ligger på den disk som det här systemet körs från. Välj en annan enhet.</translation>
    </message>
    <message>
        <source>Choose another drive, or copy your files off this one and set it up anew with an MBR partition table and a FAT32 partition.</source>
        <translation>Välj en annan enhet, eller kopiera dina filer från den här till en annan plats och förbered den på nytt med en MBR-partitionstabell och en FAT32-partition.</translation>
    </message>
    <message>
        <source>%1 holds a file system of type %2, but FAT32, ext2, ext3 or ext4 is needed.</source>
        <translation>%1 har ett filsystem av typen %2, men FAT32, ext2, ext3 eller ext4 krävs.</translation>
    </message>
    <message>
        <source>No mirror has a matching file.</source>
        <translation>Ingen spegelserver har någon matchande fil.</translation>
    </message>
    <message>
        <source>No server is known for this entry.</source>
        <translation>Det finns ingen känd server för den här posten.</translation>
    </message>
    <message>
        <source>The server sent a web page in place of the file.</source>
        <translation>Servern skickade en webbsida i stället för filen.</translation>
    </message>
    <message>
        <source>%1 was unmounted during the installation. Mount it again, and start the installation anew.</source>
        <translation>%1 avmonterades under installationen. Montera den igen och starta om installationen från början.</translation>
    </message>
    <message>
        <source>Not a file</source>
        <translation>Inte en fil</translation>
    </message>
    <message>
        <source>%1 is a pipe or a device, which cannot be read as a file. Choose a file.</source>
        <translation>%1 är ett rör (pipe) eller en enhet och kan inte läsas som en fil. Välj en fil.</translation>
    </message>
    <message>
        <source>The start option %1 needs a value.</source>
        <translation>Startalternativet %1 behöver ett värde.</translation>
    </message>
    <message>
        <source>The start option %1 does not take the value &quot;%2&quot;.</source>
        <translation>Startalternativet %1 accepterar inte värdet ”%2”.</translation>
    </message>
    <message>
        <source>Give one of these: %1.</source>
        <translation>Ange ett av dessa värden: %1.</translation>
    </message>
    <message>
        <source>Unknown start option value</source>
        <translation>Okänt värde för startalternativ</translation>
    </message>
    <message>
        <source>The start option action=listdistros lists the values there are.</source>
        <translation>Startalternativet action=listdistros listar de värden som finns.</translation>
    </message>
    <message>
        <source>Put it after the start option distribution.</source>
        <translation>Ange det efter startalternativet distribution.</translation>
    </message>
    <message>
        <source>Give the path of a boot configuration file.</source>
        <translation>Ange sökvägen till en konfigurationsfil för starthanteraren.</translation>
    </message>
    <message>
        <source>Could not read the file %1 of the start option %2.</source>
        <translation>Kunde inte läsa filen %1 som anges i startalternativet %2.</translation>
    </message>
    <message>
        <source>Give a partition, such as /dev/sdb1.</source>
        <translation>Ange en partition, till exempel /dev/sdb1.</translation>
    </message>
    <message>
        <source>Give a whole number of MB from 0 to %1.</source>
        <translation>Ange ett helt antal MB från 0 till %1.</translation>
    </message>
    <message>
        <source>The image&apos;s default entry starts a multiboot kernel, such as Xen, through a module of its own boot loader, and that cannot start from the drive. Choose another image.</source>
        <translation>Avbildens standardpost startar en multiboot-kärna, till exempel Xen, via en modul i avbildens egen starthanterare, och det går inte att starta från enheten. Välj en annan avbild.</translation>
    </message>
    <message>
        <source>The GRUB menu %1 is a link to %2, which does not exist. Mount the file system that holds it, and start the installation again.</source>
        <translation>GRUB-menyn %1 är en länk till %2, som inte finns. Montera filsystemet som innehåller den och starta installationen igen.</translation>
    </message>
    <message>
        <source>There is no GRUB menu to add the entries to: neither %1 nor %2 exists.</source>
        <translation>Det finns ingen GRUB-meny att lägga till posterna i: varken %1 eller %2 finns.</translation>
    </message>
    <message>
        <source>%1 lies on %2, which is not a plain disk partition. LVM, RAID and encrypted volumes are not supported.</source>
        <translation>%1 ligger på %2, som inte är en vanlig diskpartition. LVM, RAID och krypterade volymer stöds inte.</translation>
    </message>
    <message>
        <source>/boot holds the files of an earlier installation of %1, but the file %2 that marks it is missing. To remove that installation first, write the two lines &quot;[General]&quot; and &quot;Location=/&quot; into %2, and start %1 again.</source>
        <translation>/boot innehåller filerna från en tidigare installation av %1, men filen %2 som markerar den saknas. Om du vill ta bort den installationen först skriver du de två raderna ”[General]” och ”Location=/” i %2 och startar %1 igen.</translation>
    </message>
    <message>
        <source>The FAT file system on %1 has sectors of %2 bytes, but the boot loader needs sectors of %3 bytes, as the drive has.</source>
        <translation>FAT-filsystemet på %1 har sektorer på %2 byte, men starthanteraren behöver sektorer på %3 byte, som enheten har.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew with the usual settings.</source>
        <translation>Kopiera dina filer från enheten till en annan plats och formatera om den med standardinställningarna.</translation>
    </message>
    <message>
        <source>The FAT32 file system on %1 has fewer clusters than the boot loader needs.</source>
        <translation>FAT32-filsystemet på %1 har färre kluster än starthanteraren behöver.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew as FAT16, or as FAT32 with smaller clusters.</source>
        <translation>Kopiera dina filer från enheten till en annan plats och formatera om den som FAT16, eller som FAT32 med mindre kluster.</translation>
    </message>
    <message>
        <source>The file system on %1 uses bigalloc, which the boot loader cannot read.</source>
        <translation>Filsystemet på %1 använder bigalloc, som starthanteraren inte kan läsa.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew without bigalloc.</source>
        <translation>Kopiera dina filer från enheten till en annan plats och formatera om den utan bigalloc.</translation>
    </message>
    <message>
        <source>Another installation is writing to %1. Wait until it has ended, then start this one again.</source>
        <translation>En annan installation skriver till %1. Vänta tills den är klar och starta sedan den här installationen igen.</translation>
    </message>
    <message>
        <source>Another program keeps writing to %1. Let it finish, then start the installation again.</source>
        <translation>Ett annat program fortsätter att skriva till %1. Låt det bli klart och starta sedan installationen igen.</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>Det är inte en vanlig fil.</translation>
    </message>
    <message>
        <source>The image&apos;s default entry runs a module of its own boot loader that picks another entry by what it finds on the PC, and which entry it picks cannot be told beforehand. Choose another image.</source>
        <translation>Avbildens standardpost kör en modul i avbildens egen starthanterare som väljer en annan post utifrån vad den hittar på datorn, och vilken post den väljer går inte att veta i förväg. Välj en annan avbild.</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image in a way that cannot be unpacked here. Choose another image.</source>
        <translation>%1 är lagrad komprimerad i avbilden på ett sätt som inte kan packas upp här. Välj en annan avbild.</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image, and its data is damaged.</source>
        <translation>%1 är lagrad komprimerad i avbilden, och dess data är skadade.</translation>
    </message>
    <message>
        <source>A process that this program started to keep %1 safe was stopped while the drive was written. Start the installation again.</source>
        <translation>En process som det här programmet startade för att skydda %1 stoppades medan det skrevs till enheten. Starta installationen igen.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 on %2, which has %3 free.</source>
        <translation>Filerna i den här installationen behöver %1 på %2, som har %3 ledigt.</translation>
    </message>
    <message>
        <source>The installation was stopped before it was finished.</source>
        <translation>Installationen stoppades innan den var klar.</translation>
    </message>
    <message>
        <source>The image&apos;s boot menu %1 is larger than 1 MiB, so it was not read, and what the image starts cannot be told. Choose another image.</source>
        <translation>Avbildens startmeny %1 är större än 1 MiB, så den lästes inte, och det går inte att veta vad avbilden startar. Välj en annan avbild.</translation>
    </message>
    <message>
        <source>%1 exists already. A hard-disk installation replaces no file in /boot: move it elsewhere, or install without persistence.</source>
        <translation>%1 finns redan. En installation på hårddisk ersätter inga filer i /boot: flytta den någon annanstans, eller installera utan beständig lagring.</translation>
    </message>
    <message>
        <source>The FAT file system on %1 claims more room than its partition has.</source>
        <translation>FAT-filsystemet på %1 anger mer utrymme än partitionen har.</translation>
    </message>
    <message>
        <source>The FAT16 file system on %1 has more clusters than the boot loader reads as FAT16.</source>
        <translation>FAT16-filsystemet på %1 har fler kluster än starthanteraren läser som FAT16.</translation>
    </message>
    <message>
        <source>%1 is too large for the file system on %2, which holds files of up to %3.</source>
        <translation>%1 är för stor för filsystemet på %2, som rymmer filer på högst %3.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 new files and folders on %2, which has room for %3.</source>
        <translation>Filerna i den här installationen behöver %1 nya filer och kataloger på %2, som har plats för %3.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 entries in the top folder of %2, which has %3 free.</source>
        <translation>Filerna i den här installationen behöver %1 poster i rotkatalogen på %2, som har %3 lediga.</translation>
    </message>
    <message>
        <source>%1 exists already, though no installation of %2 is there to have written it. Move it elsewhere, and start the installation again.</source>
        <translation>%1 finns redan, trots att det inte finns någon installation av %2 som kan ha skrivit den. Flytta den någon annanstans och starta installationen igen.</translation>
    </message>
</context>
<context>
    <name>brinvaleui</name>
    <message>
        <source>Select from a list of supported distributions</source>
        <translation>Välj i en lista över distributioner som stöds</translation>
    </message>
    <message>
        <source>&amp;Distribution</source>
        <translation>&amp;Distribution</translation>
    </message>
    <message>
        <source>Select the distribution version</source>
        <translation>Välj version av distributionen</translation>
    </message>
    <message>
        <source>Specify a disk image file to load</source>
        <translation>Ange en diskavbildsfil att läsa in</translation>
    </message>
    <message>
        <source>Disk&amp;image</source>
        <translation>Diska&amp;vbild</translation>
    </message>
    <message>
        <source>Manually specify a kernel and initrd to load</source>
        <translation>Ange själv en kärna och initrd att läsa in</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>&amp;Anpassad</translation>
    </message>
    <message>
        <source>Select the disk image type</source>
        <translation>Välj typ av diskavbild</translation>
    </message>
    <message>
        <source>Specify a kernel file to load</source>
        <translation>Ange en kärnfil att läsa in</translation>
    </message>
    <message>
        <source>&amp;Kernel:</source>
        <translation>&amp;Kärna:</translation>
    </message>
    <message>
        <source>Specify parameters and options to pass to the kernel</source>
        <translation>Ange parametrar och flaggor att skicka till kärnan</translation>
    </message>
    <message>
        <source>&amp;Options:</source>
        <translation>&amp;Flaggor:</translation>
    </message>
    <message>
        <source>Specify a floppy/hard disk image, or CD image (ISO) file to load</source>
        <translation>Ange en diskett-, hårddisk- eller cd-avbild (ISO) att läsa in</translation>
    </message>
    <message>
        <source>Select kernel file</source>
        <translation>Välj kärnfil</translation>
    </message>
    <message>
        <source>Specify an initrd file to load</source>
        <translation>Ange en initrd-fil att läsa in</translation>
    </message>
    <message>
        <source>Init&amp;rd:</source>
        <translation>&amp;Initrd:</translation>
    </message>
    <message>
        <source>Select disk image file</source>
        <translation>Välj diskavbildsfil</translation>
    </message>
    <message>
        <source>Select initrd file</source>
        <translation>Välj initrd-fil</translation>
    </message>
    <message>
        <source>Select syslinux.cfg or isolinux.cfg file</source>
        <translation>Välj filen syslinux.cfg eller isolinux.cfg</translation>
    </message>
    <message>
        <source>Space to reserve for user files which are preserved across reboots. Works only for LiveUSBs for Ubuntu and derivatives. If value exceeds drive capacity, the maximum space available will be used.</source>
        <translation>Utrymme att reservera för användarfiler som bevaras mellan omstarter. Fungerar endast för LiveUSB-enheter med Ubuntu och Ubuntu-baserade distributioner. Om värdet överstiger enhetens kapacitet används allt tillgängligt utrymme.</translation>
    </message>
    <message>
        <source>Space used to preserve files across reboots (Ubuntu only):</source>
        <translation>Utrymme för filer som bevaras vid omstart (endast Ubuntu):</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Select the installation target type</source>
        <translation>Välj typ av installationsmål</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>&amp;Typ:</translation>
    </message>
    <message>
        <source>Select the target drive to install to</source>
        <translation>Välj enheten att installera på</translation>
    </message>
    <message>
        <source>Dri&amp;ve:</source>
        <translation>&amp;Enhet:</translation>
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
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>1. Downloading Files</source>
        <translation>1. Hämtar filer</translation>
    </message>
    <message>
        <source>2. Extracting and Copying Files</source>
        <translation>2. Packar upp och kopierar filer</translation>
    </message>
    <message>
        <source>3. Installing Bootloader</source>
        <translation>3. Installerar starthanterare</translation>
    </message>
    <message>
        <source>4. Installation Complete</source>
        <translation>4. Installationen är slutförd</translation>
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
        <translation>Måste köras som root</translation>
    </message>
    <message>
        <source>%2 must be run as root. Close it, and re-run using either:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;or:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</source>
        <translation>%2 måste köras som root. Stäng programmet och starta det igen med antingen:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;eller:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Uninstaller</source>
        <translation>Avinstallation av %1</translation>
    </message>
    <message>
        <source>%1 is currently installed. Remove the existing version?</source>
        <translation>%1 är redan installerat. Vill du ta bort den befintliga versionen?</translation>
    </message>
    <message>
        <source>Uninstallation Complete</source>
        <translation>Avinstallationen är slutförd</translation>
    </message>
    <message>
        <source>%1 has been uninstalled.</source>
        <translation>%1 har avinstallerats.</translation>
    </message>
    <message>
        <source>%1 could not be removed completely. Start it again for another try.</source>
        <translation>%1 kunde inte tas bort helt. Starta programmet igen för att göra ett nytt försök.</translation>
    </message>
    <message>
        <source>To use %1 without removing the installation, delete the file %2.</source>
        <translation>Radera filen %2 om du vill använda %1 utan att ta bort installationen.</translation>
    </message>
    <message>
        <source>The installed files were not found in /boot. If /boot is a partition of its own, mount it and start %1 again.</source>
        <translation>De installerade filerna hittades inte i /boot. Om /boot är en egen partition monterar du den och startar %1 igen.</translation>
    </message>
</context>
</TS>
