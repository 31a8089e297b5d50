<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lv">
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
        <translation>Atvērt diska attēla datni</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Visas datnes</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Floppy</source>
        <translation>Diskete</translation>
    </message>
    <message>
        <source>Open Kernel File</source>
        <translation>Atvērt kodola datni</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Visas datnes (*)</translation>
    </message>
    <message>
        <source>Open Initrd File</source>
        <translation>Atvērt initrd datni</translation>
    </message>
    <message>
        <source>Open Bootloader Config File</source>
        <translation>Atvērt sāknētāja konfigurācijas datni</translation>
    </message>
    <message>
        <source>Insert a USB flash drive</source>
        <translation>Pievienojiet USB zibatmiņu</translation>
    </message>
    <message>
        <source>No USB flash drives were found. If you have already inserted a USB drive, try reformatting it as FAT32.</source>
        <translation>Netika atrasta neviena USB zibatmiņa. Ja USB disks jau ir pievienots, mēģiniet to pārformatēt kā FAT32.</translation>
    </message>
    <message>
        <source>%1 not mounted</source>
        <translation>%1 nav piemontēts</translation>
    </message>
    <message>
        <source>You must first mount the USB drive %1 to a mountpoint. Most distributions will do this automatically after you remove and reinsert the USB drive.</source>
        <translation>Vispirms USB disks %1 ir jāpiemontē montēšanas punktā. Vairums distributīvu to izdara automātiski, kad USB disku atvieno un pievieno no jauna.</translation>
    </message>
    <message>
        <source>Select a distro</source>
        <translation>Izvēlieties distributīvu</translation>
    </message>
    <message>
        <source>You must select a distribution to load.</source>
        <translation>Ir jāizvēlas ielādējamais distributīvs.</translation>
    </message>
    <message>
        <source>Select a disk image file</source>
        <translation>Izvēlieties diska attēla datni</translation>
    </message>
    <message>
        <source>You must select a disk image file to load.</source>
        <translation>Ir jāizvēlas ielādējamā diska attēla datne.</translation>
    </message>
    <message>
        <source>Select a kernel and/or initrd file</source>
        <translation>Izvēlieties kodola un/vai initrd datni</translation>
    </message>
    <message>
        <source>You must select a kernel and/or initrd file to load.</source>
        <translation>Ir jāizvēlas ielādējamā kodola un/vai initrd datne.</translation>
    </message>
    <message>
        <source>Diskimage file not found</source>
        <translation>Diska attēla datne nav atrasta</translation>
    </message>
    <message>
        <source>The specified diskimage file %1 does not exist.</source>
        <translation>Norādītā diska attēla datne %1 neeksistē.</translation>
    </message>
    <message>
        <source>Kernel file not found</source>
        <translation>Kodola datne nav atrasta</translation>
    </message>
    <message>
        <source>The specified kernel file %1 does not exist.</source>
        <translation>Norādītā kodola datne %1 neeksistē.</translation>
    </message>
    <message>
        <source>Initrd file not found</source>
        <translation>Initrd datne nav atrasta</translation>
    </message>
    <message>
        <source>The specified initrd file %1 does not exist.</source>
        <translation>Norādītā initrd datne %1 neeksistē.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Lejupielādēts:&lt;/b&gt; %1 no %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Nokopēts:&lt;/b&gt; %1 no %2</translation>
    </message>
    <message>
        <source>(Current)</source>
        <translation>(notiek)</translation>
    </message>
    <message>
        <source>(Done)</source>
        <translation>(pabeigts)</translation>
    </message>
    <message>
        <source>%1 exists, overwrite?</source>
        <translation>%1 jau eksistē. Vai pārrakstīt?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Press &apos;Yes to All&apos; to overwrite it and not be prompted again, &apos;Yes&apos; to overwrite files on an individual basis, and &apos;No&apos; to retain your existing version. If in doubt, press &apos;Yes to All&apos;.</source>
        <translation>Datne %1 jau eksistē. Spiediet “Jā visam”, lai to pārrakstītu un vairs netiktu jautāts, “Jā”, lai par katru datni lemtu atsevišķi, vai “Nē”, lai paturētu esošo versiju. Ja šaubāties, spiediet “Jā visam”.</translation>
    </message>
    <message>
        <source>%1 is out of space, abort installation?</source>
        <translation>Mapē %1 vairs nav vietas. Vai pārtraukt instalēšanu?</translation>
    </message>
    <message>
        <source>The directory %1 is out of space. Press &apos;Yes&apos; to abort installation, &apos;No&apos; to ignore this error and attempt to continue installation, and &apos;No to All&apos; to ignore all out-of-space errors.</source>
        <translation>Mapē %1 vairs nav vietas. Spiediet “Jā”, lai pārtrauktu instalēšanu, “Nē”, lai ignorētu šo kļūdu un mēģinātu turpināt instalēšanu, vai “Nē visam”, lai ignorētu visas vietas trūkuma kļūdas.</translation>
    </message>
    <message>
        <source>either</source>
        <translation>abiem instalēšanas veidiem</translation>
    </message>
    <message>
        <source>LiveUSB persistence</source>
        <translation>LiveUSB instalēšanai ar pastāvīgo krātuvi</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>Programma %1 nav atrasta</translation>
    </message>
    <message>
        <source>%1 not found. This is required for %2 install mode.
Install the &quot;%3&quot; package or your distribution&apos;s equivalent.</source>
        <translation>Programma %1 nav atrasta. Tā ir nepieciešama %2.
Instalējiet pakotni “%3” vai tai atbilstošo sava distributīva pakotni.</translation>
    </message>
    <message>
        <source>== Select Version ==</source>
        <translation>== Izvēlieties versiju ==</translation>
    </message>
    <message>
        <source>Welcome to &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt;, the Live Drive Maker. Usage:&lt;ol&gt;&lt;li&gt;Select a distribution and version to download from the list above, or manually specify files to load below.&lt;/li&gt;&lt;li&gt;Select an installation type, and press OK to begin installing.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>Laipni lūdzam &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt; — “Live” disku veidotājā. Lietošana:&lt;ol&gt;&lt;li&gt;Augšējā sarakstā izvēlieties lejupielādējamo distributīvu un versiju vai zemāk pašrocīgi norādiet ielādējamās datnes.&lt;/li&gt;&lt;li&gt;Izvēlieties instalēšanas veidu un spiediet “Labi”, lai sāktu instalēšanu.&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>== Select Distribution ==</source>
        <translation>== Izvēlieties distributīvu ==</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>USB disks</translation>
    </message>
    <message>
        <source>Hard Disk</source>
        <translation>Cietais disks</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracting compressed iso:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Atspiež saspiesto ISO datni:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>Extracting bootloader configuration</source>
        <translation>Izvelk sāknētāja konfigurāciju</translation>
    </message>
    <message>
        <source>Locating kernel file in %1</source>
        <translation>Meklē kodola datni šeit: %1</translation>
    </message>
    <message>
        <source>Locating initrd file in %1</source>
        <translation>Meklē initrd datni šeit: %1</translation>
    </message>
    <message>
        <source>Copying kernel file from %1</source>
        <translation>Kopē kodola datni no %1</translation>
    </message>
    <message>
        <source>Copying initrd file from %1</source>
        <translation>Kopē initrd datni no %1</translation>
    </message>
    <message>
        <source>The disk image %1 holds an unsafe file name: %2</source>
        <translation>Diska attēlā %1 ir nedrošs datnes nosaukums: %2</translation>
    </message>
    <message>
        <source>Could not read the disk image %1.</source>
        <translation>Neizdevās nolasīt diska attēlu %1.</translation>
    </message>
    <message>
        <source>Extracting files, please wait...</source>
        <translation>Izvelk datnes, lūdzu, uzgaidiet...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Archive:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Arhīvs:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Avots:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Mērķis:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; 0 of %1 files</source>
        <translation>&lt;b&gt;Izvilktās datnes:&lt;/b&gt; 0 no %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; %1 (%2)</source>
        <translation>&lt;b&gt;Avots:&lt;/b&gt; %1 (%2)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1%2</source>
        <translation>&lt;b&gt;Mērķis:&lt;/b&gt; %1%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files</source>
        <translation>&lt;b&gt;Izvilktās datnes:&lt;/b&gt; %1 no %2</translation>
    </message>
    <message>
        <source>Setting up persistence</source>
        <translation>Iestata pastāvīgo krātuvi</translation>
    </message>
    <message>
        <source>Could not format the persistence file %1.</source>
        <translation>Neizdevās formatēt pastāvīgās krātuves datni %1.</translation>
    </message>
    <message>
        <source>Syncing filesystems</source>
        <translation>Sinhronizē datņu sistēmas</translation>
    </message>
    <message>
        <source>After rebooting, select the Brinvale menu entry to boot.%1</source>
        <translation>Pēc pārstartēšanas sāknēšanas izvēlnē izvēlieties ierakstu Brinvale.%1</translation>
    </message>
    <message>
        <source>After rebooting, select the USB boot option in the BIOS boot menu.%1</source>
        <translation>Pēc pārstartēšanas BIOS sāknēšanas izvēlnē izvēlieties sāknēšanu no USB.%1</translation>
    </message>
    <message>
        <source>This computer does not start with GRUB: %1 does not exist.</source>
        <translation>Šis dators netiek sāknēts ar GRUB: %1 neeksistē.</translation>
    </message>
    <message>
        <source>Configuring grub2 on %1</source>
        <translation>Konfigurē grub2 diskā %1</translation>
    </message>
    <message>
        <source>Configuring grub on %1</source>
        <translation>Konfigurē grub diskā %1</translation>
    </message>
    <message>
        <source>Could not mark the partition %1 as active.</source>
        <translation>Neizdevās atzīmēt nodalījumu %1 kā aktīvu.</translation>
    </message>
    <message>
        <source>%1 has a GPT partition table, but an MBR partition table is needed.</source>
        <translation>Diskā %1 ir GPT nodalījumu tabula, taču ir nepieciešama MBR nodalījumu tabula.</translation>
    </message>
    <message>
        <source>Could not write the boot code to %1.</source>
        <translation>Neizdevās ierakstīt sāknēšanas kodu diskā %1.</translation>
    </message>
    <message>
        <source>Installing extlinux to %1</source>
        <translation>Instalē extlinux diskā %1</translation>
    </message>
    <message>
        <source>Could not install the boot loader on %1.</source>
        <translation>Neizdevās instalēt sāknētāju diskā %1.</translation>
    </message>
    <message>
        <source>Installing syslinux to %1</source>
        <translation>Instalē syslinux diskā %1</translation>
    </message>
    <message>
        <source>Downloading files, please wait...</source>
        <translation>Lejupielādē datnes, lūdzu, uzgaidiet...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;b&gt;Avots:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Mērķis:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Lejupielādēts:&lt;/b&gt; 0 baitu</translation>
    </message>
    <message>
        <source>The file is too small: %1</source>
        <translation>Datne ir pārāk maza: %1</translation>
    </message>
    <message>
        <source>Searching in &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>Meklē adresē &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>%1/%2 matches in &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</source>
        <translation>Atbilstības adresē &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;: %1/%2</translation>
    </message>
    <message>
        <source>No entry of the boot menu has its kernel on %1.</source>
        <translation>Diskā %1 nav neviena sāknēšanas izvēlnes ieraksta kodola.</translation>
    </message>
    <message>
        <source>These files could not be written to %1: %2</source>
        <translation>Šīs datnes neizdevās ierakstīt mapē %1: %2</translation>
    </message>
    <message>
        <source>Download of %1 %2 from %3 failed. Please try downloading the ISO file from the website directly and supply it via the diskimage option.</source>
        <translation>Neizdevās lejupielādēt %1 %2 no %3. Mēģiniet lejupielādēt ISO datni tieši no tīmekļa vietnes un norādiet to, izmantojot opciju “Diska attēls”.</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2.</source>
        <translation>Neizdevās nokopēt %1 uz %2.</translation>
    </message>
    <message>
        <source>Copying file, please wait...</source>
        <translation>Kopē datni, lūdzu, uzgaidiet...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Nokopēts:&lt;/b&gt; 0 baitu</translation>
    </message>
    <message>
        <source>Could not read %1.</source>
        <translation>Neizdevās nolasīt %1.</translation>
    </message>
    <message>
        <source>Could not write %1.</source>
        <translation>Neizdevās ierakstīt %1.</translation>
    </message>
    <message>
        <source>Could not remove %1.</source>
        <translation>Neizdevās izdzēst %1.</translation>
    </message>
    <message>
        <source>The installation was aborted because %1 is out of space.</source>
        <translation>Instalēšana tika pārtraukta, jo mapē %1 vairs nav vietas.</translation>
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
        <translation>Attēls, iespējams, ir nepilnīgs, bojāts vai šifrēts. Lejupielādējiet to vēlreiz vai izvēlieties citu.</translation>
    </message>
    <message>
        <source>%1 is on the disk that this system runs from. Choose another drive.</source>
        <translation>%1 atrodas diskā, no kura darbojas šī sistēma. Izvēlieties citu disku.</translation>
    </message>
    <message>
        <source>Choose another drive, or copy your files off this one and set it up anew with an MBR partition table and a FAT32 partition.</source>
        <translation>Izvēlieties citu disku vai arī pārkopējiet savas datnes no šī diska citur un sagatavojiet to no jauna ar MBR nodalījumu tabulu un FAT32 nodalījumu.</translation>
    </message>
    <message>
        <source>%1 holds a file system of type %2, but FAT32, ext2, ext3 or ext4 is needed.</source>
        <translation>Ierīcē %1 ir %2 tipa datņu sistēma, taču ir nepieciešama FAT32, ext2, ext3 vai ext4.</translation>
    </message>
    <message>
        <source>No mirror has a matching file.</source>
        <translation>Nevienā spoguļserverī nav atbilstošas datnes.</translation>
    </message>
    <message>
        <source>No server is known for this entry.</source>
        <translation>Šim ierakstam nav zināms neviens serveris.</translation>
    </message>
    <message>
        <source>The server sent a web page in place of the file.</source>
        <translation>Serveris faila vietā nosūtīja tīmekļa lapu.</translation>
    </message>
    <message>
        <source>%1 was unmounted during the installation. Mount it again, and start the installation anew.</source>
        <translation>Instalēšanas laikā %1 tika nomontēts. Piemontējiet to vēlreiz un sāciet instalēšanu no jauna.</translation>
    </message>
    <message>
        <source>Not a file</source>
        <translation>Nav datne</translation>
    </message>
    <message>
        <source>%1 is a pipe or a device, which cannot be read as a file. Choose a file.</source>
        <translation>%1 ir kanāls vai ierīce, ko nevar nolasīt kā datni. Izvēlieties datni.</translation>
    </message>
    <message>
        <source>The start option %1 needs a value.</source>
        <translation>Palaišanas opcijai %1 ir nepieciešama vērtība.</translation>
    </message>
    <message>
        <source>The start option %1 does not take the value &quot;%2&quot;.</source>
        <translation>Palaišanas opcija %1 nepieņem vērtību “%2”.</translation>
    </message>
    <message>
        <source>Give one of these: %1.</source>
        <translation>Norādiet vienu no šīm vērtībām: %1.</translation>
    </message>
    <message>
        <source>Unknown start option value</source>
        <translation>Nezināma palaišanas opcijas vērtība</translation>
    </message>
    <message>
        <source>The start option action=listdistros lists the values there are.</source>
        <translation>Palaišanas opcija action=listdistros parāda iespējamās vērtības.</translation>
    </message>
    <message>
        <source>Put it after the start option distribution.</source>
        <translation>Norādiet to pēc palaišanas opcijas distribution.</translation>
    </message>
    <message>
        <source>Give the path of a boot configuration file.</source>
        <translation>Norādiet sāknēšanas konfigurācijas datnes ceļu.</translation>
    </message>
    <message>
        <source>Could not read the file %1 of the start option %2.</source>
        <translation>Neizdevās nolasīt palaišanas opcijas %2 datni %1.</translation>
    </message>
    <message>
        <source>Give a partition, such as /dev/sdb1.</source>
        <translation>Norādiet nodalījumu, piemēram, /dev/sdb1.</translation>
    </message>
    <message>
        <source>Give a whole number of MB from 0 to %1.</source>
        <translation>Norādiet veselu MB skaitu no 0 līdz %1.</translation>
    </message>
    <message>
        <source>The image&apos;s default entry starts a multiboot kernel, such as Xen, through a module of its own boot loader, and that cannot start from the drive. Choose another image.</source>
        <translation>Attēla noklusējuma ieraksts palaiž multiboot kodolu, piemēram, Xen, ar paša attēla sāknētāja moduli, un šāds ieraksts nevar sāknēties no diska. Izvēlieties citu attēlu.</translation>
    </message>
    <message>
        <source>The GRUB menu %1 is a link to %2, which does not exist. Mount the file system that holds it, and start the installation again.</source>
        <translation>GRUB izvēlne %1 ir saite uz %2, kas neeksistē. Piemontējiet datņu sistēmu, kurā atrodas saites mērķis, un sāciet instalēšanu no jauna.</translation>
    </message>
    <message>
        <source>There is no GRUB menu to add the entries to: neither %1 nor %2 exists.</source>
        <translation>Nav GRUB izvēlnes, kurai pievienot ierakstus: neeksistē ne %1, ne %2.</translation>
    </message>
    <message>
        <source>%1 lies on %2, which is not a plain disk partition. LVM, RAID and encrypted volumes are not supported.</source>
        <translation>%1 atrodas ierīcē %2, kas nav parasts diska nodalījums. LVM, RAID un šifrēti sējumi netiek atbalstīti.</translation>
    </message>
    <message>
        <source>/boot holds the files of an earlier installation of %1, but the file %2 that marks it is missing. To remove that installation first, write the two lines &quot;[General]&quot; and &quot;Location=/&quot; into %2, and start %1 again.</source>
        <translation>Mapē /boot ir kādas agrākas %1 instalācijas datnes, taču trūkst datnes %2, kas to iezīmē. Lai vispirms noņemtu šo instalāciju, ierakstiet datnē %2 divas rindas “[General]” un “Location=/” un palaidiet %1 no jauna.</translation>
    </message>
    <message>
        <source>The FAT file system on %1 has sectors of %2 bytes, but the boot loader needs sectors of %3 bytes, as the drive has.</source>
        <translation>Ierīces %1 FAT datņu sistēmai ir %2 baitu sektori, taču sāknētājam ir nepieciešami %3 baitu sektori, tādi paši kā diskam.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew with the usual settings.</source>
        <translation>Pārkopējiet savas datnes no diska citur un formatējiet to no jauna ar parastajiem iestatījumiem.</translation>
    </message>
    <message>
        <source>The FAT32 file system on %1 has fewer clusters than the boot loader needs.</source>
        <translation>Ierīces %1 FAT32 datņu sistēmai ir mazāk klasteru, nekā nepieciešams sāknētājam.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew as FAT16, or as FAT32 with smaller clusters.</source>
        <translation>Pārkopējiet savas datnes no diska citur un formatējiet to no jauna kā FAT16 vai kā FAT32 ar mazākiem klasteriem.</translation>
    </message>
    <message>
        <source>The file system on %1 uses bigalloc, which the boot loader cannot read.</source>
        <translation>Ierīces %1 datņu sistēma izmanto bigalloc, ko sāknētājs nespēj nolasīt.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew without bigalloc.</source>
        <translation>Pārkopējiet savas datnes no diska citur un formatējiet to no jauna bez bigalloc.</translation>
    </message>
    <message>
        <source>Another installation is writing to %1. Wait until it has ended, then start this one again.</source>
        <translation>Cita instalēšana pašlaik raksta ierīcē %1. Uzgaidiet, līdz tā beidzas, un tad sāciet šo instalēšanu no jauna.</translation>
    </message>
    <message>
        <source>Another program keeps writing to %1. Let it finish, then start the installation again.</source>
        <translation>Cita programma nepārtraukti raksta ierīcē %1. Ļaujiet tai pabeigt darbu un tad sāciet instalēšanu no jauna.</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>Tā nav parasta datne.</translation>
    </message>
    <message>
        <source>The image&apos;s default entry runs a module of its own boot loader that picks another entry by what it finds on the PC, and which entry it picks cannot be told beforehand. Choose another image.</source>
        <translation>Attēla noklusējuma ieraksts palaiž paša attēla sāknētāja moduli, kas izvēlas citu ierakstu atkarībā no tā, ko atrod datorā, un kuru ierakstu tas izvēlēsies, nevar zināt iepriekš. Izvēlieties citu attēlu.</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image in a way that cannot be unpacked here. Choose another image.</source>
        <translation>%1 attēlā ir saglabāts saspiests tādā veidā, ko šeit nevar atspiest. Izvēlieties citu attēlu.</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image, and its data is damaged.</source>
        <translation>%1 attēlā ir saglabāts saspiests, un tā dati ir bojāti.</translation>
    </message>
    <message>
        <source>A process that this program started to keep %1 safe was stopped while the drive was written. Start the installation again.</source>
        <translation>Process, ko šī programma palaida, lai aizsargātu %1, tika apturēts diska rakstīšanas laikā. Sāciet instalēšanu no jauna.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 on %2, which has %3 free.</source>
        <translation>Šīs instalēšanas datnēm mapē %2 ir nepieciešami %1, bet tajā brīvi ir %3.</translation>
    </message>
    <message>
        <source>The installation was stopped before it was finished.</source>
        <translation>Instalēšana tika apturēta, pirms tā bija pabeigta.</translation>
    </message>
    <message>
        <source>The image&apos;s boot menu %1 is larger than 1 MiB, so it was not read, and what the image starts cannot be told. Choose another image.</source>
        <translation>Attēla sāknēšanas izvēlne %1 ir lielāka par 1 MiB, tāpēc tā netika nolasīta, un nevar noteikt, ko attēls palaiž. Izvēlieties citu attēlu.</translation>
    </message>
    <message>
        <source>%1 exists already. A hard-disk installation replaces no file in /boot: move it elsewhere, or install without persistence.</source>
        <translation>%1 jau pastāv. Instalēšana cietajā diskā neaizstāj nevienu datni mapē /boot: pārvietojiet to citur vai instalējiet bez pastāvīgās krātuves.</translation>
    </message>
    <message>
        <source>The FAT file system on %1 claims more room than its partition has.</source>
        <translation>Ierīces %1 FAT datņu sistēma norāda vairāk vietas, nekā ir tās nodalījumā.</translation>
    </message>
    <message>
        <source>The FAT16 file system on %1 has more clusters than the boot loader reads as FAT16.</source>
        <translation>Ierīces %1 FAT16 datņu sistēmai ir vairāk klasteru, nekā sāknētājs nolasa kā FAT16.</translation>
    </message>
    <message>
        <source>%1 is too large for the file system on %2, which holds files of up to %3.</source>
        <translation>Datne %1 ir pārāk liela %2 datņu sistēmai, kurā var glabāt datnes līdz %3.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 new files and folders on %2, which has room for %3.</source>
        <translation>Šīs instalēšanas datnēm mapē %2 ir nepieciešamas %1 jaunas datnes un mapes, bet tajā ir vieta tikai %3.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 entries in the top folder of %2, which has %3 free.</source>
        <translation>Šīs instalēšanas datnēm %2 saknes mapē ir nepieciešami %1 ieraksti, bet brīvi tajā ir %3.</translation>
    </message>
    <message>
        <source>%1 exists already, though no installation of %2 is there to have written it. Move it elsewhere, and start the installation again.</source>
        <translation>%1 jau pastāv, lai gan nav nevienas %2 instalācijas, kas to varētu būt ierakstījusi. Pārvietojiet to citur un sāciet instalēšanu no jauna.</translation>
    </message>
</context>
<context>
    <name>brinvaleui</name>
    <message>
        <source>Select from a list of supported distributions</source>
        <translation>Izvēlieties no atbalstīto distributīvu saraksta</translation>
    </message>
    <message>
        <source>&amp;Distribution</source>
        <translation>&amp;Distributīvs</translation>
    </message>
    <message>
        <source>Select the distribution version</source>
        <translation>Izvēlieties distributīva versiju</translation>
    </message>
    <message>
        <source>Specify a disk image file to load</source>
        <translation>Norādiet ielādējamo diska attēla datni</translation>
    </message>
    <message>
        <source>Disk&amp;image</source>
        <translation>Diska &amp;attēls</translation>
    </message>
    <message>
        <source>Manually specify a kernel and initrd to load</source>
        <translation>Pašrocīgi norādiet ielādējamo kodolu un initrd</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>&amp;Pielāgots</translation>
    </message>
    <message>
        <source>Select the disk image type</source>
        <translation>Izvēlieties diska attēla veidu</translation>
    </message>
    <message>
        <source>Specify a kernel file to load</source>
        <translation>Norādiet ielādējamo kodola datni</translation>
    </message>
    <message>
        <source>&amp;Kernel:</source>
        <translation>&amp;Kodols:</translation>
    </message>
    <message>
        <source>Specify parameters and options to pass to the kernel</source>
        <translation>Norādiet kodolam nododamos parametrus un opcijas</translation>
    </message>
    <message>
        <source>&amp;Options:</source>
        <translation>&amp;Opcijas:</translation>
    </message>
    <message>
        <source>Specify a floppy/hard disk image, or CD image (ISO) file to load</source>
        <translation>Norādiet ielādējamo disketes, cietā diska vai CD (ISO) attēla datni</translation>
    </message>
    <message>
        <source>Select kernel file</source>
        <translation>Izvēlēties kodola datni</translation>
    </message>
    <message>
        <source>Specify an initrd file to load</source>
        <translation>Norādiet ielādējamo initrd datni</translation>
    </message>
    <message>
        <source>Init&amp;rd:</source>
        <translation>&amp;Initrd:</translation>
    </message>
    <message>
        <source>Select disk image file</source>
        <translation>Izvēlēties diska attēla datni</translation>
    </message>
    <message>
        <source>Select initrd file</source>
        <translation>Izvēlēties initrd datni</translation>
    </message>
    <message>
        <source>Select syslinux.cfg or isolinux.cfg file</source>
        <translation>Izvēlēties datni syslinux.cfg vai isolinux.cfg</translation>
    </message>
    <message>
        <source>Space to reserve for user files which are preserved across reboots. Works only for LiveUSBs for Ubuntu and derivatives. If value exceeds drive capacity, the maximum space available will be used.</source>
        <translation>Vieta, ko atvēlēt lietotāja datnēm, kuras saglabājas pēc pārstartēšanas. Darbojas tikai Ubuntu un tā atvasinājumu LiveUSB diskos. Ja vērtība pārsniedz diska ietilpību, tiks izmantota visa pieejamā vieta.</translation>
    </message>
    <message>
        <source>Space used to preserve files across reboots (Ubuntu only):</source>
        <translation>Vieta datnēm, kas saglabājas pēc pārstartēšanas (tikai Ubuntu):</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Select the installation target type</source>
        <translation>Izvēlieties instalēšanas mērķa veidu</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>&amp;Veids:</translation>
    </message>
    <message>
        <source>Select the target drive to install to</source>
        <translation>Izvēlieties disku, kurā instalēt</translation>
    </message>
    <message>
        <source>Dri&amp;ve:</source>
        <translation>Di&amp;sks:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Labi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Iziet</translation>
    </message>
    <message>
        <source>1. Downloading Files</source>
        <translation>1. Datņu lejupielāde</translation>
    </message>
    <message>
        <source>2. Extracting and Copying Files</source>
        <translation>2. Datņu izvilkšana un kopēšana</translation>
    </message>
    <message>
        <source>3. Installing Bootloader</source>
        <translation>3. Sāknētāja instalēšana</translation>
    </message>
    <message>
        <source>4. Installation Complete</source>
        <translation>4. Instalēšana pabeigta</translation>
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
        <translation>Jāpalaiž ar root tiesībām</translation>
    </message>
    <message>
        <source>%2 must be run as root. Close it, and re-run using either:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;or:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</source>
        <translation>%2 ir jāpalaiž ar root tiesībām. Aizveriet programmu un palaidiet to vēlreiz ar komandu:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;vai:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Uninstaller</source>
        <translation>%1 atinstalēšana</translation>
    </message>
    <message>
        <source>%1 is currently installed. Remove the existing version?</source>
        <translation>Programma %1 jau ir instalēta. Vai noņemt esošo versiju?</translation>
    </message>
    <message>
        <source>Uninstallation Complete</source>
        <translation>Atinstalēšana pabeigta</translation>
    </message>
    <message>
        <source>%1 has been uninstalled.</source>
        <translation>Programma %1 ir atinstalēta.</translation>
    </message>
    <message>
        <source>%1 could not be removed completely. Start it again for another try.</source>
        <translation>Programmu %1 neizdevās pilnībā noņemt. Palaidiet to no jauna, lai mēģinātu vēlreiz.</translation>
    </message>
    <message>
        <source>To use %1 without removing the installation, delete the file %2.</source>
        <translation>Lai lietotu %1, nenoņemot instalāciju, izdzēsiet datni %2.</translation>
    </message>
    <message>
        <source>The installed files were not found in /boot. If /boot is a partition of its own, mount it and start %1 again.</source>
        <translation>Instalētās datnes mapē /boot netika atrastas. Ja /boot ir atsevišķs nodalījums, piemontējiet to un palaidiet %1 no jauna.</translation>
    </message>
</context>
</TS>
