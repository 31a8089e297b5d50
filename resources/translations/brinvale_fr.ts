<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
        <translation>Ouvrir un fichier d’image disque</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Floppy</source>
        <translation>Disquette</translation>
    </message>
    <message>
        <source>Open Kernel File</source>
        <translation>Ouvrir un fichier de noyau</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Open Initrd File</source>
        <translation>Ouvrir un fichier initrd</translation>
    </message>
    <message>
        <source>Open Bootloader Config File</source>
        <translation>Ouvrir un fichier de configuration du chargeur d’amorçage</translation>
    </message>
    <message>
        <source>Insert a USB flash drive</source>
        <translation>Insérez une clé USB</translation>
    </message>
    <message>
        <source>No USB flash drives were found. If you have already inserted a USB drive, try reformatting it as FAT32.</source>
        <translation>Aucune clé USB n’a été détectée. Si vous en avez déjà inséré une, essayez de la reformater en FAT32.</translation>
    </message>
    <message>
        <source>%1 not mounted</source>
        <translation>%1 n’est pas monté</translation>
    </message>
    <message>
        <source>You must first mount the USB drive %1 to a mountpoint. Most distributions will do this automatically after you remove and reinsert the USB drive.</source>
        <translation>Vous devez d’abord monter la clé USB %1 sur un point de montage. La plupart des distributions le font automatiquement lorsque vous retirez la clé puis la réinsérez.</translation>
    </message>
    <message>
        <source>Select a distro</source>
        <translation>Choisissez une distribution</translation>
    </message>
    <message>
        <source>You must select a distribution to load.</source>
        <translation>Vous devez choisir une distribution à charger.</translation>
    </message>
    <message>
        <source>Select a disk image file</source>
        <translation>Choisissez un fichier d’image disque</translation>
    </message>
    <message>
        <source>You must select a disk image file to load.</source>
        <translation>Vous devez choisir un fichier d’image disque à charger.</translation>
    </message>
    <message>
        <source>Select a kernel and/or initrd file</source>
        <translation>Choisissez un fichier de noyau et/ou initrd</translation>
    </message>
    <message>
        <source>You must select a kernel and/or initrd file to load.</source>
        <translation>Vous devez choisir un fichier de noyau et/ou un fichier initrd à charger.</translation>
    </message>
    <message>
        <source>Diskimage file not found</source>
        <translation>Fichier d’image disque introuvable</translation>
    </message>
    <message>
        <source>The specified diskimage file %1 does not exist.</source>
        <translation>Le fichier d’image disque indiqué, %1, n’existe pas.</translation>
    </message>
    <message>
        <source>Kernel file not found</source>
        <translation>Fichier de noyau introuvable</translation>
    </message>
    <message>
        <source>The specified kernel file %1 does not exist.</source>
        <translation>Le fichier de noyau indiqué, %1, n’existe pas.</translation>
    </message>
    <message>
        <source>Initrd file not found</source>
        <translation>Fichier initrd introuvable</translation>
    </message>
    <message>
        <source>The specified initrd file %1 does not exist.</source>
        <translation>Le fichier initrd indiqué, %1, n’existe pas.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Téléchargé :&lt;/b&gt; %1 sur %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Copié :&lt;/b&gt; %1 sur %2</translation>
    </message>
    <message>
        <source>(Current)</source>
        <translation>(en cours)</translation>
    </message>
    <message>
        <source>(Done)</source>
        <translation>(terminé)</translation>
    </message>
    <message>
        <source>%1 exists, overwrite?</source>
        <translation>%1 existe déjà. L’écraser ?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Press &apos;Yes to All&apos; to overwrite it and not be prompted again, &apos;Yes&apos; to overwrite files on an individual basis, and &apos;No&apos; to retain your existing version. If in doubt, press &apos;Yes to All&apos;.</source>
        <translation>Le fichier %1 existe déjà. Cliquez sur « Oui à tout » pour l’écraser sans que la question soit reposée, sur « Oui » pour écraser les fichiers au cas par cas, ou sur « Non » pour conserver la version existante. En cas de doute, cliquez sur « Oui à tout ».</translation>
    </message>
    <message>
        <source>%1 is out of space, abort installation?</source>
        <translation>Plus d’espace sur %1. Interrompre l’installation ?</translation>
    </message>
    <message>
        <source>The directory %1 is out of space. Press &apos;Yes&apos; to abort installation, &apos;No&apos; to ignore this error and attempt to continue installation, and &apos;No to All&apos; to ignore all out-of-space errors.</source>
        <translation>Il n’y a plus d’espace libre dans le dossier %1. Cliquez sur « Oui » pour interrompre l’installation, sur « Non » pour ignorer cette erreur et tenter de poursuivre, ou sur « Non à tout » pour ignorer toutes les erreurs de manque d’espace.</translation>
    </message>
    <message>
        <source>either</source>
        <translation>l’un ou l’autre mode d’installation</translation>
    </message>
    <message>
        <source>LiveUSB persistence</source>
        <translation>le mode d’installation LiveUSB avec persistance</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>%1 introuvable</translation>
    </message>
    <message>
        <source>%1 not found. This is required for %2 install mode.
Install the &quot;%3&quot; package or your distribution&apos;s equivalent.</source>
        <translation>%1 est introuvable. Il est nécessaire pour %2.
Installez le paquet « %3 » ou son équivalent dans votre distribution.</translation>
    </message>
    <message>
        <source>== Select Version ==</source>
        <translation>== Choisir une version ==</translation>
    </message>
    <message>
        <source>Welcome to &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt;, the Live Drive Maker. Usage:&lt;ol&gt;&lt;li&gt;Select a distribution and version to download from the list above, or manually specify files to load below.&lt;/li&gt;&lt;li&gt;Select an installation type, and press OK to begin installing.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>Bienvenue dans &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt;, le créateur de supports live. Utilisation :&lt;ol&gt;&lt;li&gt;Choisissez dans la liste ci-dessus une distribution et une version à télécharger, ou indiquez ci-dessous les fichiers à charger.&lt;/li&gt;&lt;li&gt;Choisissez un type d’installation, puis cliquez sur OK pour commencer.&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>== Select Distribution ==</source>
        <translation>== Choisir une distribution ==</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>Clé USB</translation>
    </message>
    <message>
        <source>Hard Disk</source>
        <translation>Disque dur</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracting compressed iso:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Extraction de l’ISO compressée :&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>Extracting bootloader configuration</source>
        <translation>Extraction de la configuration du chargeur d’amorçage</translation>
    </message>
    <message>
        <source>Locating kernel file in %1</source>
        <translation>Recherche du fichier de noyau dans %1</translation>
    </message>
    <message>
        <source>Locating initrd file in %1</source>
        <translation>Recherche du fichier initrd dans %1</translation>
    </message>
    <message>
        <source>Copying kernel file from %1</source>
        <translation>Copie du fichier de noyau depuis %1</translation>
    </message>
    <message>
        <source>Copying initrd file from %1</source>
        <translation>Copie du fichier initrd depuis %1</translation>
    </message>
    <message>
        <source>The disk image %1 holds an unsafe file name: %2</source>
        <translation>L’image disque %1 contient un nom de fichier dangereux : %2</translation>
    </message>
    <message>
        <source>Could not read the disk image %1.</source>
        <translation>Impossible de lire l’image disque %1.</translation>
    </message>
    <message>
        <source>Extracting files, please wait...</source>
        <translation>Extraction des fichiers, veuillez patienter…</translation>
    </message>
    <message>
        <source>&lt;b&gt;Archive:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Archive :&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Source :&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Destination :&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; 0 of %1 files</source>
        <translation>&lt;b&gt;Fichiers extraits :&lt;/b&gt; 0 sur %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; %1 (%2)</source>
        <translation>&lt;b&gt;Source :&lt;/b&gt; %1 (%2)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1%2</source>
        <translation>&lt;b&gt;Destination :&lt;/b&gt; %1%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files</source>
        <translation>&lt;b&gt;Fichiers extraits :&lt;/b&gt; %1 sur %2</translation>
    </message>
    <message>
        <source>Setting up persistence</source>
        <translation>Mise en place de la persistance</translation>
    </message>
    <message>
        <source>Could not format the persistence file %1.</source>
        <translation>Impossible de formater le fichier de persistance %1.</translation>
    </message>
    <message>
        <source>Syncing filesystems</source>
        <translation>Synchronisation des systèmes de fichiers</translation>
    </message>
    <message>
        <source>After rebooting, select the Brinvale menu entry to boot.%1</source>
        <translation>Après le redémarrage, choisissez l’entrée Brinvale dans le menu d’amorçage.%1</translation>
    </message>
    <message>
        <source>After rebooting, select the USB boot option in the BIOS boot menu.%1</source>
        <translation>Après le redémarrage, choisissez l’option USB dans le menu d’amorçage du BIOS.%1</translation>
    </message>
    <message>
        <source>This computer does not start with GRUB: %1 does not exist.</source>
        <translation>Cet ordinateur ne démarre pas avec GRUB : %1 n’existe pas.</translation>
    </message>
    <message>
        <source>Configuring grub2 on %1</source>
        <translation>Configuration de grub2 sur %1</translation>
    </message>
    <message>
        <source>Configuring grub on %1</source>
        <translation>Configuration de grub sur %1</translation>
    </message>
    <message>
        <source>Could not mark the partition %1 as active.</source>
        <translation>Impossible de marquer la partition %1 comme active.</translation>
    </message>
    <message>
        <source>%1 has a GPT partition table, but an MBR partition table is needed.</source>
        <translation>%1 a une table de partitions GPT, alors qu’une table de partitions MBR est nécessaire.</translation>
    </message>
    <message>
        <source>Could not write the boot code to %1.</source>
        <translation>Impossible d’écrire le code d’amorçage sur %1.</translation>
    </message>
    <message>
        <source>Installing extlinux to %1</source>
        <translation>Installation d’extlinux sur %1</translation>
    </message>
    <message>
        <source>Could not install the boot loader on %1.</source>
        <translation>Impossible d’installer le chargeur d’amorçage sur %1.</translation>
    </message>
    <message>
        <source>Installing syslinux to %1</source>
        <translation>Installation de syslinux sur %1</translation>
    </message>
    <message>
        <source>Downloading files, please wait...</source>
        <translation>Téléchargement des fichiers, veuillez patienter…</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;b&gt;Source :&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Destination :&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Téléchargé :&lt;/b&gt; 0 octet</translation>
    </message>
    <message>
        <source>The file is too small: %1</source>
        <translation>Le fichier est trop petit : %1</translation>
    </message>
    <message>
        <source>Searching in &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>Recherche dans &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>%1/%2 matches in &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</source>
        <translation>%1/%2 correspondances dans &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</translation>
    </message>
    <message>
        <source>No entry of the boot menu has its kernel on %1.</source>
        <translation>Aucune entrée du menu d’amorçage n’a son noyau sur %1.</translation>
    </message>
    <message>
        <source>These files could not be written to %1: %2</source>
        <translation>Ces fichiers n’ont pas pu être écrits dans %1 : %2</translation>
    </message>
    <message>
        <source>Download of %1 %2 from %3 failed. Please try downloading the ISO file from the website directly and supply it via the diskimage option.</source>
        <translation>Le téléchargement de %1 %2 depuis %3 a échoué. Essayez de télécharger le fichier ISO directement sur le site web, puis indiquez-le avec l’option « Image disque ».</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2.</source>
        <translation>Impossible de copier %1 vers %2.</translation>
    </message>
    <message>
        <source>Copying file, please wait...</source>
        <translation>Copie du fichier, veuillez patienter…</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Copié :&lt;/b&gt; 0 octet</translation>
    </message>
    <message>
        <source>Could not read %1.</source>
        <translation>Impossible de lire %1.</translation>
    </message>
    <message>
        <source>Could not write %1.</source>
        <translation>Impossible d’écrire %1.</translation>
    </message>
    <message>
        <source>Could not remove %1.</source>
        <translation>Impossible de supprimer %1.</translation>
    </message>
    <message>
        <source>The installation was aborted because %1 is out of space.</source>
        <translation>L’installation a été interrompue, car il n’y a plus d’espace libre sur %1.</translation>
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
        <translation>L’image est peut-être incomplète, endommagée ou chiffrée. Téléchargez-la de nouveau ou choisissez-en une autre.</translation>
    </message>
    <message>
        <source>%1 is on the disk that this system runs from. Choose another drive.</source>
        <translation>%1 se trouve sur le disque depuis lequel ce système s’exécute. Choisissez un autre lecteur.</translation>
    </message>
    <message>
        <source>Choose another drive, or copy your files off this one and set it up anew with an MBR partition table and a FAT32 partition.</source>
        <translation>Choisissez un autre lecteur, ou copiez ailleurs les fichiers de celui-ci, puis réinitialisez-le avec une table de partitions MBR et une partition FAT32.</translation>
    </message>
    <message>
        <source>%1 holds a file system of type %2, but FAT32, ext2, ext3 or ext4 is needed.</source>
        <translation>%1 contient un système de fichiers de type %2, alors que FAT32, ext2, ext3 ou ext4 est nécessaire.</translation>
    </message>
    <message>
        <source>No mirror has a matching file.</source>
        <translation>Aucun miroir ne propose de fichier correspondant.</translation>
    </message>
    <message>
        <source>No server is known for this entry.</source>
        <translation>Aucun serveur n’est connu pour cette entrée.</translation>
    </message>
    <message>
        <source>The server sent a web page in place of the file.</source>
        <translation>Le serveur a envoyé une page web au lieu du fichier.</translation>
    </message>
    <message>
        <source>%1 was unmounted during the installation. Mount it again, and start the installation anew.</source>
        <translation>%1 a été démonté pendant l’installation. Montez-le de nouveau, puis recommencez l’installation depuis le début.</translation>
    </message>
    <message>
        <source>Not a file</source>
        <translation>Ce n’est pas un fichier</translation>
    </message>
    <message>
        <source>%1 is a pipe or a device, which cannot be read as a file. Choose a file.</source>
        <translation>%1 est un tube ou un périphérique, qui ne peut pas être lu comme un fichier. Choisissez un fichier.</translation>
    </message>
    <message>
        <source>The start option %1 needs a value.</source>
        <translation>L’option de lancement %1 nécessite une valeur.</translation>
    </message>
    <message>
        <source>The start option %1 does not take the value &quot;%2&quot;.</source>
        <translation>L’option de lancement %1 n’accepte pas la valeur « %2 ».</translation>
    </message>
    <message>
        <source>Give one of these: %1.</source>
        <translation>Indiquez l’une des valeurs suivantes : %1.</translation>
    </message>
    <message>
        <source>Unknown start option value</source>
        <translation>Valeur d’option de lancement inconnue</translation>
    </message>
    <message>
        <source>The start option action=listdistros lists the values there are.</source>
        <translation>L’option de lancement action=listdistros affiche les valeurs possibles.</translation>
    </message>
    <message>
        <source>Put it after the start option distribution.</source>
        <translation>Placez-la après l’option de lancement distribution.</translation>
    </message>
    <message>
        <source>Give the path of a boot configuration file.</source>
        <translation>Indiquez le chemin d’un fichier de configuration d’amorçage.</translation>
    </message>
    <message>
        <source>Could not read the file %1 of the start option %2.</source>
        <translation>Impossible de lire le fichier %1 de l’option de lancement %2.</translation>
    </message>
    <message>
        <source>Give a partition, such as /dev/sdb1.</source>
        <translation>Indiquez une partition, par exemple /dev/sdb1.</translation>
    </message>
    <message>
        <source>Give a whole number of MB from 0 to %1.</source>
        <translation>Indiquez un nombre entier de MB compris entre 0 et %1.</translation>
    </message>
    <message>
        <source>The image&apos;s default entry starts a multiboot kernel, such as Xen, through a module of its own boot loader, and that cannot start from the drive. Choose another image.</source>
        <translation>L’entrée par défaut de l’image démarre un noyau multiboot, comme Xen, au moyen d’un module de son propre chargeur d’amorçage, et une telle entrée ne peut pas démarrer depuis le lecteur. Choisissez une autre image.</translation>
    </message>
    <message>
        <source>The GRUB menu %1 is a link to %2, which does not exist. Mount the file system that holds it, and start the installation again.</source>
        <translation>Le menu GRUB %1 est un lien vers %2, qui n’existe pas. Montez le système de fichiers qui contient la cible du lien, puis recommencez l’installation.</translation>
    </message>
    <message>
        <source>There is no GRUB menu to add the entries to: neither %1 nor %2 exists.</source>
        <translation>Il n’existe aucun menu GRUB auquel ajouter les entrées : ni %1 ni %2 n’existe.</translation>
    </message>
    <message>
        <source>%1 lies on %2, which is not a plain disk partition. LVM, RAID and encrypted volumes are not supported.</source>
        <translation>%1 se trouve sur %2, qui n’est pas une partition de disque ordinaire. Les volumes LVM, RAID et chiffrés ne sont pas pris en charge.</translation>
    </message>
    <message>
        <source>/boot holds the files of an earlier installation of %1, but the file %2 that marks it is missing. To remove that installation first, write the two lines &quot;[General]&quot; and &quot;Location=/&quot; into %2, and start %1 again.</source>
        <translation>/boot contient les fichiers d’une installation précédente de %1, mais le fichier %2 qui la signale est absent. Pour d’abord supprimer cette installation, écrivez les deux lignes « [General] » et « Location=/ » dans %2, puis relancez %1.</translation>
    </message>
    <message>
        <source>The FAT file system on %1 has sectors of %2 bytes, but the boot loader needs sectors of %3 bytes, as the drive has.</source>
        <translation>Le système de fichiers FAT de %1 a des secteurs de %2 octets, mais le chargeur d’amorçage a besoin de secteurs de %3 octets, comme ceux du lecteur.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew with the usual settings.</source>
        <translation>Copiez ailleurs les fichiers présents sur le lecteur, puis reformatez-le avec les paramètres habituels.</translation>
    </message>
    <message>
        <source>The FAT32 file system on %1 has fewer clusters than the boot loader needs.</source>
        <translation>Le système de fichiers FAT32 de %1 comporte moins de clusters que n’en exige le chargeur d’amorçage.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew as FAT16, or as FAT32 with smaller clusters.</source>
        <translation>Copiez ailleurs les fichiers présents sur le lecteur, puis reformatez-le en FAT16, ou en FAT32 avec des clusters plus petits.</translation>
    </message>
    <message>
        <source>The file system on %1 uses bigalloc, which the boot loader cannot read.</source>
        <translation>Le système de fichiers de %1 utilise bigalloc, que le chargeur d’amorçage ne peut pas lire.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew without bigalloc.</source>
        <translation>Copiez ailleurs les fichiers présents sur le lecteur, puis reformatez-le sans bigalloc.</translation>
    </message>
    <message>
        <source>Another installation is writing to %1. Wait until it has ended, then start this one again.</source>
        <translation>Une autre installation est en train d’écrire sur %1. Attendez qu’elle soit terminée, puis relancez cette installation.</translation>
    </message>
    <message>
        <source>Another program keeps writing to %1. Let it finish, then start the installation again.</source>
        <translation>Un autre programme écrit sans cesse sur %1. Laissez-le terminer, puis recommencez l’installation.</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>Ce n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The image&apos;s default entry runs a module of its own boot loader that picks another entry by what it finds on the PC, and which entry it picks cannot be told beforehand. Choose another image.</source>
        <translation>L’entrée par défaut de l’image exécute un module de son propre chargeur d’amorçage qui choisit une autre entrée selon ce qu’il trouve sur l’ordinateur, et l’entrée qu’il choisira ne peut pas être connue à l’avance. Choisissez une autre image.</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image in a way that cannot be unpacked here. Choose another image.</source>
        <translation>%1 est stocké dans l’image sous une forme compressée qui ne peut pas être décompressée ici. Choisissez une autre image.</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image, and its data is damaged.</source>
        <translation>%1 est stocké sous forme compressée dans l’image, et ses données sont endommagées.</translation>
    </message>
    <message>
        <source>A process that this program started to keep %1 safe was stopped while the drive was written. Start the installation again.</source>
        <translation>Un processus que ce programme avait lancé pour protéger %1 a été arrêté pendant l’écriture sur le lecteur. Recommencez l’installation.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 on %2, which has %3 free.</source>
        <translation>Les fichiers de cette installation nécessitent %1 sur %2, qui dispose de %3 d’espace libre.</translation>
    </message>
    <message>
        <source>The installation was stopped before it was finished.</source>
        <translation>L’installation a été arrêtée avant d’être terminée.</translation>
    </message>
    <message>
        <source>The image&apos;s boot menu %1 is larger than 1 MiB, so it was not read, and what the image starts cannot be told. Choose another image.</source>
        <translation>Le menu d’amorçage %1 de l’image dépasse 1 MiB ; il n’a donc pas été lu, et il est impossible de savoir ce que l’image démarre. Choisissez une autre image.</translation>
    </message>
    <message>
        <source>%1 exists already. A hard-disk installation replaces no file in /boot: move it elsewhere, or install without persistence.</source>
        <translation>%1 existe déjà. Une installation sur disque dur ne remplace aucun fichier dans /boot : déplacez-le ailleurs ou installez sans persistance.</translation>
    </message>
    <message>
        <source>The FAT file system on %1 claims more room than its partition has.</source>
        <translation>Le système de fichiers FAT de %1 annonce plus d’espace que n’en a sa partition.</translation>
    </message>
    <message>
        <source>The FAT16 file system on %1 has more clusters than the boot loader reads as FAT16.</source>
        <translation>Le système de fichiers FAT16 de %1 comporte plus de clusters que le chargeur d’amorçage ne peut en lire en tant que FAT16.</translation>
    </message>
    <message>
        <source>%1 is too large for the file system on %2, which holds files of up to %3.</source>
        <translation>%1 est trop volumineux pour le système de fichiers de %2, qui accepte des fichiers d’au plus %3.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 new files and folders on %2, which has room for %3.</source>
        <translation>Les fichiers de cette installation nécessitent %1 nouveaux fichiers et dossiers sur %2, qui a de la place pour %3.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 entries in the top folder of %2, which has %3 free.</source>
        <translation>Les fichiers de cette installation nécessitent %1 entrées dans le dossier racine de %2, qui en a %3 de libres.</translation>
    </message>
    <message>
        <source>%1 exists already, though no installation of %2 is there to have written it. Move it elsewhere, and start the installation again.</source>
        <translation>%1 existe déjà, alors qu’aucune installation de %2 susceptible de l’avoir écrit n’est présente. Déplacez-le ailleurs, puis recommencez l’installation.</translation>
    </message>
</context>
<context>
    <name>brinvaleui</name>
    <message>
        <source>Select from a list of supported distributions</source>
        <translation>Choisir dans la liste des distributions prises en charge</translation>
    </message>
    <message>
        <source>&amp;Distribution</source>
        <translation>&amp;Distribution</translation>
    </message>
    <message>
        <source>Select the distribution version</source>
        <translation>Choisir la version de la distribution</translation>
    </message>
    <message>
        <source>Specify a disk image file to load</source>
        <translation>Indiquer un fichier d’image disque à charger</translation>
    </message>
    <message>
        <source>Disk&amp;image</source>
        <translation>&amp;Image disque</translation>
    </message>
    <message>
        <source>Manually specify a kernel and initrd to load</source>
        <translation>Indiquer manuellement un noyau et un initrd à charger</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>&amp;Personnalisé</translation>
    </message>
    <message>
        <source>Select the disk image type</source>
        <translation>Choisir le type d’image disque</translation>
    </message>
    <message>
        <source>Specify a kernel file to load</source>
        <translation>Indiquer un fichier de noyau à charger</translation>
    </message>
    <message>
        <source>&amp;Kernel:</source>
        <translation>&amp;Noyau :</translation>
    </message>
    <message>
        <source>Specify parameters and options to pass to the kernel</source>
        <translation>Indiquer les paramètres et options à transmettre au noyau</translation>
    </message>
    <message>
        <source>&amp;Options:</source>
        <translation>&amp;Options :</translation>
    </message>
    <message>
        <source>Specify a floppy/hard disk image, or CD image (ISO) file to load</source>
        <translation>Indiquer une image de disquette, de disque dur ou de CD (ISO) à charger</translation>
    </message>
    <message>
        <source>Select kernel file</source>
        <translation>Choisir le fichier de noyau</translation>
    </message>
    <message>
        <source>Specify an initrd file to load</source>
        <translation>Indiquer un fichier initrd à charger</translation>
    </message>
    <message>
        <source>Init&amp;rd:</source>
        <translation>Init&amp;rd :</translation>
    </message>
    <message>
        <source>Select disk image file</source>
        <translation>Choisir le fichier d’image disque</translation>
    </message>
    <message>
        <source>Select initrd file</source>
        <translation>Choisir le fichier initrd</translation>
    </message>
    <message>
        <source>Select syslinux.cfg or isolinux.cfg file</source>
        <translation>Choisir le fichier syslinux.cfg ou isolinux.cfg</translation>
    </message>
    <message>
        <source>Space to reserve for user files which are preserved across reboots. Works only for LiveUSBs for Ubuntu and derivatives. If value exceeds drive capacity, the maximum space available will be used.</source>
        <translation>Espace à réserver aux fichiers de l’utilisateur conservés d’un démarrage à l’autre. Ne fonctionne qu’avec les LiveUSB d’Ubuntu et de ses dérivées. Si la valeur dépasse la capacité du support, tout l’espace disponible sera utilisé.</translation>
    </message>
    <message>
        <source>Space used to preserve files across reboots (Ubuntu only):</source>
        <translation>Espace pour les fichiers persistants (Ubuntu uniquement) :</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Select the installation target type</source>
        <translation>Choisir le type de support de destination</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>&amp;Type :</translation>
    </message>
    <message>
        <source>Select the target drive to install to</source>
        <translation>Choisir le lecteur sur lequel installer</translation>
    </message>
    <message>
        <source>Dri&amp;ve:</source>
        <translation>&amp;Lecteur :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>1. Downloading Files</source>
        <translation>1. Téléchargement des fichiers</translation>
    </message>
    <message>
        <source>2. Extracting and Copying Files</source>
        <translation>2. Extraction et copie des fichiers</translation>
    </message>
    <message>
        <source>3. Installing Bootloader</source>
        <translation>3. Installation du chargeur d’amorçage</translation>
    </message>
    <message>
        <source>4. Installation Complete</source>
        <translation>4. Installation terminée</translation>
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
        <translation>Exécution en tant que root requise</translation>
    </message>
    <message>
        <source>%2 must be run as root. Close it, and re-run using either:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;or:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</source>
        <translation>%2 doit être exécuté en tant que root. Fermez-le, puis relancez-le avec :&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;ou :&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Uninstaller</source>
        <translation>Désinstallation de %1</translation>
    </message>
    <message>
        <source>%1 is currently installed. Remove the existing version?</source>
        <translation>%1 est actuellement installé. Supprimer la version existante ?</translation>
    </message>
    <message>
        <source>Uninstallation Complete</source>
        <translation>Désinstallation terminée</translation>
    </message>
    <message>
        <source>%1 has been uninstalled.</source>
        <translation>%1 a été désinstallé.</translation>
    </message>
    <message>
        <source>%1 could not be removed completely. Start it again for another try.</source>
        <translation>%1 n’a pas pu être entièrement supprimé. Relancez-le pour réessayer.</translation>
    </message>
    <message>
        <source>To use %1 without removing the installation, delete the file %2.</source>
        <translation>Pour utiliser %1 sans retirer l’installation, supprimez le fichier %2.</translation>
    </message>
    <message>
        <source>The installed files were not found in /boot. If /boot is a partition of its own, mount it and start %1 again.</source>
        <translation>Les fichiers installés sont introuvables dans /boot. Si /boot est une partition distincte, montez-la, puis relancez %1.</translation>
    </message>
</context>
</TS>
