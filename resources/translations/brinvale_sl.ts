<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sl">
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
        <translation>Odpri datoteko slike diska</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Vse datoteke</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Floppy</source>
        <translation>Disketa</translation>
    </message>
    <message>
        <source>Open Kernel File</source>
        <translation>Odpri datoteko jedra</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Vse datoteke (*)</translation>
    </message>
    <message>
        <source>Open Initrd File</source>
        <translation>Odpri datoteko initrd</translation>
    </message>
    <message>
        <source>Open Bootloader Config File</source>
        <translation>Odpri nastavitveno datoteko zagonskega nalagalnika</translation>
    </message>
    <message>
        <source>Insert a USB flash drive</source>
        <translation>Vstavite ključek USB</translation>
    </message>
    <message>
        <source>No USB flash drives were found. If you have already inserted a USB drive, try reformatting it as FAT32.</source>
        <translation>Ni bilo mogoče najti nobenega ključka USB. Če ste ga že vstavili, ga poskusite znova formatirati kot FAT32.</translation>
    </message>
    <message>
        <source>%1 not mounted</source>
        <translation>Pogon %1 ni priklopljen</translation>
    </message>
    <message>
        <source>You must first mount the USB drive %1 to a mountpoint. Most distributions will do this automatically after you remove and reinsert the USB drive.</source>
        <translation>Pogon USB %1 morate najprej priklopiti. Večina distribucij to stori samodejno, ko pogon odstranite in ga znova vstavite.</translation>
    </message>
    <message>
        <source>Select a distro</source>
        <translation>Izberite distribucijo</translation>
    </message>
    <message>
        <source>You must select a distribution to load.</source>
        <translation>Izbrati morate distribucijo, ki naj se naloži.</translation>
    </message>
    <message>
        <source>Select a disk image file</source>
        <translation>Izberite datoteko slike diska</translation>
    </message>
    <message>
        <source>You must select a disk image file to load.</source>
        <translation>Izbrati morate datoteko slike diska, ki naj se naloži.</translation>
    </message>
    <message>
        <source>Select a kernel and/or initrd file</source>
        <translation>Izberite datoteko jedra in/ali initrd</translation>
    </message>
    <message>
        <source>You must select a kernel and/or initrd file to load.</source>
        <translation>Izbrati morate datoteko jedra in/ali initrd, ki naj se naloži.</translation>
    </message>
    <message>
        <source>Diskimage file not found</source>
        <translation>Datoteke slike diska ni mogoče najti</translation>
    </message>
    <message>
        <source>The specified diskimage file %1 does not exist.</source>
        <translation>Navedena datoteka slike diska %1 ne obstaja.</translation>
    </message>
    <message>
        <source>Kernel file not found</source>
        <translation>Datoteke jedra ni mogoče najti</translation>
    </message>
    <message>
        <source>The specified kernel file %1 does not exist.</source>
        <translation>Navedena datoteka jedra %1 ne obstaja.</translation>
    </message>
    <message>
        <source>Initrd file not found</source>
        <translation>Datoteke initrd ni mogoče najti</translation>
    </message>
    <message>
        <source>The specified initrd file %1 does not exist.</source>
        <translation>Navedena datoteka initrd %1 ne obstaja.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Preneseno:&lt;/b&gt; %1 od %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Kopirano:&lt;/b&gt; %1 od %2</translation>
    </message>
    <message>
        <source>(Current)</source>
        <translation>(v teku)</translation>
    </message>
    <message>
        <source>(Done)</source>
        <translation>(končano)</translation>
    </message>
    <message>
        <source>%1 exists, overwrite?</source>
        <translation>Datoteka %1 že obstaja. Jo želite prepisati?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Press &apos;Yes to All&apos; to overwrite it and not be prompted again, &apos;Yes&apos; to overwrite files on an individual basis, and &apos;No&apos; to retain your existing version. If in doubt, press &apos;Yes to All&apos;.</source>
        <translation>Datoteka %1 že obstaja. Pritisnite »Da za vse« (Yes to All), da jo prepišete brez nadaljnjih vprašanj, »Da« (Yes), da prepis potrdite za vsako datoteko posebej, ali »Ne« (No), da obdržite obstoječo različico. Če niste prepričani, pritisnite »Da za vse«.</translation>
    </message>
    <message>
        <source>%1 is out of space, abort installation?</source>
        <translation>V %1 je zmanjkalo prostora. Želite prekiniti namestitev?</translation>
    </message>
    <message>
        <source>The directory %1 is out of space. Press &apos;Yes&apos; to abort installation, &apos;No&apos; to ignore this error and attempt to continue installation, and &apos;No to All&apos; to ignore all out-of-space errors.</source>
        <translation>V mapi %1 je zmanjkalo prostora. Pritisnite »Da« (Yes), da prekinete namestitev, »Ne« (No), da prezrete to napako in poskusite nadaljevati, ali »Ne za vse« (No to All), da prezrete vse napake zaradi pomanjkanja prostora.</translation>
    </message>
    <message>
        <source>either</source>
        <translation>oba načina namestitve</translation>
    </message>
    <message>
        <source>LiveUSB persistence</source>
        <translation>namestitev LiveUSB s trajno shrambo</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>Ni mogoče najti %1</translation>
    </message>
    <message>
        <source>%1 not found. This is required for %2 install mode.
Install the &quot;%3&quot; package or your distribution&apos;s equivalent.</source>
        <translation>Ni mogoče najti %1. Ta komponenta je potrebna za %2.
Namestite paket »%3« ali enakovreden paket svoje distribucije.</translation>
    </message>
    <message>
        <source>== Select Version ==</source>
        <translation>== Izberite različico ==</translation>
    </message>
    <message>
        <source>Welcome to &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt;, the Live Drive Maker. Usage:&lt;ol&gt;&lt;li&gt;Select a distribution and version to download from the list above, or manually specify files to load below.&lt;/li&gt;&lt;li&gt;Select an installation type, and press OK to begin installing.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>Dobrodošli v programu &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt; za izdelavo pogonov z živim sistemom. Uporaba:&lt;ol&gt;&lt;li&gt;Na zgornjem seznamu izberite distribucijo in različico za prenos ali pa spodaj ročno določite datoteke za nalaganje.&lt;/li&gt;&lt;li&gt;Izberite vrsto namestitve in za začetek pritisnite »V redu«.&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>== Select Distribution ==</source>
        <translation>== Izberite distribucijo ==</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>Pogon USB</translation>
    </message>
    <message>
        <source>Hard Disk</source>
        <translation>Trdi disk</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracting compressed iso:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Razširjanje stisnjene slike ISO:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>Extracting bootloader configuration</source>
        <translation>Razširjanje nastavitev zagonskega nalagalnika</translation>
    </message>
    <message>
        <source>Locating kernel file in %1</source>
        <translation>Iskanje datoteke jedra v %1</translation>
    </message>
    <message>
        <source>Locating initrd file in %1</source>
        <translation>Iskanje datoteke initrd v %1</translation>
    </message>
    <message>
        <source>Copying kernel file from %1</source>
        <translation>Kopiranje datoteke jedra iz %1</translation>
    </message>
    <message>
        <source>Copying initrd file from %1</source>
        <translation>Kopiranje datoteke initrd iz %1</translation>
    </message>
    <message>
        <source>The disk image %1 holds an unsafe file name: %2</source>
        <translation>Slika diska %1 vsebuje nevarno ime datoteke: %2</translation>
    </message>
    <message>
        <source>Could not read the disk image %1.</source>
        <translation>Slike diska %1 ni bilo mogoče prebrati.</translation>
    </message>
    <message>
        <source>Extracting files, please wait...</source>
        <translation>Razširjanje datotek, počakajte ...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Archive:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Arhiv:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Vir:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Cilj:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; 0 of %1 files</source>
        <translation>&lt;b&gt;Razširjene datoteke:&lt;/b&gt; 0 od %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; %1 (%2)</source>
        <translation>&lt;b&gt;Vir:&lt;/b&gt; %1 (%2)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1%2</source>
        <translation>&lt;b&gt;Cilj:&lt;/b&gt; %1%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files</source>
        <translation>&lt;b&gt;Razširjene datoteke:&lt;/b&gt; %1 od %2</translation>
    </message>
    <message>
        <source>Setting up persistence</source>
        <translation>Pripravljanje trajne shrambe</translation>
    </message>
    <message>
        <source>Could not format the persistence file %1.</source>
        <translation>Datoteke trajne shrambe %1 ni bilo mogoče formatirati.</translation>
    </message>
    <message>
        <source>Syncing filesystems</source>
        <translation>Usklajevanje datotečnih sistemov</translation>
    </message>
    <message>
        <source>After rebooting, select the Brinvale menu entry to boot.%1</source>
        <translation>Po ponovnem zagonu v zagonskem meniju izberite vnos Brinvale.%1</translation>
    </message>
    <message>
        <source>After rebooting, select the USB boot option in the BIOS boot menu.%1</source>
        <translation>Po ponovnem zagonu v zagonskem meniju BIOS-a izberite zagon s pogona USB.%1</translation>
    </message>
    <message>
        <source>This computer does not start with GRUB: %1 does not exist.</source>
        <translation>Ta računalnik se ne zaganja z nalagalnikom GRUB: %1 ne obstaja.</translation>
    </message>
    <message>
        <source>Configuring grub2 on %1</source>
        <translation>Nastavljanje nalagalnika grub2 na %1</translation>
    </message>
    <message>
        <source>Configuring grub on %1</source>
        <translation>Nastavljanje nalagalnika grub na %1</translation>
    </message>
    <message>
        <source>Could not mark the partition %1 as active.</source>
        <translation>Razdelka %1 ni bilo mogoče označiti kot aktivnega.</translation>
    </message>
    <message>
        <source>%1 has a GPT partition table, but an MBR partition table is needed.</source>
        <translation>%1 ima tabelo razdelkov GPT, potrebna pa je tabela razdelkov MBR.</translation>
    </message>
    <message>
        <source>Could not write the boot code to %1.</source>
        <translation>Zagonske kode ni bilo mogoče zapisati na %1.</translation>
    </message>
    <message>
        <source>Installing extlinux to %1</source>
        <translation>Nameščanje nalagalnika extlinux na %1</translation>
    </message>
    <message>
        <source>Could not install the boot loader on %1.</source>
        <translation>Zagonskega nalagalnika ni bilo mogoče namestiti na %1.</translation>
    </message>
    <message>
        <source>Installing syslinux to %1</source>
        <translation>Nameščanje nalagalnika syslinux na %1</translation>
    </message>
    <message>
        <source>Downloading files, please wait...</source>
        <translation>Prenašanje datotek, počakajte ...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;b&gt;Vir:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Cilj:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Preneseno:&lt;/b&gt; 0 bajtov</translation>
    </message>
    <message>
        <source>The file is too small: %1</source>
        <translation>Datoteka je premajhna: %1</translation>
    </message>
    <message>
        <source>Searching in &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>Iskanje v &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>%1/%2 matches in &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</source>
        <translation>Ujemanja v &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;: %1/%2</translation>
    </message>
    <message>
        <source>No entry of the boot menu has its kernel on %1.</source>
        <translation>Noben vnos zagonskega menija nima svojega jedra na %1.</translation>
    </message>
    <message>
        <source>These files could not be written to %1: %2</source>
        <translation>Teh datotek ni bilo mogoče zapisati v %1: %2</translation>
    </message>
    <message>
        <source>Download of %1 %2 from %3 failed. Please try downloading the ISO file from the website directly and supply it via the diskimage option.</source>
        <translation>Prenos distribucije %1 %2 z naslova %3 ni uspel. Poskusite prenesti datoteko ISO neposredno s spletišča in jo navedite z možnostjo »Slika diska«.</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2.</source>
        <translation>%1 ni bilo mogoče kopirati v %2.</translation>
    </message>
    <message>
        <source>Copying file, please wait...</source>
        <translation>Kopiranje datoteke, počakajte ...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Kopirano:&lt;/b&gt; 0 bajtov</translation>
    </message>
    <message>
        <source>Could not read %1.</source>
        <translation>Ni bilo mogoče prebrati %1.</translation>
    </message>
    <message>
        <source>Could not write %1.</source>
        <translation>Ni bilo mogoče zapisati %1.</translation>
    </message>
    <message>
        <source>Could not remove %1.</source>
        <translation>Ni bilo mogoče odstraniti %1.</translation>
    </message>
    <message>
        <source>The installation was aborted because %1 is out of space.</source>
        <translation>Namestitev je bila prekinjena, ker je v %1 zmanjkalo prostora.</translation>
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
        <translation>Slika je morda nepopolna, poškodovana ali šifrirana. Znova jo prenesite ali izberite drugo.</translation>
    </message>
    <message>
        <source>%1 is on the disk that this system runs from. Choose another drive.</source>
        <translation>%1 je na disku, s katerega teče ta sistem. Izberite drug pogon.</translation>
    </message>
    <message>
        <source>Choose another drive, or copy your files off this one and set it up anew with an MBR partition table and a FAT32 partition.</source>
        <translation>Izberite drug pogon ali pa svoje datoteke s tega kopirajte drugam in ga na novo pripravite s tabelo razdelkov MBR in razdelkom FAT32.</translation>
    </message>
    <message>
        <source>%1 holds a file system of type %2, but FAT32, ext2, ext3 or ext4 is needed.</source>
        <translation>%1 vsebuje datotečni sistem vrste %2, potreben pa je FAT32, ext2, ext3 ali ext4.</translation>
    </message>
    <message>
        <source>No mirror has a matching file.</source>
        <translation>Noben zrcalni strežnik nima ustrezne datoteke.</translation>
    </message>
    <message>
        <source>No server is known for this entry.</source>
        <translation>Za ta vnos ni znan noben strežnik.</translation>
    </message>
    <message>
        <source>The server sent a web page in place of the file.</source>
        <translation>Strežnik je namesto datoteke poslal spletno stran.</translation>
    </message>
    <message>
        <source>%1 was unmounted during the installation. Mount it again, and start the installation anew.</source>
        <translation>Pogon %1 je bil med namestitvijo odklopljen. Znova ga priklopite in začnite namestitev od začetka.</translation>
    </message>
    <message>
        <source>Not a file</source>
        <translation>To ni datoteka</translation>
    </message>
    <message>
        <source>%1 is a pipe or a device, which cannot be read as a file. Choose a file.</source>
        <translation>%1 je cev (pipe) ali naprava, ki je ni mogoče brati kot datoteke. Izberite datoteko.</translation>
    </message>
    <message>
        <source>The start option %1 needs a value.</source>
        <translation>Zagonska možnost %1 potrebuje vrednost.</translation>
    </message>
    <message>
        <source>The start option %1 does not take the value &quot;%2&quot;.</source>
        <translation>Zagonska možnost %1 ne sprejme vrednosti »%2«.</translation>
    </message>
    <message>
        <source>Give one of these: %1.</source>
        <translation>Navedite eno od teh vrednosti: %1.</translation>
    </message>
    <message>
        <source>Unknown start option value</source>
        <translation>Neznana vrednost zagonske možnosti</translation>
    </message>
    <message>
        <source>The start option action=listdistros lists the values there are.</source>
        <translation>Zagonska možnost action=listdistros izpiše razpoložljive vrednosti.</translation>
    </message>
    <message>
        <source>Put it after the start option distribution.</source>
        <translation>Navedite jo za zagonsko možnostjo distribution.</translation>
    </message>
    <message>
        <source>Give the path of a boot configuration file.</source>
        <translation>Navedite pot do nastavitvene datoteke zagonskega nalagalnika.</translation>
    </message>
    <message>
        <source>Could not read the file %1 of the start option %2.</source>
        <translation>Datoteke %1 iz zagonske možnosti %2 ni bilo mogoče prebrati.</translation>
    </message>
    <message>
        <source>Give a partition, such as /dev/sdb1.</source>
        <translation>Navedite razdelek, na primer /dev/sdb1.</translation>
    </message>
    <message>
        <source>Give a whole number of MB from 0 to %1.</source>
        <translation>Navedite celo število MB od 0 do %1.</translation>
    </message>
    <message>
        <source>The image&apos;s default entry starts a multiboot kernel, such as Xen, through a module of its own boot loader, and that cannot start from the drive. Choose another image.</source>
        <translation>Privzeti vnos slike zažene jedro multiboot, kot je Xen, prek modula lastnega zagonskega nalagalnika slike, tega pa s pogona ni mogoče zagnati. Izberite drugo sliko.</translation>
    </message>
    <message>
        <source>The GRUB menu %1 is a link to %2, which does not exist. Mount the file system that holds it, and start the installation again.</source>
        <translation>Meni GRUB %1 je povezava na %2, ki ne obstaja. Priklopite datotečni sistem, na katerem je, in znova začnite namestitev.</translation>
    </message>
    <message>
        <source>There is no GRUB menu to add the entries to: neither %1 nor %2 exists.</source>
        <translation>Ni menija GRUB, v katerega bi lahko dodali vnose: ne obstaja ne %1 ne %2.</translation>
    </message>
    <message>
        <source>%1 lies on %2, which is not a plain disk partition. LVM, RAID and encrypted volumes are not supported.</source>
        <translation>%1 je na napravi %2, ki ni navaden razdelek diska. LVM, RAID in šifrirani nosilci niso podprti.</translation>
    </message>
    <message>
        <source>/boot holds the files of an earlier installation of %1, but the file %2 that marks it is missing. To remove that installation first, write the two lines &quot;[General]&quot; and &quot;Location=/&quot; into %2, and start %1 again.</source>
        <translation>V /boot so datoteke prejšnje namestitve programa %1, manjka pa datoteka %2, ki jo označuje. Če želite to namestitev najprej odstraniti, v %2 zapišite vrstici »[General]« in »Location=/« ter znova zaženite program %1.</translation>
    </message>
    <message>
        <source>The FAT file system on %1 has sectors of %2 bytes, but the boot loader needs sectors of %3 bytes, as the drive has.</source>
        <translation>Datotečni sistem FAT na %1 ima sektorje velikosti %2 bajtov, zagonski nalagalnik pa potrebuje sektorje velikosti %3 bajtov, kakršne ima pogon.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew with the usual settings.</source>
        <translation>Svoje datoteke kopirajte s pogona drugam in ga znova formatirajte z običajnimi nastavitvami.</translation>
    </message>
    <message>
        <source>The FAT32 file system on %1 has fewer clusters than the boot loader needs.</source>
        <translation>Datotečni sistem FAT32 na %1 ima manj gruč, kot jih potrebuje zagonski nalagalnik.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew as FAT16, or as FAT32 with smaller clusters.</source>
        <translation>Svoje datoteke kopirajte s pogona drugam in ga znova formatirajte kot FAT16 ali kot FAT32 z manjšimi gručami.</translation>
    </message>
    <message>
        <source>The file system on %1 uses bigalloc, which the boot loader cannot read.</source>
        <translation>Datotečni sistem na %1 uporablja bigalloc, zato ga zagonski nalagalnik ne more brati.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew without bigalloc.</source>
        <translation>Svoje datoteke kopirajte s pogona drugam in ga znova formatirajte brez bigalloc.</translation>
    </message>
    <message>
        <source>Another installation is writing to %1. Wait until it has ended, then start this one again.</source>
        <translation>Na %1 trenutno piše druga namestitev. Počakajte, da se konča, nato pa znova začnite to namestitev.</translation>
    </message>
    <message>
        <source>Another program keeps writing to %1. Let it finish, then start the installation again.</source>
        <translation>Drug program še vedno piše v %1. Počakajte, da konča, nato pa znova začnite namestitev.</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>To ni navadna datoteka.</translation>
    </message>
    <message>
        <source>The image&apos;s default entry runs a module of its own boot loader that picks another entry by what it finds on the PC, and which entry it picks cannot be told beforehand. Choose another image.</source>
        <translation>Privzeti vnos slike zažene modul lastnega zagonskega nalagalnika slike, ki izbere drug vnos glede na to, kar najde v računalniku, katerega bo izbral, pa ni mogoče vnaprej vedeti. Izberite drugo sliko.</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image in a way that cannot be unpacked here. Choose another image.</source>
        <translation>Datoteka %1 je v sliki shranjena stisnjena na način, ki ga tukaj ni mogoče razširiti. Izberite drugo sliko.</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image, and its data is damaged.</source>
        <translation>Datoteka %1 je v sliki shranjena stisnjena, njeni podatki pa so poškodovani.</translation>
    </message>
    <message>
        <source>A process that this program started to keep %1 safe was stopped while the drive was written. Start the installation again.</source>
        <translation>Proces, ki ga je ta program zagnal za zaščito %1, je bil med pisanjem na pogon ustavljen. Znova začnite namestitev.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 on %2, which has %3 free.</source>
        <translation>Datoteke te namestitve potrebujejo %1 v %2, kjer je prostih %3.</translation>
    </message>
    <message>
        <source>The installation was stopped before it was finished.</source>
        <translation>Namestitev je bila ustavljena, preden se je končala.</translation>
    </message>
    <message>
        <source>The image&apos;s boot menu %1 is larger than 1 MiB, so it was not read, and what the image starts cannot be told. Choose another image.</source>
        <translation>Zagonski meni slike %1 je večji od 1 MiB, zato ni bil prebran in ni mogoče vedeti, kaj slika zažene. Izberite drugo sliko.</translation>
    </message>
    <message>
        <source>%1 exists already. A hard-disk installation replaces no file in /boot: move it elsewhere, or install without persistence.</source>
        <translation>%1 že obstaja. Namestitev na trdi disk ne zamenja nobene datoteke v /boot: premaknite jo drugam ali namestite brez trajne shrambe.</translation>
    </message>
    <message>
        <source>The FAT file system on %1 claims more room than its partition has.</source>
        <translation>Datotečni sistem FAT na %1 navaja več prostora, kot ga ima njegov razdelek.</translation>
    </message>
    <message>
        <source>The FAT16 file system on %1 has more clusters than the boot loader reads as FAT16.</source>
        <translation>Datotečni sistem FAT16 na %1 ima več gruč, kot jih zagonski nalagalnik prebere kot FAT16.</translation>
    </message>
    <message>
        <source>%1 is too large for the file system on %2, which holds files of up to %3.</source>
        <translation>Datoteka %1 je prevelika za datotečni sistem na %2, ki hrani datoteke velikosti največ %3.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 new files and folders on %2, which has room for %3.</source>
        <translation>Datoteke te namestitve potrebujejo %1 novih datotek in map v %2, kjer je prostora za %3.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 entries in the top folder of %2, which has %3 free.</source>
        <translation>Datoteke te namestitve potrebujejo %1 vnosov v korenski mapi %2, kjer je prostih %3.</translation>
    </message>
    <message>
        <source>%1 exists already, though no installation of %2 is there to have written it. Move it elsewhere, and start the installation again.</source>
        <translation>%1 že obstaja, čeprav ni nobene namestitve programa %2, ki bi jo lahko zapisala. Premaknite jo drugam in znova začnite namestitev.</translation>
    </message>
</context>
<context>
    <name>brinvaleui</name>
    <message>
        <source>Select from a list of supported distributions</source>
        <translation>Izberite s seznama podprtih distribucij</translation>
    </message>
    <message>
        <source>&amp;Distribution</source>
        <translation>&amp;Distribucija</translation>
    </message>
    <message>
        <source>Select the distribution version</source>
        <translation>Izberite različico distribucije</translation>
    </message>
    <message>
        <source>Specify a disk image file to load</source>
        <translation>Določite datoteko slike diska za nalaganje</translation>
    </message>
    <message>
        <source>Disk&amp;image</source>
        <translation>&amp;Slika diska</translation>
    </message>
    <message>
        <source>Manually specify a kernel and initrd to load</source>
        <translation>Ročno določite jedro in initrd za nalaganje</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>Po m&amp;eri</translation>
    </message>
    <message>
        <source>Select the disk image type</source>
        <translation>Izberite vrsto slike diska</translation>
    </message>
    <message>
        <source>Specify a kernel file to load</source>
        <translation>Določite datoteko jedra za nalaganje</translation>
    </message>
    <message>
        <source>&amp;Kernel:</source>
        <translation>&amp;Jedro:</translation>
    </message>
    <message>
        <source>Specify parameters and options to pass to the kernel</source>
        <translation>Določite parametre in možnosti, ki naj se posredujejo jedru</translation>
    </message>
    <message>
        <source>&amp;Options:</source>
        <translation>&amp;Možnosti:</translation>
    </message>
    <message>
        <source>Specify a floppy/hard disk image, or CD image (ISO) file to load</source>
        <translation>Določite datoteko slike diskete, trdega diska ali CD-ja (ISO) za nalaganje</translation>
    </message>
    <message>
        <source>Select kernel file</source>
        <translation>Izberite datoteko jedra</translation>
    </message>
    <message>
        <source>Specify an initrd file to load</source>
        <translation>Določite datoteko initrd za nalaganje</translation>
    </message>
    <message>
        <source>Init&amp;rd:</source>
        <translation>Init&amp;rd:</translation>
    </message>
    <message>
        <source>Select disk image file</source>
        <translation>Izberite datoteko slike diska</translation>
    </message>
    <message>
        <source>Select initrd file</source>
        <translation>Izberite datoteko initrd</translation>
    </message>
    <message>
        <source>Select syslinux.cfg or isolinux.cfg file</source>
        <translation>Izberite datoteko syslinux.cfg ali isolinux.cfg</translation>
    </message>
    <message>
        <source>Space to reserve for user files which are preserved across reboots. Works only for LiveUSBs for Ubuntu and derivatives. If value exceeds drive capacity, the maximum space available will be used.</source>
        <translation>Prostor za uporabniške datoteke, ki se ohranijo po ponovnem zagonu. Deluje le za LiveUSB z Ubuntujem in njegovimi izpeljankami. Če vrednost presega zmogljivost pogona, bo uporabljen ves razpoložljivi prostor.</translation>
    </message>
    <message>
        <source>Space used to preserve files across reboots (Ubuntu only):</source>
        <translation>Prostor za trajno shranjevanje datotek (le Ubuntu):</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Select the installation target type</source>
        <translation>Izberite vrsto cilja namestitve</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>&amp;Vrsta:</translation>
    </message>
    <message>
        <source>Select the target drive to install to</source>
        <translation>Izberite ciljni pogon za namestitev</translation>
    </message>
    <message>
        <source>Dri&amp;ve:</source>
        <translation>&amp;Pogon:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Izhod</translation>
    </message>
    <message>
        <source>1. Downloading Files</source>
        <translation>1. Prenašanje datotek</translation>
    </message>
    <message>
        <source>2. Extracting and Copying Files</source>
        <translation>2. Razširjanje in kopiranje datotek</translation>
    </message>
    <message>
        <source>3. Installing Bootloader</source>
        <translation>3. Nameščanje zagonskega nalagalnika</translation>
    </message>
    <message>
        <source>4. Installation Complete</source>
        <translation>4. Namestitev je končana</translation>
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
        <translation>Potrebne so pravice uporabnika root</translation>
    </message>
    <message>
        <source>%2 must be run as root. Close it, and re-run using either:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;or:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</source>
        <translation>Program %2 morate zagnati kot root. Zaprite ga in ga znova zaženite z ukazom:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;ali:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Uninstaller</source>
        <translation>Odstranitev programa %1</translation>
    </message>
    <message>
        <source>%1 is currently installed. Remove the existing version?</source>
        <translation>Program %1 je že nameščen. Želite odstraniti obstoječo različico?</translation>
    </message>
    <message>
        <source>Uninstallation Complete</source>
        <translation>Odstranitev je končana</translation>
    </message>
    <message>
        <source>%1 has been uninstalled.</source>
        <translation>Program %1 je bil odstranjen.</translation>
    </message>
    <message>
        <source>%1 could not be removed completely. Start it again for another try.</source>
        <translation>Programa %1 ni bilo mogoče v celoti odstraniti. Za nov poskus ga znova zaženite.</translation>
    </message>
    <message>
        <source>To use %1 without removing the installation, delete the file %2.</source>
        <translation>Če želite uporabljati program %1, ne da bi odstranili namestitev, izbrišite datoteko %2.</translation>
    </message>
    <message>
        <source>The installed files were not found in /boot. If /boot is a partition of its own, mount it and start %1 again.</source>
        <translation>Nameščenih datotek ni bilo mogoče najti v /boot. Če je /boot ločen razdelek, ga priklopite in znova zaženite program %1.</translation>
    </message>
</context>
</TS>
