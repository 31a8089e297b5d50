<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eu">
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
        <translation>Ireki disko-irudiaren fitxategia</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Fitxategi guztiak</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Floppy</source>
        <translation>Disketea</translation>
    </message>
    <message>
        <source>Open Kernel File</source>
        <translation>Ireki kernel-fitxategia</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Fitxategi guztiak (*)</translation>
    </message>
    <message>
        <source>Open Initrd File</source>
        <translation>Ireki initrd fitxategia</translation>
    </message>
    <message>
        <source>Open Bootloader Config File</source>
        <translation>Ireki abio-kargatzailearen konfigurazio-fitxategia</translation>
    </message>
    <message>
        <source>Insert a USB flash drive</source>
        <translation>Sartu USB memoria bat</translation>
    </message>
    <message>
        <source>No USB flash drives were found. If you have already inserted a USB drive, try reformatting it as FAT32.</source>
        <translation>Ez da USB memoriarik aurkitu. Dagoeneko bat sartu baduzu, saiatu FAT32 gisa berriro formateatzen.</translation>
    </message>
    <message>
        <source>%1 not mounted</source>
        <translation>%1 ez dago muntatuta</translation>
    </message>
    <message>
        <source>You must first mount the USB drive %1 to a mountpoint. Most distributions will do this automatically after you remove and reinsert the USB drive.</source>
        <translation>Lehenik %1 USB unitatea muntatze-puntu batean muntatu behar duzu. Banaketa gehienek automatikoki egiten dute, USB unitatea atera eta berriro sartzean.</translation>
    </message>
    <message>
        <source>Select a distro</source>
        <translation>Hautatu banaketa bat</translation>
    </message>
    <message>
        <source>You must select a distribution to load.</source>
        <translation>Kargatzeko banaketa bat hautatu behar duzu.</translation>
    </message>
    <message>
        <source>Select a disk image file</source>
        <translation>Hautatu disko-irudi baten fitxategia</translation>
    </message>
    <message>
        <source>You must select a disk image file to load.</source>
        <translation>Kargatzeko disko-irudi baten fitxategia hautatu behar duzu.</translation>
    </message>
    <message>
        <source>Select a kernel and/or initrd file</source>
        <translation>Hautatu kernel-fitxategia eta/edo initrd fitxategia</translation>
    </message>
    <message>
        <source>You must select a kernel and/or initrd file to load.</source>
        <translation>Kargatzeko kernel-fitxategi bat eta/edo initrd fitxategi bat hautatu behar duzu.</translation>
    </message>
    <message>
        <source>Diskimage file not found</source>
        <translation>Ez da disko-irudiaren fitxategia aurkitu</translation>
    </message>
    <message>
        <source>The specified diskimage file %1 does not exist.</source>
        <translation>Zehaztutako disko-irudiaren fitxategia (%1) ez da existitzen.</translation>
    </message>
    <message>
        <source>Kernel file not found</source>
        <translation>Ez da kernel-fitxategia aurkitu</translation>
    </message>
    <message>
        <source>The specified kernel file %1 does not exist.</source>
        <translation>Zehaztutako kernel-fitxategia (%1) ez da existitzen.</translation>
    </message>
    <message>
        <source>Initrd file not found</source>
        <translation>Ez da initrd fitxategia aurkitu</translation>
    </message>
    <message>
        <source>The specified initrd file %1 does not exist.</source>
        <translation>Zehaztutako initrd fitxategia (%1) ez da existitzen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Deskargatuta:&lt;/b&gt; %1 / %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Kopiatuta:&lt;/b&gt; %1 / %2</translation>
    </message>
    <message>
        <source>(Current)</source>
        <translation>(abian)</translation>
    </message>
    <message>
        <source>(Done)</source>
        <translation>(eginda)</translation>
    </message>
    <message>
        <source>%1 exists, overwrite?</source>
        <translation>%1 badago lehendik. Gainidatzi?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Press &apos;Yes to All&apos; to overwrite it and not be prompted again, &apos;Yes&apos; to overwrite files on an individual basis, and &apos;No&apos; to retain your existing version. If in doubt, press &apos;Yes to All&apos;.</source>
        <translation>%1 fitxategia badago lehendik. Sakatu «Bai denari» (Yes to All) gainidazteko eta berriro ez galdetzeko, «Bai» (Yes) fitxategiak banan-banan gainidazteko, edo «Ez» (No) lehendik duzun bertsioa mantentzeko. Zalantzarik baduzu, sakatu «Bai denari».</translation>
    </message>
    <message>
        <source>%1 is out of space, abort installation?</source>
        <translation>%1 lekurik gabe geratu da. Instalazioa bertan behera utzi?</translation>
    </message>
    <message>
        <source>The directory %1 is out of space. Press &apos;Yes&apos; to abort installation, &apos;No&apos; to ignore this error and attempt to continue installation, and &apos;No to All&apos; to ignore all out-of-space errors.</source>
        <translation>%1 karpeta lekurik gabe geratu da. Sakatu «Bai» (Yes) instalazioa bertan behera uzteko, «Ez» (No) errore honi ez ikusi egin eta jarraitzen saiatzeko, edo «Ez denari» (No to All) leku faltagatiko errore guztiei ez ikusi egiteko.</translation>
    </message>
    <message>
        <source>either</source>
        <translation>bi instalazio-moduetako edozeinetarako</translation>
    </message>
    <message>
        <source>LiveUSB persistence</source>
        <translation>LiveUSB iraunkorraren instalazio-modurako</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>Ez da %1 aurkitu</translation>
    </message>
    <message>
        <source>%1 not found. This is required for %2 install mode.
Install the &quot;%3&quot; package or your distribution&apos;s equivalent.</source>
        <translation>Ez da %1 aurkitu. Beharrezkoa da %2.
Instalatu «%3» paketea edo zure banaketako baliokidea.</translation>
    </message>
    <message>
        <source>== Select Version ==</source>
        <translation>== Hautatu bertsioa ==</translation>
    </message>
    <message>
        <source>Welcome to &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt;, the Live Drive Maker. Usage:&lt;ol&gt;&lt;li&gt;Select a distribution and version to download from the list above, or manually specify files to load below.&lt;/li&gt;&lt;li&gt;Select an installation type, and press OK to begin installing.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>Ongi etorri &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt; programara, live unitateen sortzailera. Erabilera:&lt;ol&gt;&lt;li&gt;Hautatu goiko zerrendan deskargatu nahi dituzun banaketa eta bertsioa, edo zehaztu behean eskuz kargatu beharreko fitxategiak.&lt;/li&gt;&lt;li&gt;Hautatu instalazio mota, eta sakatu «Ados» instalatzen hasteko.&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>== Select Distribution ==</source>
        <translation>== Hautatu banaketa ==</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>USB unitatea</translation>
    </message>
    <message>
        <source>Hard Disk</source>
        <translation>Disko gogorra</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracting compressed iso:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;ISO konprimatua erauzten:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>Extracting bootloader configuration</source>
        <translation>Abio-kargatzailearen konfigurazioa erauzten</translation>
    </message>
    <message>
        <source>Locating kernel file in %1</source>
        <translation>Kernel-fitxategia bilatzen hemen: %1</translation>
    </message>
    <message>
        <source>Locating initrd file in %1</source>
        <translation>Initrd fitxategia bilatzen hemen: %1</translation>
    </message>
    <message>
        <source>Copying kernel file from %1</source>
        <translation>Kernel-fitxategia kopiatzen hemendik: %1</translation>
    </message>
    <message>
        <source>Copying initrd file from %1</source>
        <translation>Initrd fitxategia kopiatzen hemendik: %1</translation>
    </message>
    <message>
        <source>The disk image %1 holds an unsafe file name: %2</source>
        <translation>%1 disko-irudiak segurua ez den fitxategi-izen bat dauka: %2</translation>
    </message>
    <message>
        <source>Could not read the disk image %1.</source>
        <translation>Ezin izan da %1 disko-irudia irakurri.</translation>
    </message>
    <message>
        <source>Extracting files, please wait...</source>
        <translation>Fitxategiak erauzten, itxaron…</translation>
    </message>
    <message>
        <source>&lt;b&gt;Archive:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Artxiboa:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Iturburua:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Helburua:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; 0 of %1 files</source>
        <translation>&lt;b&gt;Erauzita:&lt;/b&gt; 0 / %1 fitxategi</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; %1 (%2)</source>
        <translation>&lt;b&gt;Iturburua:&lt;/b&gt; %1 (%2)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1%2</source>
        <translation>&lt;b&gt;Helburua:&lt;/b&gt; %1%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files</source>
        <translation>&lt;b&gt;Erauzita:&lt;/b&gt; %1 / %2 fitxategi</translation>
    </message>
    <message>
        <source>Setting up persistence</source>
        <translation>Iraunkortasuna konfiguratzen</translation>
    </message>
    <message>
        <source>Could not format the persistence file %1.</source>
        <translation>Ezin izan da %1 iraunkortasun-fitxategia formateatu.</translation>
    </message>
    <message>
        <source>Syncing filesystems</source>
        <translation>Fitxategi-sistemak sinkronizatzen</translation>
    </message>
    <message>
        <source>After rebooting, select the Brinvale menu entry to boot.%1</source>
        <translation>Berrabiarazi ondoren, hautatu Brinvale sarrera abio-menuan.%1</translation>
    </message>
    <message>
        <source>After rebooting, select the USB boot option in the BIOS boot menu.%1</source>
        <translation>Berrabiarazi ondoren, hautatu USB aukera BIOSaren abio-menuan.%1</translation>
    </message>
    <message>
        <source>This computer does not start with GRUB: %1 does not exist.</source>
        <translation>Ordenagailu hau ez da GRUB bidez abiarazten: %1 ez da existitzen.</translation>
    </message>
    <message>
        <source>Configuring grub2 on %1</source>
        <translation>grub2 konfiguratzen %1 gailuan</translation>
    </message>
    <message>
        <source>Configuring grub on %1</source>
        <translation>grub konfiguratzen %1 gailuan</translation>
    </message>
    <message>
        <source>Could not mark the partition %1 as active.</source>
        <translation>Ezin izan da %1 partizioa aktibo gisa markatu.</translation>
    </message>
    <message>
        <source>%1 has a GPT partition table, but an MBR partition table is needed.</source>
        <translation>%1 gailuak GPT partizio-taula du, baina MBR partizio-taula behar da.</translation>
    </message>
    <message>
        <source>Could not write the boot code to %1.</source>
        <translation>Ezin izan da abio-kodea %1 gailuan idatzi.</translation>
    </message>
    <message>
        <source>Installing extlinux to %1</source>
        <translation>extlinux instalatzen %1 gailuan</translation>
    </message>
    <message>
        <source>Could not install the boot loader on %1.</source>
        <translation>Ezin izan da abio-kargatzailea %1 gailuan instalatu.</translation>
    </message>
    <message>
        <source>Installing syslinux to %1</source>
        <translation>syslinux instalatzen %1 gailuan</translation>
    </message>
    <message>
        <source>Downloading files, please wait...</source>
        <translation>Fitxategiak deskargatzen, itxaron…</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;b&gt;Iturburua:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Helburua:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Deskargatuta:&lt;/b&gt; 0 byte</translation>
    </message>
    <message>
        <source>The file is too small: %1</source>
        <translation>Fitxategia txikiegia da: %1</translation>
    </message>
    <message>
        <source>Searching in &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>Hemen bilatzen: &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>%1/%2 matches in &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</source>
        <translation>%1/%2 bat-etortze hemen: &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</translation>
    </message>
    <message>
        <source>No entry of the boot menu has its kernel on %1.</source>
        <translation>Abio-menuko sarrera batek ere ez du bere kernela hemen: %1.</translation>
    </message>
    <message>
        <source>These files could not be written to %1: %2</source>
        <translation>Fitxategi hauek ezin izan dira %1 karpetan idatzi: %2</translation>
    </message>
    <message>
        <source>Download of %1 %2 from %3 failed. Please try downloading the ISO file from the website directly and supply it via the diskimage option.</source>
        <translation>Ezin izan da %1 %2 deskargatu %3 helbidetik. Saiatu ISO fitxategia zuzenean webgunetik deskargatzen, eta zehaztu ezazu «Disko-irudia» aukeraren bidez.</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2.</source>
        <translation>Ezin izan da %1 hona kopiatu: %2.</translation>
    </message>
    <message>
        <source>Copying file, please wait...</source>
        <translation>Fitxategia kopiatzen, itxaron…</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Kopiatuta:&lt;/b&gt; 0 byte</translation>
    </message>
    <message>
        <source>Could not read %1.</source>
        <translation>Ezin izan da %1 irakurri.</translation>
    </message>
    <message>
        <source>Could not write %1.</source>
        <translation>Ezin izan da %1 idatzi.</translation>
    </message>
    <message>
        <source>Could not remove %1.</source>
        <translation>Ezin izan da %1 kendu.</translation>
    </message>
    <message>
        <source>The installation was aborted because %1 is out of space.</source>
        <translation>Instalazioa bertan behera utzi da, %1 lekurik gabe geratu delako.</translation>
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
        <translation>Baliteke irudia osatu gabe, hondatuta edo zifratuta egotea. Deskargatu ezazu berriro, edo hautatu beste bat.</translation>
    </message>
    <message>
        <source>%1 is on the disk that this system runs from. Choose another drive.</source>
        <translation>%1 sistema hau exekutatzen ari den diskoan dago. Hautatu beste unitate bat.</translation>
    </message>
    <message>
        <source>Choose another drive, or copy your files off this one and set it up anew with an MBR partition table and a FAT32 partition.</source>
        <translation>Hautatu beste unitate bat, edo kopiatu unitate honetako fitxategiak beste leku batera eta prestatu ezazu berriro, MBR partizio-taula batekin eta FAT32 partizio batekin.</translation>
    </message>
    <message>
        <source>%1 holds a file system of type %2, but FAT32, ext2, ext3 or ext4 is needed.</source>
        <translation>%1 gailuak %2 motako fitxategi-sistema du, baina FAT32, ext2, ext3 edo ext4 behar da.</translation>
    </message>
    <message>
        <source>No mirror has a matching file.</source>
        <translation>Ispilu batek ere ez du bat datorren fitxategirik.</translation>
    </message>
    <message>
        <source>No server is known for this entry.</source>
        <translation>Ez da zerbitzaririk ezagutzen sarrera honetarako.</translation>
    </message>
    <message>
        <source>The server sent a web page in place of the file.</source>
        <translation>Zerbitzariak web-orri bat bidali du fitxategiaren ordez.</translation>
    </message>
    <message>
        <source>%1 was unmounted during the installation. Mount it again, and start the installation anew.</source>
        <translation>Instalazioan zehar %1 desmuntatu egin da. Muntatu ezazu berriro, eta hasi instalazioa hasieratik.</translation>
    </message>
    <message>
        <source>Not a file</source>
        <translation>Ez da fitxategi bat</translation>
    </message>
    <message>
        <source>%1 is a pipe or a device, which cannot be read as a file. Choose a file.</source>
        <translation>%1 kanalizazio bat edo gailu bat da, eta ezin da fitxategi gisa irakurri. Hautatu fitxategi bat.</translation>
    </message>
    <message>
        <source>The start option %1 needs a value.</source>
        <translation>%1 abiarazte-aukerak balio bat behar du.</translation>
    </message>
    <message>
        <source>The start option %1 does not take the value &quot;%2&quot;.</source>
        <translation>%1 abiarazte-aukerak ez du «%2» balioa onartzen.</translation>
    </message>
    <message>
        <source>Give one of these: %1.</source>
        <translation>Eman hauetako bat: %1.</translation>
    </message>
    <message>
        <source>Unknown start option value</source>
        <translation>Abiarazte-aukeraren balio ezezaguna</translation>
    </message>
    <message>
        <source>The start option action=listdistros lists the values there are.</source>
        <translation>action=listdistros abiarazte-aukerak dauden balioak zerrendatzen ditu.</translation>
    </message>
    <message>
        <source>Put it after the start option distribution.</source>
        <translation>Jarri ezazu distribution abiarazte-aukeraren ondoren.</translation>
    </message>
    <message>
        <source>Give the path of a boot configuration file.</source>
        <translation>Eman abioko konfigurazio-fitxategi baten bide-izena.</translation>
    </message>
    <message>
        <source>Could not read the file %1 of the start option %2.</source>
        <translation>Ezin izan da %2 abiarazte-aukerako %1 fitxategia irakurri.</translation>
    </message>
    <message>
        <source>Give a partition, such as /dev/sdb1.</source>
        <translation>Eman partizio bat, adibidez /dev/sdb1.</translation>
    </message>
    <message>
        <source>Give a whole number of MB from 0 to %1.</source>
        <translation>Eman MB kopuru oso bat, 0 eta %1 artekoa.</translation>
    </message>
    <message>
        <source>The image&apos;s default entry starts a multiboot kernel, such as Xen, through a module of its own boot loader, and that cannot start from the drive. Choose another image.</source>
        <translation>Irudiaren sarrera lehenetsiak multiboot kernel bat abiarazten du, Xen adibidez, irudiaren beraren abio-kargatzailearen modulu baten bidez, eta hori ezin da unitatetik abiarazi. Hautatu beste irudi bat.</translation>
    </message>
    <message>
        <source>The GRUB menu %1 is a link to %2, which does not exist. Mount the file system that holds it, and start the installation again.</source>
        <translation>%1 GRUB menua esteka bat da, eta %2 du helburu, baina hori ez da existitzen. Muntatu hura daukan fitxategi-sistema, eta hasi instalazioa berriro.</translation>
    </message>
    <message>
        <source>There is no GRUB menu to add the entries to: neither %1 nor %2 exists.</source>
        <translation>Ez dago sarrerak gehitzeko GRUB menurik: ez %1 ez %2 ez dira existitzen.</translation>
    </message>
    <message>
        <source>%1 lies on %2, which is not a plain disk partition. LVM, RAID and encrypted volumes are not supported.</source>
        <translation>%1 %2 gailuan dago, eta hori ez da disko-partizio arrunta. Ez dira onartzen LVM eta RAID bolumenak, ezta zifratutakoak ere.</translation>
    </message>
    <message>
        <source>/boot holds the files of an earlier installation of %1, but the file %2 that marks it is missing. To remove that installation first, write the two lines &quot;[General]&quot; and &quot;Location=/&quot; into %2, and start %1 again.</source>
        <translation>/boot direktorioak %1 programaren aurreko instalazio baten fitxategiak ditu, baina hura markatzen duen %2 fitxategia falta da. Instalazio hori lehenik kentzeko, idatzi «[General]» eta «Location=/» bi lerroak %2 fitxategian, eta abiarazi %1 berriro.</translation>
    </message>
    <message>
        <source>The FAT file system on %1 has sectors of %2 bytes, but the boot loader needs sectors of %3 bytes, as the drive has.</source>
        <translation>%1 gailuko FAT fitxategi-sistemak %2 byteko sektoreak ditu, baina abio-kargatzaileak %3 byteko sektoreak behar ditu, unitatearenak bezalakoak.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew with the usual settings.</source>
        <translation>Kopiatu unitateko fitxategiak beste leku batera eta formateatu ezazu berriro ohiko ezarpenekin.</translation>
    </message>
    <message>
        <source>The FAT32 file system on %1 has fewer clusters than the boot loader needs.</source>
        <translation>%1 gailuko FAT32 fitxategi-sistemak abio-kargatzaileak behar dituenak baino kluster gutxiago ditu.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew as FAT16, or as FAT32 with smaller clusters.</source>
        <translation>Kopiatu unitateko fitxategiak beste leku batera eta formateatu ezazu berriro FAT16 gisa, edo kluster txikiagoak dituen FAT32 gisa.</translation>
    </message>
    <message>
        <source>The file system on %1 uses bigalloc, which the boot loader cannot read.</source>
        <translation>%1 gailuko fitxategi-sistemak bigalloc erabiltzen du, eta abio-kargatzaileak ezin du hura irakurri.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew without bigalloc.</source>
        <translation>Kopiatu unitateko fitxategiak beste leku batera eta formateatu ezazu berriro bigalloc gabe.</translation>
    </message>
    <message>
        <source>Another installation is writing to %1. Wait until it has ended, then start this one again.</source>
        <translation>Beste instalazio bat %1 gailuan idazten ari da. Itxaron amaitu arte, eta hasi instalazio hau berriro.</translation>
    </message>
    <message>
        <source>Another program keeps writing to %1. Let it finish, then start the installation again.</source>
        <translation>Beste programa bat etengabe ari da %1 gailuan idazten. Utzi amaitzen, eta hasi instalazioa berriro.</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>Ez da fitxategi arrunt bat.</translation>
    </message>
    <message>
        <source>The image&apos;s default entry runs a module of its own boot loader that picks another entry by what it finds on the PC, and which entry it picks cannot be told beforehand. Choose another image.</source>
        <translation>Irudiaren sarrera lehenetsiak irudiaren beraren abio-kargatzailearen modulu bat exekutatzen du, eta modulu horrek beste sarrera bat hautatzen du ordenagailuan aurkitzen duenaren arabera; ezin da aldez aurretik jakin zein sarrera hautatuko duen. Hautatu beste irudi bat.</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image in a way that cannot be unpacked here. Choose another image.</source>
        <translation>%1 irudian konprimatuta dago gordeta, hemen deskonprimatu ezin den moduan. Hautatu beste irudi bat.</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image, and its data is damaged.</source>
        <translation>%1 irudian konprimatuta dago gordeta, eta bere datuak hondatuta daude.</translation>
    </message>
    <message>
        <source>A process that this program started to keep %1 safe was stopped while the drive was written. Start the installation again.</source>
        <translation>Programa honek %1 babesteko abiarazi zuen prozesu bat gelditu egin da unitatean idazten zen bitartean. Hasi instalazioa berriro.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 on %2, which has %3 free.</source>
        <translation>Instalazio honetako fitxategiek %1 behar dute %2 karpetan, eta %3 dago libre.</translation>
    </message>
    <message>
        <source>The installation was stopped before it was finished.</source>
        <translation>Instalazioa gelditu egin da amaitu aurretik.</translation>
    </message>
    <message>
        <source>The image&apos;s boot menu %1 is larger than 1 MiB, so it was not read, and what the image starts cannot be told. Choose another image.</source>
        <translation>Irudiaren %1 abio-menuak 1 MiB baino gehiago ditu; beraz, ez da irakurri, eta ezin da jakin irudiak zer abiarazten duen. Hautatu beste irudi bat.</translation>
    </message>
    <message>
        <source>%1 exists already. A hard-disk installation replaces no file in /boot: move it elsewhere, or install without persistence.</source>
        <translation>%1 badago lehendik. Disko gogorreko instalazio batek ez du /boot direktorioko fitxategirik ordezten: eraman ezazu beste nonbaitera, edo instalatu iraunkortasunik gabe.</translation>
    </message>
    <message>
        <source>The FAT file system on %1 claims more room than its partition has.</source>
        <translation>%1 gailuko FAT fitxategi-sistemak bere partizioak duena baino leku gehiago duela dio.</translation>
    </message>
    <message>
        <source>The FAT16 file system on %1 has more clusters than the boot loader reads as FAT16.</source>
        <translation>%1 gailuko FAT16 fitxategi-sistemak abio-kargatzaileak FAT16 gisa irakurtzen dituenak baino kluster gehiago ditu.</translation>
    </message>
    <message>
        <source>%1 is too large for the file system on %2, which holds files of up to %3.</source>
        <translation>%1 handiegia da %2 kokalekuko fitxategi-sistemarako, gehienez %3 arteko fitxategiak gorde baititzake.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 new files and folders on %2, which has room for %3.</source>
        <translation>Instalazio honetako fitxategiek %1 fitxategi eta karpeta berri behar dituzte %2 karpetan, eta %3 elementurako lekua dago.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 entries in the top folder of %2, which has %3 free.</source>
        <translation>Instalazio honetako fitxategiek %1 sarrera behar dituzte %2 gailuaren erro-karpetan, eta %3 daude libre.</translation>
    </message>
    <message>
        <source>%1 exists already, though no installation of %2 is there to have written it. Move it elsewhere, and start the installation again.</source>
        <translation>%1 badago lehendik, nahiz eta ez dagoen hura idatzi ahal izan duen %2 programaren instalaziorik. Eraman ezazu beste nonbaitera, eta hasi instalazioa berriro.</translation>
    </message>
</context>
<context>
    <name>brinvaleui</name>
    <message>
        <source>Select from a list of supported distributions</source>
        <translation>Hautatu onartutako banaketen zerrendatik</translation>
    </message>
    <message>
        <source>&amp;Distribution</source>
        <translation>&amp;Banaketa</translation>
    </message>
    <message>
        <source>Select the distribution version</source>
        <translation>Hautatu banaketaren bertsioa</translation>
    </message>
    <message>
        <source>Specify a disk image file to load</source>
        <translation>Zehaztu kargatu beharreko disko-irudiaren fitxategia</translation>
    </message>
    <message>
        <source>Disk&amp;image</source>
        <translation>&amp;Disko-irudia</translation>
    </message>
    <message>
        <source>Manually specify a kernel and initrd to load</source>
        <translation>Zehaztu eskuz kargatu beharreko kernela eta initrd fitxategia</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>&amp;Pertsonalizatua</translation>
    </message>
    <message>
        <source>Select the disk image type</source>
        <translation>Hautatu disko-irudiaren mota</translation>
    </message>
    <message>
        <source>Specify a kernel file to load</source>
        <translation>Zehaztu kargatu beharreko kernel-fitxategia</translation>
    </message>
    <message>
        <source>&amp;Kernel:</source>
        <translation>&amp;Kernela:</translation>
    </message>
    <message>
        <source>Specify parameters and options to pass to the kernel</source>
        <translation>Zehaztu kernelari pasatu beharreko parametroak eta aukerak</translation>
    </message>
    <message>
        <source>&amp;Options:</source>
        <translation>&amp;Aukerak:</translation>
    </message>
    <message>
        <source>Specify a floppy/hard disk image, or CD image (ISO) file to load</source>
        <translation>Zehaztu kargatu beharreko disketearen, disko gogorraren edo CDaren (ISO) irudia</translation>
    </message>
    <message>
        <source>Select kernel file</source>
        <translation>Hautatu kernel-fitxategia</translation>
    </message>
    <message>
        <source>Specify an initrd file to load</source>
        <translation>Zehaztu kargatu beharreko initrd fitxategia</translation>
    </message>
    <message>
        <source>Init&amp;rd:</source>
        <translation>Init&amp;rd:</translation>
    </message>
    <message>
        <source>Select disk image file</source>
        <translation>Hautatu disko-irudiaren fitxategia</translation>
    </message>
    <message>
        <source>Select initrd file</source>
        <translation>Hautatu initrd fitxategia</translation>
    </message>
    <message>
        <source>Select syslinux.cfg or isolinux.cfg file</source>
        <translation>Hautatu syslinux.cfg edo isolinux.cfg fitxategia</translation>
    </message>
    <message>
        <source>Space to reserve for user files which are preserved across reboots. Works only for LiveUSBs for Ubuntu and derivatives. If value exceeds drive capacity, the maximum space available will be used.</source>
        <translation>Berrabiaraztean mantentzen diren erabiltzaile-fitxategientzat gordeko den lekua. Ubunturen eta haren eratorrien LiveUSBetan bakarrik dabil. Balioak unitatearen edukiera gainditzen badu, libre dagoen leku guztia erabiliko da.</translation>
    </message>
    <message>
        <source>Space used to preserve files across reboots (Ubuntu only):</source>
        <translation>Fitxategi iraunkorrentzako lekua (Ubuntu soilik):</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Select the installation target type</source>
        <translation>Hautatu instalazioaren helburu mota</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>&amp;Mota:</translation>
    </message>
    <message>
        <source>Select the target drive to install to</source>
        <translation>Hautatu zein unitatetan instalatu</translation>
    </message>
    <message>
        <source>Dri&amp;ve:</source>
        <translation>&amp;Unitatea:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Ados</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Utzi</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Irten</translation>
    </message>
    <message>
        <source>1. Downloading Files</source>
        <translation>1. Fitxategiak deskargatzea</translation>
    </message>
    <message>
        <source>2. Extracting and Copying Files</source>
        <translation>2. Fitxategiak erauztea eta kopiatzea</translation>
    </message>
    <message>
        <source>3. Installing Bootloader</source>
        <translation>3. Abio-kargatzailea instalatzea</translation>
    </message>
    <message>
        <source>4. Installation Complete</source>
        <translation>4. Instalazioa osatuta</translation>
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
        <translation>root gisa exekutatu behar da</translation>
    </message>
    <message>
        <source>%2 must be run as root. Close it, and re-run using either:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;or:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</source>
        <translation>%2 root gisa exekutatu behar da. Itxi, eta exekutatu berriro honela:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;edo honela:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Uninstaller</source>
        <translation>%1 desinstalatzailea</translation>
    </message>
    <message>
        <source>%1 is currently installed. Remove the existing version?</source>
        <translation>%1 instalatuta dago. Lehendik dagoen bertsioa kendu nahi duzu?</translation>
    </message>
    <message>
        <source>Uninstallation Complete</source>
        <translation>Desinstalazioa osatuta</translation>
    </message>
    <message>
        <source>%1 has been uninstalled.</source>
        <translation>%1 desinstalatu da.</translation>
    </message>
    <message>
        <source>%1 could not be removed completely. Start it again for another try.</source>
        <translation>Ezin izan da %1 guztiz kendu. Abiarazi ezazu berriro, beste saiakera bat egiteko.</translation>
    </message>
    <message>
        <source>To use %1 without removing the installation, delete the file %2.</source>
        <translation>Instalazioa kendu gabe %1 erabiltzeko, ezabatu %2 fitxategia.</translation>
    </message>
    <message>
        <source>The installed files were not found in /boot. If /boot is a partition of its own, mount it and start %1 again.</source>
        <translation>Instalatutako fitxategiak ez dira aurkitu /boot direktorioan. /boot partizio bereizia bada, muntatu ezazu eta abiarazi %1 berriro.</translation>
    </message>
</context>
</TS>
