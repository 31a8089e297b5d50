<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="et">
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
        <translation>Kettatõmmise faili avamine</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Kõik failid</translation>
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
        <translation>Tuumafaili avamine</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Kõik failid (*)</translation>
    </message>
    <message>
        <source>Open Initrd File</source>
        <translation>Initrd-faili avamine</translation>
    </message>
    <message>
        <source>Open Bootloader Config File</source>
        <translation>Alglaaduri seadistusfaili avamine</translation>
    </message>
    <message>
        <source>Insert a USB flash drive</source>
        <translation>Ühenda USB-mälupulk</translation>
    </message>
    <message>
        <source>No USB flash drives were found. If you have already inserted a USB drive, try reformatting it as FAT32.</source>
        <translation>Ühtegi USB-mälupulka ei leitud. Kui USB-ketas on juba ühendatud, proovi see FAT32 failisüsteemiga uuesti vormindada.</translation>
    </message>
    <message>
        <source>%1 not mounted</source>
        <translation>%1 pole haagitud</translation>
    </message>
    <message>
        <source>You must first mount the USB drive %1 to a mountpoint. Most distributions will do this automatically after you remove and reinsert the USB drive.</source>
        <translation>USB-ketas %1 tuleb kõigepealt haakepunkti haakida. Enamik distributsioone teeb seda automaatselt, kui ketta eemaldad ja uuesti ühendad.</translation>
    </message>
    <message>
        <source>Select a distro</source>
        <translation>Vali distributsioon</translation>
    </message>
    <message>
        <source>You must select a distribution to load.</source>
        <translation>Pead valima laaditava distributsiooni.</translation>
    </message>
    <message>
        <source>Select a disk image file</source>
        <translation>Vali kettatõmmise fail</translation>
    </message>
    <message>
        <source>You must select a disk image file to load.</source>
        <translation>Pead valima laaditava kettatõmmise faili.</translation>
    </message>
    <message>
        <source>Select a kernel and/or initrd file</source>
        <translation>Vali tuuma- ja/või initrd-fail</translation>
    </message>
    <message>
        <source>You must select a kernel and/or initrd file to load.</source>
        <translation>Pead valima laaditava tuuma- ja/või initrd-faili.</translation>
    </message>
    <message>
        <source>Diskimage file not found</source>
        <translation>Kettatõmmise faili ei leitud</translation>
    </message>
    <message>
        <source>The specified diskimage file %1 does not exist.</source>
        <translation>Määratud kettatõmmise faili %1 pole olemas.</translation>
    </message>
    <message>
        <source>Kernel file not found</source>
        <translation>Tuumafaili ei leitud</translation>
    </message>
    <message>
        <source>The specified kernel file %1 does not exist.</source>
        <translation>Määratud tuumafaili %1 pole olemas.</translation>
    </message>
    <message>
        <source>Initrd file not found</source>
        <translation>Initrd-faili ei leitud</translation>
    </message>
    <message>
        <source>The specified initrd file %1 does not exist.</source>
        <translation>Määratud initrd-faili %1 pole olemas.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Alla laaditud:&lt;/b&gt; %1 / %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Kopeeritud:&lt;/b&gt; %1 / %2</translation>
    </message>
    <message>
        <source>(Current)</source>
        <translation>(käib)</translation>
    </message>
    <message>
        <source>(Done)</source>
        <translation>(tehtud)</translation>
    </message>
    <message>
        <source>%1 exists, overwrite?</source>
        <translation>%1 on juba olemas. Kas kirjutada üle?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Press &apos;Yes to All&apos; to overwrite it and not be prompted again, &apos;Yes&apos; to overwrite files on an individual basis, and &apos;No&apos; to retain your existing version. If in doubt, press &apos;Yes to All&apos;.</source>
        <translation>Fail %1 on juba olemas. Vajuta „Jah kõigile“ (Yes to All), et see üle kirjutada ja edaspidi küsimusi mitte saada, „Jah“ (Yes), et otsustada iga faili kohta eraldi, või „Ei“ (No), et olemasolev versioon alles jätta. Kahtluse korral vajuta „Jah kõigile“.</translation>
    </message>
    <message>
        <source>%1 is out of space, abort installation?</source>
        <translation>%1 on täis. Kas katkestada paigaldamine?</translation>
    </message>
    <message>
        <source>The directory %1 is out of space. Press &apos;Yes&apos; to abort installation, &apos;No&apos; to ignore this error and attempt to continue installation, and &apos;No to All&apos; to ignore all out-of-space errors.</source>
        <translation>Kataloogis %1 pole enam ruumi. Vajuta „Jah“ (Yes), et paigaldamine katkestada, „Ei“ (No), et seda viga eirata ja proovida jätkata, või „Ei kõigile“ (No to All), et eirata kõiki ruumipuuduse vigu.</translation>
    </message>
    <message>
        <source>either</source>
        <translation>mõlema paigaldusviisi</translation>
    </message>
    <message>
        <source>LiveUSB persistence</source>
        <translation>püsisalvestusega LiveUSB-paigalduse</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>Programmi %1 ei leitud</translation>
    </message>
    <message>
        <source>%1 not found. This is required for %2 install mode.
Install the &quot;%3&quot; package or your distribution&apos;s equivalent.</source>
        <translation>Programmi %1 ei leitud. Seda on vaja %2 jaoks.
Paigalda pakett „%3“ või oma distributsiooni samaväärne pakett.</translation>
    </message>
    <message>
        <source>== Select Version ==</source>
        <translation>== Vali versioon ==</translation>
    </message>
    <message>
        <source>Welcome to &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt;, the Live Drive Maker. Usage:&lt;ol&gt;&lt;li&gt;Select a distribution and version to download from the list above, or manually specify files to load below.&lt;/li&gt;&lt;li&gt;Select an installation type, and press OK to begin installing.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>Tere tulemast! &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt; on live-ketaste loomise tööriist. Kasutamine:&lt;ol&gt;&lt;li&gt;Vali ülalolevast loendist allalaaditav distributsioon ja versioon või määra allpool laaditavad failid käsitsi.&lt;/li&gt;&lt;li&gt;Vali paigalduse tüüp ja vajuta paigaldamise alustamiseks OK.&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>== Select Distribution ==</source>
        <translation>== Vali distributsioon ==</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>USB-ketas</translation>
    </message>
    <message>
        <source>Hard Disk</source>
        <translation>Kõvaketas</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracting compressed iso:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Tihendatud ISO-faili lahtipakkimine:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>Extracting bootloader configuration</source>
        <translation>Alglaaduri seadistuse lahtipakkimine</translation>
    </message>
    <message>
        <source>Locating kernel file in %1</source>
        <translation>Tuumafaili otsimine asukohast %1</translation>
    </message>
    <message>
        <source>Locating initrd file in %1</source>
        <translation>Initrd-faili otsimine asukohast %1</translation>
    </message>
    <message>
        <source>Copying kernel file from %1</source>
        <translation>Tuumafaili kopeerimine asukohast %1</translation>
    </message>
    <message>
        <source>Copying initrd file from %1</source>
        <translation>Initrd-faili kopeerimine asukohast %1</translation>
    </message>
    <message>
        <source>The disk image %1 holds an unsafe file name: %2</source>
        <translation>Kettatõmmis %1 sisaldab ebaturvalist failinime: %2</translation>
    </message>
    <message>
        <source>Could not read the disk image %1.</source>
        <translation>Kettatõmmist %1 ei õnnestunud lugeda.</translation>
    </message>
    <message>
        <source>Extracting files, please wait...</source>
        <translation>Failide lahtipakkimine, palun oota...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Archive:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Arhiiv:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Allikas:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Sihtkoht:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; 0 of %1 files</source>
        <translation>&lt;b&gt;Lahti pakitud:&lt;/b&gt; 0 / %1 faili</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; %1 (%2)</source>
        <translation>&lt;b&gt;Allikas:&lt;/b&gt; %1 (%2)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1%2</source>
        <translation>&lt;b&gt;Sihtkoht:&lt;/b&gt; %1%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files</source>
        <translation>&lt;b&gt;Lahti pakitud:&lt;/b&gt; %1 / %2 faili</translation>
    </message>
    <message>
        <source>Setting up persistence</source>
        <translation>Püsisalvestuse seadistamine</translation>
    </message>
    <message>
        <source>Could not format the persistence file %1.</source>
        <translation>Püsisalvestuse faili %1 ei õnnestunud vormindada.</translation>
    </message>
    <message>
        <source>Syncing filesystems</source>
        <translation>Failisüsteemide sünkroonimine</translation>
    </message>
    <message>
        <source>After rebooting, select the Brinvale menu entry to boot.%1</source>
        <translation>Pärast taaskäivitamist vali alglaadimismenüüst kirje Brinvale.%1</translation>
    </message>
    <message>
        <source>After rebooting, select the USB boot option in the BIOS boot menu.%1</source>
        <translation>Pärast taaskäivitamist vali BIOS-i alglaadimismenüüst USB-lt käivitamine.%1</translation>
    </message>
    <message>
        <source>This computer does not start with GRUB: %1 does not exist.</source>
        <translation>Selle arvuti alglaadur ei ole GRUB: %1 puudub.</translation>
    </message>
    <message>
        <source>Configuring grub2 on %1</source>
        <translation>Alglaaduri grub2 seadistamine kettal %1</translation>
    </message>
    <message>
        <source>Configuring grub on %1</source>
        <translation>Alglaaduri grub seadistamine kettal %1</translation>
    </message>
    <message>
        <source>Could not mark the partition %1 as active.</source>
        <translation>Partitsiooni %1 ei õnnestunud aktiivseks märkida.</translation>
    </message>
    <message>
        <source>%1 has a GPT partition table, but an MBR partition table is needed.</source>
        <translation>Kettal %1 on GPT-partitsioonitabel, kuid vaja on MBR-partitsioonitabelit.</translation>
    </message>
    <message>
        <source>Could not write the boot code to %1.</source>
        <translation>Alglaadimiskoodi ei õnnestunud kettale %1 kirjutada.</translation>
    </message>
    <message>
        <source>Installing extlinux to %1</source>
        <translation>Alglaaduri extlinux paigaldamine kettale %1</translation>
    </message>
    <message>
        <source>Could not install the boot loader on %1.</source>
        <translation>Alglaadurit ei õnnestunud kettale %1 paigaldada.</translation>
    </message>
    <message>
        <source>Installing syslinux to %1</source>
        <translation>Alglaaduri syslinux paigaldamine kettale %1</translation>
    </message>
    <message>
        <source>Downloading files, please wait...</source>
        <translation>Failide allalaadimine, palun oota...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;b&gt;Allikas:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Sihtkoht:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Alla laaditud:&lt;/b&gt; 0 baiti</translation>
    </message>
    <message>
        <source>The file is too small: %1</source>
        <translation>Fail on liiga väike: %1</translation>
    </message>
    <message>
        <source>Searching in &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>Otsimine aadressilt &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>%1/%2 matches in &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</source>
        <translation>%1/%2 vastet aadressil &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</translation>
    </message>
    <message>
        <source>No entry of the boot menu has its kernel on %1.</source>
        <translation>Ühegi alglaadimismenüü kirje tuum ei asu kettal %1.</translation>
    </message>
    <message>
        <source>These files could not be written to %1: %2</source>
        <translation>Neid faile ei õnnestunud kataloogi %1 kirjutada: %2</translation>
    </message>
    <message>
        <source>Download of %1 %2 from %3 failed. Please try downloading the ISO file from the website directly and supply it via the diskimage option.</source>
        <translation>Distributsiooni %1 %2 allalaadimine aadressilt %3 nurjus. Proovi ISO-fail otse veebisaidilt alla laadida ja määra see valiku „Kettatõmmis“ abil.</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2.</source>
        <translation>Faili %1 ei õnnestunud asukohta %2 kopeerida.</translation>
    </message>
    <message>
        <source>Copying file, please wait...</source>
        <translation>Faili kopeerimine, palun oota...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Kopeeritud:&lt;/b&gt; 0 baiti</translation>
    </message>
    <message>
        <source>Could not read %1.</source>
        <translation>Ei õnnestunud lugeda: %1.</translation>
    </message>
    <message>
        <source>Could not write %1.</source>
        <translation>Ei õnnestunud kirjutada: %1.</translation>
    </message>
    <message>
        <source>Could not remove %1.</source>
        <translation>Ei õnnestunud eemaldada: %1.</translation>
    </message>
    <message>
        <source>The installation was aborted because %1 is out of space.</source>
        <translation>Paigaldamine katkestati, sest %1 on täis.</translation>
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
        <translation>Tõmmis võib olla poolik, rikutud või krüptitud. Laadi see uuesti alla või vali mõni teine.</translation>
    </message>
    <message>
        <source>%1 is on the disk that this system runs from. Choose another drive.</source>
        <translation>%1 asub kettal, millelt see süsteem töötab. Vali mõni teine ketas.</translation>
    </message>
    <message>
        <source>Choose another drive, or copy your files off this one and set it up anew with an MBR partition table and a FAT32 partition.</source>
        <translation>Vali mõni teine ketas või kopeeri oma failid sellelt kettalt mujale ning seadista see uuesti MBR-partitsioonitabeli ja FAT32-partitsiooniga.</translation>
    </message>
    <message>
        <source>%1 holds a file system of type %2, but FAT32, ext2, ext3 or ext4 is needed.</source>
        <translation>Seadmel %1 on failisüsteem tüübiga %2, kuid vaja on failisüsteemi FAT32, ext2, ext3 või ext4.</translation>
    </message>
    <message>
        <source>No mirror has a matching file.</source>
        <translation>Üheski peegelserveris ei ole sobivat faili.</translation>
    </message>
    <message>
        <source>No server is known for this entry.</source>
        <translation>Selle kirje jaoks ei ole teada ühtegi serverit.</translation>
    </message>
    <message>
        <source>The server sent a web page in place of the file.</source>
        <translation>Server saatis faili asemel veebilehe.</translation>
    </message>
    <message>
        <source>%1 was unmounted during the installation. Mount it again, and start the installation anew.</source>
        <translation>%1 haagiti paigaldamise ajal lahti. Haagi see uuesti ja alusta paigaldamist otsast peale.</translation>
    </message>
    <message>
        <source>Not a file</source>
        <translation>Pole fail</translation>
    </message>
    <message>
        <source>%1 is a pipe or a device, which cannot be read as a file. Choose a file.</source>
        <translation>%1 on toru või seade, mida ei saa failina lugeda. Vali fail.</translation>
    </message>
    <message>
        <source>The start option %1 needs a value.</source>
        <translation>Käivitusvalik %1 vajab väärtust.</translation>
    </message>
    <message>
        <source>The start option %1 does not take the value &quot;%2&quot;.</source>
        <translation>Käivitusvalik %1 ei luba väärtust „%2“.</translation>
    </message>
    <message>
        <source>Give one of these: %1.</source>
        <translation>Anna üks järgmistest: %1.</translation>
    </message>
    <message>
        <source>Unknown start option value</source>
        <translation>Tundmatu käivitusvaliku väärtus</translation>
    </message>
    <message>
        <source>The start option action=listdistros lists the values there are.</source>
        <translation>Käivitusvalik action=listdistros loetleb olemasolevad väärtused.</translation>
    </message>
    <message>
        <source>Put it after the start option distribution.</source>
        <translation>Pane see käivitusvaliku distribution järele.</translation>
    </message>
    <message>
        <source>Give the path of a boot configuration file.</source>
        <translation>Anna alglaadimise seadistusfaili rada.</translation>
    </message>
    <message>
        <source>Could not read the file %1 of the start option %2.</source>
        <translation>Käivitusvaliku %2 faili %1 ei õnnestunud lugeda.</translation>
    </message>
    <message>
        <source>Give a partition, such as /dev/sdb1.</source>
        <translation>Anna partitsioon, näiteks /dev/sdb1.</translation>
    </message>
    <message>
        <source>Give a whole number of MB from 0 to %1.</source>
        <translation>Anna maht täisarvuna, MB-des, vahemikus 0 kuni %1.</translation>
    </message>
    <message>
        <source>The image&apos;s default entry starts a multiboot kernel, such as Xen, through a module of its own boot loader, and that cannot start from the drive. Choose another image.</source>
        <translation>Tõmmise vaikekirje käivitab multiboot-tuuma (näiteks Xen) oma alglaaduri mooduli kaudu ning nii ei saa seda kettalt käivitada. Vali mõni teine tõmmis.</translation>
    </message>
    <message>
        <source>The GRUB menu %1 is a link to %2, which does not exist. Mount the file system that holds it, and start the installation again.</source>
        <translation>GRUB-i menüü %1 on link asukohale %2, mida pole olemas. Haagi failisüsteem, millel see asub, ja alusta paigaldamist uuesti.</translation>
    </message>
    <message>
        <source>There is no GRUB menu to add the entries to: neither %1 nor %2 exists.</source>
        <translation>Pole GRUB-i menüüd, kuhu kirjeid lisada: ei %1 ega %2 ole olemas.</translation>
    </message>
    <message>
        <source>%1 lies on %2, which is not a plain disk partition. LVM, RAID and encrypted volumes are not supported.</source>
        <translation>%1 asub seadmel %2, mis ei ole tavaline kettapartitsioon. LVM, RAID ja krüptitud köited ei ole toetatud.</translation>
    </message>
    <message>
        <source>/boot holds the files of an earlier installation of %1, but the file %2 that marks it is missing. To remove that installation first, write the two lines &quot;[General]&quot; and &quot;Location=/&quot; into %2, and start %1 again.</source>
        <translation>/boot sisaldab programmi %1 varasema paigalduse faile, kuid seda tähistav fail %2 puudub. Et see paigaldus kõigepealt eemaldada, kirjuta faili %2 kaks rida „[General]“ ja „Location=/“ ning käivita %1 uuesti.</translation>
    </message>
    <message>
        <source>The FAT file system on %1 has sectors of %2 bytes, but the boot loader needs sectors of %3 bytes, as the drive has.</source>
        <translation>Kettal %1 oleva FAT-failisüsteemi sektorid on %2-baidised, kuid alglaadur vajab %3-baidiseid sektoreid, nagu on kettal endal.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew with the usual settings.</source>
        <translation>Kopeeri oma failid kettalt mujale ja vorminda see tavaliste sätetega uuesti.</translation>
    </message>
    <message>
        <source>The FAT32 file system on %1 has fewer clusters than the boot loader needs.</source>
        <translation>Kettal %1 oleval FAT32-failisüsteemil on vähem klastreid, kui alglaadur vajab.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew as FAT16, or as FAT32 with smaller clusters.</source>
        <translation>Kopeeri oma failid kettalt mujale ja vorminda see uuesti FAT16-failisüsteemiga või väiksemate klastritega FAT32-failisüsteemiga.</translation>
    </message>
    <message>
        <source>The file system on %1 uses bigalloc, which the boot loader cannot read.</source>
        <translation>Kettal %1 olev failisüsteem kasutab bigalloc-funktsiooni, mistõttu alglaadur ei saa seda lugeda.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew without bigalloc.</source>
        <translation>Kopeeri oma failid kettalt mujale ja vorminda see uuesti ilma bigalloc-funktsioonita.</translation>
    </message>
    <message>
        <source>Another installation is writing to %1. Wait until it has ended, then start this one again.</source>
        <translation>Teine paigaldamine kirjutab praegu kettale %1. Oota, kuni see lõpeb, ja alusta siis käesolevat paigaldamist uuesti.</translation>
    </message>
    <message>
        <source>Another program keeps writing to %1. Let it finish, then start the installation again.</source>
        <translation>Mõni teine programm kirjutab ikka veel kettale %1. Lase sel lõpetada ja alusta siis paigaldamist uuesti.</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>See pole tavaline fail.</translation>
    </message>
    <message>
        <source>The image&apos;s default entry runs a module of its own boot loader that picks another entry by what it finds on the PC, and which entry it picks cannot be told beforehand. Choose another image.</source>
        <translation>Tõmmise vaikekirje käivitab oma alglaaduri mooduli, mis valib arvutist leitu põhjal mõne teise kirje, ja seda, millise kirje see valib, ei saa ette teada. Vali mõni teine tõmmis.</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image in a way that cannot be unpacked here. Choose another image.</source>
        <translation>%1 on tõmmises tihendatud kujul, mida siin lahti pakkida ei saa. Vali mõni teine tõmmis.</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image, and its data is damaged.</source>
        <translation>%1 on tõmmises tihendatud kujul ja selle andmed on rikutud.</translation>
    </message>
    <message>
        <source>A process that this program started to keep %1 safe was stopped while the drive was written. Start the installation again.</source>
        <translation>Protsess, mille see programm käivitas %1 kaitsmiseks, lõpetati kettale kirjutamise ajal. Alusta paigaldamist uuesti.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 on %2, which has %3 free.</source>
        <translation>Selle paigaldamise failid vajavad %1 ruumi asukohas %2, kus on vaba %3.</translation>
    </message>
    <message>
        <source>The installation was stopped before it was finished.</source>
        <translation>Paigaldamine peatati enne, kui see lõpule jõudis.</translation>
    </message>
    <message>
        <source>The image&apos;s boot menu %1 is larger than 1 MiB, so it was not read, and what the image starts cannot be told. Choose another image.</source>
        <translation>Tõmmise alglaadimismenüü %1 on suurem kui 1 MiB, seega seda ei loetud ja pole võimalik öelda, mida tõmmis käivitab. Vali mõni teine tõmmis.</translation>
    </message>
    <message>
        <source>%1 exists already. A hard-disk installation replaces no file in /boot: move it elsewhere, or install without persistence.</source>
        <translation>%1 on juba olemas. Kõvakettale paigaldamine ei asenda ühtegi faili kataloogis /boot: teisalda see mujale või paigalda ilma püsisalvestuseta.</translation>
    </message>
    <message>
        <source>The FAT file system on %1 claims more room than its partition has.</source>
        <translation>Kettal %1 olev FAT-failisüsteem väidab end võtvat rohkem ruumi, kui selle partitsioonis on.</translation>
    </message>
    <message>
        <source>The FAT16 file system on %1 has more clusters than the boot loader reads as FAT16.</source>
        <translation>Kettal %1 oleval FAT16-failisüsteemil on rohkem klastreid, kui alglaadur FAT16-na loeb.</translation>
    </message>
    <message>
        <source>%1 is too large for the file system on %2, which holds files of up to %3.</source>
        <translation>Fail %1 on asukohas %2 oleva failisüsteemi jaoks liiga suur, sest see failisüsteem mahutab faile suurusega kuni %3.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 new files and folders on %2, which has room for %3.</source>
        <translation>Selle paigaldamise failid vajavad %1 uut faili ja kataloogi asukohas %2, kus on ruumi %3 jaoks.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 entries in the top folder of %2, which has %3 free.</source>
        <translation>Selle paigaldamise failid vajavad %1 kirjet asukoha %2 juurkataloogis, kus on vaba %3.</translation>
    </message>
    <message>
        <source>%1 exists already, though no installation of %2 is there to have written it. Move it elsewhere, and start the installation again.</source>
        <translation>%1 on juba olemas, kuigi pole ühtegi programmi %2 paigaldust, mis oleks võinud selle kirjutada. Teisalda see mujale ja alusta paigaldamist uuesti.</translation>
    </message>
</context>
<context>
    <name>brinvaleui</name>
    <message>
        <source>Select from a list of supported distributions</source>
        <translation>Vali toetatud distributsioonide loendist</translation>
    </message>
    <message>
        <source>&amp;Distribution</source>
        <translation>&amp;Distributsioon</translation>
    </message>
    <message>
        <source>Select the distribution version</source>
        <translation>Vali distributsiooni versioon</translation>
    </message>
    <message>
        <source>Specify a disk image file to load</source>
        <translation>Määra laaditav kettatõmmise fail</translation>
    </message>
    <message>
        <source>Disk&amp;image</source>
        <translation>Kettatõ&amp;mmis</translation>
    </message>
    <message>
        <source>Manually specify a kernel and initrd to load</source>
        <translation>Määra laaditav tuum ja initrd käsitsi</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>K&amp;ohandatud</translation>
    </message>
    <message>
        <source>Select the disk image type</source>
        <translation>Vali kettatõmmise tüüp</translation>
    </message>
    <message>
        <source>Specify a kernel file to load</source>
        <translation>Määra laaditav tuumafail</translation>
    </message>
    <message>
        <source>&amp;Kernel:</source>
        <translation>T&amp;uum:</translation>
    </message>
    <message>
        <source>Specify parameters and options to pass to the kernel</source>
        <translation>Määra tuumale edastatavad parameetrid ja valikud</translation>
    </message>
    <message>
        <source>&amp;Options:</source>
        <translation>&amp;Valikud:</translation>
    </message>
    <message>
        <source>Specify a floppy/hard disk image, or CD image (ISO) file to load</source>
        <translation>Määra laaditav disketi-, kõvaketta- või CD-tõmmise (ISO) fail</translation>
    </message>
    <message>
        <source>Select kernel file</source>
        <translation>Vali tuumafail</translation>
    </message>
    <message>
        <source>Specify an initrd file to load</source>
        <translation>Määra laaditav initrd-fail</translation>
    </message>
    <message>
        <source>Init&amp;rd:</source>
        <translation>&amp;Initrd:</translation>
    </message>
    <message>
        <source>Select disk image file</source>
        <translation>Vali kettatõmmise fail</translation>
    </message>
    <message>
        <source>Select initrd file</source>
        <translation>Vali initrd-fail</translation>
    </message>
    <message>
        <source>Select syslinux.cfg or isolinux.cfg file</source>
        <translation>Vali fail syslinux.cfg või isolinux.cfg</translation>
    </message>
    <message>
        <source>Space to reserve for user files which are preserved across reboots. Works only for LiveUSBs for Ubuntu and derivatives. If value exceeds drive capacity, the maximum space available will be used.</source>
        <translation>Ruum, mis eraldatakse taaskäivitamisel säilivatele kasutaja failidele. Toimib ainult Ubuntu ja sellel põhinevate distributsioonide LiveUSB-ketastel. Kui väärtus ületab ketta mahu, kasutatakse kogu vaba ruumi.</translation>
    </message>
    <message>
        <source>Space used to preserve files across reboots (Ubuntu only):</source>
        <translation>Ruum taaskäivitamisel säilivatele failidele (ainult Ubuntu):</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Select the installation target type</source>
        <translation>Vali paigalduse sihtkoha tüüp</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>&amp;Tüüp:</translation>
    </message>
    <message>
        <source>Select the target drive to install to</source>
        <translation>Vali ketas, kuhu paigaldada</translation>
    </message>
    <message>
        <source>Dri&amp;ve:</source>
        <translation>&amp;Ketas:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Loobu</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Välju</translation>
    </message>
    <message>
        <source>1. Downloading Files</source>
        <translation>1. Failide allalaadimine</translation>
    </message>
    <message>
        <source>2. Extracting and Copying Files</source>
        <translation>2. Failide lahtipakkimine ja kopeerimine</translation>
    </message>
    <message>
        <source>3. Installing Bootloader</source>
        <translation>3. Alglaaduri paigaldamine</translation>
    </message>
    <message>
        <source>4. Installation Complete</source>
        <translation>4. Paigaldamine on lõpetatud</translation>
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
        <translation>Tuleb käivitada kasutajana root</translation>
    </message>
    <message>
        <source>%2 must be run as root. Close it, and re-run using either:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;or:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</source>
        <translation>%2 tuleb käivitada kasutajana root. Sulge programm ja käivita see uuesti käsuga:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;või:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Uninstaller</source>
        <translation>Programmi %1 eemaldamine</translation>
    </message>
    <message>
        <source>%1 is currently installed. Remove the existing version?</source>
        <translation>%1 on juba paigaldatud. Kas eemaldada olemasolev versioon?</translation>
    </message>
    <message>
        <source>Uninstallation Complete</source>
        <translation>Eemaldamine on lõpetatud</translation>
    </message>
    <message>
        <source>%1 has been uninstalled.</source>
        <translation>%1 on eemaldatud.</translation>
    </message>
    <message>
        <source>%1 could not be removed completely. Start it again for another try.</source>
        <translation>Programmi %1 ei õnnestunud täielikult eemaldada. Uueks katseks käivita see uuesti.</translation>
    </message>
    <message>
        <source>To use %1 without removing the installation, delete the file %2.</source>
        <translation>Programmi %1 kasutamiseks ilma paigaldust eemaldamata kustuta fail %2.</translation>
    </message>
    <message>
        <source>The installed files were not found in /boot. If /boot is a partition of its own, mount it and start %1 again.</source>
        <translation>Paigaldatud faile ei leitud kataloogist /boot. Kui /boot on eraldi partitsioon, haagi see ja käivita %1 uuesti.</translation>
    </message>
</context>
</TS>
