<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
        <translation>Abrir un ficheru d&apos;imaxe de discu</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tolos ficheros</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Floppy</source>
        <translation>Disquete</translation>
    </message>
    <message>
        <source>Open Kernel File</source>
        <translation>Abrir un ficheru de nucleu</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tolos ficheros (*)</translation>
    </message>
    <message>
        <source>Open Initrd File</source>
        <translation>Abrir un ficheru initrd</translation>
    </message>
    <message>
        <source>Open Bootloader Config File</source>
        <translation>Abrir un ficheru de configuración del xestor d&apos;arrinque</translation>
    </message>
    <message>
        <source>Insert a USB flash drive</source>
        <translation>Conecta una memoria USB</translation>
    </message>
    <message>
        <source>No USB flash drives were found. If you have already inserted a USB drive, try reformatting it as FAT32.</source>
        <translation>Nun s&apos;atopó nenguna memoria USB. Si yá conectesti una, prueba a volver formatiala como FAT32.</translation>
    </message>
    <message>
        <source>%1 not mounted</source>
        <translation>%1 nun ta montáu</translation>
    </message>
    <message>
        <source>You must first mount the USB drive %1 to a mountpoint. Most distributions will do this automatically after you remove and reinsert the USB drive.</source>
        <translation>Primero tienes de montar la unidá USB %1 nun puntu de montaxe. La mayoría de les distribuciones failo automáticamente al sacar la unidá y volver conectala.</translation>
    </message>
    <message>
        <source>Select a distro</source>
        <translation>Escueyi una distribución</translation>
    </message>
    <message>
        <source>You must select a distribution to load.</source>
        <translation>Tienes d&apos;escoyer la distribución que quies cargar.</translation>
    </message>
    <message>
        <source>Select a disk image file</source>
        <translation>Escueyi un ficheru d&apos;imaxe de discu</translation>
    </message>
    <message>
        <source>You must select a disk image file to load.</source>
        <translation>Tienes d&apos;escoyer el ficheru d&apos;imaxe de discu que quies cargar.</translation>
    </message>
    <message>
        <source>Select a kernel and/or initrd file</source>
        <translation>Escueyi un ficheru de nucleu, un initrd o dambos</translation>
    </message>
    <message>
        <source>You must select a kernel and/or initrd file to load.</source>
        <translation>Tienes d&apos;escoyer un ficheru de nucleu, un ficheru initrd o dambos pa cargalos.</translation>
    </message>
    <message>
        <source>Diskimage file not found</source>
        <translation>Nun s&apos;atopó&apos;l ficheru d&apos;imaxe de discu</translation>
    </message>
    <message>
        <source>The specified diskimage file %1 does not exist.</source>
        <translation>El ficheru d&apos;imaxe de discu indicáu, %1, nun esiste.</translation>
    </message>
    <message>
        <source>Kernel file not found</source>
        <translation>Nun s&apos;atopó&apos;l ficheru de nucleu</translation>
    </message>
    <message>
        <source>The specified kernel file %1 does not exist.</source>
        <translation>El ficheru de nucleu indicáu, %1, nun esiste.</translation>
    </message>
    <message>
        <source>Initrd file not found</source>
        <translation>Nun s&apos;atopó&apos;l ficheru initrd</translation>
    </message>
    <message>
        <source>The specified initrd file %1 does not exist.</source>
        <translation>El ficheru initrd indicáu, %1, nun esiste.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Baxao:&lt;/b&gt; %1 de %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Copiao:&lt;/b&gt; %1 de %2</translation>
    </message>
    <message>
        <source>(Current)</source>
        <translation>(en cursu)</translation>
    </message>
    <message>
        <source>(Done)</source>
        <translation>(fecho)</translation>
    </message>
    <message>
        <source>%1 exists, overwrite?</source>
        <translation>%1 yá esiste. ¿Quies sobrescribilu?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Press &apos;Yes to All&apos; to overwrite it and not be prompted again, &apos;Yes&apos; to overwrite files on an individual basis, and &apos;No&apos; to retain your existing version. If in doubt, press &apos;Yes to All&apos;.</source>
        <translation>El ficheru %1 yá esiste. Primi «Sí a too» (Yes to All) pa sobrescribilu y que nun se t&apos;entrugue más, «Sí» (Yes) pa sobrescribir los ficheros ún per ún o «Non» (No) pa caltener la versión esistente. Si tienes duldes, primi «Sí a too».</translation>
    </message>
    <message>
        <source>%1 is out of space, abort installation?</source>
        <translation>Nun queda espaciu en %1. ¿Quies albortar la instalación?</translation>
    </message>
    <message>
        <source>The directory %1 is out of space. Press &apos;Yes&apos; to abort installation, &apos;No&apos; to ignore this error and attempt to continue installation, and &apos;No to All&apos; to ignore all out-of-space errors.</source>
        <translation>Nun queda espaciu na carpeta %1. Primi «Sí» (Yes) p&apos;albortar la instalación, «Non» (No) pa inorar esti error y tentar de siguir o «Non a too» (No to All) pa inorar tolos errores de falta d&apos;espaciu.</translation>
    </message>
    <message>
        <source>either</source>
        <translation>cualesquiera de los dos moos d&apos;instalación</translation>
    </message>
    <message>
        <source>LiveUSB persistence</source>
        <translation>el mou d&apos;instalación LiveUSB con persistencia</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>Nun s&apos;atopó %1</translation>
    </message>
    <message>
        <source>%1 not found. This is required for %2 install mode.
Install the &quot;%3&quot; package or your distribution&apos;s equivalent.</source>
        <translation>Nun s&apos;atopó %1. Fai falta pa poder usar %2.
Instala&apos;l paquete «%3» o l&apos;equivalente de la to distribución.</translation>
    </message>
    <message>
        <source>== Select Version ==</source>
        <translation>== Escueyi una versión ==</translation>
    </message>
    <message>
        <source>Welcome to &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt;, the Live Drive Maker. Usage:&lt;ol&gt;&lt;li&gt;Select a distribution and version to download from the list above, or manually specify files to load below.&lt;/li&gt;&lt;li&gt;Select an installation type, and press OK to begin installing.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>Afáyate en &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt;, el creador d&apos;unidaes live. Cómo s&apos;usa:&lt;ol&gt;&lt;li&gt;Escueyi na llista d&apos;arriba la distribución y la versión que quies baxar, o indica embaxo los ficheros que quies cargar.&lt;/li&gt;&lt;li&gt;Escueyi un tipu d&apos;instalación y primi Aceutar pa entamar.&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>== Select Distribution ==</source>
        <translation>== Escueyi una distribución ==</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>Unidá USB</translation>
    </message>
    <message>
        <source>Hard Disk</source>
        <translation>Discu duru</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracting compressed iso:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Estrayendo la ISO comprimida:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>Extracting bootloader configuration</source>
        <translation>Estrayendo la configuración del xestor d&apos;arrinque</translation>
    </message>
    <message>
        <source>Locating kernel file in %1</source>
        <translation>Buscando&apos;l ficheru de nucleu en %1</translation>
    </message>
    <message>
        <source>Locating initrd file in %1</source>
        <translation>Buscando&apos;l ficheru initrd en %1</translation>
    </message>
    <message>
        <source>Copying kernel file from %1</source>
        <translation>Copiando&apos;l ficheru de nucleu dende %1</translation>
    </message>
    <message>
        <source>Copying initrd file from %1</source>
        <translation>Copiando&apos;l ficheru initrd dende %1</translation>
    </message>
    <message>
        <source>The disk image %1 holds an unsafe file name: %2</source>
        <translation>La imaxe de discu %1 contién un nome de ficheru inseguru: %2</translation>
    </message>
    <message>
        <source>Could not read the disk image %1.</source>
        <translation>Nun se pudo lleer la imaxe de discu %1.</translation>
    </message>
    <message>
        <source>Extracting files, please wait...</source>
        <translation>Estrayendo los ficheros, espera…</translation>
    </message>
    <message>
        <source>&lt;b&gt;Archive:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Archivu:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Orixe:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Destín:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; 0 of %1 files</source>
        <translation>&lt;b&gt;Estrayíos:&lt;/b&gt; 0 de %1 ficheros</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; %1 (%2)</source>
        <translation>&lt;b&gt;Orixe:&lt;/b&gt; %1 (%2)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1%2</source>
        <translation>&lt;b&gt;Destín:&lt;/b&gt; %1%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files</source>
        <translation>&lt;b&gt;Estrayíos:&lt;/b&gt; %1 de %2 ficheros</translation>
    </message>
    <message>
        <source>Setting up persistence</source>
        <translation>Configurando la persistencia</translation>
    </message>
    <message>
        <source>Could not format the persistence file %1.</source>
        <translation>Nun se pudo formatiar el ficheru de persistencia %1.</translation>
    </message>
    <message>
        <source>Syncing filesystems</source>
        <translation>Sincronizando los sistemes de ficheros</translation>
    </message>
    <message>
        <source>After rebooting, select the Brinvale menu entry to boot.%1</source>
        <translation>Dempués de reaniciar, escueyi la entrada Brinvale nel menú d&apos;arrinque.%1</translation>
    </message>
    <message>
        <source>After rebooting, select the USB boot option in the BIOS boot menu.%1</source>
        <translation>Dempués de reaniciar, escueyi la opción USB nel menú d&apos;arrinque de la BIOS.%1</translation>
    </message>
    <message>
        <source>This computer does not start with GRUB: %1 does not exist.</source>
        <translation>Esti ordenador nun arrinca con GRUB: %1 nun esiste.</translation>
    </message>
    <message>
        <source>Configuring grub2 on %1</source>
        <translation>Configurando grub2 en %1</translation>
    </message>
    <message>
        <source>Configuring grub on %1</source>
        <translation>Configurando grub en %1</translation>
    </message>
    <message>
        <source>Could not mark the partition %1 as active.</source>
        <translation>Nun se pudo marcar la partición %1 como activa.</translation>
    </message>
    <message>
        <source>%1 has a GPT partition table, but an MBR partition table is needed.</source>
        <translation>%1 tien una tabla de particiones GPT, pero fai falta una tabla de particiones MBR.</translation>
    </message>
    <message>
        <source>Could not write the boot code to %1.</source>
        <translation>Nun se pudo escribir el códigu d&apos;arrinque en %1.</translation>
    </message>
    <message>
        <source>Installing extlinux to %1</source>
        <translation>Instalando extlinux en %1</translation>
    </message>
    <message>
        <source>Could not install the boot loader on %1.</source>
        <translation>Nun se pudo instalar el xestor d&apos;arrinque en %1.</translation>
    </message>
    <message>
        <source>Installing syslinux to %1</source>
        <translation>Instalando syslinux en %1</translation>
    </message>
    <message>
        <source>Downloading files, please wait...</source>
        <translation>Baxando los ficheros, espera…</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;b&gt;Orixe:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Destín:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Baxao:&lt;/b&gt; 0 bytes</translation>
    </message>
    <message>
        <source>The file is too small: %1</source>
        <translation>El ficheru ye demasiao pequeñu: %1</translation>
    </message>
    <message>
        <source>Searching in &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>Buscando en &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>%1/%2 matches in &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</source>
        <translation>%1/%2 coincidencies en &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</translation>
    </message>
    <message>
        <source>No entry of the boot menu has its kernel on %1.</source>
        <translation>Nenguna entrada del menú d&apos;arrinque tien el so nucleu en %1.</translation>
    </message>
    <message>
        <source>These files could not be written to %1: %2</source>
        <translation>Nun se pudieron escribir estos ficheros en %1: %2</translation>
    </message>
    <message>
        <source>Download of %1 %2 from %3 failed. Please try downloading the ISO file from the website directly and supply it via the diskimage option.</source>
        <translation>Nun se pudo baxar %1 %2 dende %3. Prueba a baxar el ficheru ISO direutamente del sitiu web ya indícalu na opción «Imaxe de discu».</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2.</source>
        <translation>Nun se pudo copiar %1 a %2.</translation>
    </message>
    <message>
        <source>Copying file, please wait...</source>
        <translation>Copiando&apos;l ficheru, espera…</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Copiao:&lt;/b&gt; 0 bytes</translation>
    </message>
    <message>
        <source>Could not read %1.</source>
        <translation>Nun se pudo lleer %1.</translation>
    </message>
    <message>
        <source>Could not write %1.</source>
        <translation>Nun se pudo escribir %1.</translation>
    </message>
    <message>
        <source>Could not remove %1.</source>
        <translation>Nun se pudo desaniciar %1.</translation>
    </message>
    <message>
        <source>The installation was aborted because %1 is out of space.</source>
        <translation>La instalación albortóse porque nun queda espaciu en %1.</translation>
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
        <translation>La imaxe pue tar incompleta, dañada o cifrada. Báxala otra vuelta o escueyi otra.</translation>
    </message>
    <message>
        <source>%1 is on the disk that this system runs from. Choose another drive.</source>
        <translation>%1 ta nel discu dende&apos;l que s&apos;executa esti sistema. Escueyi otra unidá.</translation>
    </message>
    <message>
        <source>Choose another drive, or copy your files off this one and set it up anew with an MBR partition table and a FAT32 partition.</source>
        <translation>Escueyi otra unidá, o copia los tos ficheros d&apos;esta a otru llugar y vuelvi preparala con una tabla de particiones MBR y una partición FAT32.</translation>
    </message>
    <message>
        <source>%1 holds a file system of type %2, but FAT32, ext2, ext3 or ext4 is needed.</source>
        <translation>%1 tien un sistema de ficheros de tipu %2, pero fai falta FAT32, ext2, ext3 o ext4.</translation>
    </message>
    <message>
        <source>No mirror has a matching file.</source>
        <translation>Nengún sirvidor espeyu tien un ficheru que concase.</translation>
    </message>
    <message>
        <source>No server is known for this entry.</source>
        <translation>Nun se conoz nengún sirvidor pa esta entrada.</translation>
    </message>
    <message>
        <source>The server sent a web page in place of the file.</source>
        <translation>El sirvidor unvió una páxina web en llugar del ficheru.</translation>
    </message>
    <message>
        <source>%1 was unmounted during the installation. Mount it again, and start the installation anew.</source>
        <translation>Desmontóse %1 durante la instalación. Vuelvi a montalo y anicia la instalación dende&apos;l principiu.</translation>
    </message>
    <message>
        <source>Not a file</source>
        <translation>Nun ye un ficheru</translation>
    </message>
    <message>
        <source>%1 is a pipe or a device, which cannot be read as a file. Choose a file.</source>
        <translation>%1 ye una tubería o un preséu, que nun se pue lleer como ficheru. Escueyi un ficheru.</translation>
    </message>
    <message>
        <source>The start option %1 needs a value.</source>
        <translation>La opción d&apos;aniciu %1 precisa un valor.</translation>
    </message>
    <message>
        <source>The start option %1 does not take the value &quot;%2&quot;.</source>
        <translation>La opción d&apos;aniciu %1 nun aceuta&apos;l valor «%2».</translation>
    </message>
    <message>
        <source>Give one of these: %1.</source>
        <translation>Indica ún d&apos;estos: %1.</translation>
    </message>
    <message>
        <source>Unknown start option value</source>
        <translation>Valor desconocíu d&apos;una opción d&apos;aniciu</translation>
    </message>
    <message>
        <source>The start option action=listdistros lists the values there are.</source>
        <translation>La opción d&apos;aniciu action=listdistros amuesa los valores que hai.</translation>
    </message>
    <message>
        <source>Put it after the start option distribution.</source>
        <translation>Ponla dempués de la opción d&apos;aniciu distribution.</translation>
    </message>
    <message>
        <source>Give the path of a boot configuration file.</source>
        <translation>Indica&apos;l camín d&apos;un ficheru de configuración d&apos;arrinque.</translation>
    </message>
    <message>
        <source>Could not read the file %1 of the start option %2.</source>
        <translation>Nun se pudo lleer el ficheru %1 de la opción d&apos;aniciu %2.</translation>
    </message>
    <message>
        <source>Give a partition, such as /dev/sdb1.</source>
        <translation>Indica una partición, como /dev/sdb1.</translation>
    </message>
    <message>
        <source>Give a whole number of MB from 0 to %1.</source>
        <translation>Indica un númberu enteru de MB de 0 a %1.</translation>
    </message>
    <message>
        <source>The image&apos;s default entry starts a multiboot kernel, such as Xen, through a module of its own boot loader, and that cannot start from the drive. Choose another image.</source>
        <translation>La entrada predeterminada de la imaxe anicia un nucleu multiboot, como Xen, per aciu d&apos;un módulu del so propiu xestor d&apos;arrinque, y eso nun pue arrancar dende la unidá. Escueyi otra imaxe.</translation>
    </message>
    <message>
        <source>The GRUB menu %1 is a link to %2, which does not exist. Mount the file system that holds it, and start the installation again.</source>
        <translation>El menú de GRUB %1 ye un enllaz a %2, que nun esiste. Monta&apos;l sistema de ficheros que lu contién y anicia la instalación otra vuelta.</translation>
    </message>
    <message>
        <source>There is no GRUB menu to add the entries to: neither %1 nor %2 exists.</source>
        <translation>Nun hai nengún menú de GRUB al qu&apos;amestar les entraes: nun esiste nin %1 nin %2.</translation>
    </message>
    <message>
        <source>%1 lies on %2, which is not a plain disk partition. LVM, RAID and encrypted volumes are not supported.</source>
        <translation>%1 ta en %2, que nun ye una partición de discu normal. Nun s&apos;almiten volúmenes LVM, RAID nin cifraos.</translation>
    </message>
    <message>
        <source>/boot holds the files of an earlier installation of %1, but the file %2 that marks it is missing. To remove that installation first, write the two lines &quot;[General]&quot; and &quot;Location=/&quot; into %2, and start %1 again.</source>
        <translation>/boot contién los ficheros d&apos;una instalación anterior de %1, pero falta&apos;l ficheru %2 que la marca. Pa desaniciar primero esa instalación, escribi les dos llinies «[General]» y «Location=/» en %2 y anicia %1 otra vuelta.</translation>
    </message>
    <message>
        <source>The FAT file system on %1 has sectors of %2 bytes, but the boot loader needs sectors of %3 bytes, as the drive has.</source>
        <translation>El sistema de ficheros FAT de %1 tien sectores de %2 bytes, pero&apos;l xestor d&apos;arrinque precisa sectores de %3 bytes, como los de la unidá.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew with the usual settings.</source>
        <translation>Copia los tos ficheros de la unidá a otru llugar y vuelvi formatiala cola configuración habitual.</translation>
    </message>
    <message>
        <source>The FAT32 file system on %1 has fewer clusters than the boot loader needs.</source>
        <translation>El sistema de ficheros FAT32 de %1 tien menos clústeres de los que precisa&apos;l xestor d&apos;arrinque.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew as FAT16, or as FAT32 with smaller clusters.</source>
        <translation>Copia los tos ficheros de la unidá a otru llugar y vuelvi formatiala como FAT16, o como FAT32 con clústeres más pequeños.</translation>
    </message>
    <message>
        <source>The file system on %1 uses bigalloc, which the boot loader cannot read.</source>
        <translation>El sistema de ficheros de %1 usa bigalloc, y el xestor d&apos;arrinque nun lu pue lleer asina.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew without bigalloc.</source>
        <translation>Copia los tos ficheros de la unidá a otru llugar y vuelvi formatiala ensin bigalloc.</translation>
    </message>
    <message>
        <source>Another installation is writing to %1. Wait until it has ended, then start this one again.</source>
        <translation>Otra instalación ta escribiendo en %1. Espera a que acabe y depués anicia esta instalación otra vuelta.</translation>
    </message>
    <message>
        <source>Another program keeps writing to %1. Let it finish, then start the installation again.</source>
        <translation>Otru programa sigue escribiendo en %1. Dexa que acabe y depués anicia la instalación otra vuelta.</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>Nun ye un ficheru normal.</translation>
    </message>
    <message>
        <source>The image&apos;s default entry runs a module of its own boot loader that picks another entry by what it finds on the PC, and which entry it picks cannot be told beforehand. Choose another image.</source>
        <translation>La entrada predeterminada de la imaxe executa un módulu del so propiu xestor d&apos;arrinque qu&apos;escueye otra entrada según lo qu&apos;atope nel ordenador, y nun se pue saber d&apos;antemano qué entrada va escoyer. Escueyi otra imaxe.</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image in a way that cannot be unpacked here. Choose another image.</source>
        <translation>%1 ta guardáu comprimíu na imaxe d&apos;una manera que nun se pue descomprimir equí. Escueyi otra imaxe.</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image, and its data is damaged.</source>
        <translation>%1 ta guardáu comprimíu na imaxe, y los sos datos tán dañaos.</translation>
    </message>
    <message>
        <source>A process that this program started to keep %1 safe was stopped while the drive was written. Start the installation again.</source>
        <translation>Un procesu qu&apos;esti programa anició pa protexer %1 paróse mentanto s&apos;escribía na unidá. Anicia la instalación otra vuelta.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 on %2, which has %3 free.</source>
        <translation>Los ficheros d&apos;esta instalación precisen %1 en %2, que tien %3 llibres.</translation>
    </message>
    <message>
        <source>The installation was stopped before it was finished.</source>
        <translation>La instalación paróse enantes d&apos;acabar.</translation>
    </message>
    <message>
        <source>The image&apos;s boot menu %1 is larger than 1 MiB, so it was not read, and what the image starts cannot be told. Choose another image.</source>
        <translation>El menú d&apos;arrinque %1 de la imaxe ye mayor de 1 MiB, polo que nun se lleó, y nun se pue saber qué arrinca la imaxe. Escueyi otra imaxe.</translation>
    </message>
    <message>
        <source>%1 exists already. A hard-disk installation replaces no file in /boot: move it elsewhere, or install without persistence.</source>
        <translation>%1 yá esiste. Una instalación en discu duru nun sustitúi nengún ficheru de /boot: treslládalu a otru sitiu o instala ensin persistencia.</translation>
    </message>
    <message>
        <source>The FAT file system on %1 claims more room than its partition has.</source>
        <translation>El sistema de ficheros FAT de %1 diz tener más espaciu del que tien la so partición.</translation>
    </message>
    <message>
        <source>The FAT16 file system on %1 has more clusters than the boot loader reads as FAT16.</source>
        <translation>El sistema de ficheros FAT16 de %1 tien más clústeres de los que&apos;l xestor d&apos;arrinque llee como FAT16.</translation>
    </message>
    <message>
        <source>%1 is too large for the file system on %2, which holds files of up to %3.</source>
        <translation>%1 ye demasiao grande pal sistema de ficheros de %2, que almite ficheros de %3 como muncho.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 new files and folders on %2, which has room for %3.</source>
        <translation>Los ficheros d&apos;esta instalación precisen %1 ficheros y carpetes nuevos en %2, que tien espaciu pa %3.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 entries in the top folder of %2, which has %3 free.</source>
        <translation>Los ficheros d&apos;esta instalación precisen %1 entraes na carpeta raíz de %2, que tien %3 llibres.</translation>
    </message>
    <message>
        <source>%1 exists already, though no installation of %2 is there to have written it. Move it elsewhere, and start the installation again.</source>
        <translation>%1 yá esiste, magar que nun hai nenguna instalación de %2 que lu pudiera escribir. Treslládalu a otru sitiu y anicia la instalación otra vuelta.</translation>
    </message>
</context>
<context>
    <name>brinvaleui</name>
    <message>
        <source>Select from a list of supported distributions</source>
        <translation>Escueyi nuna llista de distribuciones compatibles</translation>
    </message>
    <message>
        <source>&amp;Distribution</source>
        <translation>&amp;Distribución</translation>
    </message>
    <message>
        <source>Select the distribution version</source>
        <translation>Escueyi la versión de la distribución</translation>
    </message>
    <message>
        <source>Specify a disk image file to load</source>
        <translation>Indica&apos;l ficheru d&apos;imaxe de discu que quies cargar</translation>
    </message>
    <message>
        <source>Disk&amp;image</source>
        <translation>&amp;Imaxe de discu</translation>
    </message>
    <message>
        <source>Manually specify a kernel and initrd to load</source>
        <translation>Indica a mano&apos;l nucleu y l&apos;initrd que quies cargar</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>&amp;Personalizao</translation>
    </message>
    <message>
        <source>Select the disk image type</source>
        <translation>Escueyi&apos;l tipu d&apos;imaxe de discu</translation>
    </message>
    <message>
        <source>Specify a kernel file to load</source>
        <translation>Indica&apos;l ficheru de nucleu que quies cargar</translation>
    </message>
    <message>
        <source>&amp;Kernel:</source>
        <translation>&amp;Nucleu:</translation>
    </message>
    <message>
        <source>Specify parameters and options to pass to the kernel</source>
        <translation>Indica los parámetros y les opciones que se-y van pasar al nucleu</translation>
    </message>
    <message>
        <source>&amp;Options:</source>
        <translation>&amp;Opciones:</translation>
    </message>
    <message>
        <source>Specify a floppy/hard disk image, or CD image (ISO) file to load</source>
        <translation>Indica la imaxe de disquete, de discu duru o de CD (ISO) que quies cargar</translation>
    </message>
    <message>
        <source>Select kernel file</source>
        <translation>Escoyer el ficheru de nucleu</translation>
    </message>
    <message>
        <source>Specify an initrd file to load</source>
        <translation>Indica&apos;l ficheru initrd que quies cargar</translation>
    </message>
    <message>
        <source>Init&amp;rd:</source>
        <translation>Init&amp;rd:</translation>
    </message>
    <message>
        <source>Select disk image file</source>
        <translation>Escoyer el ficheru d&apos;imaxe de discu</translation>
    </message>
    <message>
        <source>Select initrd file</source>
        <translation>Escoyer el ficheru initrd</translation>
    </message>
    <message>
        <source>Select syslinux.cfg or isolinux.cfg file</source>
        <translation>Escoyer el ficheru syslinux.cfg o isolinux.cfg</translation>
    </message>
    <message>
        <source>Space to reserve for user files which are preserved across reboots. Works only for LiveUSBs for Ubuntu and derivatives. If value exceeds drive capacity, the maximum space available will be used.</source>
        <translation>Espaciu acutáu pa los ficheros del usuariu que se caltienen al reaniciar. Namás funciona colos LiveUSB d&apos;Ubuntu y derivaes. Si&apos;l valor supera la capacidá de la unidá, va usase tol espaciu disponible.</translation>
    </message>
    <message>
        <source>Space used to preserve files across reboots (Ubuntu only):</source>
        <translation>Espaciu pa caltener ficheros al reaniciar (namás Ubuntu):</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Select the installation target type</source>
        <translation>Escueyi&apos;l tipu de destín de la instalación</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>&amp;Tipu:</translation>
    </message>
    <message>
        <source>Select the target drive to install to</source>
        <translation>Escueyi la unidá na que quies instalar</translation>
    </message>
    <message>
        <source>Dri&amp;ve:</source>
        <translation>&amp;Unidá:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceutar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Encaboxar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>1. Downloading Files</source>
        <translation>1. Descarga de los ficheros</translation>
    </message>
    <message>
        <source>2. Extracting and Copying Files</source>
        <translation>2. Estraición y copia de los ficheros</translation>
    </message>
    <message>
        <source>3. Installing Bootloader</source>
        <translation>3. Instalación del xestor d&apos;arrinque</translation>
    </message>
    <message>
        <source>4. Installation Complete</source>
        <translation>4. Instalación completada</translation>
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
        <translation>Tien d&apos;executase como root</translation>
    </message>
    <message>
        <source>%2 must be run as root. Close it, and re-run using either:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;or:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</source>
        <translation>%2 tien d&apos;executase como root. Zárralu y vuelvi executalu con:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;o con:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Uninstaller</source>
        <translation>Desinstalador de %1</translation>
    </message>
    <message>
        <source>%1 is currently installed. Remove the existing version?</source>
        <translation>%1 yá ta instaláu. ¿Quies desaniciar la versión esistente?</translation>
    </message>
    <message>
        <source>Uninstallation Complete</source>
        <translation>Desinstalación completada</translation>
    </message>
    <message>
        <source>%1 has been uninstalled.</source>
        <translation>Desinstalóse %1.</translation>
    </message>
    <message>
        <source>%1 could not be removed completely. Start it again for another try.</source>
        <translation>Nun se pudo desaniciar %1 dafechu. Anícialu otra vuelta pa volver tentalo.</translation>
    </message>
    <message>
        <source>To use %1 without removing the installation, delete the file %2.</source>
        <translation>Pa usar %1 ensin desaniciar la instalación, desanicia&apos;l ficheru %2.</translation>
    </message>
    <message>
        <source>The installed files were not found in /boot. If /boot is a partition of its own, mount it and start %1 again.</source>
        <translation>Nun s&apos;atoparon los ficheros instalaos en /boot. Si /boot ye una partición aparte, móntala y anicia %1 otra vuelta.</translation>
    </message>
</context>
</TS>
