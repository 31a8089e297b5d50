<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu">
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
        <translation>Lemezképfájl megnyitása</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Minden fájl</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Floppy</source>
        <translation>Hajlékonylemez</translation>
    </message>
    <message>
        <source>Open Kernel File</source>
        <translation>Kernelfájl megnyitása</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Minden fájl (*)</translation>
    </message>
    <message>
        <source>Open Initrd File</source>
        <translation>Initrd-fájl megnyitása</translation>
    </message>
    <message>
        <source>Open Bootloader Config File</source>
        <translation>Rendszerbetöltő beállítófájljának megnyitása</translation>
    </message>
    <message>
        <source>Insert a USB flash drive</source>
        <translation>Csatlakoztasson egy pendrive-ot</translation>
    </message>
    <message>
        <source>No USB flash drives were found. If you have already inserted a USB drive, try reformatting it as FAT32.</source>
        <translation>Nem található pendrive. Ha már csatlakoztatott USB-meghajtót, próbálja meg újraformázni FAT32 fájlrendszerrel.</translation>
    </message>
    <message>
        <source>%1 not mounted</source>
        <translation>%1 nincs csatolva</translation>
    </message>
    <message>
        <source>You must first mount the USB drive %1 to a mountpoint. Most distributions will do this automatically after you remove and reinsert the USB drive.</source>
        <translation>Először csatolnia kell a(z) %1 USB-meghajtót egy csatolási pontra. A legtöbb disztribúció ezt automatikusan megteszi, ha kihúzza, majd újra csatlakoztatja a meghajtót.</translation>
    </message>
    <message>
        <source>Select a distro</source>
        <translation>Válasszon disztribúciót</translation>
    </message>
    <message>
        <source>You must select a distribution to load.</source>
        <translation>Ki kell választania a betöltendő disztribúciót.</translation>
    </message>
    <message>
        <source>Select a disk image file</source>
        <translation>Válasszon lemezképfájlt</translation>
    </message>
    <message>
        <source>You must select a disk image file to load.</source>
        <translation>Ki kell választania a betöltendő lemezképfájlt.</translation>
    </message>
    <message>
        <source>Select a kernel and/or initrd file</source>
        <translation>Válasszon kernel- és/vagy initrd-fájlt</translation>
    </message>
    <message>
        <source>You must select a kernel and/or initrd file to load.</source>
        <translation>Ki kell választania a betöltendő kernel- és/vagy initrd-fájlt.</translation>
    </message>
    <message>
        <source>Diskimage file not found</source>
        <translation>A lemezképfájl nem található</translation>
    </message>
    <message>
        <source>The specified diskimage file %1 does not exist.</source>
        <translation>A megadott lemezképfájl (%1) nem létezik.</translation>
    </message>
    <message>
        <source>Kernel file not found</source>
        <translation>A kernelfájl nem található</translation>
    </message>
    <message>
        <source>The specified kernel file %1 does not exist.</source>
        <translation>A megadott kernelfájl (%1) nem létezik.</translation>
    </message>
    <message>
        <source>Initrd file not found</source>
        <translation>Az initrd-fájl nem található</translation>
    </message>
    <message>
        <source>The specified initrd file %1 does not exist.</source>
        <translation>A megadott initrd-fájl (%1) nem létezik.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Letöltve:&lt;/b&gt; %1 / %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Átmásolva:&lt;/b&gt; %1 / %2</translation>
    </message>
    <message>
        <source>(Current)</source>
        <translation>(folyamatban)</translation>
    </message>
    <message>
        <source>(Done)</source>
        <translation>(kész)</translation>
    </message>
    <message>
        <source>%1 exists, overwrite?</source>
        <translation>%1 már létezik. Felülírja?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Press &apos;Yes to All&apos; to overwrite it and not be prompted again, &apos;Yes&apos; to overwrite files on an individual basis, and &apos;No&apos; to retain your existing version. If in doubt, press &apos;Yes to All&apos;.</source>
        <translation>A(z) %1 fájl már létezik. Az „Igen, mindre” gombbal további kérdések nélkül felülírhatja, az „Igen” gombbal fájlonként dönthet a felülírásról, a „Nem” gombbal pedig megtarthatja a meglévő változatot. Ha bizonytalan, válassza az „Igen, mindre” gombot.</translation>
    </message>
    <message>
        <source>%1 is out of space, abort installation?</source>
        <translation>%1 megtelt. Megszakítja a telepítést?</translation>
    </message>
    <message>
        <source>The directory %1 is out of space. Press &apos;Yes&apos; to abort installation, &apos;No&apos; to ignore this error and attempt to continue installation, and &apos;No to All&apos; to ignore all out-of-space errors.</source>
        <translation>A(z) %1 könyvtárban elfogyott a hely. Az „Igen” gombbal megszakíthatja a telepítést, a „Nem” gombbal figyelmen kívül hagyhatja ezt a hibát, és megpróbálhatja folytatni a telepítést, a „Nem, mindre” gombbal pedig minden helyhiány miatti hibát figyelmen kívül hagyhat.</translation>
    </message>
    <message>
        <source>either</source>
        <translation>mindkét telepítési módhoz</translation>
    </message>
    <message>
        <source>LiveUSB persistence</source>
        <translation>a tartós tárhelyet használó LiveUSB-telepítéshez</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>%1 nem található</translation>
    </message>
    <message>
        <source>%1 not found. This is required for %2 install mode.
Install the &quot;%3&quot; package or your distribution&apos;s equivalent.</source>
        <translation>%1 nem található, pedig szükséges %2.
Telepítse a(z) „%3” csomagot vagy annak a disztribúciójában elérhető megfelelőjét.</translation>
    </message>
    <message>
        <source>== Select Version ==</source>
        <translation>== Válasszon verziót ==</translation>
    </message>
    <message>
        <source>Welcome to &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt;, the Live Drive Maker. Usage:&lt;ol&gt;&lt;li&gt;Select a distribution and version to download from the list above, or manually specify files to load below.&lt;/li&gt;&lt;li&gt;Select an installation type, and press OK to begin installing.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>Üdvözli a &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt;, a live meghajtók készítője. Használat:&lt;ol&gt;&lt;li&gt;Válassza ki a fenti listából a letöltendő disztribúciót és verziót, vagy adja meg lent kézzel a betöltendő fájlokat.&lt;/li&gt;&lt;li&gt;Válassza ki a telepítés típusát, majd a telepítés indításához nyomja meg az OK gombot.&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>== Select Distribution ==</source>
        <translation>== Válasszon disztribúciót ==</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>USB-meghajtó</translation>
    </message>
    <message>
        <source>Hard Disk</source>
        <translation>Merevlemez</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracting compressed iso:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Tömörített ISO kibontása:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>Extracting bootloader configuration</source>
        <translation>A rendszerbetöltő beállításainak kibontása</translation>
    </message>
    <message>
        <source>Locating kernel file in %1</source>
        <translation>Kernelfájl keresése itt: %1</translation>
    </message>
    <message>
        <source>Locating initrd file in %1</source>
        <translation>Initrd-fájl keresése itt: %1</translation>
    </message>
    <message>
        <source>Copying kernel file from %1</source>
        <translation>Kernelfájl másolása innen: %1</translation>
    </message>
    <message>
        <source>Copying initrd file from %1</source>
        <translation>Initrd-fájl másolása innen: %1</translation>
    </message>
    <message>
        <source>The disk image %1 holds an unsafe file name: %2</source>
        <translation>A(z) %1 lemezkép nem biztonságos fájlnevet tartalmaz: %2</translation>
    </message>
    <message>
        <source>Could not read the disk image %1.</source>
        <translation>Nem sikerült beolvasni a(z) %1 lemezképet.</translation>
    </message>
    <message>
        <source>Extracting files, please wait...</source>
        <translation>Fájlok kibontása, kis türelmet…</translation>
    </message>
    <message>
        <source>&lt;b&gt;Archive:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Archívum:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Forrás:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Cél:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; 0 of %1 files</source>
        <translation>&lt;b&gt;Kibontva:&lt;/b&gt; 0 / %1 fájl</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; %1 (%2)</source>
        <translation>&lt;b&gt;Forrás:&lt;/b&gt; %1 (%2)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1%2</source>
        <translation>&lt;b&gt;Cél:&lt;/b&gt; %1%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files</source>
        <translation>&lt;b&gt;Kibontva:&lt;/b&gt; %1 / %2 fájl</translation>
    </message>
    <message>
        <source>Setting up persistence</source>
        <translation>Tartós tárhely beállítása</translation>
    </message>
    <message>
        <source>Could not format the persistence file %1.</source>
        <translation>Nem sikerült formázni a tartós tárhely fájlját (%1).</translation>
    </message>
    <message>
        <source>Syncing filesystems</source>
        <translation>Fájlrendszerek szinkronizálása</translation>
    </message>
    <message>
        <source>After rebooting, select the Brinvale menu entry to boot.%1</source>
        <translation>Újraindítás után válassza a rendszerindító menü Brinvale bejegyzését.%1</translation>
    </message>
    <message>
        <source>After rebooting, select the USB boot option in the BIOS boot menu.%1</source>
        <translation>Újraindítás után válassza az USB-ről való indítást a BIOS rendszerindító menüjében.%1</translation>
    </message>
    <message>
        <source>This computer does not start with GRUB: %1 does not exist.</source>
        <translation>Ezt a számítógépet nem a GRUB indítja: %1 nem létezik.</translation>
    </message>
    <message>
        <source>Configuring grub2 on %1</source>
        <translation>A grub2 beállítása ezen: %1</translation>
    </message>
    <message>
        <source>Configuring grub on %1</source>
        <translation>A grub beállítása ezen: %1</translation>
    </message>
    <message>
        <source>Could not mark the partition %1 as active.</source>
        <translation>Nem sikerült aktívként megjelölni a(z) %1 partíciót.</translation>
    </message>
    <message>
        <source>%1 has a GPT partition table, but an MBR partition table is needed.</source>
        <translation>A(z) %1 eszközön GPT partíciós tábla van, de MBR partíciós táblára van szükség.</translation>
    </message>
    <message>
        <source>Could not write the boot code to %1.</source>
        <translation>Nem sikerült kiírni a rendszerindító kódot a(z) %1 eszközre.</translation>
    </message>
    <message>
        <source>Installing extlinux to %1</source>
        <translation>Az extlinux telepítése ide: %1</translation>
    </message>
    <message>
        <source>Could not install the boot loader on %1.</source>
        <translation>Nem sikerült telepíteni a rendszerbetöltőt a(z) %1 eszközre.</translation>
    </message>
    <message>
        <source>Installing syslinux to %1</source>
        <translation>A syslinux telepítése ide: %1</translation>
    </message>
    <message>
        <source>Downloading files, please wait...</source>
        <translation>Fájlok letöltése, kis türelmet…</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;b&gt;Forrás:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Cél:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Letöltve:&lt;/b&gt; 0 bájt</translation>
    </message>
    <message>
        <source>The file is too small: %1</source>
        <translation>A fájl túl kicsi: %1</translation>
    </message>
    <message>
        <source>Searching in &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>Keresés itt: &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>%1/%2 matches in &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</source>
        <translation>%1/%2 egyezés itt: &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</translation>
    </message>
    <message>
        <source>No entry of the boot menu has its kernel on %1.</source>
        <translation>A rendszerindító menü egyik bejegyzésének kernele sem található meg itt: %1.</translation>
    </message>
    <message>
        <source>These files could not be written to %1: %2</source>
        <translation>Ezeket a fájlokat nem sikerült a(z) %1 könyvtárba írni: %2</translation>
    </message>
    <message>
        <source>Download of %1 %2 from %3 failed. Please try downloading the ISO file from the website directly and supply it via the diskimage option.</source>
        <translation>A(z) %1 %2 letöltése nem sikerült innen: %3. Próbálja meg közvetlenül a webhelyről letölteni az ISO-fájlt, majd adja meg a „Lemezkép” lehetőségnél.</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2.</source>
        <translation>%1 másolása nem sikerült ide: %2.</translation>
    </message>
    <message>
        <source>Copying file, please wait...</source>
        <translation>Fájl másolása, kis türelmet…</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Átmásolva:&lt;/b&gt; 0 bájt</translation>
    </message>
    <message>
        <source>Could not read %1.</source>
        <translation>%1 olvasása nem sikerült.</translation>
    </message>
    <message>
        <source>Could not write %1.</source>
        <translation>%1 írása nem sikerült.</translation>
    </message>
    <message>
        <source>Could not remove %1.</source>
        <translation>%1 eltávolítása nem sikerült.</translation>
    </message>
    <message>
        <source>The installation was aborted because %1 is out of space.</source>
        <translation>A telepítés megszakadt, mert %1 megtelt.</translation>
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
        <translation>Lehet, hogy a lemezkép hiányos, sérült vagy titkosított. Töltse le újra, vagy válasszon másikat.</translation>
    </message>
    <message>
        <source>%1 is on the disk that this system runs from. Choose another drive.</source>
        <translation>A(z) %1 azon a lemezen van, amelyről ez a rendszer fut. Válasszon másik meghajtót.</translation>
    </message>
    <message>
        <source>Choose another drive, or copy your files off this one and set it up anew with an MBR partition table and a FAT32 partition.</source>
        <translation>Válasszon másik meghajtót, vagy másolja át erről a fájljait máshová, majd hozzon létre rajta új MBR partíciós táblát és egy FAT32 partíciót.</translation>
    </message>
    <message>
        <source>%1 holds a file system of type %2, but FAT32, ext2, ext3 or ext4 is needed.</source>
        <translation>A(z) %1 eszközön %2 típusú fájlrendszer van, de FAT32, ext2, ext3 vagy ext4 fájlrendszerre van szükség.</translation>
    </message>
    <message>
        <source>No mirror has a matching file.</source>
        <translation>Egyik tükörkiszolgálón sincs megfelelő fájl.</translation>
    </message>
    <message>
        <source>No server is known for this entry.</source>
        <translation>Ehhez a bejegyzéshez nincs ismert kiszolgáló.</translation>
    </message>
    <message>
        <source>The server sent a web page in place of the file.</source>
        <translation>A kiszolgáló a fájl helyett egy weboldalt küldött.</translation>
    </message>
    <message>
        <source>%1 was unmounted during the installation. Mount it again, and start the installation anew.</source>
        <translation>A telepítés közben a(z) %1 csatolása megszűnt. Csatolja újra, és kezdje elölről a telepítést.</translation>
    </message>
    <message>
        <source>Not a file</source>
        <translation>Nem fájl</translation>
    </message>
    <message>
        <source>%1 is a pipe or a device, which cannot be read as a file. Choose a file.</source>
        <translation>A(z) %1 egy csővezeték vagy eszköz, amely nem olvasható be fájlként. Válasszon egy fájlt.</translation>
    </message>
    <message>
        <source>The start option %1 needs a value.</source>
        <translation>A(z) %1 indítási kapcsolóhoz érték szükséges.</translation>
    </message>
    <message>
        <source>The start option %1 does not take the value &quot;%2&quot;.</source>
        <translation>A(z) %1 indítási kapcsoló nem fogadja el a(z) „%2” értéket.</translation>
    </message>
    <message>
        <source>Give one of these: %1.</source>
        <translation>Adja meg ezek egyikét: %1.</translation>
    </message>
    <message>
        <source>Unknown start option value</source>
        <translation>Ismeretlen indítási kapcsolóérték</translation>
    </message>
    <message>
        <source>The start option action=listdistros lists the values there are.</source>
        <translation>Az action=listdistros indítási kapcsoló felsorolja a lehetséges értékeket.</translation>
    </message>
    <message>
        <source>Put it after the start option distribution.</source>
        <translation>Adja meg a distribution indítási kapcsoló után.</translation>
    </message>
    <message>
        <source>Give the path of a boot configuration file.</source>
        <translation>Adja meg egy rendszerindítási beállítófájl elérési útját.</translation>
    </message>
    <message>
        <source>Could not read the file %1 of the start option %2.</source>
        <translation>Nem sikerült beolvasni a(z) %2 indítási kapcsolóban megadott %1 fájlt.</translation>
    </message>
    <message>
        <source>Give a partition, such as /dev/sdb1.</source>
        <translation>Adjon meg egy partíciót, például /dev/sdb1.</translation>
    </message>
    <message>
        <source>Give a whole number of MB from 0 to %1.</source>
        <translation>Adjon meg egy egész számot MB-ban, 0 és %1 között.</translation>
    </message>
    <message>
        <source>The image&apos;s default entry starts a multiboot kernel, such as Xen, through a module of its own boot loader, and that cannot start from the drive. Choose another image.</source>
        <translation>A lemezkép alapértelmezett bejegyzése egy multiboot kernelt indít – ilyen például a Xen – a lemezkép saját rendszerbetöltőjének egy modulján keresztül, ez pedig nem indítható a meghajtóról. Válasszon másik lemezképet.</translation>
    </message>
    <message>
        <source>The GRUB menu %1 is a link to %2, which does not exist. Mount the file system that holds it, and start the installation again.</source>
        <translation>A(z) %1 GRUB-menü egy link, amely a(z) %2 célra mutat, de ez a cél nem létezik. Csatolja a célt tartalmazó fájlrendszert, majd kezdje elölről a telepítést.</translation>
    </message>
    <message>
        <source>There is no GRUB menu to add the entries to: neither %1 nor %2 exists.</source>
        <translation>Nincs olyan GRUB-menü, amelyhez hozzá lehetne adni a bejegyzéseket: sem a(z) %1, sem a(z) %2 nem létezik.</translation>
    </message>
    <message>
        <source>%1 lies on %2, which is not a plain disk partition. LVM, RAID and encrypted volumes are not supported.</source>
        <translation>A(z) %1 a(z) %2 eszközön van, amely nem egyszerű lemezpartíció. Az LVM, a RAID és a titkosított kötetek nem támogatottak.</translation>
    </message>
    <message>
        <source>/boot holds the files of an earlier installation of %1, but the file %2 that marks it is missing. To remove that installation first, write the two lines &quot;[General]&quot; and &quot;Location=/&quot; into %2, and start %1 again.</source>
        <translation>A /boot a(z) %1 egy korábbi telepítésének fájljait tartalmazza, de hiányzik a telepítést jelölő %2 fájl. Ha előbb el szeretné távolítani ezt a telepítést, írja a(z) %2 fájlba ezt a két sort: „[General]” és „Location=/”, majd indítsa el ismét a(z) %1 programot.</translation>
    </message>
    <message>
        <source>The FAT file system on %1 has sectors of %2 bytes, but the boot loader needs sectors of %3 bytes, as the drive has.</source>
        <translation>A(z) %1 eszközön lévő FAT fájlrendszer szektorai %2 bájtosak, de a rendszerbetöltőnek a meghajtóéval egyező, %3 bájtos szektorokra van szüksége.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew with the usual settings.</source>
        <translation>Másolja át a fájljait a meghajtóról máshová, majd formázza újra a szokásos beállításokkal.</translation>
    </message>
    <message>
        <source>The FAT32 file system on %1 has fewer clusters than the boot loader needs.</source>
        <translation>A(z) %1 eszközön lévő FAT32 fájlrendszerben kevesebb klaszter van, mint amennyire a rendszerbetöltőnek szüksége van.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew as FAT16, or as FAT32 with smaller clusters.</source>
        <translation>Másolja át a fájljait a meghajtóról máshová, majd formázza újra FAT16 fájlrendszerrel, vagy kisebb klaszterekkel FAT32 fájlrendszerrel.</translation>
    </message>
    <message>
        <source>The file system on %1 uses bigalloc, which the boot loader cannot read.</source>
        <translation>A(z) %1 eszközön lévő fájlrendszer a bigalloc funkciót használja, amelyet a rendszerbetöltő nem tud olvasni.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew without bigalloc.</source>
        <translation>Másolja át a fájljait a meghajtóról máshová, majd formázza újra bigalloc nélkül.</translation>
    </message>
    <message>
        <source>Another installation is writing to %1. Wait until it has ended, then start this one again.</source>
        <translation>Egy másik telepítés éppen a(z) %1 eszközre ír. Várja meg, amíg befejeződik, majd indítsa el újra ezt a telepítést.</translation>
    </message>
    <message>
        <source>Another program keeps writing to %1. Let it finish, then start the installation again.</source>
        <translation>Egy másik program folyamatosan a(z) %1 eszközre ír. Hagyja, hogy befejezze, majd kezdje elölről a telepítést.</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>Ez nem közönséges fájl.</translation>
    </message>
    <message>
        <source>The image&apos;s default entry runs a module of its own boot loader that picks another entry by what it finds on the PC, and which entry it picks cannot be told beforehand. Choose another image.</source>
        <translation>A lemezkép alapértelmezett bejegyzése a lemezkép saját rendszerbetöltőjének egy modulját futtatja, amely aszerint választ egy másik bejegyzést, hogy mit talál a számítógépen, és hogy melyik bejegyzést választja, azt nem lehet előre tudni. Válasszon másik lemezképet.</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image in a way that cannot be unpacked here. Choose another image.</source>
        <translation>A(z) %1 a lemezképben olyan tömörítéssel van tárolva, amelyet itt nem lehet kibontani. Válasszon másik lemezképet.</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image, and its data is damaged.</source>
        <translation>A(z) %1 tömörítve van tárolva a lemezképben, és az adatai sérültek.</translation>
    </message>
    <message>
        <source>A process that this program started to keep %1 safe was stopped while the drive was written. Start the installation again.</source>
        <translation>Egy folyamatot, amelyet ez a program a(z) %1 védelmére indított, leállítottak a meghajtó írása közben. Kezdje elölről a telepítést.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 on %2, which has %3 free.</source>
        <translation>Ennek a telepítésnek a fájljai %1 helyet igényelnek a(z) %2 mappában, ahol %3 szabad hely van.</translation>
    </message>
    <message>
        <source>The installation was stopped before it was finished.</source>
        <translation>A telepítés leállt, mielőtt befejeződött volna.</translation>
    </message>
    <message>
        <source>The image&apos;s boot menu %1 is larger than 1 MiB, so it was not read, and what the image starts cannot be told. Choose another image.</source>
        <translation>A lemezkép rendszerindító menüje (%1) nagyobb 1 MiB-nál, ezért a program nem olvasta be, és nem állapítható meg, mit indít a lemezkép. Válasszon másik lemezképet.</translation>
    </message>
    <message>
        <source>%1 exists already. A hard-disk installation replaces no file in /boot: move it elsewhere, or install without persistence.</source>
        <translation>A(z) %1 fájl már létezik. A merevlemezes telepítés nem cserél le egyetlen fájlt sem a /boot könyvtárban: helyezze át máshová, vagy telepítsen tartós tárhely nélkül.</translation>
    </message>
    <message>
        <source>The FAT file system on %1 claims more room than its partition has.</source>
        <translation>A(z) %1 eszközön lévő FAT fájlrendszer nagyobbnak mondja magát, mint a partíciója.</translation>
    </message>
    <message>
        <source>The FAT16 file system on %1 has more clusters than the boot loader reads as FAT16.</source>
        <translation>A(z) %1 eszközön lévő FAT16 fájlrendszerben több klaszter van, mint amennyit a rendszerbetöltő FAT16-ként olvas.</translation>
    </message>
    <message>
        <source>%1 is too large for the file system on %2, which holds files of up to %3.</source>
        <translation>A(z) %1 túl nagy a(z) %2 helyen lévő fájlrendszer számára, amely legfeljebb %3 méretű fájlokat tud tárolni.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 new files and folders on %2, which has room for %3.</source>
        <translation>Ennek a telepítésnek a fájljai %1 új fájlt és mappát igényelnek a(z) %2 mappában, ahol %3 számára van hely.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 entries in the top folder of %2, which has %3 free.</source>
        <translation>Ennek a telepítésnek a fájljai %1 bejegyzést igényelnek a(z) %2 gyökérkönyvtárában, ahol %3 szabad bejegyzés van.</translation>
    </message>
    <message>
        <source>%1 exists already, though no installation of %2 is there to have written it. Move it elsewhere, and start the installation again.</source>
        <translation>A(z) %1 fájl már létezik, pedig nincs a(z) %2 olyan telepítése, amely írhatta volna. Helyezze át máshová, majd kezdje elölről a telepítést.</translation>
    </message>
</context>
<context>
    <name>brinvaleui</name>
    <message>
        <source>Select from a list of supported distributions</source>
        <translation>Válasszon a támogatott disztribúciók listájából</translation>
    </message>
    <message>
        <source>&amp;Distribution</source>
        <translation>&amp;Disztribúció</translation>
    </message>
    <message>
        <source>Select the distribution version</source>
        <translation>Válassza ki a disztribúció verzióját</translation>
    </message>
    <message>
        <source>Specify a disk image file to load</source>
        <translation>Adja meg a betöltendő lemezképfájlt</translation>
    </message>
    <message>
        <source>Disk&amp;image</source>
        <translation>&amp;Lemezkép</translation>
    </message>
    <message>
        <source>Manually specify a kernel and initrd to load</source>
        <translation>Adja meg kézzel a betöltendő kernelt és initrd-fájlt</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>&amp;Egyéni</translation>
    </message>
    <message>
        <source>Select the disk image type</source>
        <translation>Válassza ki a lemezkép típusát</translation>
    </message>
    <message>
        <source>Specify a kernel file to load</source>
        <translation>Adja meg a betöltendő kernelfájlt</translation>
    </message>
    <message>
        <source>&amp;Kernel:</source>
        <translation>&amp;Kernel:</translation>
    </message>
    <message>
        <source>Specify parameters and options to pass to the kernel</source>
        <translation>Adja meg a kernelnek átadandó paramétereket és kapcsolókat</translation>
    </message>
    <message>
        <source>&amp;Options:</source>
        <translation>&amp;Paraméterek:</translation>
    </message>
    <message>
        <source>Specify a floppy/hard disk image, or CD image (ISO) file to load</source>
        <translation>Adja meg a betöltendő hajlékonylemez-, merevlemez- vagy CD-képfájlt (ISO)</translation>
    </message>
    <message>
        <source>Select kernel file</source>
        <translation>Kernelfájl kiválasztása</translation>
    </message>
    <message>
        <source>Specify an initrd file to load</source>
        <translation>Adja meg a betöltendő initrd-fájlt</translation>
    </message>
    <message>
        <source>Init&amp;rd:</source>
        <translation>&amp;Initrd:</translation>
    </message>
    <message>
        <source>Select disk image file</source>
        <translation>Lemezképfájl kiválasztása</translation>
    </message>
    <message>
        <source>Select initrd file</source>
        <translation>Initrd-fájl kiválasztása</translation>
    </message>
    <message>
        <source>Select syslinux.cfg or isolinux.cfg file</source>
        <translation>A syslinux.cfg vagy az isolinux.cfg fájl kiválasztása</translation>
    </message>
    <message>
        <source>Space to reserve for user files which are preserved across reboots. Works only for LiveUSBs for Ubuntu and derivatives. If value exceeds drive capacity, the maximum space available will be used.</source>
        <translation>Az újraindítás után is megmaradó felhasználói fájloknak fenntartott hely. Csak az Ubuntu és származékai LiveUSB-meghajtóin működik. Ha az érték meghaladja a meghajtó kapacitását, a program az összes elérhető helyet felhasználja.</translation>
    </message>
    <message>
        <source>Space used to preserve files across reboots (Ubuntu only):</source>
        <translation>Hely az újraindítás után megmaradó fájloknak (csak Ubuntu):</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Select the installation target type</source>
        <translation>Válassza ki a telepítési cél típusát</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>&amp;Típus:</translation>
    </message>
    <message>
        <source>Select the target drive to install to</source>
        <translation>Válassza ki a telepítés célmeghajtóját</translation>
    </message>
    <message>
        <source>Dri&amp;ve:</source>
        <translation>&amp;Meghajtó:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>1. Downloading Files</source>
        <translation>1. Fájlok letöltése</translation>
    </message>
    <message>
        <source>2. Extracting and Copying Files</source>
        <translation>2. Fájlok kibontása és másolása</translation>
    </message>
    <message>
        <source>3. Installing Bootloader</source>
        <translation>3. Rendszerbetöltő telepítése</translation>
    </message>
    <message>
        <source>4. Installation Complete</source>
        <translation>4. A telepítés befejeződött</translation>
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
        <translation>Futtatásához root jogosultság szükséges</translation>
    </message>
    <message>
        <source>%2 must be run as root. Close it, and re-run using either:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;or:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</source>
        <translation>A %2 csak root felhasználóként futtatható. Zárja be, majd indítsa újra ezzel a paranccsal:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;vagy ezzel:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Uninstaller</source>
        <translation>A %1 eltávolítása</translation>
    </message>
    <message>
        <source>%1 is currently installed. Remove the existing version?</source>
        <translation>A %1 már telepítve van. Eltávolítja a meglévő verziót?</translation>
    </message>
    <message>
        <source>Uninstallation Complete</source>
        <translation>Az eltávolítás befejeződött</translation>
    </message>
    <message>
        <source>%1 has been uninstalled.</source>
        <translation>A %1 el lett távolítva.</translation>
    </message>
    <message>
        <source>%1 could not be removed completely. Start it again for another try.</source>
        <translation>A %1 eltávolítása nem sikerült teljesen. Az újabb próbálkozáshoz indítsa el ismét.</translation>
    </message>
    <message>
        <source>To use %1 without removing the installation, delete the file %2.</source>
        <translation>Ha a telepítés eltávolítása nélkül szeretné használni a %1 programot, törölje a(z) %2 fájlt.</translation>
    </message>
    <message>
        <source>The installed files were not found in /boot. If /boot is a partition of its own, mount it and start %1 again.</source>
        <translation>A telepített fájlok nem találhatók a /boot könyvtárban. Ha a /boot külön partíció, csatolja, majd indítsa el ismét a %1 programot.</translation>
    </message>
</context>
</TS>
