<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt">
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
        <translation>Atverti disko atvaizdžio failą</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Visi failai</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Floppy</source>
        <translation>Diskelis</translation>
    </message>
    <message>
        <source>Open Kernel File</source>
        <translation>Atverti branduolio failą</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Visi failai (*)</translation>
    </message>
    <message>
        <source>Open Initrd File</source>
        <translation>Atverti initrd failą</translation>
    </message>
    <message>
        <source>Open Bootloader Config File</source>
        <translation>Atverti paleidyklės konfigūracijos failą</translation>
    </message>
    <message>
        <source>Insert a USB flash drive</source>
        <translation>Prijunkite USB atmintuką</translation>
    </message>
    <message>
        <source>No USB flash drives were found. If you have already inserted a USB drive, try reformatting it as FAT32.</source>
        <translation>USB atmintukų nerasta. Jei USB diską jau prijungėte, pabandykite jį iš naujo suformatuoti kaip FAT32.</translation>
    </message>
    <message>
        <source>%1 not mounted</source>
        <translation>%1 neprijungtas prie failų sistemos</translation>
    </message>
    <message>
        <source>You must first mount the USB drive %1 to a mountpoint. Most distributions will do this automatically after you remove and reinsert the USB drive.</source>
        <translation>Pirmiausia USB diską %1 reikia prijungti prie prijungimo taško. Dauguma distribucijų tai padaro automatiškai, kai USB diską ištraukiate ir vėl įkišate.</translation>
    </message>
    <message>
        <source>Select a distro</source>
        <translation>Pasirinkite distribuciją</translation>
    </message>
    <message>
        <source>You must select a distribution to load.</source>
        <translation>Turite pasirinkti norimą įkelti distribuciją.</translation>
    </message>
    <message>
        <source>Select a disk image file</source>
        <translation>Pasirinkite disko atvaizdžio failą</translation>
    </message>
    <message>
        <source>You must select a disk image file to load.</source>
        <translation>Turite pasirinkti norimą įkelti disko atvaizdžio failą.</translation>
    </message>
    <message>
        <source>Select a kernel and/or initrd file</source>
        <translation>Pasirinkite branduolio ir (arba) initrd failą</translation>
    </message>
    <message>
        <source>You must select a kernel and/or initrd file to load.</source>
        <translation>Turite pasirinkti norimą įkelti branduolio ir (arba) initrd failą.</translation>
    </message>
    <message>
        <source>Diskimage file not found</source>
        <translation>Disko atvaizdžio failas nerastas</translation>
    </message>
    <message>
        <source>The specified diskimage file %1 does not exist.</source>
        <translation>Nurodyto disko atvaizdžio failo %1 nėra.</translation>
    </message>
    <message>
        <source>Kernel file not found</source>
        <translation>Branduolio failas nerastas</translation>
    </message>
    <message>
        <source>The specified kernel file %1 does not exist.</source>
        <translation>Nurodyto branduolio failo %1 nėra.</translation>
    </message>
    <message>
        <source>Initrd file not found</source>
        <translation>Initrd failas nerastas</translation>
    </message>
    <message>
        <source>The specified initrd file %1 does not exist.</source>
        <translation>Nurodyto initrd failo %1 nėra.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Atsiųsta:&lt;/b&gt; %1 iš %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Nukopijuota:&lt;/b&gt; %1 iš %2</translation>
    </message>
    <message>
        <source>(Current)</source>
        <translation>(vykdoma)</translation>
    </message>
    <message>
        <source>(Done)</source>
        <translation>(atlikta)</translation>
    </message>
    <message>
        <source>%1 exists, overwrite?</source>
        <translation>%1 jau yra. Perrašyti?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Press &apos;Yes to All&apos; to overwrite it and not be prompted again, &apos;Yes&apos; to overwrite files on an individual basis, and &apos;No&apos; to retain your existing version. If in doubt, press &apos;Yes to All&apos;.</source>
        <translation>Failas %1 jau yra. Spauskite „Taip viskam“ (Yes to All), jei norite jį perrašyti ir kad daugiau nebūtų klausiama, „Taip“ (Yes), jei norite dėl kiekvieno failo spręsti atskirai, arba „Ne“ (No), jei norite palikti esamą versiją. Jei abejojate, spauskite „Taip viskam“.</translation>
    </message>
    <message>
        <source>%1 is out of space, abort installation?</source>
        <translation>%1 nebėra vietos. Nutraukti diegimą?</translation>
    </message>
    <message>
        <source>The directory %1 is out of space. Press &apos;Yes&apos; to abort installation, &apos;No&apos; to ignore this error and attempt to continue installation, and &apos;No to All&apos; to ignore all out-of-space errors.</source>
        <translation>Kataloge %1 nebėra vietos. Spauskite „Taip“ (Yes), jei norite nutraukti diegimą, „Ne“ (No), jei norite nepaisyti šios klaidos ir bandyti tęsti diegimą, arba „Ne viskam“ (No to All), jei norite nepaisyti visų vietos trūkumo klaidų.</translation>
    </message>
    <message>
        <source>either</source>
        <translation>abiem diegimo būdams</translation>
    </message>
    <message>
        <source>LiveUSB persistence</source>
        <translation>LiveUSB diegimui su išliekamąja saugykla</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>Nerasta programa %1</translation>
    </message>
    <message>
        <source>%1 not found. This is required for %2 install mode.
Install the &quot;%3&quot; package or your distribution&apos;s equivalent.</source>
        <translation>Nerasta programa %1. Ji reikalinga %2.
Įdiekite paketą „%3“ arba jo atitikmenį savo distribucijoje.</translation>
    </message>
    <message>
        <source>== Select Version ==</source>
        <translation>== Pasirinkite versiją ==</translation>
    </message>
    <message>
        <source>Welcome to &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt;, the Live Drive Maker. Usage:&lt;ol&gt;&lt;li&gt;Select a distribution and version to download from the list above, or manually specify files to load below.&lt;/li&gt;&lt;li&gt;Select an installation type, and press OK to begin installing.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>Jus sveikina &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt; – „Live“ diskų kūrimo programa. Kaip naudotis:&lt;ol&gt;&lt;li&gt;Aukščiau esančiame sąraše pasirinkite norimą atsisiųsti distribuciją ir versiją arba žemiau patys nurodykite įkeliamus failus.&lt;/li&gt;&lt;li&gt;Pasirinkite diegimo tipą ir spauskite „Gerai“, kad pradėtumėte diegti.&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>== Select Distribution ==</source>
        <translation>== Pasirinkite distribuciją ==</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>USB diskas</translation>
    </message>
    <message>
        <source>Hard Disk</source>
        <translation>Standusis diskas</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracting compressed iso:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Išskleidžiamas suglaudintas ISO failas:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>Extracting bootloader configuration</source>
        <translation>Išskleidžiama paleidyklės konfigūracija</translation>
    </message>
    <message>
        <source>Locating kernel file in %1</source>
        <translation>Ieškoma branduolio failo: %1</translation>
    </message>
    <message>
        <source>Locating initrd file in %1</source>
        <translation>Ieškoma initrd failo: %1</translation>
    </message>
    <message>
        <source>Copying kernel file from %1</source>
        <translation>Kopijuojamas branduolio failas iš %1</translation>
    </message>
    <message>
        <source>Copying initrd file from %1</source>
        <translation>Kopijuojamas initrd failas iš %1</translation>
    </message>
    <message>
        <source>The disk image %1 holds an unsafe file name: %2</source>
        <translation>Disko atvaizdyje %1 yra nesaugus failo pavadinimas: %2</translation>
    </message>
    <message>
        <source>Could not read the disk image %1.</source>
        <translation>Nepavyko perskaityti disko atvaizdžio %1.</translation>
    </message>
    <message>
        <source>Extracting files, please wait...</source>
        <translation>Išskleidžiami failai, palaukite...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Archive:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Archyvas:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Šaltinis:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Paskirties vieta:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; 0 of %1 files</source>
        <translation>&lt;b&gt;Išskleista failų:&lt;/b&gt; 0 iš %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; %1 (%2)</source>
        <translation>&lt;b&gt;Šaltinis:&lt;/b&gt; %1 (%2)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1%2</source>
        <translation>&lt;b&gt;Paskirties vieta:&lt;/b&gt; %1%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files</source>
        <translation>&lt;b&gt;Išskleista failų:&lt;/b&gt; %1 iš %2</translation>
    </message>
    <message>
        <source>Setting up persistence</source>
        <translation>Ruošiama išliekamoji saugykla</translation>
    </message>
    <message>
        <source>Could not format the persistence file %1.</source>
        <translation>Nepavyko suformatuoti išliekamosios saugyklos failo %1.</translation>
    </message>
    <message>
        <source>Syncing filesystems</source>
        <translation>Sinchronizuojamos failų sistemos</translation>
    </message>
    <message>
        <source>After rebooting, select the Brinvale menu entry to boot.%1</source>
        <translation>Paleidę kompiuterį iš naujo, paleidimo meniu pasirinkite įrašą Brinvale.%1</translation>
    </message>
    <message>
        <source>After rebooting, select the USB boot option in the BIOS boot menu.%1</source>
        <translation>Paleidę kompiuterį iš naujo, BIOS paleidimo meniu pasirinkite paleidimą iš USB.%1</translation>
    </message>
    <message>
        <source>This computer does not start with GRUB: %1 does not exist.</source>
        <translation>Šis kompiuteris paleidžiamas ne su GRUB: nėra %1.</translation>
    </message>
    <message>
        <source>Configuring grub2 on %1</source>
        <translation>Konfigūruojama grub2 diske %1</translation>
    </message>
    <message>
        <source>Configuring grub on %1</source>
        <translation>Konfigūruojama grub diske %1</translation>
    </message>
    <message>
        <source>Could not mark the partition %1 as active.</source>
        <translation>Nepavyko pažymėti skaidinio %1 kaip aktyvaus.</translation>
    </message>
    <message>
        <source>%1 has a GPT partition table, but an MBR partition table is needed.</source>
        <translation>Diske %1 yra GPT skaidinių lentelė, tačiau reikia MBR skaidinių lentelės.</translation>
    </message>
    <message>
        <source>Could not write the boot code to %1.</source>
        <translation>Nepavyko įrašyti paleidimo kodo į %1.</translation>
    </message>
    <message>
        <source>Installing extlinux to %1</source>
        <translation>Diegiama extlinux į %1</translation>
    </message>
    <message>
        <source>Could not install the boot loader on %1.</source>
        <translation>Nepavyko įdiegti paleidyklės į %1.</translation>
    </message>
    <message>
        <source>Installing syslinux to %1</source>
        <translation>Diegiama syslinux į %1</translation>
    </message>
    <message>
        <source>Downloading files, please wait...</source>
        <translation>Atsiunčiami failai, palaukite...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;b&gt;Šaltinis:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Paskirties vieta:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Atsiųsta:&lt;/b&gt; 0 baitų</translation>
    </message>
    <message>
        <source>The file is too small: %1</source>
        <translation>Failas per mažas: %1</translation>
    </message>
    <message>
        <source>Searching in &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>Ieškoma adresu &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>%1/%2 matches in &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</source>
        <translation>Atitikmenų adresu &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;: %1/%2</translation>
    </message>
    <message>
        <source>No entry of the boot menu has its kernel on %1.</source>
        <translation>Diske %1 nėra nė vieno paleidimo meniu įrašo branduolio.</translation>
    </message>
    <message>
        <source>These files could not be written to %1: %2</source>
        <translation>Šių failų nepavyko įrašyti į %1: %2</translation>
    </message>
    <message>
        <source>Download of %1 %2 from %3 failed. Please try downloading the ISO file from the website directly and supply it via the diskimage option.</source>
        <translation>Nepavyko atsiųsti %1 %2 iš %3. Pabandykite atsisiųsti ISO failą tiesiai iš svetainės ir nurodykite jį pasirinkę „Disko atvaizdis“.</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2.</source>
        <translation>Nepavyko nukopijuoti %1 į %2.</translation>
    </message>
    <message>
        <source>Copying file, please wait...</source>
        <translation>Kopijuojamas failas, palaukite...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Nukopijuota:&lt;/b&gt; 0 baitų</translation>
    </message>
    <message>
        <source>Could not read %1.</source>
        <translation>Nepavyko perskaityti %1.</translation>
    </message>
    <message>
        <source>Could not write %1.</source>
        <translation>Nepavyko įrašyti %1.</translation>
    </message>
    <message>
        <source>Could not remove %1.</source>
        <translation>Nepavyko pašalinti %1.</translation>
    </message>
    <message>
        <source>The installation was aborted because %1 is out of space.</source>
        <translation>Diegimas nutrauktas, nes kataloge %1 nebėra vietos.</translation>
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
        <translation>Atvaizdis gali būti nepilnas, sugadintas arba užšifruotas. Atsisiųskite jį iš naujo arba pasirinkite kitą.</translation>
    </message>
    <message>
        <source>%1 is on the disk that this system runs from. Choose another drive.</source>
        <translation>%1 yra diske, iš kurio veikia ši sistema. Pasirinkite kitą diską.</translation>
    </message>
    <message>
        <source>Choose another drive, or copy your files off this one and set it up anew with an MBR partition table and a FAT32 partition.</source>
        <translation>Pasirinkite kitą diską arba nusikopijuokite savo failus iš šio disko kitur ir paruoškite jį iš naujo, sukurdami MBR skaidinių lentelę ir FAT32 skaidinį.</translation>
    </message>
    <message>
        <source>%1 holds a file system of type %2, but FAT32, ext2, ext3 or ext4 is needed.</source>
        <translation>Įrenginyje %1 yra %2 tipo failų sistema, tačiau reikia FAT32, ext2, ext3 arba ext4.</translation>
    </message>
    <message>
        <source>No mirror has a matching file.</source>
        <translation>Nė viename veidrodiniame serveryje nėra tinkamo failo.</translation>
    </message>
    <message>
        <source>No server is known for this entry.</source>
        <translation>Nežinomas joks šio įrašo serveris.</translation>
    </message>
    <message>
        <source>The server sent a web page in place of the file.</source>
        <translation>Serveris vietoj failo atsiuntė tinklalapį.</translation>
    </message>
    <message>
        <source>%1 was unmounted during the installation. Mount it again, and start the installation anew.</source>
        <translation>Diegimo metu %1 buvo atjungtas nuo failų sistemos. Vėl jį prijunkite ir pradėkite diegimą iš naujo.</translation>
    </message>
    <message>
        <source>Not a file</source>
        <translation>Ne failas</translation>
    </message>
    <message>
        <source>%1 is a pipe or a device, which cannot be read as a file. Choose a file.</source>
        <translation>%1 yra kanalas arba įrenginys, kurio negalima skaityti kaip failo. Pasirinkite failą.</translation>
    </message>
    <message>
        <source>The start option %1 needs a value.</source>
        <translation>Paleidimo parinkčiai %1 reikia reikšmės.</translation>
    </message>
    <message>
        <source>The start option %1 does not take the value &quot;%2&quot;.</source>
        <translation>Paleidimo parinktis %1 nepriima reikšmės „%2“.</translation>
    </message>
    <message>
        <source>Give one of these: %1.</source>
        <translation>Nurodykite vieną iš šių reikšmių: %1.</translation>
    </message>
    <message>
        <source>Unknown start option value</source>
        <translation>Nežinoma paleidimo parinkties reikšmė</translation>
    </message>
    <message>
        <source>The start option action=listdistros lists the values there are.</source>
        <translation>Paleidimo parinktis action=listdistros išvardija galimas reikšmes.</translation>
    </message>
    <message>
        <source>Put it after the start option distribution.</source>
        <translation>Nurodykite ją po paleidimo parinkties distribution.</translation>
    </message>
    <message>
        <source>Give the path of a boot configuration file.</source>
        <translation>Nurodykite paleidimo konfigūracijos failo kelią.</translation>
    </message>
    <message>
        <source>Could not read the file %1 of the start option %2.</source>
        <translation>Nepavyko perskaityti paleidimo parinkties %2 failo %1.</translation>
    </message>
    <message>
        <source>Give a partition, such as /dev/sdb1.</source>
        <translation>Nurodykite skaidinį, pavyzdžiui, /dev/sdb1.</translation>
    </message>
    <message>
        <source>Give a whole number of MB from 0 to %1.</source>
        <translation>Nurodykite sveikąjį MB skaičių nuo 0 iki %1.</translation>
    </message>
    <message>
        <source>The image&apos;s default entry starts a multiboot kernel, such as Xen, through a module of its own boot loader, and that cannot start from the drive. Choose another image.</source>
        <translation>Numatytasis atvaizdžio įrašas paleidžia „multiboot“ branduolį, pavyzdžiui, Xen, per paties atvaizdžio paleidyklės modulį, o toks įrašas negali būti paleistas iš disko. Pasirinkite kitą atvaizdį.</translation>
    </message>
    <message>
        <source>The GRUB menu %1 is a link to %2, which does not exist. Mount the file system that holds it, and start the installation again.</source>
        <translation>GRUB meniu %1 yra nuoroda į %2, kurio nėra. Prijunkite failų sistemą, kurioje yra nuorodos paskirtis, ir pradėkite diegimą iš naujo.</translation>
    </message>
    <message>
        <source>There is no GRUB menu to add the entries to: neither %1 nor %2 exists.</source>
        <translation>Nėra GRUB meniu, į kurį būtų galima įtraukti įrašus: nėra nei %1, nei %2.</translation>
    </message>
    <message>
        <source>%1 lies on %2, which is not a plain disk partition. LVM, RAID and encrypted volumes are not supported.</source>
        <translation>%1 yra įrenginyje %2, kuris nėra paprastas disko skaidinys. LVM, RAID ir šifruoti tomai nepalaikomi.</translation>
    </message>
    <message>
        <source>/boot holds the files of an earlier installation of %1, but the file %2 that marks it is missing. To remove that installation first, write the two lines &quot;[General]&quot; and &quot;Location=/&quot; into %2, and start %1 again.</source>
        <translation>Kataloge /boot yra ankstesnio %1 diegimo failai, tačiau trūksta jį žyminčio failo %2. Jei pirmiausia norite pašalinti tą diegimą, įrašykite į %2 dvi eilutes „[General]“ ir „Location=/“ ir paleiskite %1 iš naujo.</translation>
    </message>
    <message>
        <source>The FAT file system on %1 has sectors of %2 bytes, but the boot loader needs sectors of %3 bytes, as the drive has.</source>
        <translation>Įrenginyje %1 esančios FAT failų sistemos sektoriai yra %2 baitų, tačiau paleidyklei reikia %3 baitų sektorių, kokie yra ir diske.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew with the usual settings.</source>
        <translation>Nusikopijuokite savo failus iš disko kitur ir suformatuokite jį iš naujo įprastomis nuostatomis.</translation>
    </message>
    <message>
        <source>The FAT32 file system on %1 has fewer clusters than the boot loader needs.</source>
        <translation>Įrenginyje %1 esančioje FAT32 failų sistemoje yra mažiau klasterių, nei reikia paleidyklei.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew as FAT16, or as FAT32 with smaller clusters.</source>
        <translation>Nusikopijuokite savo failus iš disko kitur ir suformatuokite jį iš naujo kaip FAT16 arba kaip FAT32 su mažesniais klasteriais.</translation>
    </message>
    <message>
        <source>The file system on %1 uses bigalloc, which the boot loader cannot read.</source>
        <translation>Įrenginyje %1 esanti failų sistema naudoja funkciją bigalloc, kurios paleidyklė negali perskaityti.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew without bigalloc.</source>
        <translation>Nusikopijuokite savo failus iš disko kitur ir suformatuokite jį iš naujo be funkcijos bigalloc.</translation>
    </message>
    <message>
        <source>Another installation is writing to %1. Wait until it has ended, then start this one again.</source>
        <translation>Kitas diegimas šiuo metu rašo į %1. Palaukite, kol jis baigsis, tada pradėkite šį diegimą iš naujo.</translation>
    </message>
    <message>
        <source>Another program keeps writing to %1. Let it finish, then start the installation again.</source>
        <translation>Kita programa vis rašo į %1. Leiskite jai baigti, tada pradėkite diegimą iš naujo.</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>Tai nėra paprastas failas.</translation>
    </message>
    <message>
        <source>The image&apos;s default entry runs a module of its own boot loader that picks another entry by what it finds on the PC, and which entry it picks cannot be told beforehand. Choose another image.</source>
        <translation>Numatytasis atvaizdžio įrašas paleidžia paties atvaizdžio paleidyklės modulį, kuris pagal tai, ką randa kompiuteryje, parenka kitą įrašą, o kurį įrašą jis parinks, iš anksto nustatyti neįmanoma. Pasirinkite kitą atvaizdį.</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image in a way that cannot be unpacked here. Choose another image.</source>
        <translation>%1 atvaizdyje laikomas suglaudintas taip, kad čia jo išskleisti negalima. Pasirinkite kitą atvaizdį.</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image, and its data is damaged.</source>
        <translation>%1 atvaizdyje laikomas suglaudintas, o jo duomenys sugadinti.</translation>
    </message>
    <message>
        <source>A process that this program started to keep %1 safe was stopped while the drive was written. Start the installation again.</source>
        <translation>Procesas, kurį ši programa paleido %1 apsaugoti, buvo sustabdytas rašant į diską. Pradėkite diegimą iš naujo.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 on %2, which has %3 free.</source>
        <translation>Šio diegimo failams kataloge %2 reikia %1, o laisvos vietos jame yra %3.</translation>
    </message>
    <message>
        <source>The installation was stopped before it was finished.</source>
        <translation>Diegimas buvo sustabdytas jo nebaigus.</translation>
    </message>
    <message>
        <source>The image&apos;s boot menu %1 is larger than 1 MiB, so it was not read, and what the image starts cannot be told. Choose another image.</source>
        <translation>Atvaizdžio paleidimo meniu %1 yra didesnis nei 1 MiB, todėl jis nebuvo perskaitytas ir neįmanoma nustatyti, ką atvaizdis paleidžia. Pasirinkite kitą atvaizdį.</translation>
    </message>
    <message>
        <source>%1 exists already. A hard-disk installation replaces no file in /boot: move it elsewhere, or install without persistence.</source>
        <translation>%1 jau yra. Diegiant į standųjį diską, joks kataloge /boot esantis failas nepakeičiamas: perkelkite šį failą kitur arba diekite be išliekamosios saugyklos.</translation>
    </message>
    <message>
        <source>The FAT file system on %1 claims more room than its partition has.</source>
        <translation>Įrenginyje %1 esanti FAT failų sistema nurodo daugiau vietos, nei turi jos skaidinys.</translation>
    </message>
    <message>
        <source>The FAT16 file system on %1 has more clusters than the boot loader reads as FAT16.</source>
        <translation>Įrenginyje %1 esančioje FAT16 failų sistemoje yra daugiau klasterių, nei paleidyklė gali perskaityti kaip FAT16.</translation>
    </message>
    <message>
        <source>%1 is too large for the file system on %2, which holds files of up to %3.</source>
        <translation>Failas %1 per didelis failų sistemai %2: joje failai gali būti ne didesni nei %3.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 new files and folders on %2, which has room for %3.</source>
        <translation>Šio diegimo failams kataloge %2 reikia %1 naujų failų ir katalogų, o vietos jame užtenka tik %3.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 entries in the top folder of %2, which has %3 free.</source>
        <translation>Šio diegimo failams %2 šakniniame kataloge reikia %1 įrašų, o laisvų įrašų jame yra %3.</translation>
    </message>
    <message>
        <source>%1 exists already, though no installation of %2 is there to have written it. Move it elsewhere, and start the installation again.</source>
        <translation>%1 jau yra, nors nėra jokio %2 diegimo, kuris galėjo jį įrašyti. Perkelkite šį failą kitur ir pradėkite diegimą iš naujo.</translation>
    </message>
</context>
<context>
    <name>brinvaleui</name>
    <message>
        <source>Select from a list of supported distributions</source>
        <translation>Pasirinkite iš palaikomų distribucijų sąrašo</translation>
    </message>
    <message>
        <source>&amp;Distribution</source>
        <translation>&amp;Distribucija</translation>
    </message>
    <message>
        <source>Select the distribution version</source>
        <translation>Pasirinkite distribucijos versiją</translation>
    </message>
    <message>
        <source>Specify a disk image file to load</source>
        <translation>Nurodykite įkeliamą disko atvaizdžio failą</translation>
    </message>
    <message>
        <source>Disk&amp;image</source>
        <translation>Disko &amp;atvaizdis</translation>
    </message>
    <message>
        <source>Manually specify a kernel and initrd to load</source>
        <translation>Patys nurodykite įkeliamą branduolį ir initrd</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>&amp;Kita</translation>
    </message>
    <message>
        <source>Select the disk image type</source>
        <translation>Pasirinkite disko atvaizdžio tipą</translation>
    </message>
    <message>
        <source>Specify a kernel file to load</source>
        <translation>Nurodykite įkeliamą branduolio failą</translation>
    </message>
    <message>
        <source>&amp;Kernel:</source>
        <translation>&amp;Branduolys:</translation>
    </message>
    <message>
        <source>Specify parameters and options to pass to the kernel</source>
        <translation>Nurodykite branduoliui perduodamus parametrus ir parinktis</translation>
    </message>
    <message>
        <source>&amp;Options:</source>
        <translation>&amp;Parinktys:</translation>
    </message>
    <message>
        <source>Specify a floppy/hard disk image, or CD image (ISO) file to load</source>
        <translation>Nurodykite įkeliamą diskelio, standžiojo disko arba CD (ISO) atvaizdžio failą</translation>
    </message>
    <message>
        <source>Select kernel file</source>
        <translation>Pasirinkti branduolio failą</translation>
    </message>
    <message>
        <source>Specify an initrd file to load</source>
        <translation>Nurodykite įkeliamą initrd failą</translation>
    </message>
    <message>
        <source>Init&amp;rd:</source>
        <translation>&amp;Initrd:</translation>
    </message>
    <message>
        <source>Select disk image file</source>
        <translation>Pasirinkti disko atvaizdžio failą</translation>
    </message>
    <message>
        <source>Select initrd file</source>
        <translation>Pasirinkti initrd failą</translation>
    </message>
    <message>
        <source>Select syslinux.cfg or isolinux.cfg file</source>
        <translation>Pasirinkti failą syslinux.cfg arba isolinux.cfg</translation>
    </message>
    <message>
        <source>Space to reserve for user files which are preserved across reboots. Works only for LiveUSBs for Ubuntu and derivatives. If value exceeds drive capacity, the maximum space available will be used.</source>
        <translation>Vieta, skiriama naudotojo failams, kurie išlieka paleidus kompiuterį iš naujo. Veikia tik Ubuntu ir jos pagrindu sukurtų distribucijų LiveUSB diskuose. Jei reikšmė viršija disko talpą, bus panaudota visa laisva vieta.</translation>
    </message>
    <message>
        <source>Space used to preserve files across reboots (Ubuntu only):</source>
        <translation>Vieta išliekantiems failams (tik Ubuntu):</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Select the installation target type</source>
        <translation>Pasirinkite diegimo vietos tipą</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>&amp;Tipas:</translation>
    </message>
    <message>
        <source>Select the target drive to install to</source>
        <translation>Pasirinkite diską, į kurį diegti</translation>
    </message>
    <message>
        <source>Dri&amp;ve:</source>
        <translation>Di&amp;skas:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Gerai</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atsisakyti</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Išeiti</translation>
    </message>
    <message>
        <source>1. Downloading Files</source>
        <translation>1. Failų atsiuntimas</translation>
    </message>
    <message>
        <source>2. Extracting and Copying Files</source>
        <translation>2. Failų išskleidimas ir kopijavimas</translation>
    </message>
    <message>
        <source>3. Installing Bootloader</source>
        <translation>3. Paleidyklės diegimas</translation>
    </message>
    <message>
        <source>4. Installation Complete</source>
        <translation>4. Diegimas baigtas</translation>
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
        <translation>Būtina paleisti root teisėmis</translation>
    </message>
    <message>
        <source>%2 must be run as root. Close it, and re-run using either:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;or:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</source>
        <translation>Programą %2 būtina paleisti root teisėmis. Užverkite ją ir paleiskite iš naujo komanda:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;arba:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Uninstaller</source>
        <translation>%1 šalinimas</translation>
    </message>
    <message>
        <source>%1 is currently installed. Remove the existing version?</source>
        <translation>Programa %1 jau įdiegta. Pašalinti esamą versiją?</translation>
    </message>
    <message>
        <source>Uninstallation Complete</source>
        <translation>Šalinimas baigtas</translation>
    </message>
    <message>
        <source>%1 has been uninstalled.</source>
        <translation>Programa %1 pašalinta.</translation>
    </message>
    <message>
        <source>%1 could not be removed completely. Start it again for another try.</source>
        <translation>Nepavyko visiškai pašalinti programos %1. Paleiskite ją iš naujo ir bandykite dar kartą.</translation>
    </message>
    <message>
        <source>To use %1 without removing the installation, delete the file %2.</source>
        <translation>Jei norite naudoti %1 nepašalindami to, kas įdiegta, ištrinkite failą %2.</translation>
    </message>
    <message>
        <source>The installed files were not found in /boot. If /boot is a partition of its own, mount it and start %1 again.</source>
        <translation>Įdiegtų failų kataloge /boot nerasta. Jei /boot yra atskiras skaidinys, prijunkite jį ir paleiskite %1 iš naujo.</translation>
    </message>
</context>
</TS>
