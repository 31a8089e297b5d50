<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca">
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
        <translation>Obre un fitxer d&apos;imatge de disc</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tots els fitxers</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Floppy</source>
        <translation>Disquet</translation>
    </message>
    <message>
        <source>Open Kernel File</source>
        <translation>Obre un fitxer de nucli</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tots els fitxers (*)</translation>
    </message>
    <message>
        <source>Open Initrd File</source>
        <translation>Obre un fitxer initrd</translation>
    </message>
    <message>
        <source>Open Bootloader Config File</source>
        <translation>Obre un fitxer de configuració del gestor d&apos;arrencada</translation>
    </message>
    <message>
        <source>Insert a USB flash drive</source>
        <translation>Connecteu una memòria USB</translation>
    </message>
    <message>
        <source>No USB flash drives were found. If you have already inserted a USB drive, try reformatting it as FAT32.</source>
        <translation>No s&apos;ha trobat cap memòria USB. Si ja n&apos;heu connectat una, proveu de tornar-la a formatar com a FAT32.</translation>
    </message>
    <message>
        <source>%1 not mounted</source>
        <translation>%1 no està muntat</translation>
    </message>
    <message>
        <source>You must first mount the USB drive %1 to a mountpoint. Most distributions will do this automatically after you remove and reinsert the USB drive.</source>
        <translation>Primer heu de muntar la unitat USB %1 en un punt de muntatge. La majoria de distribucions ho fan automàticament quan desconnecteu la unitat i la torneu a connectar.</translation>
    </message>
    <message>
        <source>Select a distro</source>
        <translation>Seleccioneu una distribució</translation>
    </message>
    <message>
        <source>You must select a distribution to load.</source>
        <translation>Heu de seleccionar la distribució que voleu carregar.</translation>
    </message>
    <message>
        <source>Select a disk image file</source>
        <translation>Seleccioneu un fitxer d&apos;imatge de disc</translation>
    </message>
    <message>
        <source>You must select a disk image file to load.</source>
        <translation>Heu de seleccionar el fitxer d&apos;imatge de disc que voleu carregar.</translation>
    </message>
    <message>
        <source>Select a kernel and/or initrd file</source>
        <translation>Seleccioneu un fitxer de nucli, un initrd o tots dos</translation>
    </message>
    <message>
        <source>You must select a kernel and/or initrd file to load.</source>
        <translation>Heu de seleccionar un fitxer de nucli, un fitxer initrd o tots dos per a carregar-los.</translation>
    </message>
    <message>
        <source>Diskimage file not found</source>
        <translation>No s&apos;ha trobat el fitxer d&apos;imatge de disc</translation>
    </message>
    <message>
        <source>The specified diskimage file %1 does not exist.</source>
        <translation>El fitxer d&apos;imatge de disc indicat, %1, no existeix.</translation>
    </message>
    <message>
        <source>Kernel file not found</source>
        <translation>No s&apos;ha trobat el fitxer de nucli</translation>
    </message>
    <message>
        <source>The specified kernel file %1 does not exist.</source>
        <translation>El fitxer de nucli indicat, %1, no existeix.</translation>
    </message>
    <message>
        <source>Initrd file not found</source>
        <translation>No s&apos;ha trobat el fitxer initrd</translation>
    </message>
    <message>
        <source>The specified initrd file %1 does not exist.</source>
        <translation>El fitxer initrd indicat, %1, no existeix.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Baixat:&lt;/b&gt; %1 de %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Copiat:&lt;/b&gt; %1 de %2</translation>
    </message>
    <message>
        <source>(Current)</source>
        <translation>(en curs)</translation>
    </message>
    <message>
        <source>(Done)</source>
        <translation>(fet)</translation>
    </message>
    <message>
        <source>%1 exists, overwrite?</source>
        <translation>%1 ja existeix. Voleu sobreescriure&apos;l?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Press &apos;Yes to All&apos; to overwrite it and not be prompted again, &apos;Yes&apos; to overwrite files on an individual basis, and &apos;No&apos; to retain your existing version. If in doubt, press &apos;Yes to All&apos;.</source>
        <translation>El fitxer %1 ja existeix. Premeu «Sí a tot» per a sobreescriure&apos;l i que no se us torni a preguntar, «Sí» per a sobreescriure els fitxers d&apos;un en un o «No» per a conservar la versió existent. En cas de dubte, premeu «Sí a tot».</translation>
    </message>
    <message>
        <source>%1 is out of space, abort installation?</source>
        <translation>No queda espai a %1. Voleu interrompre la instal·lació?</translation>
    </message>
    <message>
        <source>The directory %1 is out of space. Press &apos;Yes&apos; to abort installation, &apos;No&apos; to ignore this error and attempt to continue installation, and &apos;No to All&apos; to ignore all out-of-space errors.</source>
        <translation>No queda espai a la carpeta %1. Premeu «Sí» per a interrompre la instal·lació, «No» per a ignorar aquest error i intentar continuar o «No a tot» per a ignorar tots els errors de manca d&apos;espai.</translation>
    </message>
    <message>
        <source>either</source>
        <translation>qualsevol dels dos modes d&apos;instal·lació</translation>
    </message>
    <message>
        <source>LiveUSB persistence</source>
        <translation>el mode d&apos;instal·lació LiveUSB amb persistència</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>No s&apos;ha trobat %1</translation>
    </message>
    <message>
        <source>%1 not found. This is required for %2 install mode.
Install the &quot;%3&quot; package or your distribution&apos;s equivalent.</source>
        <translation>No s&apos;ha trobat %1. És necessari per a utilitzar %2.
Instal·leu el paquet «%3» o l&apos;equivalent de la vostra distribució.</translation>
    </message>
    <message>
        <source>== Select Version ==</source>
        <translation>== Seleccioneu una versió ==</translation>
    </message>
    <message>
        <source>Welcome to &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt;, the Live Drive Maker. Usage:&lt;ol&gt;&lt;li&gt;Select a distribution and version to download from the list above, or manually specify files to load below.&lt;/li&gt;&lt;li&gt;Select an installation type, and press OK to begin installing.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>Us donem la benvinguda al &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt;, el creador d&apos;unitats autònomes. Com s&apos;utilitza:&lt;ol&gt;&lt;li&gt;Trieu a la llista de dalt la distribució i la versió que voleu baixar, o indiqueu a sota els fitxers que voleu carregar.&lt;/li&gt;&lt;li&gt;Trieu un tipus d&apos;instal·lació i premeu «D&apos;acord» per a començar.&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>== Select Distribution ==</source>
        <translation>== Seleccioneu una distribució ==</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>Unitat USB</translation>
    </message>
    <message>
        <source>Hard Disk</source>
        <translation>Disc dur</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracting compressed iso:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;S&apos;està extraient la ISO comprimida:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>Extracting bootloader configuration</source>
        <translation>S&apos;està extraient la configuració del gestor d&apos;arrencada</translation>
    </message>
    <message>
        <source>Locating kernel file in %1</source>
        <translation>S&apos;està cercant el fitxer de nucli a %1</translation>
    </message>
    <message>
        <source>Locating initrd file in %1</source>
        <translation>S&apos;està cercant el fitxer initrd a %1</translation>
    </message>
    <message>
        <source>Copying kernel file from %1</source>
        <translation>S&apos;està copiant el fitxer de nucli des de %1</translation>
    </message>
    <message>
        <source>Copying initrd file from %1</source>
        <translation>S&apos;està copiant el fitxer initrd des de %1</translation>
    </message>
    <message>
        <source>The disk image %1 holds an unsafe file name: %2</source>
        <translation>La imatge de disc %1 conté un nom de fitxer insegur: %2</translation>
    </message>
    <message>
        <source>Could not read the disk image %1.</source>
        <translation>No s&apos;ha pogut llegir la imatge de disc %1.</translation>
    </message>
    <message>
        <source>Extracting files, please wait...</source>
        <translation>S&apos;estan extraient els fitxers, espereu…</translation>
    </message>
    <message>
        <source>&lt;b&gt;Archive:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Arxiu:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Origen:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Destinació:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; 0 of %1 files</source>
        <translation>&lt;b&gt;Extrets:&lt;/b&gt; 0 de %1 fitxers</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; %1 (%2)</source>
        <translation>&lt;b&gt;Origen:&lt;/b&gt; %1 (%2)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1%2</source>
        <translation>&lt;b&gt;Destinació:&lt;/b&gt; %1%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files</source>
        <translation>&lt;b&gt;Extrets:&lt;/b&gt; %1 de %2 fitxers</translation>
    </message>
    <message>
        <source>Setting up persistence</source>
        <translation>S&apos;està configurant la persistència</translation>
    </message>
    <message>
        <source>Could not format the persistence file %1.</source>
        <translation>No s&apos;ha pogut formatar el fitxer de persistència %1.</translation>
    </message>
    <message>
        <source>Syncing filesystems</source>
        <translation>S&apos;estan sincronitzant els sistemes de fitxers</translation>
    </message>
    <message>
        <source>After rebooting, select the Brinvale menu entry to boot.%1</source>
        <translation>Després de reiniciar, trieu l&apos;entrada Brinvale al menú d&apos;arrencada.%1</translation>
    </message>
    <message>
        <source>After rebooting, select the USB boot option in the BIOS boot menu.%1</source>
        <translation>Després de reiniciar, trieu l&apos;opció USB al menú d&apos;arrencada del BIOS.%1</translation>
    </message>
    <message>
        <source>This computer does not start with GRUB: %1 does not exist.</source>
        <translation>Aquest ordinador no arrenca amb el GRUB: %1 no existeix.</translation>
    </message>
    <message>
        <source>Configuring grub2 on %1</source>
        <translation>S&apos;està configurant el grub2 a %1</translation>
    </message>
    <message>
        <source>Configuring grub on %1</source>
        <translation>S&apos;està configurant el grub a %1</translation>
    </message>
    <message>
        <source>Could not mark the partition %1 as active.</source>
        <translation>No s&apos;ha pogut marcar la partició %1 com a activa.</translation>
    </message>
    <message>
        <source>%1 has a GPT partition table, but an MBR partition table is needed.</source>
        <translation>%1 té una taula de particions GPT, però cal una taula de particions MBR.</translation>
    </message>
    <message>
        <source>Could not write the boot code to %1.</source>
        <translation>No s&apos;ha pogut escriure el codi d&apos;arrencada a %1.</translation>
    </message>
    <message>
        <source>Installing extlinux to %1</source>
        <translation>S&apos;està instal·lant l&apos;extlinux a %1</translation>
    </message>
    <message>
        <source>Could not install the boot loader on %1.</source>
        <translation>No s&apos;ha pogut instal·lar el gestor d&apos;arrencada a %1.</translation>
    </message>
    <message>
        <source>Installing syslinux to %1</source>
        <translation>S&apos;està instal·lant el syslinux a %1</translation>
    </message>
    <message>
        <source>Downloading files, please wait...</source>
        <translation>S&apos;estan baixant els fitxers, espereu…</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;b&gt;Origen:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Destinació:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Baixat:&lt;/b&gt; 0 bytes</translation>
    </message>
    <message>
        <source>The file is too small: %1</source>
        <translation>El fitxer és massa petit: %1</translation>
    </message>
    <message>
        <source>Searching in &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>S&apos;està cercant a &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>%1/%2 matches in &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</source>
        <translation>%1/%2 coincidències a &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</translation>
    </message>
    <message>
        <source>No entry of the boot menu has its kernel on %1.</source>
        <translation>Cap entrada del menú d&apos;arrencada no té el nucli a %1.</translation>
    </message>
    <message>
        <source>These files could not be written to %1: %2</source>
        <translation>No s&apos;han pogut escriure aquests fitxers a %1: %2</translation>
    </message>
    <message>
        <source>Download of %1 %2 from %3 failed. Please try downloading the ISO file from the website directly and supply it via the diskimage option.</source>
        <translation>No s&apos;ha pogut baixar %1 %2 des de %3. Proveu de baixar el fitxer ISO directament del lloc web i indiqueu-lo a l&apos;opció «Imatge de disc».</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2.</source>
        <translation>No s&apos;ha pogut copiar %1 a %2.</translation>
    </message>
    <message>
        <source>Copying file, please wait...</source>
        <translation>S&apos;està copiant el fitxer, espereu…</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Copiat:&lt;/b&gt; 0 bytes</translation>
    </message>
    <message>
        <source>Could not read %1.</source>
        <translation>No s&apos;ha pogut llegir %1.</translation>
    </message>
    <message>
        <source>Could not write %1.</source>
        <translation>No s&apos;ha pogut escriure %1.</translation>
    </message>
    <message>
        <source>Could not remove %1.</source>
        <translation>No s&apos;ha pogut suprimir %1.</translation>
    </message>
    <message>
        <source>The installation was aborted because %1 is out of space.</source>
        <translation>S&apos;ha interromput la instal·lació perquè no queda espai a %1.</translation>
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
        <translation>Pot ser que la imatge estigui incompleta, malmesa o xifrada. Torneu-la a baixar o trieu-ne una altra.</translation>
    </message>
    <message>
        <source>%1 is on the disk that this system runs from. Choose another drive.</source>
        <translation>%1 es troba al disc des del qual s&apos;executa aquest sistema. Trieu una altra unitat.</translation>
    </message>
    <message>
        <source>Choose another drive, or copy your files off this one and set it up anew with an MBR partition table and a FAT32 partition.</source>
        <translation>Trieu una altra unitat, o copieu els fitxers d&apos;aquesta a un altre lloc i torneu-la a preparar amb una taula de particions MBR i una partició FAT32.</translation>
    </message>
    <message>
        <source>%1 holds a file system of type %2, but FAT32, ext2, ext3 or ext4 is needed.</source>
        <translation>%1 té un sistema de fitxers de tipus %2, però cal FAT32, ext2, ext3 o ext4.</translation>
    </message>
    <message>
        <source>No mirror has a matching file.</source>
        <translation>Cap rèplica no té un fitxer coincident.</translation>
    </message>
    <message>
        <source>No server is known for this entry.</source>
        <translation>No es coneix cap servidor per a aquesta entrada.</translation>
    </message>
    <message>
        <source>The server sent a web page in place of the file.</source>
        <translation>El servidor ha enviat una pàgina web en lloc del fitxer.</translation>
    </message>
    <message>
        <source>%1 was unmounted during the installation. Mount it again, and start the installation anew.</source>
        <translation>%1 s&apos;ha desmuntat durant la instal·lació. Munteu-lo de nou i comenceu la instal·lació des del principi.</translation>
    </message>
    <message>
        <source>Not a file</source>
        <translation>No és un fitxer</translation>
    </message>
    <message>
        <source>%1 is a pipe or a device, which cannot be read as a file. Choose a file.</source>
        <translation>%1 és una canonada o un dispositiu, que no es pot llegir com a fitxer. Trieu un fitxer.</translation>
    </message>
    <message>
        <source>The start option %1 needs a value.</source>
        <translation>L&apos;opció d&apos;inici %1 necessita un valor.</translation>
    </message>
    <message>
        <source>The start option %1 does not take the value &quot;%2&quot;.</source>
        <translation>L&apos;opció d&apos;inici %1 no admet el valor «%2».</translation>
    </message>
    <message>
        <source>Give one of these: %1.</source>
        <translation>Indiqueu un d&apos;aquests valors: %1.</translation>
    </message>
    <message>
        <source>Unknown start option value</source>
        <translation>Valor desconegut d&apos;una opció d&apos;inici</translation>
    </message>
    <message>
        <source>The start option action=listdistros lists the values there are.</source>
        <translation>L&apos;opció d&apos;inici action=listdistros mostra els valors disponibles.</translation>
    </message>
    <message>
        <source>Put it after the start option distribution.</source>
        <translation>Poseu-la després de l&apos;opció d&apos;inici distribution.</translation>
    </message>
    <message>
        <source>Give the path of a boot configuration file.</source>
        <translation>Indiqueu el camí d&apos;un fitxer de configuració d&apos;arrencada.</translation>
    </message>
    <message>
        <source>Could not read the file %1 of the start option %2.</source>
        <translation>No s&apos;ha pogut llegir el fitxer %1 de l&apos;opció d&apos;inici %2.</translation>
    </message>
    <message>
        <source>Give a partition, such as /dev/sdb1.</source>
        <translation>Indiqueu una partició, com ara /dev/sdb1.</translation>
    </message>
    <message>
        <source>Give a whole number of MB from 0 to %1.</source>
        <translation>Indiqueu un nombre enter de MB de 0 a %1.</translation>
    </message>
    <message>
        <source>The image&apos;s default entry starts a multiboot kernel, such as Xen, through a module of its own boot loader, and that cannot start from the drive. Choose another image.</source>
        <translation>L&apos;entrada per defecte de la imatge inicia un nucli multiboot, com ara Xen, per mitjà d&apos;un mòdul del seu propi gestor d&apos;arrencada, i això no pot arrencar des de la unitat. Trieu una altra imatge.</translation>
    </message>
    <message>
        <source>The GRUB menu %1 is a link to %2, which does not exist. Mount the file system that holds it, and start the installation again.</source>
        <translation>El menú del GRUB %1 és un enllaç a %2, que no existeix. Munteu el sistema de fitxers que el conté i torneu a començar la instal·lació.</translation>
    </message>
    <message>
        <source>There is no GRUB menu to add the entries to: neither %1 nor %2 exists.</source>
        <translation>No hi ha cap menú del GRUB on afegir les entrades: no existeix ni %1 ni %2.</translation>
    </message>
    <message>
        <source>%1 lies on %2, which is not a plain disk partition. LVM, RAID and encrypted volumes are not supported.</source>
        <translation>%1 es troba a %2, que no és una partició de disc normal. No s&apos;admeten els volums LVM, RAID ni xifrats.</translation>
    </message>
    <message>
        <source>/boot holds the files of an earlier installation of %1, but the file %2 that marks it is missing. To remove that installation first, write the two lines &quot;[General]&quot; and &quot;Location=/&quot; into %2, and start %1 again.</source>
        <translation>/boot conté els fitxers d&apos;una instal·lació anterior del %1, però falta el fitxer %2 que la identifica. Per a suprimir primer aquella instal·lació, escriviu les dues línies «[General]» i «Location=/» a %2 i torneu a iniciar el %1.</translation>
    </message>
    <message>
        <source>The FAT file system on %1 has sectors of %2 bytes, but the boot loader needs sectors of %3 bytes, as the drive has.</source>
        <translation>El sistema de fitxers FAT de %1 té sectors de %2 bytes, però el gestor d&apos;arrencada necessita sectors de %3 bytes, com els de la unitat.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew with the usual settings.</source>
        <translation>Copieu els fitxers de la unitat a un altre lloc i torneu-la a formatar amb la configuració habitual.</translation>
    </message>
    <message>
        <source>The FAT32 file system on %1 has fewer clusters than the boot loader needs.</source>
        <translation>El sistema de fitxers FAT32 de %1 té menys clústers dels que necessita el gestor d&apos;arrencada.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew as FAT16, or as FAT32 with smaller clusters.</source>
        <translation>Copieu els fitxers de la unitat a un altre lloc i torneu-la a formatar com a FAT16, o com a FAT32 amb clústers més petits.</translation>
    </message>
    <message>
        <source>The file system on %1 uses bigalloc, which the boot loader cannot read.</source>
        <translation>El sistema de fitxers de %1 fa servir bigalloc, i el gestor d&apos;arrencada no el pot llegir.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew without bigalloc.</source>
        <translation>Copieu els fitxers de la unitat a un altre lloc i torneu-la a formatar sense bigalloc.</translation>
    </message>
    <message>
        <source>Another installation is writing to %1. Wait until it has ended, then start this one again.</source>
        <translation>Una altra instal·lació està escrivint a %1. Espereu que acabi i, després, torneu a començar aquesta instal·lació.</translation>
    </message>
    <message>
        <source>Another program keeps writing to %1. Let it finish, then start the installation again.</source>
        <translation>Un altre programa continua escrivint a %1. Deixeu que acabi i, després, torneu a començar la instal·lació.</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>No és un fitxer normal.</translation>
    </message>
    <message>
        <source>The image&apos;s default entry runs a module of its own boot loader that picks another entry by what it finds on the PC, and which entry it picks cannot be told beforehand. Choose another image.</source>
        <translation>L&apos;entrada per defecte de la imatge executa un mòdul del seu propi gestor d&apos;arrencada que tria una altra entrada segons el que troba a l&apos;ordinador, i no es pot saber per endavant quina entrada triarà. Trieu una altra imatge.</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image in a way that cannot be unpacked here. Choose another image.</source>
        <translation>%1 està desat comprimit a la imatge d&apos;una manera que no es pot descomprimir aquí. Trieu una altra imatge.</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image, and its data is damaged.</source>
        <translation>%1 està desat comprimit a la imatge, i les seves dades estan malmeses.</translation>
    </message>
    <message>
        <source>A process that this program started to keep %1 safe was stopped while the drive was written. Start the installation again.</source>
        <translation>Un procés que aquest programa havia iniciat per protegir %1 s&apos;ha aturat mentre s&apos;escrivia a la unitat. Torneu a començar la instal·lació.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 on %2, which has %3 free.</source>
        <translation>Els fitxers d&apos;aquesta instal·lació necessiten %1 a %2, que té %3 lliures.</translation>
    </message>
    <message>
        <source>The installation was stopped before it was finished.</source>
        <translation>La instal·lació s&apos;ha aturat abans d&apos;acabar.</translation>
    </message>
    <message>
        <source>The image&apos;s boot menu %1 is larger than 1 MiB, so it was not read, and what the image starts cannot be told. Choose another image.</source>
        <translation>El menú d&apos;arrencada %1 de la imatge ocupa més d&apos;1 MiB, de manera que no s&apos;ha llegit i no es pot saber què arrenca la imatge. Trieu una altra imatge.</translation>
    </message>
    <message>
        <source>%1 exists already. A hard-disk installation replaces no file in /boot: move it elsewhere, or install without persistence.</source>
        <translation>%1 ja existeix. Una instal·lació al disc dur no substitueix cap fitxer de /boot: moveu-lo a un altre lloc o instal·leu sense persistència.</translation>
    </message>
    <message>
        <source>The FAT file system on %1 claims more room than its partition has.</source>
        <translation>El sistema de fitxers FAT de %1 declara més espai del que té la seva partició.</translation>
    </message>
    <message>
        <source>The FAT16 file system on %1 has more clusters than the boot loader reads as FAT16.</source>
        <translation>El sistema de fitxers FAT16 de %1 té més clústers dels que el gestor d&apos;arrencada llegeix com a FAT16.</translation>
    </message>
    <message>
        <source>%1 is too large for the file system on %2, which holds files of up to %3.</source>
        <translation>%1 és massa gran per al sistema de fitxers de %2, que admet fitxers de com a màxim %3.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 new files and folders on %2, which has room for %3.</source>
        <translation>Els fitxers d&apos;aquesta instal·lació necessiten %1 fitxers i carpetes nous a %2, que té lloc per a %3.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 entries in the top folder of %2, which has %3 free.</source>
        <translation>Els fitxers d&apos;aquesta instal·lació necessiten %1 entrades a la carpeta arrel de %2, que en té %3 de lliures.</translation>
    </message>
    <message>
        <source>%1 exists already, though no installation of %2 is there to have written it. Move it elsewhere, and start the installation again.</source>
        <translation>%1 ja existeix, tot i que no hi ha cap instal·lació del %2 que l&apos;hagi pogut escriure. Moveu-lo a un altre lloc i torneu a començar la instal·lació.</translation>
    </message>
</context>
<context>
    <name>brinvaleui</name>
    <message>
        <source>Select from a list of supported distributions</source>
        <translation>Trieu en una llista de distribucions compatibles</translation>
    </message>
    <message>
        <source>&amp;Distribution</source>
        <translation>&amp;Distribució</translation>
    </message>
    <message>
        <source>Select the distribution version</source>
        <translation>Seleccioneu la versió de la distribució</translation>
    </message>
    <message>
        <source>Specify a disk image file to load</source>
        <translation>Indiqueu el fitxer d&apos;imatge de disc que voleu carregar</translation>
    </message>
    <message>
        <source>Disk&amp;image</source>
        <translation>&amp;Imatge de disc</translation>
    </message>
    <message>
        <source>Manually specify a kernel and initrd to load</source>
        <translation>Indiqueu manualment el nucli i l&apos;initrd que voleu carregar</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>&amp;Personalitzat</translation>
    </message>
    <message>
        <source>Select the disk image type</source>
        <translation>Seleccioneu el tipus d&apos;imatge de disc</translation>
    </message>
    <message>
        <source>Specify a kernel file to load</source>
        <translation>Indiqueu el fitxer de nucli que voleu carregar</translation>
    </message>
    <message>
        <source>&amp;Kernel:</source>
        <translation>&amp;Nucli:</translation>
    </message>
    <message>
        <source>Specify parameters and options to pass to the kernel</source>
        <translation>Indiqueu els paràmetres i les opcions que es passaran al nucli</translation>
    </message>
    <message>
        <source>&amp;Options:</source>
        <translation>&amp;Opcions:</translation>
    </message>
    <message>
        <source>Specify a floppy/hard disk image, or CD image (ISO) file to load</source>
        <translation>Indiqueu la imatge de disquet, de disc dur o de CD (ISO) que voleu carregar</translation>
    </message>
    <message>
        <source>Select kernel file</source>
        <translation>Selecciona el fitxer de nucli</translation>
    </message>
    <message>
        <source>Specify an initrd file to load</source>
        <translation>Indiqueu el fitxer initrd que voleu carregar</translation>
    </message>
    <message>
        <source>Init&amp;rd:</source>
        <translation>Init&amp;rd:</translation>
    </message>
    <message>
        <source>Select disk image file</source>
        <translation>Selecciona el fitxer d&apos;imatge de disc</translation>
    </message>
    <message>
        <source>Select initrd file</source>
        <translation>Selecciona el fitxer initrd</translation>
    </message>
    <message>
        <source>Select syslinux.cfg or isolinux.cfg file</source>
        <translation>Selecciona el fitxer syslinux.cfg o isolinux.cfg</translation>
    </message>
    <message>
        <source>Space to reserve for user files which are preserved across reboots. Works only for LiveUSBs for Ubuntu and derivatives. If value exceeds drive capacity, the maximum space available will be used.</source>
        <translation>Espai reservat per als fitxers de l&apos;usuari que es conserven en reiniciar. Només funciona amb els LiveUSB d&apos;Ubuntu i derivades. Si el valor supera la capacitat de la unitat, s&apos;utilitzarà tot l&apos;espai disponible.</translation>
    </message>
    <message>
        <source>Space used to preserve files across reboots (Ubuntu only):</source>
        <translation>Espai per a conservar fitxers en reiniciar (només Ubuntu):</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Select the installation target type</source>
        <translation>Seleccioneu el tipus de destinació de la instal·lació</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>&amp;Tipus:</translation>
    </message>
    <message>
        <source>Select the target drive to install to</source>
        <translation>Seleccioneu la unitat on voleu fer la instal·lació</translation>
    </message>
    <message>
        <source>Dri&amp;ve:</source>
        <translation>&amp;Unitat:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>D&apos;acord</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel·la</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Surt</translation>
    </message>
    <message>
        <source>1. Downloading Files</source>
        <translation>1. Baixada dels fitxers</translation>
    </message>
    <message>
        <source>2. Extracting and Copying Files</source>
        <translation>2. Extracció i còpia dels fitxers</translation>
    </message>
    <message>
        <source>3. Installing Bootloader</source>
        <translation>3. Instal·lació del gestor d&apos;arrencada</translation>
    </message>
    <message>
        <source>4. Installation Complete</source>
        <translation>4. Instal·lació completada</translation>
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
        <translation>Cal executar-lo com a root</translation>
    </message>
    <message>
        <source>%2 must be run as root. Close it, and re-run using either:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;or:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</source>
        <translation>El %2 s&apos;ha d&apos;executar com a root. Tanqueu-lo i torneu-lo a executar amb:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;o bé:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Uninstaller</source>
        <translation>Desinstal·lador del %1</translation>
    </message>
    <message>
        <source>%1 is currently installed. Remove the existing version?</source>
        <translation>El %1 ja està instal·lat. Voleu suprimir la versió existent?</translation>
    </message>
    <message>
        <source>Uninstallation Complete</source>
        <translation>Desinstal·lació completada</translation>
    </message>
    <message>
        <source>%1 has been uninstalled.</source>
        <translation>S&apos;ha desinstal·lat el %1.</translation>
    </message>
    <message>
        <source>%1 could not be removed completely. Start it again for another try.</source>
        <translation>No s&apos;ha pogut suprimir completament el %1. Inicieu-lo de nou per a tornar-ho a provar.</translation>
    </message>
    <message>
        <source>To use %1 without removing the installation, delete the file %2.</source>
        <translation>Per a utilitzar el %1 sense eliminar la instal·lació, suprimiu el fitxer %2.</translation>
    </message>
    <message>
        <source>The installed files were not found in /boot. If /boot is a partition of its own, mount it and start %1 again.</source>
        <translation>No s&apos;han trobat els fitxers instal·lats a /boot. Si /boot és una partició separada, munteu-la i torneu a iniciar el %1.</translation>
    </message>
</context>
</TS>
