<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eo">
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
        <translation>Malfermi diskbildan dosieron</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Ĉiuj dosieroj</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Floppy</source>
        <translation>Disketo</translation>
    </message>
    <message>
        <source>Open Kernel File</source>
        <translation>Malfermi kernan dosieron</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Ĉiuj dosieroj (*)</translation>
    </message>
    <message>
        <source>Open Initrd File</source>
        <translation>Malfermi initrd-dosieron</translation>
    </message>
    <message>
        <source>Open Bootloader Config File</source>
        <translation>Malfermi agordodosieron de startigilo</translation>
    </message>
    <message>
        <source>Insert a USB flash drive</source>
        <translation>Enmetu USB-memorilon</translation>
    </message>
    <message>
        <source>No USB flash drives were found. If you have already inserted a USB drive, try reformatting it as FAT32.</source>
        <translation>Neniu USB-memorilo estis trovita. Se vi jam enmetis USB-diskon, provu restrukturi ĝin kiel FAT32.</translation>
    </message>
    <message>
        <source>%1 not mounted</source>
        <translation>%1 ne estas surmetita</translation>
    </message>
    <message>
        <source>You must first mount the USB drive %1 to a mountpoint. Most distributions will do this automatically after you remove and reinsert the USB drive.</source>
        <translation>Vi devas unue surmeti la USB-diskon %1 ĉe surmetingo. La plej multaj distribuaĵoj faras tion aŭtomate, kiam vi eltiras kaj reenmetas la diskon.</translation>
    </message>
    <message>
        <source>Select a distro</source>
        <translation>Elektu distribuaĵon</translation>
    </message>
    <message>
        <source>You must select a distribution to load.</source>
        <translation>Vi devas elekti ŝargotan distribuaĵon.</translation>
    </message>
    <message>
        <source>Select a disk image file</source>
        <translation>Elektu diskbildan dosieron</translation>
    </message>
    <message>
        <source>You must select a disk image file to load.</source>
        <translation>Vi devas elekti ŝargotan diskbildan dosieron.</translation>
    </message>
    <message>
        <source>Select a kernel and/or initrd file</source>
        <translation>Elektu kernan dosieron kaj/aŭ initrd-dosieron</translation>
    </message>
    <message>
        <source>You must select a kernel and/or initrd file to load.</source>
        <translation>Vi devas elekti ŝargotan kernan dosieron kaj/aŭ initrd-dosieron.</translation>
    </message>
    <message>
        <source>Diskimage file not found</source>
        <translation>Diskbilda dosiero ne trovita</translation>
    </message>
    <message>
        <source>The specified diskimage file %1 does not exist.</source>
        <translation>La indikita diskbilda dosiero %1 ne ekzistas.</translation>
    </message>
    <message>
        <source>Kernel file not found</source>
        <translation>Kerna dosiero ne trovita</translation>
    </message>
    <message>
        <source>The specified kernel file %1 does not exist.</source>
        <translation>La indikita kerna dosiero %1 ne ekzistas.</translation>
    </message>
    <message>
        <source>Initrd file not found</source>
        <translation>Initrd-dosiero ne trovita</translation>
    </message>
    <message>
        <source>The specified initrd file %1 does not exist.</source>
        <translation>La indikita initrd-dosiero %1 ne ekzistas.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Elŝutite:&lt;/b&gt; %1 el %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Kopiite:&lt;/b&gt; %1 el %2</translation>
    </message>
    <message>
        <source>(Current)</source>
        <translation>(farata)</translation>
    </message>
    <message>
        <source>(Done)</source>
        <translation>(farita)</translation>
    </message>
    <message>
        <source>%1 exists, overwrite?</source>
        <translation>%1 jam ekzistas. Ĉu anstataŭigi?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Press &apos;Yes to All&apos; to overwrite it and not be prompted again, &apos;Yes&apos; to overwrite files on an individual basis, and &apos;No&apos; to retain your existing version. If in doubt, press &apos;Yes to All&apos;.</source>
        <translation>La dosiero %1 jam ekzistas. Premu “Jes al ĉiuj” (Yes to All) por anstataŭigi ĝin sen pluaj demandoj, “Jes” (Yes) por decidi pri ĉiu dosiero aparte, aŭ “Ne” (No) por konservi la ekzistantan version. Se vi dubas, premu “Jes al ĉiuj”.</translation>
    </message>
    <message>
        <source>%1 is out of space, abort installation?</source>
        <translation>Mankas spaco en %1. Ĉu ĉesigi la instaladon?</translation>
    </message>
    <message>
        <source>The directory %1 is out of space. Press &apos;Yes&apos; to abort installation, &apos;No&apos; to ignore this error and attempt to continue installation, and &apos;No to All&apos; to ignore all out-of-space errors.</source>
        <translation>Ne restas spaco en la dosierujo %1. Premu “Jes” (Yes) por ĉesigi la instaladon, “Ne” (No) por ignori ĉi tiun eraron kaj provi daŭrigi, aŭ “Ne al ĉiuj” (No to All) por ignori ĉiujn erarojn pri manko de spaco.</translation>
    </message>
    <message>
        <source>either</source>
        <translation>ambaŭ instalaj reĝimoj</translation>
    </message>
    <message>
        <source>LiveUSB persistence</source>
        <translation>LiveUSB-instalado kun daŭra konservejo</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>%1 ne trovita</translation>
    </message>
    <message>
        <source>%1 not found. This is required for %2 install mode.
Install the &quot;%3&quot; package or your distribution&apos;s equivalent.</source>
        <translation>%1 ne estis trovita. Ĝi necesas por %2.
Instalu la pakaĵon “%3” aŭ ĝian ekvivalenton en via distribuaĵo.</translation>
    </message>
    <message>
        <source>== Select Version ==</source>
        <translation>== Elektu version ==</translation>
    </message>
    <message>
        <source>Welcome to &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt;, the Live Drive Maker. Usage:&lt;ol&gt;&lt;li&gt;Select a distribution and version to download from the list above, or manually specify files to load below.&lt;/li&gt;&lt;li&gt;Select an installation type, and press OK to begin installing.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>Bonvenon al &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt;, la kreilo de memstartaj diskoj. Uzado:&lt;ol&gt;&lt;li&gt;Elektu elŝutotajn distribuaĵon kaj version el la supra listo, aŭ mem indiku sube la ŝargotajn dosierojn.&lt;/li&gt;&lt;li&gt;Elektu tipon de instalado kaj premu “Bone” por komenci instali.&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>== Select Distribution ==</source>
        <translation>== Elektu distribuaĵon ==</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>USB-disko</translation>
    </message>
    <message>
        <source>Hard Disk</source>
        <translation>Fiksita disko</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracting compressed iso:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Malpakado de densigita ISO-dosiero:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>Extracting bootloader configuration</source>
        <translation>Malpakado de la agordoj de la startigilo</translation>
    </message>
    <message>
        <source>Locating kernel file in %1</source>
        <translation>Serĉado de kerna dosiero en %1</translation>
    </message>
    <message>
        <source>Locating initrd file in %1</source>
        <translation>Serĉado de initrd-dosiero en %1</translation>
    </message>
    <message>
        <source>Copying kernel file from %1</source>
        <translation>Kopiado de kerna dosiero el %1</translation>
    </message>
    <message>
        <source>Copying initrd file from %1</source>
        <translation>Kopiado de initrd-dosiero el %1</translation>
    </message>
    <message>
        <source>The disk image %1 holds an unsafe file name: %2</source>
        <translation>La diskbildo %1 enhavas nesekuran dosiernomon: %2</translation>
    </message>
    <message>
        <source>Could not read the disk image %1.</source>
        <translation>Ne eblis legi la diskbildon %1.</translation>
    </message>
    <message>
        <source>Extracting files, please wait...</source>
        <translation>Dosieroj estas malpakataj, bonvolu atendi...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Archive:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Arkivo:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Fonto:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Celo:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; 0 of %1 files</source>
        <translation>&lt;b&gt;Malpakite:&lt;/b&gt; 0 el %1 dosieroj</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; %1 (%2)</source>
        <translation>&lt;b&gt;Fonto:&lt;/b&gt; %1 (%2)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1%2</source>
        <translation>&lt;b&gt;Celo:&lt;/b&gt; %1%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files</source>
        <translation>&lt;b&gt;Malpakite:&lt;/b&gt; %1 el %2 dosieroj</translation>
    </message>
    <message>
        <source>Setting up persistence</source>
        <translation>Pretigado de daŭra konservejo</translation>
    </message>
    <message>
        <source>Could not format the persistence file %1.</source>
        <translation>Ne eblis strukturi la dosieron %1 de la daŭra konservejo.</translation>
    </message>
    <message>
        <source>Syncing filesystems</source>
        <translation>Sinkronigado de dosiersistemoj</translation>
    </message>
    <message>
        <source>After rebooting, select the Brinvale menu entry to boot.%1</source>
        <translation>Post restartigo, elektu la eron Brinvale en la startiga menuo.%1</translation>
    </message>
    <message>
        <source>After rebooting, select the USB boot option in the BIOS boot menu.%1</source>
        <translation>Post restartigo, elektu startigon per USB en la startiga menuo de BIOS.%1</translation>
    </message>
    <message>
        <source>This computer does not start with GRUB: %1 does not exist.</source>
        <translation>Ĉi tiu komputilo ne startas per GRUB: %1 ne ekzistas.</translation>
    </message>
    <message>
        <source>Configuring grub2 on %1</source>
        <translation>Agordado de grub2 sur %1</translation>
    </message>
    <message>
        <source>Configuring grub on %1</source>
        <translation>Agordado de grub sur %1</translation>
    </message>
    <message>
        <source>Could not mark the partition %1 as active.</source>
        <translation>Ne eblis marki la subdiskon %1 kiel aktivan.</translation>
    </message>
    <message>
        <source>%1 has a GPT partition table, but an MBR partition table is needed.</source>
        <translation>%1 havas subdiskan tabelon GPT, sed necesas subdiska tabelo MBR.</translation>
    </message>
    <message>
        <source>Could not write the boot code to %1.</source>
        <translation>Ne eblis skribi la startigan kodon al %1.</translation>
    </message>
    <message>
        <source>Installing extlinux to %1</source>
        <translation>Instalado de extlinux sur %1</translation>
    </message>
    <message>
        <source>Could not install the boot loader on %1.</source>
        <translation>Ne eblis instali la startigilon sur %1.</translation>
    </message>
    <message>
        <source>Installing syslinux to %1</source>
        <translation>Instalado de syslinux sur %1</translation>
    </message>
    <message>
        <source>Downloading files, please wait...</source>
        <translation>Dosieroj estas elŝutataj, bonvolu atendi...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;b&gt;Fonto:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Celo:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Elŝutite:&lt;/b&gt; 0 bajtoj</translation>
    </message>
    <message>
        <source>The file is too small: %1</source>
        <translation>La dosiero estas tro malgranda: %1</translation>
    </message>
    <message>
        <source>Searching in &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>Serĉado en &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>%1/%2 matches in &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</source>
        <translation>%1/%2 kongruoj en &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</translation>
    </message>
    <message>
        <source>No entry of the boot menu has its kernel on %1.</source>
        <translation>Neniu ero de la startiga menuo havas sian kernon sur %1.</translation>
    </message>
    <message>
        <source>These files could not be written to %1: %2</source>
        <translation>Ne eblis skribi ĉi tiujn dosierojn al %1: %2</translation>
    </message>
    <message>
        <source>Download of %1 %2 from %3 failed. Please try downloading the ISO file from the website directly and supply it via the diskimage option.</source>
        <translation>Elŝuto de %1 %2 el %3 malsukcesis. Provu elŝuti la ISO-dosieron rekte el la retejo kaj indiki ĝin per la opcio “Diskbildo”.</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2.</source>
        <translation>Ne eblis kopii %1 al %2.</translation>
    </message>
    <message>
        <source>Copying file, please wait...</source>
        <translation>Dosiero estas kopiata, bonvolu atendi...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Kopiite:&lt;/b&gt; 0 bajtoj</translation>
    </message>
    <message>
        <source>Could not read %1.</source>
        <translation>Ne eblis legi %1.</translation>
    </message>
    <message>
        <source>Could not write %1.</source>
        <translation>Ne eblis skribi %1.</translation>
    </message>
    <message>
        <source>Could not remove %1.</source>
        <translation>Ne eblis forigi %1.</translation>
    </message>
    <message>
        <source>The installation was aborted because %1 is out of space.</source>
        <translation>La instalado estis ĉesigita, ĉar mankas spaco en %1.</translation>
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
        <translation>La diskbildo eble estas nekompleta, difektita aŭ ĉifrita. Elŝutu ĝin denove, aŭ elektu alian.</translation>
    </message>
    <message>
        <source>%1 is on the disk that this system runs from. Choose another drive.</source>
        <translation>%1 troviĝas sur la disko, de kiu ĉi tiu sistemo ruliĝas. Elektu alian diskon.</translation>
    </message>
    <message>
        <source>Choose another drive, or copy your files off this one and set it up anew with an MBR partition table and a FAT32 partition.</source>
        <translation>Elektu alian diskon, aŭ kopiu viajn dosierojn de ĉi tiu aliloken kaj pretigu ĝin denove kun subdiska tabelo MBR kaj subdisko FAT32.</translation>
    </message>
    <message>
        <source>%1 holds a file system of type %2, but FAT32, ext2, ext3 or ext4 is needed.</source>
        <translation>%1 havas dosiersistemon de tipo %2, sed necesas FAT32, ext2, ext3 aŭ ext4.</translation>
    </message>
    <message>
        <source>No mirror has a matching file.</source>
        <translation>Neniu spegulo havas kongruan dosieron.</translation>
    </message>
    <message>
        <source>No server is known for this entry.</source>
        <translation>Neniu servilo estas konata por ĉi tiu ero.</translation>
    </message>
    <message>
        <source>The server sent a web page in place of the file.</source>
        <translation>La servilo sendis retpaĝon anstataŭ la dosiero.</translation>
    </message>
    <message>
        <source>%1 was unmounted during the installation. Mount it again, and start the installation anew.</source>
        <translation>%1 estis demetita dum la instalado. Surmetu ĝin denove, kaj rekomencu la instaladon.</translation>
    </message>
    <message>
        <source>Not a file</source>
        <translation>Ne estas dosiero</translation>
    </message>
    <message>
        <source>%1 is a pipe or a device, which cannot be read as a file. Choose a file.</source>
        <translation>%1 estas dukto aŭ aparato, kiu ne legeblas kiel dosiero. Elektu dosieron.</translation>
    </message>
    <message>
        <source>The start option %1 needs a value.</source>
        <translation>La lanĉa opcio %1 bezonas valoron.</translation>
    </message>
    <message>
        <source>The start option %1 does not take the value &quot;%2&quot;.</source>
        <translation>La lanĉa opcio %1 ne akceptas la valoron “%2”.</translation>
    </message>
    <message>
        <source>Give one of these: %1.</source>
        <translation>Donu unu el ĉi tiuj: %1.</translation>
    </message>
    <message>
        <source>Unknown start option value</source>
        <translation>Nekonata valoro de lanĉa opcio</translation>
    </message>
    <message>
        <source>The start option action=listdistros lists the values there are.</source>
        <translation>La lanĉa opcio action=listdistros listigas la eblajn valorojn.</translation>
    </message>
    <message>
        <source>Put it after the start option distribution.</source>
        <translation>Metu ĝin post la lanĉa opcio distribution.</translation>
    </message>
    <message>
        <source>Give the path of a boot configuration file.</source>
        <translation>Donu la vojon de startiga agordodosiero.</translation>
    </message>
    <message>
        <source>Could not read the file %1 of the start option %2.</source>
        <translation>Ne eblis legi la dosieron %1 de la lanĉa opcio %2.</translation>
    </message>
    <message>
        <source>Give a partition, such as /dev/sdb1.</source>
        <translation>Donu subdiskon, ekzemple /dev/sdb1.</translation>
    </message>
    <message>
        <source>Give a whole number of MB from 0 to %1.</source>
        <translation>Donu entjeran nombron da MB de 0 ĝis %1.</translation>
    </message>
    <message>
        <source>The image&apos;s default entry starts a multiboot kernel, such as Xen, through a module of its own boot loader, and that cannot start from the drive. Choose another image.</source>
        <translation>La defaŭlta ero de la diskbildo startigas plurstartan (multiboot) kernon, ekzemple Xen, per modulo de sia propra startigilo, kaj tio ne povas starti de la disko. Elektu alian diskbildon.</translation>
    </message>
    <message>
        <source>The GRUB menu %1 is a link to %2, which does not exist. Mount the file system that holds it, and start the installation again.</source>
        <translation>La GRUB-menuo %1 estas ligilo al %2, kiu ne ekzistas. Surmetu la dosiersistemon, kiu enhavas ĝin, kaj rekomencu la instaladon.</translation>
    </message>
    <message>
        <source>There is no GRUB menu to add the entries to: neither %1 nor %2 exists.</source>
        <translation>Ne estas GRUB-menuo, al kiu aldoni la erojn: ekzistas nek %1 nek %2.</translation>
    </message>
    <message>
        <source>%1 lies on %2, which is not a plain disk partition. LVM, RAID and encrypted volumes are not supported.</source>
        <translation>%1 troviĝas sur %2, kiu ne estas ordinara subdisko. LVM, RAID kaj ĉifritaj volumoj ne estas subtenataj.</translation>
    </message>
    <message>
        <source>/boot holds the files of an earlier installation of %1, but the file %2 that marks it is missing. To remove that installation first, write the two lines &quot;[General]&quot; and &quot;Location=/&quot; into %2, and start %1 again.</source>
        <translation>/boot enhavas la dosierojn de pli frua instalaĵo de %1, sed mankas la dosiero %2, kiu markas ĝin. Por unue forigi tiun instalaĵon, skribu la du liniojn “[General]” kaj “Location=/” en %2, kaj lanĉu %1 denove.</translation>
    </message>
    <message>
        <source>The FAT file system on %1 has sectors of %2 bytes, but the boot loader needs sectors of %3 bytes, as the drive has.</source>
        <translation>La dosiersistemo FAT sur %1 havas sektorojn de %2 bajtoj, sed la startigilo bezonas sektorojn de %3 bajtoj, kiajn havas la disko.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew with the usual settings.</source>
        <translation>Kopiu viajn dosierojn de la disko aliloken kaj restrukturu ĝin kun la kutimaj agordoj.</translation>
    </message>
    <message>
        <source>The FAT32 file system on %1 has fewer clusters than the boot loader needs.</source>
        <translation>La dosiersistemo FAT32 sur %1 havas malpli da aretoj ol la startigilo bezonas.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew as FAT16, or as FAT32 with smaller clusters.</source>
        <translation>Kopiu viajn dosierojn de la disko aliloken kaj restrukturu ĝin kiel FAT16, aŭ kiel FAT32 kun pli malgrandaj aretoj.</translation>
    </message>
    <message>
        <source>The file system on %1 uses bigalloc, which the boot loader cannot read.</source>
        <translation>La dosiersistemo sur %1 uzas bigalloc, kaj tial la startigilo ne povas legi ĝin.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew without bigalloc.</source>
        <translation>Kopiu viajn dosierojn de la disko aliloken kaj restrukturu ĝin sen bigalloc.</translation>
    </message>
    <message>
        <source>Another installation is writing to %1. Wait until it has ended, then start this one again.</source>
        <translation>Alia instalado skribas al %1. Atendu, ĝis ĝi finiĝos, kaj poste rekomencu ĉi tiun instaladon.</translation>
    </message>
    <message>
        <source>Another program keeps writing to %1. Let it finish, then start the installation again.</source>
        <translation>Alia programo daŭre skribas al %1. Lasu ĝin fini, kaj poste rekomencu la instaladon.</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>Ĝi ne estas ordinara dosiero.</translation>
    </message>
    <message>
        <source>The image&apos;s default entry runs a module of its own boot loader that picks another entry by what it finds on the PC, and which entry it picks cannot be told beforehand. Choose another image.</source>
        <translation>La defaŭlta ero de la diskbildo rulas modulon de sia propra startigilo, kiu elektas alian eron laŭ tio, kion ĝi trovas en la komputilo, kaj oni ne povas antaŭscii, kiun eron ĝi elektos. Elektu alian diskbildon.</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image in a way that cannot be unpacked here. Choose another image.</source>
        <translation>%1 estas konservita densigite en la diskbildo tiel, ke ĝi ne malpakeblas ĉi tie. Elektu alian diskbildon.</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image, and its data is damaged.</source>
        <translation>%1 estas konservita densigite en la diskbildo, kaj ĝiaj datumoj estas difektitaj.</translation>
    </message>
    <message>
        <source>A process that this program started to keep %1 safe was stopped while the drive was written. Start the installation again.</source>
        <translation>Procezo, kiun ĉi tiu programo startigis por protekti %1, estis haltigita, dum la disko estis skribata. Rekomencu la instaladon.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 on %2, which has %3 free.</source>
        <translation>La dosieroj de ĉi tiu instalado bezonas %1 en %2, kiu havas %3 da libera spaco.</translation>
    </message>
    <message>
        <source>The installation was stopped before it was finished.</source>
        <translation>La instalado estis haltigita antaŭ ol ĝi finiĝis.</translation>
    </message>
    <message>
        <source>The image&apos;s boot menu %1 is larger than 1 MiB, so it was not read, and what the image starts cannot be told. Choose another image.</source>
        <translation>La startiga menuo %1 de la diskbildo estas pli granda ol 1 MiB, do ĝi ne estis legita, kaj oni ne povas scii, kion la diskbildo startigas. Elektu alian diskbildon.</translation>
    </message>
    <message>
        <source>%1 exists already. A hard-disk installation replaces no file in /boot: move it elsewhere, or install without persistence.</source>
        <translation>%1 jam ekzistas. Instalado sur fiksita disko anstataŭigas neniun dosieron en /boot: movu ĝin aliloken, aŭ instalu sen daŭra konservejo.</translation>
    </message>
    <message>
        <source>The FAT file system on %1 claims more room than its partition has.</source>
        <translation>La dosiersistemo FAT sur %1 pretendas pli da spaco ol havas ĝia subdisko.</translation>
    </message>
    <message>
        <source>The FAT16 file system on %1 has more clusters than the boot loader reads as FAT16.</source>
        <translation>La dosiersistemo FAT16 sur %1 havas pli da aretoj ol la startigilo legas kiel FAT16.</translation>
    </message>
    <message>
        <source>%1 is too large for the file system on %2, which holds files of up to %3.</source>
        <translation>%1 estas tro granda por la dosiersistemo sur %2, kiu tenas dosierojn de ĝis %3.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 new files and folders on %2, which has room for %3.</source>
        <translation>La dosieroj de ĉi tiu instalado bezonas %1 novajn dosierojn kaj dosierujojn en %2, kiu havas lokon por %3.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 entries in the top folder of %2, which has %3 free.</source>
        <translation>La dosieroj de ĉi tiu instalado bezonas %1 erojn en la radika dosierujo de %2, kiu havas %3 liberajn.</translation>
    </message>
    <message>
        <source>%1 exists already, though no installation of %2 is there to have written it. Move it elsewhere, and start the installation again.</source>
        <translation>%1 jam ekzistas, kvankam ne estas instalaĵo de %2, kiu povus esti skribinta ĝin. Movu ĝin aliloken, kaj rekomencu la instaladon.</translation>
    </message>
</context>
<context>
    <name>brinvaleui</name>
    <message>
        <source>Select from a list of supported distributions</source>
        <translation>Elektu el listo de subtenataj distribuaĵoj</translation>
    </message>
    <message>
        <source>&amp;Distribution</source>
        <translation>&amp;Distribuaĵo</translation>
    </message>
    <message>
        <source>Select the distribution version</source>
        <translation>Elektu la version de la distribuaĵo</translation>
    </message>
    <message>
        <source>Specify a disk image file to load</source>
        <translation>Indiku ŝargotan diskbildan dosieron</translation>
    </message>
    <message>
        <source>Disk&amp;image</source>
        <translation>Disk&amp;bildo</translation>
    </message>
    <message>
        <source>Manually specify a kernel and initrd to load</source>
        <translation>Mem indiku ŝargotajn kernon kaj initrd-dosieron</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>&amp;Propra</translation>
    </message>
    <message>
        <source>Select the disk image type</source>
        <translation>Elektu la tipon de la diskbildo</translation>
    </message>
    <message>
        <source>Specify a kernel file to load</source>
        <translation>Indiku ŝargotan kernan dosieron</translation>
    </message>
    <message>
        <source>&amp;Kernel:</source>
        <translation>&amp;Kerno:</translation>
    </message>
    <message>
        <source>Specify parameters and options to pass to the kernel</source>
        <translation>Indiku parametrojn kaj opciojn transdonotajn al la kerno</translation>
    </message>
    <message>
        <source>&amp;Options:</source>
        <translation>&amp;Opcioj:</translation>
    </message>
    <message>
        <source>Specify a floppy/hard disk image, or CD image (ISO) file to load</source>
        <translation>Indiku ŝargotan diskbildon de disketo, fiksita disko aŭ KD (ISO)</translation>
    </message>
    <message>
        <source>Select kernel file</source>
        <translation>Elekti kernan dosieron</translation>
    </message>
    <message>
        <source>Specify an initrd file to load</source>
        <translation>Indiku ŝargotan initrd-dosieron</translation>
    </message>
    <message>
        <source>Init&amp;rd:</source>
        <translation>&amp;Initrd:</translation>
    </message>
    <message>
        <source>Select disk image file</source>
        <translation>Elekti diskbildan dosieron</translation>
    </message>
    <message>
        <source>Select initrd file</source>
        <translation>Elekti initrd-dosieron</translation>
    </message>
    <message>
        <source>Select syslinux.cfg or isolinux.cfg file</source>
        <translation>Elekti la dosieron syslinux.cfg aŭ isolinux.cfg</translation>
    </message>
    <message>
        <source>Space to reserve for user files which are preserved across reboots. Works only for LiveUSBs for Ubuntu and derivatives. If value exceeds drive capacity, the maximum space available will be used.</source>
        <translation>Spaco rezervota por dosieroj de la uzanto, kiuj restas post restartigo. Funkcias nur por LiveUSB-diskoj kun Ubuntu kaj ĝiaj derivaĵoj. Se la valoro superas la kapaciton de la disko, la tuta disponebla spaco estos uzata.</translation>
    </message>
    <message>
        <source>Space used to preserve files across reboots (Ubuntu only):</source>
        <translation>Spaco por dosieroj restantaj post restartigo (nur Ubuntu):</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Select the installation target type</source>
        <translation>Elektu la tipon de la instala celo</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>&amp;Tipo:</translation>
    </message>
    <message>
        <source>Select the target drive to install to</source>
        <translation>Elektu la diskon, sur kiun instali</translation>
    </message>
    <message>
        <source>Dri&amp;ve:</source>
        <translation>Di&amp;sko:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Bone</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Nuligi</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Eliri</translation>
    </message>
    <message>
        <source>1. Downloading Files</source>
        <translation>1. Elŝutado de dosieroj</translation>
    </message>
    <message>
        <source>2. Extracting and Copying Files</source>
        <translation>2. Malpakado kaj kopiado de dosieroj</translation>
    </message>
    <message>
        <source>3. Installing Bootloader</source>
        <translation>3. Instalado de startigilo</translation>
    </message>
    <message>
        <source>4. Installation Complete</source>
        <translation>4. Instalado finita</translation>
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
        <translation>Necesas ruli kiel root</translation>
    </message>
    <message>
        <source>%2 must be run as root. Close it, and re-run using either:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;or:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</source>
        <translation>%2 devas esti rulata kiel root. Fermu ĝin kaj rulu ĝin denove per:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;aŭ:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Uninstaller</source>
        <translation>Malinstalilo de %1</translation>
    </message>
    <message>
        <source>%1 is currently installed. Remove the existing version?</source>
        <translation>%1 jam estas instalita. Ĉu forigi la ekzistantan version?</translation>
    </message>
    <message>
        <source>Uninstallation Complete</source>
        <translation>Malinstalado finita</translation>
    </message>
    <message>
        <source>%1 has been uninstalled.</source>
        <translation>%1 estas malinstalita.</translation>
    </message>
    <message>
        <source>%1 could not be removed completely. Start it again for another try.</source>
        <translation>Ne eblis tute forigi %1. Lanĉu ĝin denove por reprovi.</translation>
    </message>
    <message>
        <source>To use %1 without removing the installation, delete the file %2.</source>
        <translation>Por uzi %1 sen forigi la instalaĵon, forigu la dosieron %2.</translation>
    </message>
    <message>
        <source>The installed files were not found in /boot. If /boot is a partition of its own, mount it and start %1 again.</source>
        <translation>La instalitaj dosieroj ne estis trovitaj en /boot. Se /boot estas aparta subdisko, surmetu ĝin kaj lanĉu %1 denove.</translation>
    </message>
</context>
</TS>
