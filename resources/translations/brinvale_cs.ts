<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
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
        <translation>Otevřít soubor s obrazem disku</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Všechny soubory</translation>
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
        <translation>Otevřít soubor jádra</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Všechny soubory (*)</translation>
    </message>
    <message>
        <source>Open Initrd File</source>
        <translation>Otevřít soubor initrd</translation>
    </message>
    <message>
        <source>Open Bootloader Config File</source>
        <translation>Otevřít konfigurační soubor zavaděče</translation>
    </message>
    <message>
        <source>Insert a USB flash drive</source>
        <translation>Připojte USB flash disk</translation>
    </message>
    <message>
        <source>No USB flash drives were found. If you have already inserted a USB drive, try reformatting it as FAT32.</source>
        <translation>Nebyl nalezen žádný USB flash disk. Pokud jste jej už vložili, zkuste jej přeformátovat na FAT32.</translation>
    </message>
    <message>
        <source>%1 not mounted</source>
        <translation>Disk %1 není připojen</translation>
    </message>
    <message>
        <source>You must first mount the USB drive %1 to a mountpoint. Most distributions will do this automatically after you remove and reinsert the USB drive.</source>
        <translation>USB disk %1 je nejprve nutné připojit do přípojného bodu. Většina distribucí to udělá automaticky, když disk vyjmete a znovu vložíte.</translation>
    </message>
    <message>
        <source>Select a distro</source>
        <translation>Vyberte distribuci</translation>
    </message>
    <message>
        <source>You must select a distribution to load.</source>
        <translation>Je nutné vybrat distribuci, která se má načíst.</translation>
    </message>
    <message>
        <source>Select a disk image file</source>
        <translation>Vyberte soubor s obrazem disku</translation>
    </message>
    <message>
        <source>You must select a disk image file to load.</source>
        <translation>Je nutné vybrat soubor s obrazem disku, který se má načíst.</translation>
    </message>
    <message>
        <source>Select a kernel and/or initrd file</source>
        <translation>Vyberte soubor jádra a/nebo initrd</translation>
    </message>
    <message>
        <source>You must select a kernel and/or initrd file to load.</source>
        <translation>Je nutné vybrat soubor jádra a/nebo initrd, který se má načíst.</translation>
    </message>
    <message>
        <source>Diskimage file not found</source>
        <translation>Soubor s obrazem disku nebyl nalezen</translation>
    </message>
    <message>
        <source>The specified diskimage file %1 does not exist.</source>
        <translation>Zadaný soubor s obrazem disku %1 neexistuje.</translation>
    </message>
    <message>
        <source>Kernel file not found</source>
        <translation>Soubor jádra nebyl nalezen</translation>
    </message>
    <message>
        <source>The specified kernel file %1 does not exist.</source>
        <translation>Zadaný soubor jádra %1 neexistuje.</translation>
    </message>
    <message>
        <source>Initrd file not found</source>
        <translation>Soubor initrd nebyl nalezen</translation>
    </message>
    <message>
        <source>The specified initrd file %1 does not exist.</source>
        <translation>Zadaný soubor initrd %1 neexistuje.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Staženo:&lt;/b&gt; %1 z %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Zkopírováno:&lt;/b&gt; %1 z %2</translation>
    </message>
    <message>
        <source>(Current)</source>
        <translation>(probíhá)</translation>
    </message>
    <message>
        <source>(Done)</source>
        <translation>(hotovo)</translation>
    </message>
    <message>
        <source>%1 exists, overwrite?</source>
        <translation>%1 už existuje. Přepsat?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Press &apos;Yes to All&apos; to overwrite it and not be prompted again, &apos;Yes&apos; to overwrite files on an individual basis, and &apos;No&apos; to retain your existing version. If in doubt, press &apos;Yes to All&apos;.</source>
        <translation>Soubor %1 už existuje. Tlačítkem „Ano, vše“ jej přepíšete a další dotazy se už nezobrazí, tlačítkem „Ano“ budete přepsání potvrzovat u každého souboru zvlášť a tlačítkem „Ne“ ponecháte stávající verzi. Pokud si nejste jisti, stiskněte „Ano, vše“.</translation>
    </message>
    <message>
        <source>%1 is out of space, abort installation?</source>
        <translation>V %1 došlo místo. Přerušit instalaci?</translation>
    </message>
    <message>
        <source>The directory %1 is out of space. Press &apos;Yes&apos; to abort installation, &apos;No&apos; to ignore this error and attempt to continue installation, and &apos;No to All&apos; to ignore all out-of-space errors.</source>
        <translation>V adresáři %1 došlo místo. Tlačítkem „Ano“ instalaci přerušíte, tlačítkem „Ne“ tuto chybu přeskočíte a zkusíte v instalaci pokračovat a tlačítkem „Ne, žádné“ přeskočíte všechny chyby způsobené nedostatkem místa.</translation>
    </message>
    <message>
        <source>either</source>
        <translation>oba režimy instalace</translation>
    </message>
    <message>
        <source>LiveUSB persistence</source>
        <translation>instalaci LiveUSB s trvalým úložištěm</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>Nelze najít %1</translation>
    </message>
    <message>
        <source>%1 not found. This is required for %2 install mode.
Install the &quot;%3&quot; package or your distribution&apos;s equivalent.</source>
        <translation>Nelze najít %1. Tato součást je nutná pro %2.
Nainstalujte balíček „%3“ nebo jeho obdobu ze své distribuce.</translation>
    </message>
    <message>
        <source>== Select Version ==</source>
        <translation>== Vyberte verzi ==</translation>
    </message>
    <message>
        <source>Welcome to &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt;, the Live Drive Maker. Usage:&lt;ol&gt;&lt;li&gt;Select a distribution and version to download from the list above, or manually specify files to load below.&lt;/li&gt;&lt;li&gt;Select an installation type, and press OK to begin installing.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>Vítá vás &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt;, nástroj pro tvorbu disků s živým systémem. Postup:&lt;ol&gt;&lt;li&gt;V seznamu výše vyberte distribuci a verzi ke stažení, nebo níže ručně zadejte soubory k načtení.&lt;/li&gt;&lt;li&gt;Vyberte typ instalace a zahajte ji tlačítkem OK.&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>== Select Distribution ==</source>
        <translation>== Vyberte distribuci ==</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>USB disk</translation>
    </message>
    <message>
        <source>Hard Disk</source>
        <translation>Pevný disk</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracting compressed iso:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Rozbalování komprimovaného obrazu ISO:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>Extracting bootloader configuration</source>
        <translation>Rozbalování konfigurace zavaděče</translation>
    </message>
    <message>
        <source>Locating kernel file in %1</source>
        <translation>Hledání souboru jádra v %1</translation>
    </message>
    <message>
        <source>Locating initrd file in %1</source>
        <translation>Hledání souboru initrd v %1</translation>
    </message>
    <message>
        <source>Copying kernel file from %1</source>
        <translation>Kopírování souboru jádra z %1</translation>
    </message>
    <message>
        <source>Copying initrd file from %1</source>
        <translation>Kopírování souboru initrd z %1</translation>
    </message>
    <message>
        <source>The disk image %1 holds an unsafe file name: %2</source>
        <translation>Obraz disku %1 obsahuje nebezpečný název souboru: %2</translation>
    </message>
    <message>
        <source>Could not read the disk image %1.</source>
        <translation>Nepodařilo se přečíst obraz disku %1.</translation>
    </message>
    <message>
        <source>Extracting files, please wait...</source>
        <translation>Rozbalují se soubory, čekejte prosím...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Archive:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Archiv:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Zdroj:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Cíl:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; 0 of %1 files</source>
        <translation>&lt;b&gt;Rozbaleno souborů:&lt;/b&gt; 0 z %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; %1 (%2)</source>
        <translation>&lt;b&gt;Zdroj:&lt;/b&gt; %1 (%2)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1%2</source>
        <translation>&lt;b&gt;Cíl:&lt;/b&gt; %1%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files</source>
        <translation>&lt;b&gt;Rozbaleno souborů:&lt;/b&gt; %1 z %2</translation>
    </message>
    <message>
        <source>Setting up persistence</source>
        <translation>Příprava trvalého úložiště</translation>
    </message>
    <message>
        <source>Could not format the persistence file %1.</source>
        <translation>Nepodařilo se naformátovat soubor trvalého úložiště %1.</translation>
    </message>
    <message>
        <source>Syncing filesystems</source>
        <translation>Synchronizace souborových systémů</translation>
    </message>
    <message>
        <source>After rebooting, select the Brinvale menu entry to boot.%1</source>
        <translation>Po restartu vyberte v zaváděcí nabídce položku Brinvale.%1</translation>
    </message>
    <message>
        <source>After rebooting, select the USB boot option in the BIOS boot menu.%1</source>
        <translation>Po restartu vyberte v zaváděcí nabídce BIOSu spuštění z USB.%1</translation>
    </message>
    <message>
        <source>This computer does not start with GRUB: %1 does not exist.</source>
        <translation>Tento počítač se nespouští zavaděčem GRUB: %1 neexistuje.</translation>
    </message>
    <message>
        <source>Configuring grub2 on %1</source>
        <translation>Nastavování zavaděče grub2 na %1</translation>
    </message>
    <message>
        <source>Configuring grub on %1</source>
        <translation>Nastavování zavaděče grub na %1</translation>
    </message>
    <message>
        <source>Could not mark the partition %1 as active.</source>
        <translation>Nepodařilo se označit oddíl %1 jako aktivní.</translation>
    </message>
    <message>
        <source>%1 has a GPT partition table, but an MBR partition table is needed.</source>
        <translation>%1 má tabulku oddílů GPT, je však potřeba tabulka oddílů MBR.</translation>
    </message>
    <message>
        <source>Could not write the boot code to %1.</source>
        <translation>Nepodařilo se zapsat zaváděcí kód na %1.</translation>
    </message>
    <message>
        <source>Installing extlinux to %1</source>
        <translation>Instalace zavaděče extlinux na %1</translation>
    </message>
    <message>
        <source>Could not install the boot loader on %1.</source>
        <translation>Nepodařilo se nainstalovat zavaděč na %1.</translation>
    </message>
    <message>
        <source>Installing syslinux to %1</source>
        <translation>Instalace zavaděče syslinux na %1</translation>
    </message>
    <message>
        <source>Downloading files, please wait...</source>
        <translation>Stahují se soubory, čekejte prosím...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;b&gt;Zdroj:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Cíl:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Staženo:&lt;/b&gt; 0 bajtů</translation>
    </message>
    <message>
        <source>The file is too small: %1</source>
        <translation>Soubor je příliš malý: %1</translation>
    </message>
    <message>
        <source>Searching in &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>Hledání v &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>%1/%2 matches in &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</source>
        <translation>Shody v &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;: %1/%2</translation>
    </message>
    <message>
        <source>No entry of the boot menu has its kernel on %1.</source>
        <translation>Žádná položka zaváděcí nabídky nemá své jádro na %1.</translation>
    </message>
    <message>
        <source>These files could not be written to %1: %2</source>
        <translation>Tyto soubory se nepodařilo zapsat do %1: %2</translation>
    </message>
    <message>
        <source>Download of %1 %2 from %3 failed. Please try downloading the ISO file from the website directly and supply it via the diskimage option.</source>
        <translation>Stažení distribuce %1 %2 z %3 se nezdařilo. Zkuste stáhnout soubor ISO přímo z webových stránek a zadat jej pomocí volby „Obraz disku“.</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2.</source>
        <translation>Nepodařilo se zkopírovat %1 do %2.</translation>
    </message>
    <message>
        <source>Copying file, please wait...</source>
        <translation>Kopíruje se soubor, čekejte prosím...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Zkopírováno:&lt;/b&gt; 0 bajtů</translation>
    </message>
    <message>
        <source>Could not read %1.</source>
        <translation>Nepodařilo se přečíst %1.</translation>
    </message>
    <message>
        <source>Could not write %1.</source>
        <translation>Nepodařilo se zapsat %1.</translation>
    </message>
    <message>
        <source>Could not remove %1.</source>
        <translation>Nepodařilo se odstranit %1.</translation>
    </message>
    <message>
        <source>The installation was aborted because %1 is out of space.</source>
        <translation>Instalace byla přerušena, protože v %1 došlo místo.</translation>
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
        <translation>Obraz může být neúplný, poškozený nebo šifrovaný. Stáhněte jej znovu, nebo vyberte jiný.</translation>
    </message>
    <message>
        <source>%1 is on the disk that this system runs from. Choose another drive.</source>
        <translation>%1 se nachází na disku, ze kterého běží tento systém. Vyberte jiný disk.</translation>
    </message>
    <message>
        <source>Choose another drive, or copy your files off this one and set it up anew with an MBR partition table and a FAT32 partition.</source>
        <translation>Vyberte jiný disk, nebo si z tohoto zkopírujte soubory jinam a připravte jej znovu s tabulkou oddílů MBR a oddílem FAT32.</translation>
    </message>
    <message>
        <source>%1 holds a file system of type %2, but FAT32, ext2, ext3 or ext4 is needed.</source>
        <translation>%1 obsahuje souborový systém typu %2, je však potřeba FAT32, ext2, ext3 nebo ext4.</translation>
    </message>
    <message>
        <source>No mirror has a matching file.</source>
        <translation>Na žádném zrcadle není odpovídající soubor.</translation>
    </message>
    <message>
        <source>No server is known for this entry.</source>
        <translation>Pro tuto položku není znám žádný server.</translation>
    </message>
    <message>
        <source>The server sent a web page in place of the file.</source>
        <translation>Server místo souboru poslal webovou stránku.</translation>
    </message>
    <message>
        <source>%1 was unmounted during the installation. Mount it again, and start the installation anew.</source>
        <translation>Disk %1 byl během instalace odpojen. Připojte jej znovu a spusťte instalaci od začátku.</translation>
    </message>
    <message>
        <source>Not a file</source>
        <translation>Není to soubor</translation>
    </message>
    <message>
        <source>%1 is a pipe or a device, which cannot be read as a file. Choose a file.</source>
        <translation>%1 je roura nebo zařízení, které nelze číst jako soubor. Vyberte soubor.</translation>
    </message>
    <message>
        <source>The start option %1 needs a value.</source>
        <translation>Spouštěcí volba %1 vyžaduje hodnotu.</translation>
    </message>
    <message>
        <source>The start option %1 does not take the value &quot;%2&quot;.</source>
        <translation>Spouštěcí volba %1 nepřijímá hodnotu „%2“.</translation>
    </message>
    <message>
        <source>Give one of these: %1.</source>
        <translation>Zadejte jednu z těchto hodnot: %1.</translation>
    </message>
    <message>
        <source>Unknown start option value</source>
        <translation>Neznámá hodnota spouštěcí volby</translation>
    </message>
    <message>
        <source>The start option action=listdistros lists the values there are.</source>
        <translation>Spouštěcí volba action=listdistros vypíše dostupné hodnoty.</translation>
    </message>
    <message>
        <source>Put it after the start option distribution.</source>
        <translation>Uveďte ji až za spouštěcí volbou distribution.</translation>
    </message>
    <message>
        <source>Give the path of a boot configuration file.</source>
        <translation>Zadejte cestu ke konfiguračnímu souboru zavaděče.</translation>
    </message>
    <message>
        <source>Could not read the file %1 of the start option %2.</source>
        <translation>Nepodařilo se přečíst soubor %1 ze spouštěcí volby %2.</translation>
    </message>
    <message>
        <source>Give a partition, such as /dev/sdb1.</source>
        <translation>Zadejte oddíl, například /dev/sdb1.</translation>
    </message>
    <message>
        <source>Give a whole number of MB from 0 to %1.</source>
        <translation>Zadejte celé číslo v MB od 0 do %1.</translation>
    </message>
    <message>
        <source>The image&apos;s default entry starts a multiboot kernel, such as Xen, through a module of its own boot loader, and that cannot start from the drive. Choose another image.</source>
        <translation>Výchozí položka obrazu spouští jádro multiboot, například Xen, pomocí modulu vlastního zavaděče obrazu, a tak ji z disku spustit nelze. Vyberte jiný obraz.</translation>
    </message>
    <message>
        <source>The GRUB menu %1 is a link to %2, which does not exist. Mount the file system that holds it, and start the installation again.</source>
        <translation>Nabídka GRUB %1 je odkaz na %2, který neexistuje. Připojte souborový systém, na kterém se nachází, a spusťte instalaci znovu.</translation>
    </message>
    <message>
        <source>There is no GRUB menu to add the entries to: neither %1 nor %2 exists.</source>
        <translation>Neexistuje žádná nabídka GRUB, do které by bylo možné položky přidat: neexistuje %1 ani %2.</translation>
    </message>
    <message>
        <source>%1 lies on %2, which is not a plain disk partition. LVM, RAID and encrypted volumes are not supported.</source>
        <translation>%1 se nachází na %2, což není běžný diskový oddíl. LVM, RAID ani šifrované svazky nejsou podporovány.</translation>
    </message>
    <message>
        <source>/boot holds the files of an earlier installation of %1, but the file %2 that marks it is missing. To remove that installation first, write the two lines &quot;[General]&quot; and &quot;Location=/&quot; into %2, and start %1 again.</source>
        <translation>V /boot jsou soubory dřívější instalace programu %1, chybí však soubor %2, který ji označuje. Chcete-li tuto instalaci nejprve odstranit, zapište do %2 dva řádky „[General]“ a „Location=/“ a spusťte %1 znovu.</translation>
    </message>
    <message>
        <source>The FAT file system on %1 has sectors of %2 bytes, but the boot loader needs sectors of %3 bytes, as the drive has.</source>
        <translation>Souborový systém FAT na %1 má sektory o velikosti %2 bajtů, zavaděč však potřebuje sektory o velikosti %3 bajtů, jaké má disk.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew with the usual settings.</source>
        <translation>Zkopírujte si soubory z disku jinam a naformátujte jej znovu s obvyklým nastavením.</translation>
    </message>
    <message>
        <source>The FAT32 file system on %1 has fewer clusters than the boot loader needs.</source>
        <translation>Souborový systém FAT32 na %1 má méně clusterů, než zavaděč potřebuje.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew as FAT16, or as FAT32 with smaller clusters.</source>
        <translation>Zkopírujte si soubory z disku jinam a naformátujte jej znovu na FAT16, nebo na FAT32 s menšími clustery.</translation>
    </message>
    <message>
        <source>The file system on %1 uses bigalloc, which the boot loader cannot read.</source>
        <translation>Souborový systém na %1 používá bigalloc, a proto jej zavaděč nedokáže přečíst.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew without bigalloc.</source>
        <translation>Zkopírujte si soubory z disku jinam a naformátujte jej znovu bez bigalloc.</translation>
    </message>
    <message>
        <source>Another installation is writing to %1. Wait until it has ended, then start this one again.</source>
        <translation>Na %1 právě zapisuje jiná instalace. Počkejte, až skončí, a pak tuto instalaci spusťte znovu.</translation>
    </message>
    <message>
        <source>Another program keeps writing to %1. Let it finish, then start the installation again.</source>
        <translation>Na %1 stále zapisuje jiný program. Nechte jej dokončit práci a pak instalaci spusťte znovu.</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>Není to běžný soubor.</translation>
    </message>
    <message>
        <source>The image&apos;s default entry runs a module of its own boot loader that picks another entry by what it finds on the PC, and which entry it picks cannot be told beforehand. Choose another image.</source>
        <translation>Výchozí položka obrazu spouští modul vlastního zavaděče obrazu, který podle toho, co v počítači najde, vybere jinou položku, a kterou položku vybere, nelze předem určit. Vyberte jiný obraz.</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image in a way that cannot be unpacked here. Choose another image.</source>
        <translation>%1 je v obrazu uložen komprimovaně způsobem, který zde nelze rozbalit. Vyberte jiný obraz.</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image, and its data is damaged.</source>
        <translation>%1 je v obrazu uložen komprimovaně a jeho data jsou poškozená.</translation>
    </message>
    <message>
        <source>A process that this program started to keep %1 safe was stopped while the drive was written. Start the installation again.</source>
        <translation>Proces, který tento program spustil k ochraně %1, byl během zápisu na disk zastaven. Spusťte instalaci znovu.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 on %2, which has %3 free.</source>
        <translation>Soubory této instalace potřebují %1 na %2, kde je volných %3.</translation>
    </message>
    <message>
        <source>The installation was stopped before it was finished.</source>
        <translation>Instalace byla zastavena dříve, než byla dokončena.</translation>
    </message>
    <message>
        <source>The image&apos;s boot menu %1 is larger than 1 MiB, so it was not read, and what the image starts cannot be told. Choose another image.</source>
        <translation>Zaváděcí nabídka obrazu %1 je větší než 1 MiB, a proto nebyla načtena a nelze určit, co obraz spouští. Vyberte jiný obraz.</translation>
    </message>
    <message>
        <source>%1 exists already. A hard-disk installation replaces no file in /boot: move it elsewhere, or install without persistence.</source>
        <translation>%1 už existuje. Instalace na pevný disk nenahrazuje v /boot žádný soubor: přesuňte jej jinam, nebo instalujte bez trvalého úložiště.</translation>
    </message>
    <message>
        <source>The FAT file system on %1 claims more room than its partition has.</source>
        <translation>Souborový systém FAT na %1 udává větší velikost, než má jeho oddíl.</translation>
    </message>
    <message>
        <source>The FAT16 file system on %1 has more clusters than the boot loader reads as FAT16.</source>
        <translation>Souborový systém FAT16 na %1 má více clusterů, než kolik zavaděč čte jako FAT16.</translation>
    </message>
    <message>
        <source>%1 is too large for the file system on %2, which holds files of up to %3.</source>
        <translation>%1 je příliš velký pro souborový systém na %2, který pojme soubory o velikosti nejvýše %3.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 new files and folders on %2, which has room for %3.</source>
        <translation>Soubory této instalace potřebují %1 nových souborů a adresářů na %2, kde je místo pro %3.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 entries in the top folder of %2, which has %3 free.</source>
        <translation>Soubory této instalace potřebují %1 položek v kořenovém adresáři %2, kde je volných %3.</translation>
    </message>
    <message>
        <source>%1 exists already, though no installation of %2 is there to have written it. Move it elsewhere, and start the installation again.</source>
        <translation>%1 už existuje, není zde však žádná instalace programu %2, která by jej mohla zapsat. Přesuňte jej jinam a spusťte instalaci znovu.</translation>
    </message>
</context>
<context>
    <name>brinvaleui</name>
    <message>
        <source>Select from a list of supported distributions</source>
        <translation>Vyberte ze seznamu podporovaných distribucí</translation>
    </message>
    <message>
        <source>&amp;Distribution</source>
        <translation>&amp;Distribuce</translation>
    </message>
    <message>
        <source>Select the distribution version</source>
        <translation>Vyberte verzi distribuce</translation>
    </message>
    <message>
        <source>Specify a disk image file to load</source>
        <translation>Zadejte soubor s obrazem disku k načtení</translation>
    </message>
    <message>
        <source>Disk&amp;image</source>
        <translation>&amp;Obraz disku</translation>
    </message>
    <message>
        <source>Manually specify a kernel and initrd to load</source>
        <translation>Ručně zadejte jádro a initrd k načtení</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>&amp;Vlastní</translation>
    </message>
    <message>
        <source>Select the disk image type</source>
        <translation>Vyberte typ obrazu disku</translation>
    </message>
    <message>
        <source>Specify a kernel file to load</source>
        <translation>Zadejte soubor jádra k načtení</translation>
    </message>
    <message>
        <source>&amp;Kernel:</source>
        <translation>&amp;Jádro:</translation>
    </message>
    <message>
        <source>Specify parameters and options to pass to the kernel</source>
        <translation>Zadejte parametry a volby, které se předají jádru</translation>
    </message>
    <message>
        <source>&amp;Options:</source>
        <translation>&amp;Parametry:</translation>
    </message>
    <message>
        <source>Specify a floppy/hard disk image, or CD image (ISO) file to load</source>
        <translation>Zadejte soubor s obrazem diskety, pevného disku nebo CD (ISO) k načtení</translation>
    </message>
    <message>
        <source>Select kernel file</source>
        <translation>Vybrat soubor jádra</translation>
    </message>
    <message>
        <source>Specify an initrd file to load</source>
        <translation>Zadejte soubor initrd k načtení</translation>
    </message>
    <message>
        <source>Init&amp;rd:</source>
        <translation>Init&amp;rd:</translation>
    </message>
    <message>
        <source>Select disk image file</source>
        <translation>Vybrat soubor s obrazem disku</translation>
    </message>
    <message>
        <source>Select initrd file</source>
        <translation>Vybrat soubor initrd</translation>
    </message>
    <message>
        <source>Select syslinux.cfg or isolinux.cfg file</source>
        <translation>Vybrat soubor syslinux.cfg nebo isolinux.cfg</translation>
    </message>
    <message>
        <source>Space to reserve for user files which are preserved across reboots. Works only for LiveUSBs for Ubuntu and derivatives. If value exceeds drive capacity, the maximum space available will be used.</source>
        <translation>Místo vyhrazené pro uživatelské soubory, které zůstanou zachovány i po restartu. Funguje jen u LiveUSB s Ubuntu a odvozenými distribucemi. Pokud hodnota přesáhne kapacitu disku, použije se veškeré dostupné místo.</translation>
    </message>
    <message>
        <source>Space used to preserve files across reboots (Ubuntu only):</source>
        <translation>Místo pro soubory zachované po restartu (jen Ubuntu):</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Select the installation target type</source>
        <translation>Vyberte typ cíle instalace</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>&amp;Typ:</translation>
    </message>
    <message>
        <source>Select the target drive to install to</source>
        <translation>Vyberte cílový disk pro instalaci</translation>
    </message>
    <message>
        <source>Dri&amp;ve:</source>
        <translation>Di&amp;sk:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>1. Downloading Files</source>
        <translation>1. Stahování souborů</translation>
    </message>
    <message>
        <source>2. Extracting and Copying Files</source>
        <translation>2. Rozbalování a kopírování souborů</translation>
    </message>
    <message>
        <source>3. Installing Bootloader</source>
        <translation>3. Instalace zavaděče</translation>
    </message>
    <message>
        <source>4. Installation Complete</source>
        <translation>4. Instalace dokončena</translation>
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
        <translation>Nutno spustit jako root</translation>
    </message>
    <message>
        <source>%2 must be run as root. Close it, and re-run using either:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;or:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</source>
        <translation>Program %2 je nutné spustit jako root. Zavřete jej a spusťte znovu příkazem:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;nebo:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Uninstaller</source>
        <translation>Odinstalace programu %1</translation>
    </message>
    <message>
        <source>%1 is currently installed. Remove the existing version?</source>
        <translation>Program %1 je už nainstalován. Odstranit stávající verzi?</translation>
    </message>
    <message>
        <source>Uninstallation Complete</source>
        <translation>Odinstalace dokončena</translation>
    </message>
    <message>
        <source>%1 has been uninstalled.</source>
        <translation>Program %1 byl odinstalován.</translation>
    </message>
    <message>
        <source>%1 could not be removed completely. Start it again for another try.</source>
        <translation>Program %1 se nepodařilo úplně odstranit. Pro další pokus jej spusťte znovu.</translation>
    </message>
    <message>
        <source>To use %1 without removing the installation, delete the file %2.</source>
        <translation>Chcete-li používat %1 bez odstranění instalace, smažte soubor %2.</translation>
    </message>
    <message>
        <source>The installed files were not found in /boot. If /boot is a partition of its own, mount it and start %1 again.</source>
        <translation>Nainstalované soubory nebyly v /boot nalezeny. Pokud je /boot samostatný oddíl, připojte jej a spusťte %1 znovu.</translation>
    </message>
</context>
</TS>
