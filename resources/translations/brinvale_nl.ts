<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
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
        <translation>Schijfkopie openen</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Alle bestanden</translation>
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
        <translation>Kernelbestand openen</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Open Initrd File</source>
        <translation>Initrd-bestand openen</translation>
    </message>
    <message>
        <source>Open Bootloader Config File</source>
        <translation>Configuratiebestand van opstartlader openen</translation>
    </message>
    <message>
        <source>Insert a USB flash drive</source>
        <translation>Sluit een USB-stick aan</translation>
    </message>
    <message>
        <source>No USB flash drives were found. If you have already inserted a USB drive, try reformatting it as FAT32.</source>
        <translation>Er zijn geen USB-sticks gevonden. Als u al een USB-station hebt aangesloten, probeer het dan opnieuw te formatteren als FAT32.</translation>
    </message>
    <message>
        <source>%1 not mounted</source>
        <translation>%1 is niet aangekoppeld</translation>
    </message>
    <message>
        <source>You must first mount the USB drive %1 to a mountpoint. Most distributions will do this automatically after you remove and reinsert the USB drive.</source>
        <translation>Koppel het USB-station %1 eerst aan op een koppelpunt. De meeste distributies doen dit automatisch als u het station loshaalt en opnieuw aansluit.</translation>
    </message>
    <message>
        <source>Select a distro</source>
        <translation>Kies een distributie</translation>
    </message>
    <message>
        <source>You must select a distribution to load.</source>
        <translation>U moet een distributie kiezen om te laden.</translation>
    </message>
    <message>
        <source>Select a disk image file</source>
        <translation>Kies een schijfkopie</translation>
    </message>
    <message>
        <source>You must select a disk image file to load.</source>
        <translation>U moet een schijfkopie kiezen om te laden.</translation>
    </message>
    <message>
        <source>Select a kernel and/or initrd file</source>
        <translation>Kies een kernel- en/of initrd-bestand</translation>
    </message>
    <message>
        <source>You must select a kernel and/or initrd file to load.</source>
        <translation>U moet een kernel- en/of initrd-bestand kiezen om te laden.</translation>
    </message>
    <message>
        <source>Diskimage file not found</source>
        <translation>Schijfkopie niet gevonden</translation>
    </message>
    <message>
        <source>The specified diskimage file %1 does not exist.</source>
        <translation>De opgegeven schijfkopie %1 bestaat niet.</translation>
    </message>
    <message>
        <source>Kernel file not found</source>
        <translation>Kernelbestand niet gevonden</translation>
    </message>
    <message>
        <source>The specified kernel file %1 does not exist.</source>
        <translation>Het opgegeven kernelbestand %1 bestaat niet.</translation>
    </message>
    <message>
        <source>Initrd file not found</source>
        <translation>Initrd-bestand niet gevonden</translation>
    </message>
    <message>
        <source>The specified initrd file %1 does not exist.</source>
        <translation>Het opgegeven initrd-bestand %1 bestaat niet.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Gedownload:&lt;/b&gt; %1 van %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Gekopieerd:&lt;/b&gt; %1 van %2</translation>
    </message>
    <message>
        <source>(Current)</source>
        <translation>(bezig)</translation>
    </message>
    <message>
        <source>(Done)</source>
        <translation>(klaar)</translation>
    </message>
    <message>
        <source>%1 exists, overwrite?</source>
        <translation>%1 bestaat al. Overschrijven?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Press &apos;Yes to All&apos; to overwrite it and not be prompted again, &apos;Yes&apos; to overwrite files on an individual basis, and &apos;No&apos; to retain your existing version. If in doubt, press &apos;Yes to All&apos;.</source>
        <translation>Het bestand %1 bestaat al. Kies ‘Ja op alles’ om het te overschrijven en deze vraag niet meer te krijgen, ‘Ja’ om per bestand te beslissen of ‘Nee’ om de bestaande versie te behouden. Kies bij twijfel ‘Ja op alles’.</translation>
    </message>
    <message>
        <source>%1 is out of space, abort installation?</source>
        <translation>%1 is vol. Installatie afbreken?</translation>
    </message>
    <message>
        <source>The directory %1 is out of space. Press &apos;Yes&apos; to abort installation, &apos;No&apos; to ignore this error and attempt to continue installation, and &apos;No to All&apos; to ignore all out-of-space errors.</source>
        <translation>Er is geen ruimte meer in de map %1. Kies ‘Ja’ om de installatie af te breken, ‘Nee’ om deze fout te negeren en te proberen verder te gaan of ‘Nee op alles’ om alle fouten door ruimtegebrek te negeren.</translation>
    </message>
    <message>
        <source>either</source>
        <translation>beide installatiemethoden</translation>
    </message>
    <message>
        <source>LiveUSB persistence</source>
        <translation>een LiveUSB-installatie met blijvende opslag</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>%1 niet gevonden</translation>
    </message>
    <message>
        <source>%1 not found. This is required for %2 install mode.
Install the &quot;%3&quot; package or your distribution&apos;s equivalent.</source>
        <translation>%1 is niet gevonden. Dit is nodig voor %2.
Installeer het pakket ‘%3’ of het overeenkomstige pakket van uw distributie.</translation>
    </message>
    <message>
        <source>== Select Version ==</source>
        <translation>== Kies een versie ==</translation>
    </message>
    <message>
        <source>Welcome to &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt;, the Live Drive Maker. Usage:&lt;ol&gt;&lt;li&gt;Select a distribution and version to download from the list above, or manually specify files to load below.&lt;/li&gt;&lt;li&gt;Select an installation type, and press OK to begin installing.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>Welkom bij &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt;, het programma om live-stations te maken. Zo werkt het:&lt;ol&gt;&lt;li&gt;Kies in de lijst hierboven een distributie en versie om te downloaden, of geef hieronder zelf de te laden bestanden op.&lt;/li&gt;&lt;li&gt;Kies een installatietype en klik op OK om de installatie te starten.&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>== Select Distribution ==</source>
        <translation>== Kies een distributie ==</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>USB-station</translation>
    </message>
    <message>
        <source>Hard Disk</source>
        <translation>Harde schijf</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracting compressed iso:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Gecomprimeerde ISO uitpakken:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>Extracting bootloader configuration</source>
        <translation>Configuratie van opstartlader uitpakken</translation>
    </message>
    <message>
        <source>Locating kernel file in %1</source>
        <translation>Kernelbestand zoeken in %1</translation>
    </message>
    <message>
        <source>Locating initrd file in %1</source>
        <translation>Initrd-bestand zoeken in %1</translation>
    </message>
    <message>
        <source>Copying kernel file from %1</source>
        <translation>Kernelbestand kopiëren uit %1</translation>
    </message>
    <message>
        <source>Copying initrd file from %1</source>
        <translation>Initrd-bestand kopiëren uit %1</translation>
    </message>
    <message>
        <source>The disk image %1 holds an unsafe file name: %2</source>
        <translation>De schijfkopie %1 bevat een onveilige bestandsnaam: %2</translation>
    </message>
    <message>
        <source>Could not read the disk image %1.</source>
        <translation>Kon de schijfkopie %1 niet lezen.</translation>
    </message>
    <message>
        <source>Extracting files, please wait...</source>
        <translation>Bestanden worden uitgepakt, even geduld...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Archive:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Archief:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Bron:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Doel:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; 0 of %1 files</source>
        <translation>&lt;b&gt;Uitgepakt:&lt;/b&gt; 0 van %1 bestanden</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; %1 (%2)</source>
        <translation>&lt;b&gt;Bron:&lt;/b&gt; %1 (%2)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1%2</source>
        <translation>&lt;b&gt;Doel:&lt;/b&gt; %1%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files</source>
        <translation>&lt;b&gt;Uitgepakt:&lt;/b&gt; %1 van %2 bestanden</translation>
    </message>
    <message>
        <source>Setting up persistence</source>
        <translation>Blijvende opslag instellen</translation>
    </message>
    <message>
        <source>Could not format the persistence file %1.</source>
        <translation>Kon het bestand %1 voor blijvende opslag niet formatteren.</translation>
    </message>
    <message>
        <source>Syncing filesystems</source>
        <translation>Bestandssystemen synchroniseren</translation>
    </message>
    <message>
        <source>After rebooting, select the Brinvale menu entry to boot.%1</source>
        <translation>Kies na het herstarten het item Brinvale in het opstartmenu.%1</translation>
    </message>
    <message>
        <source>After rebooting, select the USB boot option in the BIOS boot menu.%1</source>
        <translation>Kies na het herstarten in het opstartmenu van het BIOS voor opstarten vanaf USB.%1</translation>
    </message>
    <message>
        <source>This computer does not start with GRUB: %1 does not exist.</source>
        <translation>Deze computer start niet op met GRUB: %1 bestaat niet.</translation>
    </message>
    <message>
        <source>Configuring grub2 on %1</source>
        <translation>grub2 configureren op %1</translation>
    </message>
    <message>
        <source>Configuring grub on %1</source>
        <translation>grub configureren op %1</translation>
    </message>
    <message>
        <source>Could not mark the partition %1 as active.</source>
        <translation>Kon de partitie %1 niet als actief markeren.</translation>
    </message>
    <message>
        <source>%1 has a GPT partition table, but an MBR partition table is needed.</source>
        <translation>%1 heeft een GPT-partitietabel, maar er is een MBR-partitietabel nodig.</translation>
    </message>
    <message>
        <source>Could not write the boot code to %1.</source>
        <translation>Kon de opstartcode niet naar %1 schrijven.</translation>
    </message>
    <message>
        <source>Installing extlinux to %1</source>
        <translation>extlinux installeren op %1</translation>
    </message>
    <message>
        <source>Could not install the boot loader on %1.</source>
        <translation>Kon de opstartlader niet op %1 installeren.</translation>
    </message>
    <message>
        <source>Installing syslinux to %1</source>
        <translation>syslinux installeren op %1</translation>
    </message>
    <message>
        <source>Downloading files, please wait...</source>
        <translation>Bestanden worden gedownload, even geduld...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;b&gt;Bron:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Doel:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Gedownload:&lt;/b&gt; 0 bytes</translation>
    </message>
    <message>
        <source>The file is too small: %1</source>
        <translation>Het bestand is te klein: %1</translation>
    </message>
    <message>
        <source>Searching in &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>Zoeken in &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>%1/%2 matches in &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</source>
        <translation>%1/%2 overeenkomsten in &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</translation>
    </message>
    <message>
        <source>No entry of the boot menu has its kernel on %1.</source>
        <translation>Van geen enkel item in het opstartmenu staat de kernel op %1.</translation>
    </message>
    <message>
        <source>These files could not be written to %1: %2</source>
        <translation>Deze bestanden konden niet naar %1 worden geschreven: %2</translation>
    </message>
    <message>
        <source>Download of %1 %2 from %3 failed. Please try downloading the ISO file from the website directly and supply it via the diskimage option.</source>
        <translation>Het downloaden van %1 %2 vanaf %3 is mislukt. Probeer het ISO-bestand rechtstreeks van de website te downloaden en geef het op via de optie ‘Schijfkopie’.</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2.</source>
        <translation>Kon %1 niet naar %2 kopiëren.</translation>
    </message>
    <message>
        <source>Copying file, please wait...</source>
        <translation>Bestand wordt gekopieerd, even geduld...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Gekopieerd:&lt;/b&gt; 0 bytes</translation>
    </message>
    <message>
        <source>Could not read %1.</source>
        <translation>Kon %1 niet lezen.</translation>
    </message>
    <message>
        <source>Could not write %1.</source>
        <translation>Kon %1 niet schrijven.</translation>
    </message>
    <message>
        <source>Could not remove %1.</source>
        <translation>Kon %1 niet verwijderen.</translation>
    </message>
    <message>
        <source>The installation was aborted because %1 is out of space.</source>
        <translation>De installatie is afgebroken omdat %1 vol is.</translation>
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
        <translation>De schijfkopie is mogelijk onvolledig, beschadigd of versleuteld. Download deze opnieuw of kies een andere.</translation>
    </message>
    <message>
        <source>%1 is on the disk that this system runs from. Choose another drive.</source>
        <translation>%1 staat op de schijf waarvan dit systeem draait. Kies een ander station.</translation>
    </message>
    <message>
        <source>Choose another drive, or copy your files off this one and set it up anew with an MBR partition table and a FAT32 partition.</source>
        <translation>Kies een ander station, of kopieer uw bestanden van dit station naar een andere plek en richt het opnieuw in met een MBR-partitietabel en een FAT32-partitie.</translation>
    </message>
    <message>
        <source>%1 holds a file system of type %2, but FAT32, ext2, ext3 or ext4 is needed.</source>
        <translation>%1 bevat een bestandssysteem van het type %2, maar er is FAT32, ext2, ext3 of ext4 nodig.</translation>
    </message>
    <message>
        <source>No mirror has a matching file.</source>
        <translation>Geen enkele spiegelserver heeft een passend bestand.</translation>
    </message>
    <message>
        <source>No server is known for this entry.</source>
        <translation>Voor dit item is geen server bekend.</translation>
    </message>
    <message>
        <source>The server sent a web page in place of the file.</source>
        <translation>De server heeft een webpagina gestuurd in plaats van het bestand.</translation>
    </message>
    <message>
        <source>%1 was unmounted during the installation. Mount it again, and start the installation anew.</source>
        <translation>%1 is tijdens de installatie ontkoppeld. Koppel het weer aan en start de installatie opnieuw.</translation>
    </message>
    <message>
        <source>Not a file</source>
        <translation>Geen bestand</translation>
    </message>
    <message>
        <source>%1 is a pipe or a device, which cannot be read as a file. Choose a file.</source>
        <translation>%1 is een pipe of een apparaat en kan niet als bestand worden gelezen. Kies een bestand.</translation>
    </message>
    <message>
        <source>The start option %1 needs a value.</source>
        <translation>De startoptie %1 heeft een waarde nodig.</translation>
    </message>
    <message>
        <source>The start option %1 does not take the value &quot;%2&quot;.</source>
        <translation>De startoptie %1 accepteert de waarde ‘%2’ niet.</translation>
    </message>
    <message>
        <source>Give one of these: %1.</source>
        <translation>Geef een van deze waarden op: %1.</translation>
    </message>
    <message>
        <source>Unknown start option value</source>
        <translation>Onbekende waarde voor startoptie</translation>
    </message>
    <message>
        <source>The start option action=listdistros lists the values there are.</source>
        <translation>De startoptie action=listdistros toont de mogelijke waarden.</translation>
    </message>
    <message>
        <source>Put it after the start option distribution.</source>
        <translation>Zet deze na de startoptie distribution.</translation>
    </message>
    <message>
        <source>Give the path of a boot configuration file.</source>
        <translation>Geef het pad naar een opstartconfiguratiebestand op.</translation>
    </message>
    <message>
        <source>Could not read the file %1 of the start option %2.</source>
        <translation>Kon het bestand %1 van de startoptie %2 niet lezen.</translation>
    </message>
    <message>
        <source>Give a partition, such as /dev/sdb1.</source>
        <translation>Geef een partitie op, zoals /dev/sdb1.</translation>
    </message>
    <message>
        <source>Give a whole number of MB from 0 to %1.</source>
        <translation>Geef een geheel aantal MB op, van 0 tot en met %1.</translation>
    </message>
    <message>
        <source>The image&apos;s default entry starts a multiboot kernel, such as Xen, through a module of its own boot loader, and that cannot start from the drive. Choose another image.</source>
        <translation>Het standaarditem van de schijfkopie start een multiboot-kernel, zoals Xen, via een module van de eigen opstartlader van de schijfkopie, en zo’n item kan niet vanaf het station starten. Kies een andere schijfkopie.</translation>
    </message>
    <message>
        <source>The GRUB menu %1 is a link to %2, which does not exist. Mount the file system that holds it, and start the installation again.</source>
        <translation>Het GRUB-menu %1 is een verwijzing naar %2, maar dat bestaat niet. Koppel het bestandssysteem aan waarop het doel van de verwijzing staat, en start de installatie opnieuw.</translation>
    </message>
    <message>
        <source>There is no GRUB menu to add the entries to: neither %1 nor %2 exists.</source>
        <translation>Er is geen GRUB-menu om de items aan toe te voegen: %1 en %2 bestaan allebei niet.</translation>
    </message>
    <message>
        <source>%1 lies on %2, which is not a plain disk partition. LVM, RAID and encrypted volumes are not supported.</source>
        <translation>%1 staat op %2, en dat is geen gewone schijfpartitie. LVM, RAID en versleutelde volumes worden niet ondersteund.</translation>
    </message>
    <message>
        <source>/boot holds the files of an earlier installation of %1, but the file %2 that marks it is missing. To remove that installation first, write the two lines &quot;[General]&quot; and &quot;Location=/&quot; into %2, and start %1 again.</source>
        <translation>/boot bevat de bestanden van een eerdere installatie van %1, maar het bestand %2 dat die installatie markeert, ontbreekt. Als u die installatie eerst wilt verwijderen, schrijf dan de twee regels ‘[General]’ en ‘Location=/’ in %2 en start %1 opnieuw.</translation>
    </message>
    <message>
        <source>The FAT file system on %1 has sectors of %2 bytes, but the boot loader needs sectors of %3 bytes, as the drive has.</source>
        <translation>Het FAT-bestandssysteem op %1 heeft sectoren van %2 bytes, maar de opstartlader heeft sectoren van %3 bytes nodig, even groot als die van het station.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew with the usual settings.</source>
        <translation>Kopieer uw bestanden van het station naar een andere plek en formatteer het opnieuw met de gebruikelijke instellingen.</translation>
    </message>
    <message>
        <source>The FAT32 file system on %1 has fewer clusters than the boot loader needs.</source>
        <translation>Het FAT32-bestandssysteem op %1 heeft minder clusters dan de opstartlader nodig heeft.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew as FAT16, or as FAT32 with smaller clusters.</source>
        <translation>Kopieer uw bestanden van het station naar een andere plek en formatteer het opnieuw als FAT16, of als FAT32 met kleinere clusters.</translation>
    </message>
    <message>
        <source>The file system on %1 uses bigalloc, which the boot loader cannot read.</source>
        <translation>Het bestandssysteem op %1 gebruikt bigalloc, dat de opstartlader niet kan lezen.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew without bigalloc.</source>
        <translation>Kopieer uw bestanden van het station naar een andere plek en formatteer het opnieuw zonder bigalloc.</translation>
    </message>
    <message>
        <source>Another installation is writing to %1. Wait until it has ended, then start this one again.</source>
        <translation>Een andere installatie schrijft naar %1. Wacht tot die klaar is en start deze installatie daarna opnieuw.</translation>
    </message>
    <message>
        <source>Another program keeps writing to %1. Let it finish, then start the installation again.</source>
        <translation>Een ander programma blijft naar %1 schrijven. Laat het programma zijn werk afmaken en start daarna de installatie opnieuw.</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>Het is geen gewoon bestand.</translation>
    </message>
    <message>
        <source>The image&apos;s default entry runs a module of its own boot loader that picks another entry by what it finds on the PC, and which entry it picks cannot be told beforehand. Choose another image.</source>
        <translation>Het standaarditem van de schijfkopie voert een module van de eigen opstartlader van de schijfkopie uit, die een ander item kiest op basis van wat deze op de computer aantreft. Welk item dat wordt, is vooraf niet te zeggen. Kies een andere schijfkopie.</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image in a way that cannot be unpacked here. Choose another image.</source>
        <translation>%1 is in de schijfkopie gecomprimeerd opgeslagen op een manier die hier niet kan worden uitgepakt. Kies een andere schijfkopie.</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image, and its data is damaged.</source>
        <translation>%1 is in de schijfkopie gecomprimeerd opgeslagen, en de gegevens ervan zijn beschadigd.</translation>
    </message>
    <message>
        <source>A process that this program started to keep %1 safe was stopped while the drive was written. Start the installation again.</source>
        <translation>Een proces dat dit programma had gestart om %1 te beschermen, is gestopt terwijl er naar het station werd geschreven. Start de installatie opnieuw.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 on %2, which has %3 free.</source>
        <translation>De bestanden van deze installatie hebben %1 nodig op %2, waar %3 vrij is.</translation>
    </message>
    <message>
        <source>The installation was stopped before it was finished.</source>
        <translation>De installatie is gestopt voordat deze voltooid was.</translation>
    </message>
    <message>
        <source>The image&apos;s boot menu %1 is larger than 1 MiB, so it was not read, and what the image starts cannot be told. Choose another image.</source>
        <translation>Het opstartmenu %1 van de schijfkopie is groter dan 1 MiB en is daarom niet gelezen, dus valt er niet te zeggen wat de schijfkopie start. Kies een andere schijfkopie.</translation>
    </message>
    <message>
        <source>%1 exists already. A hard-disk installation replaces no file in /boot: move it elsewhere, or install without persistence.</source>
        <translation>%1 bestaat al. Een installatie op de harde schijf vervangt geen enkel bestand in /boot: verplaats het naar een andere plek, of installeer zonder blijvende opslag.</translation>
    </message>
    <message>
        <source>The FAT file system on %1 claims more room than its partition has.</source>
        <translation>Het FAT-bestandssysteem op %1 claimt meer ruimte dan de partitie heeft.</translation>
    </message>
    <message>
        <source>The FAT16 file system on %1 has more clusters than the boot loader reads as FAT16.</source>
        <translation>Het FAT16-bestandssysteem op %1 heeft meer clusters dan de opstartlader als FAT16 leest.</translation>
    </message>
    <message>
        <source>%1 is too large for the file system on %2, which holds files of up to %3.</source>
        <translation>%1 is te groot voor het bestandssysteem op %2, dat bestanden van maximaal %3 kan bevatten.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 new files and folders on %2, which has room for %3.</source>
        <translation>De bestanden van deze installatie hebben %1 nieuwe bestanden en mappen nodig op %2, waar ruimte is voor %3.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 entries in the top folder of %2, which has %3 free.</source>
        <translation>De bestanden van deze installatie hebben %1 vermeldingen nodig in de hoofdmap van %2, waar er %3 vrij zijn.</translation>
    </message>
    <message>
        <source>%1 exists already, though no installation of %2 is there to have written it. Move it elsewhere, and start the installation again.</source>
        <translation>%1 bestaat al, hoewel er geen installatie van %2 is die het bestand kan hebben geschreven. Verplaats het naar een andere plek en start de installatie opnieuw.</translation>
    </message>
</context>
<context>
    <name>brinvaleui</name>
    <message>
        <source>Select from a list of supported distributions</source>
        <translation>Kies uit een lijst met ondersteunde distributies</translation>
    </message>
    <message>
        <source>&amp;Distribution</source>
        <translation>&amp;Distributie</translation>
    </message>
    <message>
        <source>Select the distribution version</source>
        <translation>Kies de versie van de distributie</translation>
    </message>
    <message>
        <source>Specify a disk image file to load</source>
        <translation>Geef de te laden schijfkopie op</translation>
    </message>
    <message>
        <source>Disk&amp;image</source>
        <translation>&amp;Schijfkopie</translation>
    </message>
    <message>
        <source>Manually specify a kernel and initrd to load</source>
        <translation>Geef zelf de te laden kernel en initrd op</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>&amp;Aangepast</translation>
    </message>
    <message>
        <source>Select the disk image type</source>
        <translation>Kies het type schijfkopie</translation>
    </message>
    <message>
        <source>Specify a kernel file to load</source>
        <translation>Geef het te laden kernelbestand op</translation>
    </message>
    <message>
        <source>&amp;Kernel:</source>
        <translation>&amp;Kernel:</translation>
    </message>
    <message>
        <source>Specify parameters and options to pass to the kernel</source>
        <translation>Geef de parameters en opties op die aan de kernel worden doorgegeven</translation>
    </message>
    <message>
        <source>&amp;Options:</source>
        <translation>&amp;Opties:</translation>
    </message>
    <message>
        <source>Specify a floppy/hard disk image, or CD image (ISO) file to load</source>
        <translation>Geef de te laden schijfkopie van een diskette, harde schijf of cd (ISO) op</translation>
    </message>
    <message>
        <source>Select kernel file</source>
        <translation>Kernelbestand kiezen</translation>
    </message>
    <message>
        <source>Specify an initrd file to load</source>
        <translation>Geef het te laden initrd-bestand op</translation>
    </message>
    <message>
        <source>Init&amp;rd:</source>
        <translation>&amp;Initrd:</translation>
    </message>
    <message>
        <source>Select disk image file</source>
        <translation>Schijfkopie kiezen</translation>
    </message>
    <message>
        <source>Select initrd file</source>
        <translation>Initrd-bestand kiezen</translation>
    </message>
    <message>
        <source>Select syslinux.cfg or isolinux.cfg file</source>
        <translation>Bestand syslinux.cfg of isolinux.cfg kiezen</translation>
    </message>
    <message>
        <source>Space to reserve for user files which are preserved across reboots. Works only for LiveUSBs for Ubuntu and derivatives. If value exceeds drive capacity, the maximum space available will be used.</source>
        <translation>Te reserveren ruimte voor gebruikersbestanden die na een herstart bewaard blijven. Werkt alleen voor LiveUSB&apos;s met Ubuntu en afgeleiden daarvan. Als de waarde groter is dan de capaciteit van het station, wordt alle beschikbare ruimte gebruikt.</translation>
    </message>
    <message>
        <source>Space used to preserve files across reboots (Ubuntu only):</source>
        <translation>Ruimte voor blijvende opslag van bestanden (alleen Ubuntu):</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Select the installation target type</source>
        <translation>Kies het type installatiedoel</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>&amp;Type:</translation>
    </message>
    <message>
        <source>Select the target drive to install to</source>
        <translation>Kies het station waarop u wilt installeren</translation>
    </message>
    <message>
        <source>Dri&amp;ve:</source>
        <translation>Statio&amp;n:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>1. Downloading Files</source>
        <translation>1. Bestanden downloaden</translation>
    </message>
    <message>
        <source>2. Extracting and Copying Files</source>
        <translation>2. Bestanden uitpakken en kopiëren</translation>
    </message>
    <message>
        <source>3. Installing Bootloader</source>
        <translation>3. Opstartlader installeren</translation>
    </message>
    <message>
        <source>4. Installation Complete</source>
        <translation>4. Installatie voltooid</translation>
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
        <translation>Uitvoeren als root vereist</translation>
    </message>
    <message>
        <source>%2 must be run as root. Close it, and re-run using either:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;or:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</source>
        <translation>%2 moet als root worden uitgevoerd. Sluit het programma en start het opnieuw met:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;of:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Uninstaller</source>
        <translation>%1 verwijderen</translation>
    </message>
    <message>
        <source>%1 is currently installed. Remove the existing version?</source>
        <translation>%1 is al geïnstalleerd. Wilt u de bestaande versie verwijderen?</translation>
    </message>
    <message>
        <source>Uninstallation Complete</source>
        <translation>Verwijderen voltooid</translation>
    </message>
    <message>
        <source>%1 has been uninstalled.</source>
        <translation>%1 is verwijderd.</translation>
    </message>
    <message>
        <source>%1 could not be removed completely. Start it again for another try.</source>
        <translation>%1 kon niet volledig worden verwijderd. Start het programma opnieuw om het nog eens te proberen.</translation>
    </message>
    <message>
        <source>To use %1 without removing the installation, delete the file %2.</source>
        <translation>Als u %1 wilt gebruiken zonder de installatie te verwijderen, wis dan het bestand %2.</translation>
    </message>
    <message>
        <source>The installed files were not found in /boot. If /boot is a partition of its own, mount it and start %1 again.</source>
        <translation>De geïnstalleerde bestanden zijn niet gevonden in /boot. Als /boot een aparte partitie is, koppel deze dan aan en start %1 opnieuw.</translation>
    </message>
</context>
</TS>
