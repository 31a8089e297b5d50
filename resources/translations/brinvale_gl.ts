<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="gl">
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
        <translation>Abrir un ficheiro de imaxe de disco</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Todos os ficheiros</translation>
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
        <translation>Abrir un ficheiro de núcleo</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos os ficheiros (*)</translation>
    </message>
    <message>
        <source>Open Initrd File</source>
        <translation>Abrir un ficheiro initrd</translation>
    </message>
    <message>
        <source>Open Bootloader Config File</source>
        <translation>Abrir un ficheiro de configuración do cargador de arranque</translation>
    </message>
    <message>
        <source>Insert a USB flash drive</source>
        <translation>Conecte unha memoria USB</translation>
    </message>
    <message>
        <source>No USB flash drives were found. If you have already inserted a USB drive, try reformatting it as FAT32.</source>
        <translation>Non se atopou ningunha memoria USB. Se xa conectou unha, probe a formatala de novo como FAT32.</translation>
    </message>
    <message>
        <source>%1 not mounted</source>
        <translation>%1 non está montado</translation>
    </message>
    <message>
        <source>You must first mount the USB drive %1 to a mountpoint. Most distributions will do this automatically after you remove and reinsert the USB drive.</source>
        <translation>Primeiro debe montar a unidade USB %1 nun punto de montaxe. A maioría das distribucións fano automaticamente ao retirar a unidade e volver conectala.</translation>
    </message>
    <message>
        <source>Select a distro</source>
        <translation>Escolla unha distribución</translation>
    </message>
    <message>
        <source>You must select a distribution to load.</source>
        <translation>Debe escoller a distribución que quere cargar.</translation>
    </message>
    <message>
        <source>Select a disk image file</source>
        <translation>Escolla un ficheiro de imaxe de disco</translation>
    </message>
    <message>
        <source>You must select a disk image file to load.</source>
        <translation>Debe escoller o ficheiro de imaxe de disco que quere cargar.</translation>
    </message>
    <message>
        <source>Select a kernel and/or initrd file</source>
        <translation>Escolla un ficheiro de núcleo, un initrd ou ambos</translation>
    </message>
    <message>
        <source>You must select a kernel and/or initrd file to load.</source>
        <translation>Debe escoller un ficheiro de núcleo, un ficheiro initrd ou ambos para cargalos.</translation>
    </message>
    <message>
        <source>Diskimage file not found</source>
        <translation>Non se atopou o ficheiro de imaxe de disco</translation>
    </message>
    <message>
        <source>The specified diskimage file %1 does not exist.</source>
        <translation>O ficheiro de imaxe de disco indicado, %1, non existe.</translation>
    </message>
    <message>
        <source>Kernel file not found</source>
        <translation>Non se atopou o ficheiro de núcleo</translation>
    </message>
    <message>
        <source>The specified kernel file %1 does not exist.</source>
        <translation>O ficheiro de núcleo indicado, %1, non existe.</translation>
    </message>
    <message>
        <source>Initrd file not found</source>
        <translation>Non se atopou o ficheiro initrd</translation>
    </message>
    <message>
        <source>The specified initrd file %1 does not exist.</source>
        <translation>O ficheiro initrd indicado, %1, non existe.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Descargado:&lt;/b&gt; %1 de %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Copiado:&lt;/b&gt; %1 de %2</translation>
    </message>
    <message>
        <source>(Current)</source>
        <translation>(en curso)</translation>
    </message>
    <message>
        <source>(Done)</source>
        <translation>(feito)</translation>
    </message>
    <message>
        <source>%1 exists, overwrite?</source>
        <translation>%1 xa existe. Quere sobrescribilo?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Press &apos;Yes to All&apos; to overwrite it and not be prompted again, &apos;Yes&apos; to overwrite files on an individual basis, and &apos;No&apos; to retain your existing version. If in doubt, press &apos;Yes to All&apos;.</source>
        <translation>O ficheiro %1 xa existe. Prema «Si a todo» (Yes to All) para sobrescribilo e que non se lle pregunte máis, «Si» (Yes) para sobrescribir os ficheiros un por un ou «Non» (No) para conservar a versión existente. En caso de dúbida, prema «Si a todo».</translation>
    </message>
    <message>
        <source>%1 is out of space, abort installation?</source>
        <translation>Non queda espazo en %1. Quere interromper a instalación?</translation>
    </message>
    <message>
        <source>The directory %1 is out of space. Press &apos;Yes&apos; to abort installation, &apos;No&apos; to ignore this error and attempt to continue installation, and &apos;No to All&apos; to ignore all out-of-space errors.</source>
        <translation>Non queda espazo no cartafol %1. Prema «Si» (Yes) para interromper a instalación, «Non» (No) para ignorar este erro e tentar continuar ou «Non a todo» (No to All) para ignorar todos os erros de falta de espazo.</translation>
    </message>
    <message>
        <source>either</source>
        <translation>calquera dos dous modos de instalación</translation>
    </message>
    <message>
        <source>LiveUSB persistence</source>
        <translation>o modo de instalación LiveUSB con persistencia</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>Non se atopou %1</translation>
    </message>
    <message>
        <source>%1 not found. This is required for %2 install mode.
Install the &quot;%3&quot; package or your distribution&apos;s equivalent.</source>
        <translation>Non se atopou %1. É necesario para %2.
Instale o paquete «%3» ou o equivalente da súa distribución.</translation>
    </message>
    <message>
        <source>== Select Version ==</source>
        <translation>== Escolla unha versión ==</translation>
    </message>
    <message>
        <source>Welcome to &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt;, the Live Drive Maker. Usage:&lt;ol&gt;&lt;li&gt;Select a distribution and version to download from the list above, or manually specify files to load below.&lt;/li&gt;&lt;li&gt;Select an installation type, and press OK to begin installing.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>Dámoslle a benvida a &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt;, o creador de unidades live. Como se usa:&lt;ol&gt;&lt;li&gt;Escolla na lista de arriba a distribución e a versión que quere descargar, ou indique embaixo os ficheiros que quere cargar.&lt;/li&gt;&lt;li&gt;Escolla un tipo de instalación e prema Aceptar para comezar.&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>== Select Distribution ==</source>
        <translation>== Escolla unha distribución ==</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>Unidade USB</translation>
    </message>
    <message>
        <source>Hard Disk</source>
        <translation>Disco ríxido</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracting compressed iso:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Extraendo a ISO comprimida:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>Extracting bootloader configuration</source>
        <translation>Extraendo a configuración do cargador de arranque</translation>
    </message>
    <message>
        <source>Locating kernel file in %1</source>
        <translation>Buscando o ficheiro de núcleo en %1</translation>
    </message>
    <message>
        <source>Locating initrd file in %1</source>
        <translation>Buscando o ficheiro initrd en %1</translation>
    </message>
    <message>
        <source>Copying kernel file from %1</source>
        <translation>Copiando o ficheiro de núcleo desde %1</translation>
    </message>
    <message>
        <source>Copying initrd file from %1</source>
        <translation>Copiando o ficheiro initrd desde %1</translation>
    </message>
    <message>
        <source>The disk image %1 holds an unsafe file name: %2</source>
        <translation>A imaxe de disco %1 contén un nome de ficheiro inseguro: %2</translation>
    </message>
    <message>
        <source>Could not read the disk image %1.</source>
        <translation>Non foi posíbel ler a imaxe de disco %1.</translation>
    </message>
    <message>
        <source>Extracting files, please wait...</source>
        <translation>Extraendo os ficheiros, agarde…</translation>
    </message>
    <message>
        <source>&lt;b&gt;Archive:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Arquivo:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Orixe:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Destino:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; 0 of %1 files</source>
        <translation>&lt;b&gt;Extraídos:&lt;/b&gt; 0 de %1 ficheiros</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; %1 (%2)</source>
        <translation>&lt;b&gt;Orixe:&lt;/b&gt; %1 (%2)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1%2</source>
        <translation>&lt;b&gt;Destino:&lt;/b&gt; %1%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files</source>
        <translation>&lt;b&gt;Extraídos:&lt;/b&gt; %1 de %2 ficheiros</translation>
    </message>
    <message>
        <source>Setting up persistence</source>
        <translation>Configurando a persistencia</translation>
    </message>
    <message>
        <source>Could not format the persistence file %1.</source>
        <translation>Non foi posíbel formatar o ficheiro de persistencia %1.</translation>
    </message>
    <message>
        <source>Syncing filesystems</source>
        <translation>Sincronizando os sistemas de ficheiros</translation>
    </message>
    <message>
        <source>After rebooting, select the Brinvale menu entry to boot.%1</source>
        <translation>Despois de reiniciar, escolla a entrada Brinvale no menú de arranque.%1</translation>
    </message>
    <message>
        <source>After rebooting, select the USB boot option in the BIOS boot menu.%1</source>
        <translation>Despois de reiniciar, escolla a opción USB no menú de arranque da BIOS.%1</translation>
    </message>
    <message>
        <source>This computer does not start with GRUB: %1 does not exist.</source>
        <translation>Este computador non arranca con GRUB: %1 non existe.</translation>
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
        <translation>Non foi posíbel marcar a partición %1 como activa.</translation>
    </message>
    <message>
        <source>%1 has a GPT partition table, but an MBR partition table is needed.</source>
        <translation>%1 ten unha táboa de particións GPT, pero cómpre unha táboa de particións MBR.</translation>
    </message>
    <message>
        <source>Could not write the boot code to %1.</source>
        <translation>Non foi posíbel escribir o código de arranque en %1.</translation>
    </message>
    <message>
        <source>Installing extlinux to %1</source>
        <translation>Instalando extlinux en %1</translation>
    </message>
    <message>
        <source>Could not install the boot loader on %1.</source>
        <translation>Non foi posíbel instalar o cargador de arranque en %1.</translation>
    </message>
    <message>
        <source>Installing syslinux to %1</source>
        <translation>Instalando syslinux en %1</translation>
    </message>
    <message>
        <source>Downloading files, please wait...</source>
        <translation>Descargando os ficheiros, agarde…</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;b&gt;Orixe:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Destino:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Descargado:&lt;/b&gt; 0 bytes</translation>
    </message>
    <message>
        <source>The file is too small: %1</source>
        <translation>O ficheiro é pequeno de máis: %1</translation>
    </message>
    <message>
        <source>Searching in &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>Buscando en &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>%1/%2 matches in &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</source>
        <translation>%1/%2 coincidencias en &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</translation>
    </message>
    <message>
        <source>No entry of the boot menu has its kernel on %1.</source>
        <translation>Ningunha entrada do menú de arranque ten o seu núcleo en %1.</translation>
    </message>
    <message>
        <source>These files could not be written to %1: %2</source>
        <translation>Non foi posíbel escribir estes ficheiros en %1: %2</translation>
    </message>
    <message>
        <source>Download of %1 %2 from %3 failed. Please try downloading the ISO file from the website directly and supply it via the diskimage option.</source>
        <translation>Fallou a descarga de %1 %2 desde %3. Probe a descargar o ficheiro ISO directamente do sitio web e indíqueo na opción «Imaxe de disco».</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2.</source>
        <translation>Non foi posíbel copiar %1 en %2.</translation>
    </message>
    <message>
        <source>Copying file, please wait...</source>
        <translation>Copiando o ficheiro, agarde…</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Copiado:&lt;/b&gt; 0 bytes</translation>
    </message>
    <message>
        <source>Could not read %1.</source>
        <translation>Non foi posíbel ler %1.</translation>
    </message>
    <message>
        <source>Could not write %1.</source>
        <translation>Non foi posíbel escribir %1.</translation>
    </message>
    <message>
        <source>Could not remove %1.</source>
        <translation>Non foi posíbel eliminar %1.</translation>
    </message>
    <message>
        <source>The installation was aborted because %1 is out of space.</source>
        <translation>A instalación interrompeuse porque non queda espazo en %1.</translation>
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
        <translation>Pode que a imaxe estea incompleta, danada ou cifrada. Descárguea de novo ou escolla outra.</translation>
    </message>
    <message>
        <source>%1 is on the disk that this system runs from. Choose another drive.</source>
        <translation>%1 está no disco desde o que se executa este sistema. Escolla outra unidade.</translation>
    </message>
    <message>
        <source>Choose another drive, or copy your files off this one and set it up anew with an MBR partition table and a FAT32 partition.</source>
        <translation>Escolla outra unidade, ou copie os seus ficheiros desta a outro lugar e prepárea de novo cunha táboa de particións MBR e unha partición FAT32.</translation>
    </message>
    <message>
        <source>%1 holds a file system of type %2, but FAT32, ext2, ext3 or ext4 is needed.</source>
        <translation>%1 ten un sistema de ficheiros de tipo %2, pero cómpre FAT32, ext2, ext3 ou ext4.</translation>
    </message>
    <message>
        <source>No mirror has a matching file.</source>
        <translation>Ningún servidor espello ten un ficheiro que coincida.</translation>
    </message>
    <message>
        <source>No server is known for this entry.</source>
        <translation>Non se coñece ningún servidor para esta entrada.</translation>
    </message>
    <message>
        <source>The server sent a web page in place of the file.</source>
        <translation>O servidor enviou unha páxina web en lugar do ficheiro.</translation>
    </message>
    <message>
        <source>%1 was unmounted during the installation. Mount it again, and start the installation anew.</source>
        <translation>%1 desmontouse durante a instalación. Volva montalo e inicie de novo a instalación.</translation>
    </message>
    <message>
        <source>Not a file</source>
        <translation>Non é un ficheiro</translation>
    </message>
    <message>
        <source>%1 is a pipe or a device, which cannot be read as a file. Choose a file.</source>
        <translation>%1 é unha canalización ou un dispositivo, e non se pode ler como un ficheiro. Escolla un ficheiro.</translation>
    </message>
    <message>
        <source>The start option %1 needs a value.</source>
        <translation>A opción de inicio %1 necesita un valor.</translation>
    </message>
    <message>
        <source>The start option %1 does not take the value &quot;%2&quot;.</source>
        <translation>A opción de inicio %1 non admite o valor «%2».</translation>
    </message>
    <message>
        <source>Give one of these: %1.</source>
        <translation>Indique un destes valores: %1.</translation>
    </message>
    <message>
        <source>Unknown start option value</source>
        <translation>Valor descoñecido nunha opción de inicio</translation>
    </message>
    <message>
        <source>The start option action=listdistros lists the values there are.</source>
        <translation>A opción de inicio action=listdistros mostra os valores dispoñíbeis.</translation>
    </message>
    <message>
        <source>Put it after the start option distribution.</source>
        <translation>Póñaa despois da opción de inicio distribution.</translation>
    </message>
    <message>
        <source>Give the path of a boot configuration file.</source>
        <translation>Indique a ruta dun ficheiro de configuración de arranque.</translation>
    </message>
    <message>
        <source>Could not read the file %1 of the start option %2.</source>
        <translation>Non foi posíbel ler o ficheiro %1 da opción de inicio %2.</translation>
    </message>
    <message>
        <source>Give a partition, such as /dev/sdb1.</source>
        <translation>Indique unha partición, como /dev/sdb1.</translation>
    </message>
    <message>
        <source>Give a whole number of MB from 0 to %1.</source>
        <translation>Indique un número enteiro de MB entre 0 e %1.</translation>
    </message>
    <message>
        <source>The image&apos;s default entry starts a multiboot kernel, such as Xen, through a module of its own boot loader, and that cannot start from the drive. Choose another image.</source>
        <translation>A entrada predeterminada da imaxe inicia un núcleo multiboot, como Xen, mediante un módulo do seu propio cargador de arranque, e unha entrada así non pode arrancar desde a unidade. Escolla outra imaxe.</translation>
    </message>
    <message>
        <source>The GRUB menu %1 is a link to %2, which does not exist. Mount the file system that holds it, and start the installation again.</source>
        <translation>O menú de GRUB %1 é unha ligazón a %2, que non existe. Monte o sistema de ficheiros que contén o destino da ligazón e inicie de novo a instalación.</translation>
    </message>
    <message>
        <source>There is no GRUB menu to add the entries to: neither %1 nor %2 exists.</source>
        <translation>Non hai ningún menú de GRUB ao que engadir as entradas: non existe nin %1 nin %2.</translation>
    </message>
    <message>
        <source>%1 lies on %2, which is not a plain disk partition. LVM, RAID and encrypted volumes are not supported.</source>
        <translation>%1 está en %2, que non é unha partición de disco normal. Non se admiten volumes LVM, RAID nin cifrados.</translation>
    </message>
    <message>
        <source>/boot holds the files of an earlier installation of %1, but the file %2 that marks it is missing. To remove that installation first, write the two lines &quot;[General]&quot; and &quot;Location=/&quot; into %2, and start %1 again.</source>
        <translation>/boot contén os ficheiros dunha instalación anterior de %1, pero falta o ficheiro %2 que a identifica. Para eliminar primeiro esa instalación, escriba as dúas liñas «[General]» e «Location=/» en %2 e inicie %1 outra vez.</translation>
    </message>
    <message>
        <source>The FAT file system on %1 has sectors of %2 bytes, but the boot loader needs sectors of %3 bytes, as the drive has.</source>
        <translation>O sistema de ficheiros FAT de %1 ten sectores de %2 bytes, pero o cargador de arranque precisa sectores de %3 bytes, como os da unidade.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew with the usual settings.</source>
        <translation>Copie os seus ficheiros da unidade a outro lugar e formátea de novo coa configuración habitual.</translation>
    </message>
    <message>
        <source>The FAT32 file system on %1 has fewer clusters than the boot loader needs.</source>
        <translation>O sistema de ficheiros FAT32 de %1 ten menos clústeres dos que precisa o cargador de arranque.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew as FAT16, or as FAT32 with smaller clusters.</source>
        <translation>Copie os seus ficheiros da unidade a outro lugar e formátea de novo como FAT16, ou como FAT32 con clústeres máis pequenos.</translation>
    </message>
    <message>
        <source>The file system on %1 uses bigalloc, which the boot loader cannot read.</source>
        <translation>O sistema de ficheiros de %1 usa bigalloc, que o cargador de arranque non pode ler.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew without bigalloc.</source>
        <translation>Copie os seus ficheiros da unidade a outro lugar e formátea de novo sen bigalloc.</translation>
    </message>
    <message>
        <source>Another installation is writing to %1. Wait until it has ended, then start this one again.</source>
        <translation>Outra instalación está a escribir en %1. Agarde a que remate e, despois, inicie de novo esta instalación.</translation>
    </message>
    <message>
        <source>Another program keeps writing to %1. Let it finish, then start the installation again.</source>
        <translation>Outro programa segue a escribir en %1. Deixe que remate e, despois, inicie de novo a instalación.</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>Non é un ficheiro normal.</translation>
    </message>
    <message>
        <source>The image&apos;s default entry runs a module of its own boot loader that picks another entry by what it finds on the PC, and which entry it picks cannot be told beforehand. Choose another image.</source>
        <translation>A entrada predeterminada da imaxe executa un módulo do seu propio cargador de arranque que escolle outra entrada segundo o que atope no computador, e non se pode saber de antemán que entrada escollerá. Escolla outra imaxe.</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image in a way that cannot be unpacked here. Choose another image.</source>
        <translation>%1 está almacenado comprimido na imaxe dun xeito que non se pode descomprimir aquí. Escolla outra imaxe.</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image, and its data is damaged.</source>
        <translation>%1 está almacenado comprimido na imaxe, e os seus datos están danados.</translation>
    </message>
    <message>
        <source>A process that this program started to keep %1 safe was stopped while the drive was written. Start the installation again.</source>
        <translation>Un proceso que este programa iniciou para protexer %1 detívose mentres se escribía na unidade. Inicie de novo a instalación.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 on %2, which has %3 free.</source>
        <translation>Os ficheiros desta instalación necesitan %1 en %2, que ten %3 libres.</translation>
    </message>
    <message>
        <source>The installation was stopped before it was finished.</source>
        <translation>A instalación detívose antes de rematar.</translation>
    </message>
    <message>
        <source>The image&apos;s boot menu %1 is larger than 1 MiB, so it was not read, and what the image starts cannot be told. Choose another image.</source>
        <translation>O menú de arranque %1 da imaxe ocupa máis de 1 MiB, polo que non se leu, e non se pode saber que arranca a imaxe. Escolla outra imaxe.</translation>
    </message>
    <message>
        <source>%1 exists already. A hard-disk installation replaces no file in /boot: move it elsewhere, or install without persistence.</source>
        <translation>%1 xa existe. Unha instalación no disco ríxido non substitúe ningún ficheiro de /boot: móvao a outro lugar ou instale sen persistencia.</translation>
    </message>
    <message>
        <source>The FAT file system on %1 claims more room than its partition has.</source>
        <translation>O sistema de ficheiros FAT de %1 declara máis espazo do que ten a súa partición.</translation>
    </message>
    <message>
        <source>The FAT16 file system on %1 has more clusters than the boot loader reads as FAT16.</source>
        <translation>O sistema de ficheiros FAT16 de %1 ten máis clústeres dos que o cargador de arranque le como FAT16.</translation>
    </message>
    <message>
        <source>%1 is too large for the file system on %2, which holds files of up to %3.</source>
        <translation>%1 é grande de máis para o sistema de ficheiros de %2, que admite ficheiros de ata %3.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 new files and folders on %2, which has room for %3.</source>
        <translation>Os ficheiros desta instalación necesitan %1 ficheiros e cartafoles novos en %2, que ten espazo para %3.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 entries in the top folder of %2, which has %3 free.</source>
        <translation>Os ficheiros desta instalación necesitan %1 entradas no cartafol raíz de %2, que ten %3 libres.</translation>
    </message>
    <message>
        <source>%1 exists already, though no installation of %2 is there to have written it. Move it elsewhere, and start the installation again.</source>
        <translation>%1 xa existe, aínda que non hai ningunha instalación de %2 que puidese escribilo. Móvao a outro lugar e inicie de novo a instalación.</translation>
    </message>
</context>
<context>
    <name>brinvaleui</name>
    <message>
        <source>Select from a list of supported distributions</source>
        <translation>Escolla nunha lista de distribucións compatíbeis</translation>
    </message>
    <message>
        <source>&amp;Distribution</source>
        <translation>&amp;Distribución</translation>
    </message>
    <message>
        <source>Select the distribution version</source>
        <translation>Escolla a versión da distribución</translation>
    </message>
    <message>
        <source>Specify a disk image file to load</source>
        <translation>Indique o ficheiro de imaxe de disco que quere cargar</translation>
    </message>
    <message>
        <source>Disk&amp;image</source>
        <translation>&amp;Imaxe de disco</translation>
    </message>
    <message>
        <source>Manually specify a kernel and initrd to load</source>
        <translation>Indique manualmente o núcleo e o initrd que quere cargar</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>&amp;Personalizado</translation>
    </message>
    <message>
        <source>Select the disk image type</source>
        <translation>Escolla o tipo de imaxe de disco</translation>
    </message>
    <message>
        <source>Specify a kernel file to load</source>
        <translation>Indique o ficheiro de núcleo que quere cargar</translation>
    </message>
    <message>
        <source>&amp;Kernel:</source>
        <translation>&amp;Núcleo:</translation>
    </message>
    <message>
        <source>Specify parameters and options to pass to the kernel</source>
        <translation>Indique os parámetros e as opcións que se lle pasarán ao núcleo</translation>
    </message>
    <message>
        <source>&amp;Options:</source>
        <translation>&amp;Opcións:</translation>
    </message>
    <message>
        <source>Specify a floppy/hard disk image, or CD image (ISO) file to load</source>
        <translation>Indique a imaxe de disquete, de disco ríxido ou de CD (ISO) que quere cargar</translation>
    </message>
    <message>
        <source>Select kernel file</source>
        <translation>Escoller o ficheiro de núcleo</translation>
    </message>
    <message>
        <source>Specify an initrd file to load</source>
        <translation>Indique o ficheiro initrd que quere cargar</translation>
    </message>
    <message>
        <source>Init&amp;rd:</source>
        <translation>Init&amp;rd:</translation>
    </message>
    <message>
        <source>Select disk image file</source>
        <translation>Escoller o ficheiro de imaxe de disco</translation>
    </message>
    <message>
        <source>Select initrd file</source>
        <translation>Escoller o ficheiro initrd</translation>
    </message>
    <message>
        <source>Select syslinux.cfg or isolinux.cfg file</source>
        <translation>Escoller o ficheiro syslinux.cfg ou isolinux.cfg</translation>
    </message>
    <message>
        <source>Space to reserve for user files which are preserved across reboots. Works only for LiveUSBs for Ubuntu and derivatives. If value exceeds drive capacity, the maximum space available will be used.</source>
        <translation>Espazo reservado para os ficheiros do usuario que se conservan ao reiniciar. Só funciona cos LiveUSB de Ubuntu e derivadas. Se o valor supera a capacidade da unidade, empregarase todo o espazo dispoñíbel.</translation>
    </message>
    <message>
        <source>Space used to preserve files across reboots (Ubuntu only):</source>
        <translation>Espazo para conservar ficheiros ao reiniciar (só Ubuntu):</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Select the installation target type</source>
        <translation>Escolla o tipo de destino da instalación</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>&amp;Tipo:</translation>
    </message>
    <message>
        <source>Select the target drive to install to</source>
        <translation>Escolla a unidade na que quere instalar</translation>
    </message>
    <message>
        <source>Dri&amp;ve:</source>
        <translation>&amp;Unidade:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Saír</translation>
    </message>
    <message>
        <source>1. Downloading Files</source>
        <translation>1. Descarga dos ficheiros</translation>
    </message>
    <message>
        <source>2. Extracting and Copying Files</source>
        <translation>2. Extracción e copia dos ficheiros</translation>
    </message>
    <message>
        <source>3. Installing Bootloader</source>
        <translation>3. Instalación do cargador de arranque</translation>
    </message>
    <message>
        <source>4. Installation Complete</source>
        <translation>4. Instalación rematada</translation>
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
        <translation>Debe executarse como root</translation>
    </message>
    <message>
        <source>%2 must be run as root. Close it, and re-run using either:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;or:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</source>
        <translation>%2 debe executarse como root. Pécheo e execúteo de novo con:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;ou ben:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Uninstaller</source>
        <translation>Desinstalador de %1</translation>
    </message>
    <message>
        <source>%1 is currently installed. Remove the existing version?</source>
        <translation>%1 xa está instalado. Quere eliminar a versión existente?</translation>
    </message>
    <message>
        <source>Uninstallation Complete</source>
        <translation>Desinstalación rematada</translation>
    </message>
    <message>
        <source>%1 has been uninstalled.</source>
        <translation>Desinstalouse %1.</translation>
    </message>
    <message>
        <source>%1 could not be removed completely. Start it again for another try.</source>
        <translation>Non foi posíbel eliminar %1 por completo. Inícieo outra vez para tentalo de novo.</translation>
    </message>
    <message>
        <source>To use %1 without removing the installation, delete the file %2.</source>
        <translation>Para usar %1 sen retirar a instalación, elimine o ficheiro %2.</translation>
    </message>
    <message>
        <source>The installed files were not found in /boot. If /boot is a partition of its own, mount it and start %1 again.</source>
        <translation>Non se atoparon os ficheiros instalados en /boot. Se /boot é unha partición independente, móntea e inicie %1 outra vez.</translation>
    </message>
</context>
</TS>
