<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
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
        <translation>Apri file immagine disco</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tutti i file</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Floppy</source>
        <translation>Floppy</translation>
    </message>
    <message>
        <source>Open Kernel File</source>
        <translation>Apri file del kernel</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Open Initrd File</source>
        <translation>Apri file initrd</translation>
    </message>
    <message>
        <source>Open Bootloader Config File</source>
        <translation>Apri file di configurazione del boot loader</translation>
    </message>
    <message>
        <source>Insert a USB flash drive</source>
        <translation>Inserire una chiavetta USB</translation>
    </message>
    <message>
        <source>No USB flash drives were found. If you have already inserted a USB drive, try reformatting it as FAT32.</source>
        <translation>Non è stata trovata alcuna chiavetta USB. Se ne è già stata inserita una, provare a riformattarla in FAT32.</translation>
    </message>
    <message>
        <source>%1 not mounted</source>
        <translation>%1 non è montato</translation>
    </message>
    <message>
        <source>You must first mount the USB drive %1 to a mountpoint. Most distributions will do this automatically after you remove and reinsert the USB drive.</source>
        <translation>Occorre prima montare l&apos;unità USB %1 in un punto di mount. La maggior parte delle distribuzioni lo fa automaticamente quando si rimuove e si reinserisce l&apos;unità.</translation>
    </message>
    <message>
        <source>Select a distro</source>
        <translation>Selezionare una distribuzione</translation>
    </message>
    <message>
        <source>You must select a distribution to load.</source>
        <translation>È necessario selezionare una distribuzione da caricare.</translation>
    </message>
    <message>
        <source>Select a disk image file</source>
        <translation>Selezionare un file immagine disco</translation>
    </message>
    <message>
        <source>You must select a disk image file to load.</source>
        <translation>È necessario selezionare un file immagine disco da caricare.</translation>
    </message>
    <message>
        <source>Select a kernel and/or initrd file</source>
        <translation>Selezionare un file del kernel e/o initrd</translation>
    </message>
    <message>
        <source>You must select a kernel and/or initrd file to load.</source>
        <translation>È necessario selezionare un file del kernel e/o un file initrd da caricare.</translation>
    </message>
    <message>
        <source>Diskimage file not found</source>
        <translation>File immagine disco non trovato</translation>
    </message>
    <message>
        <source>The specified diskimage file %1 does not exist.</source>
        <translation>Il file immagine disco indicato, %1, non esiste.</translation>
    </message>
    <message>
        <source>Kernel file not found</source>
        <translation>File del kernel non trovato</translation>
    </message>
    <message>
        <source>The specified kernel file %1 does not exist.</source>
        <translation>Il file del kernel indicato, %1, non esiste.</translation>
    </message>
    <message>
        <source>Initrd file not found</source>
        <translation>File initrd non trovato</translation>
    </message>
    <message>
        <source>The specified initrd file %1 does not exist.</source>
        <translation>Il file initrd indicato, %1, non esiste.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Scaricati:&lt;/b&gt; %1 di %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Copiati:&lt;/b&gt; %1 di %2</translation>
    </message>
    <message>
        <source>(Current)</source>
        <translation>(in corso)</translation>
    </message>
    <message>
        <source>(Done)</source>
        <translation>(fatto)</translation>
    </message>
    <message>
        <source>%1 exists, overwrite?</source>
        <translation>%1 esiste già. Sovrascriverlo?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Press &apos;Yes to All&apos; to overwrite it and not be prompted again, &apos;Yes&apos; to overwrite files on an individual basis, and &apos;No&apos; to retain your existing version. If in doubt, press &apos;Yes to All&apos;.</source>
        <translation>Il file %1 esiste già. Premere «Sì a tutti» per sovrascriverlo senza ulteriori richieste, «Sì» per sovrascrivere i file uno alla volta oppure «No» per mantenere la versione esistente. Nel dubbio, premere «Sì a tutti».</translation>
    </message>
    <message>
        <source>%1 is out of space, abort installation?</source>
        <translation>Spazio esaurito in %1. Interrompere l&apos;installazione?</translation>
    </message>
    <message>
        <source>The directory %1 is out of space. Press &apos;Yes&apos; to abort installation, &apos;No&apos; to ignore this error and attempt to continue installation, and &apos;No to All&apos; to ignore all out-of-space errors.</source>
        <translation>Lo spazio nella cartella %1 è esaurito. Premere «Sì» per interrompere l&apos;installazione, «No» per ignorare questo errore e tentare di proseguire oppure «No a tutti» per ignorare tutti gli errori di spazio esaurito.</translation>
    </message>
    <message>
        <source>either</source>
        <translation>entrambe le modalità di installazione</translation>
    </message>
    <message>
        <source>LiveUSB persistence</source>
        <translation>la modalità di installazione LiveUSB con persistenza</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>%1 non trovato</translation>
    </message>
    <message>
        <source>%1 not found. This is required for %2 install mode.
Install the &quot;%3&quot; package or your distribution&apos;s equivalent.</source>
        <translation>%1 non è stato trovato. È necessario per %2.
Installare il pacchetto «%3» o l&apos;equivalente della propria distribuzione.</translation>
    </message>
    <message>
        <source>== Select Version ==</source>
        <translation>== Seleziona la versione ==</translation>
    </message>
    <message>
        <source>Welcome to &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt;, the Live Drive Maker. Usage:&lt;ol&gt;&lt;li&gt;Select a distribution and version to download from the list above, or manually specify files to load below.&lt;/li&gt;&lt;li&gt;Select an installation type, and press OK to begin installing.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>Benvenuti in &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt;, lo strumento per creare unità live. Come si usa:&lt;ol&gt;&lt;li&gt;Scegliere dall&apos;elenco in alto la distribuzione e la versione da scaricare, oppure indicare in basso i file da caricare.&lt;/li&gt;&lt;li&gt;Scegliere un tipo di installazione e premere OK per iniziare.&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>== Select Distribution ==</source>
        <translation>== Seleziona la distribuzione ==</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>Unità USB</translation>
    </message>
    <message>
        <source>Hard Disk</source>
        <translation>Disco fisso</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracting compressed iso:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Estrazione dell&apos;ISO compressa:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>Extracting bootloader configuration</source>
        <translation>Estrazione della configurazione del boot loader</translation>
    </message>
    <message>
        <source>Locating kernel file in %1</source>
        <translation>Ricerca del file del kernel in %1</translation>
    </message>
    <message>
        <source>Locating initrd file in %1</source>
        <translation>Ricerca del file initrd in %1</translation>
    </message>
    <message>
        <source>Copying kernel file from %1</source>
        <translation>Copia del file del kernel da %1</translation>
    </message>
    <message>
        <source>Copying initrd file from %1</source>
        <translation>Copia del file initrd da %1</translation>
    </message>
    <message>
        <source>The disk image %1 holds an unsafe file name: %2</source>
        <translation>L&apos;immagine disco %1 contiene un nome di file non sicuro: %2</translation>
    </message>
    <message>
        <source>Could not read the disk image %1.</source>
        <translation>Impossibile leggere l&apos;immagine disco %1.</translation>
    </message>
    <message>
        <source>Extracting files, please wait...</source>
        <translation>Estrazione dei file, attendere…</translation>
    </message>
    <message>
        <source>&lt;b&gt;Archive:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Archivio:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Origine:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Destinazione:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; 0 of %1 files</source>
        <translation>&lt;b&gt;Estratti:&lt;/b&gt; 0 file su %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; %1 (%2)</source>
        <translation>&lt;b&gt;Origine:&lt;/b&gt; %1 (%2)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1%2</source>
        <translation>&lt;b&gt;Destinazione:&lt;/b&gt; %1%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files</source>
        <translation>&lt;b&gt;Estratti:&lt;/b&gt; %1 file su %2</translation>
    </message>
    <message>
        <source>Setting up persistence</source>
        <translation>Configurazione della persistenza</translation>
    </message>
    <message>
        <source>Could not format the persistence file %1.</source>
        <translation>Impossibile formattare il file di persistenza %1.</translation>
    </message>
    <message>
        <source>Syncing filesystems</source>
        <translation>Sincronizzazione dei file system</translation>
    </message>
    <message>
        <source>After rebooting, select the Brinvale menu entry to boot.%1</source>
        <translation>Dopo il riavvio, selezionare la voce Brinvale nel menu di avvio.%1</translation>
    </message>
    <message>
        <source>After rebooting, select the USB boot option in the BIOS boot menu.%1</source>
        <translation>Dopo il riavvio, selezionare l&apos;opzione USB nel menu di avvio del BIOS.%1</translation>
    </message>
    <message>
        <source>This computer does not start with GRUB: %1 does not exist.</source>
        <translation>Questo computer non si avvia con GRUB: %1 non esiste.</translation>
    </message>
    <message>
        <source>Configuring grub2 on %1</source>
        <translation>Configurazione di grub2 su %1</translation>
    </message>
    <message>
        <source>Configuring grub on %1</source>
        <translation>Configurazione di grub su %1</translation>
    </message>
    <message>
        <source>Could not mark the partition %1 as active.</source>
        <translation>Impossibile contrassegnare la partizione %1 come attiva.</translation>
    </message>
    <message>
        <source>%1 has a GPT partition table, but an MBR partition table is needed.</source>
        <translation>%1 ha una tabella delle partizioni GPT, ma ne occorre una MBR.</translation>
    </message>
    <message>
        <source>Could not write the boot code to %1.</source>
        <translation>Impossibile scrivere il codice di avvio su %1.</translation>
    </message>
    <message>
        <source>Installing extlinux to %1</source>
        <translation>Installazione di extlinux su %1</translation>
    </message>
    <message>
        <source>Could not install the boot loader on %1.</source>
        <translation>Impossibile installare il boot loader su %1.</translation>
    </message>
    <message>
        <source>Installing syslinux to %1</source>
        <translation>Installazione di syslinux su %1</translation>
    </message>
    <message>
        <source>Downloading files, please wait...</source>
        <translation>Scaricamento dei file, attendere…</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;b&gt;Origine:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Destinazione:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Scaricati:&lt;/b&gt; 0 byte</translation>
    </message>
    <message>
        <source>The file is too small: %1</source>
        <translation>Il file è troppo piccolo: %1</translation>
    </message>
    <message>
        <source>Searching in &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>Ricerca in &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>%1/%2 matches in &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</source>
        <translation>%1/%2 corrispondenze in &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</translation>
    </message>
    <message>
        <source>No entry of the boot menu has its kernel on %1.</source>
        <translation>Nessuna voce del menu di avvio ha il proprio kernel su %1.</translation>
    </message>
    <message>
        <source>These files could not be written to %1: %2</source>
        <translation>Impossibile scrivere questi file in %1: %2</translation>
    </message>
    <message>
        <source>Download of %1 %2 from %3 failed. Please try downloading the ISO file from the website directly and supply it via the diskimage option.</source>
        <translation>Scaricamento di %1 %2 da %3 non riuscito. Provare a scaricare il file ISO direttamente dal sito web e a indicarlo con l&apos;opzione «Immagine disco».</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2.</source>
        <translation>Impossibile copiare %1 in %2.</translation>
    </message>
    <message>
        <source>Copying file, please wait...</source>
        <translation>Copia del file, attendere…</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Copiati:&lt;/b&gt; 0 byte</translation>
    </message>
    <message>
        <source>Could not read %1.</source>
        <translation>Impossibile leggere %1.</translation>
    </message>
    <message>
        <source>Could not write %1.</source>
        <translation>Impossibile scrivere %1.</translation>
    </message>
    <message>
        <source>Could not remove %1.</source>
        <translation>Impossibile rimuovere %1.</translation>
    </message>
    <message>
        <source>The installation was aborted because %1 is out of space.</source>
        <translation>L&apos;installazione è stata interrotta perché lo spazio in %1 è esaurito.</translation>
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
        <translation>L&apos;immagine potrebbe essere incompleta, danneggiata o cifrata. Scaricarla di nuovo o sceglierne un&apos;altra.</translation>
    </message>
    <message>
        <source>%1 is on the disk that this system runs from. Choose another drive.</source>
        <translation>%1 si trova sul disco da cui è in esecuzione questo sistema. Scegliere un&apos;altra unità.</translation>
    </message>
    <message>
        <source>Choose another drive, or copy your files off this one and set it up anew with an MBR partition table and a FAT32 partition.</source>
        <translation>Scegliere un&apos;altra unità, oppure copiare altrove i file presenti su questa e prepararla da capo con una tabella delle partizioni MBR e una partizione FAT32.</translation>
    </message>
    <message>
        <source>%1 holds a file system of type %2, but FAT32, ext2, ext3 or ext4 is needed.</source>
        <translation>%1 contiene un file system di tipo %2, ma occorre FAT32, ext2, ext3 o ext4.</translation>
    </message>
    <message>
        <source>No mirror has a matching file.</source>
        <translation>Nessun mirror ha un file corrispondente.</translation>
    </message>
    <message>
        <source>No server is known for this entry.</source>
        <translation>Non è noto alcun server per questa voce.</translation>
    </message>
    <message>
        <source>The server sent a web page in place of the file.</source>
        <translation>Il server ha inviato una pagina web al posto del file.</translation>
    </message>
    <message>
        <source>%1 was unmounted during the installation. Mount it again, and start the installation anew.</source>
        <translation>%1 è stato smontato durante l&apos;installazione. Montarlo di nuovo e avviare l&apos;installazione da capo.</translation>
    </message>
    <message>
        <source>Not a file</source>
        <translation>Non è un file</translation>
    </message>
    <message>
        <source>%1 is a pipe or a device, which cannot be read as a file. Choose a file.</source>
        <translation>%1 è una pipe o un dispositivo, che non può essere letto come file. Scegliere un file.</translation>
    </message>
    <message>
        <source>The start option %1 needs a value.</source>
        <translation>L&apos;opzione di avvio %1 richiede un valore.</translation>
    </message>
    <message>
        <source>The start option %1 does not take the value &quot;%2&quot;.</source>
        <translation>L&apos;opzione di avvio %1 non accetta il valore «%2».</translation>
    </message>
    <message>
        <source>Give one of these: %1.</source>
        <translation>Indicare uno di questi valori: %1.</translation>
    </message>
    <message>
        <source>Unknown start option value</source>
        <translation>Valore sconosciuto per un&apos;opzione di avvio</translation>
    </message>
    <message>
        <source>The start option action=listdistros lists the values there are.</source>
        <translation>L&apos;opzione di avvio action=listdistros elenca i valori disponibili.</translation>
    </message>
    <message>
        <source>Put it after the start option distribution.</source>
        <translation>Indicarla dopo l&apos;opzione di avvio distribution.</translation>
    </message>
    <message>
        <source>Give the path of a boot configuration file.</source>
        <translation>Indicare il percorso di un file di configurazione di avvio.</translation>
    </message>
    <message>
        <source>Could not read the file %1 of the start option %2.</source>
        <translation>Impossibile leggere il file %1 dell&apos;opzione di avvio %2.</translation>
    </message>
    <message>
        <source>Give a partition, such as /dev/sdb1.</source>
        <translation>Indicare una partizione, ad esempio /dev/sdb1.</translation>
    </message>
    <message>
        <source>Give a whole number of MB from 0 to %1.</source>
        <translation>Indicare un numero intero di MB da 0 a %1.</translation>
    </message>
    <message>
        <source>The image&apos;s default entry starts a multiboot kernel, such as Xen, through a module of its own boot loader, and that cannot start from the drive. Choose another image.</source>
        <translation>La voce predefinita dell&apos;immagine avvia un kernel multiboot, come Xen, tramite un modulo del proprio boot loader, e una voce di questo tipo non può avviarsi dall&apos;unità. Scegliere un&apos;altra immagine.</translation>
    </message>
    <message>
        <source>The GRUB menu %1 is a link to %2, which does not exist. Mount the file system that holds it, and start the installation again.</source>
        <translation>Il menu di GRUB %1 è un collegamento a %2, che non esiste. Montare il file system che contiene la destinazione del collegamento e avviare di nuovo l&apos;installazione.</translation>
    </message>
    <message>
        <source>There is no GRUB menu to add the entries to: neither %1 nor %2 exists.</source>
        <translation>Non c&apos;è alcun menu di GRUB a cui aggiungere le voci: non esiste né %1 né %2.</translation>
    </message>
    <message>
        <source>%1 lies on %2, which is not a plain disk partition. LVM, RAID and encrypted volumes are not supported.</source>
        <translation>%1 si trova su %2, che non è una normale partizione del disco. I volumi LVM, RAID e cifrati non sono supportati.</translation>
    </message>
    <message>
        <source>/boot holds the files of an earlier installation of %1, but the file %2 that marks it is missing. To remove that installation first, write the two lines &quot;[General]&quot; and &quot;Location=/&quot; into %2, and start %1 again.</source>
        <translation>/boot contiene i file di una precedente installazione di %1, ma manca il file %2 che la contrassegna. Per rimuovere prima quell&apos;installazione, scrivere le due righe «[General]» e «Location=/» in %2 e avviare di nuovo %1.</translation>
    </message>
    <message>
        <source>The FAT file system on %1 has sectors of %2 bytes, but the boot loader needs sectors of %3 bytes, as the drive has.</source>
        <translation>Il file system FAT su %1 ha settori da %2 byte, ma il boot loader richiede settori da %3 byte, come quelli dell&apos;unità.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew with the usual settings.</source>
        <translation>Copiare altrove i file presenti sull&apos;unità e formattarla di nuovo con le impostazioni consuete.</translation>
    </message>
    <message>
        <source>The FAT32 file system on %1 has fewer clusters than the boot loader needs.</source>
        <translation>Il file system FAT32 su %1 ha meno cluster di quanti ne richieda il boot loader.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew as FAT16, or as FAT32 with smaller clusters.</source>
        <translation>Copiare altrove i file presenti sull&apos;unità e formattarla di nuovo in FAT16, oppure in FAT32 con cluster più piccoli.</translation>
    </message>
    <message>
        <source>The file system on %1 uses bigalloc, which the boot loader cannot read.</source>
        <translation>Il file system su %1 usa bigalloc, che il boot loader non è in grado di leggere.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew without bigalloc.</source>
        <translation>Copiare altrove i file presenti sull&apos;unità e formattarla di nuovo senza bigalloc.</translation>
    </message>
    <message>
        <source>Another installation is writing to %1. Wait until it has ended, then start this one again.</source>
        <translation>Un&apos;altra installazione sta scrivendo su %1. Attendere che sia terminata, quindi avviare di nuovo questa installazione.</translation>
    </message>
    <message>
        <source>Another program keeps writing to %1. Let it finish, then start the installation again.</source>
        <translation>Un altro programma continua a scrivere su %1. Lasciarlo terminare, quindi avviare di nuovo l&apos;installazione.</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>Non è un file normale.</translation>
    </message>
    <message>
        <source>The image&apos;s default entry runs a module of its own boot loader that picks another entry by what it finds on the PC, and which entry it picks cannot be told beforehand. Choose another image.</source>
        <translation>La voce predefinita dell&apos;immagine esegue un modulo del proprio boot loader che sceglie un&apos;altra voce in base a ciò che trova sul computer, e non è possibile sapere in anticipo quale voce sceglierà. Scegliere un&apos;altra immagine.</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image in a way that cannot be unpacked here. Choose another image.</source>
        <translation>%1 è memorizzato nell&apos;immagine in una forma compressa che qui non può essere decompressa. Scegliere un&apos;altra immagine.</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image, and its data is damaged.</source>
        <translation>%1 è memorizzato nell&apos;immagine in forma compressa, e i suoi dati sono danneggiati.</translation>
    </message>
    <message>
        <source>A process that this program started to keep %1 safe was stopped while the drive was written. Start the installation again.</source>
        <translation>Un processo avviato da questo programma per proteggere %1 è stato interrotto durante la scrittura sull&apos;unità. Avviare di nuovo l&apos;installazione.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 on %2, which has %3 free.</source>
        <translation>I file di questa installazione richiedono %1 su %2, che ha %3 liberi.</translation>
    </message>
    <message>
        <source>The installation was stopped before it was finished.</source>
        <translation>L&apos;installazione è stata interrotta prima di essere completata.</translation>
    </message>
    <message>
        <source>The image&apos;s boot menu %1 is larger than 1 MiB, so it was not read, and what the image starts cannot be told. Choose another image.</source>
        <translation>Il menu di avvio %1 dell&apos;immagine supera 1 MiB, quindi non è stato letto e non è possibile sapere che cosa avvia l&apos;immagine. Scegliere un&apos;altra immagine.</translation>
    </message>
    <message>
        <source>%1 exists already. A hard-disk installation replaces no file in /boot: move it elsewhere, or install without persistence.</source>
        <translation>%1 esiste già. Un&apos;installazione su disco fisso non sostituisce alcun file in /boot: spostarlo altrove o installare senza persistenza.</translation>
    </message>
    <message>
        <source>The FAT file system on %1 claims more room than its partition has.</source>
        <translation>Il file system FAT su %1 dichiara più spazio di quello che ha la sua partizione.</translation>
    </message>
    <message>
        <source>The FAT16 file system on %1 has more clusters than the boot loader reads as FAT16.</source>
        <translation>Il file system FAT16 su %1 ha più cluster di quanti il boot loader ne legga come FAT16.</translation>
    </message>
    <message>
        <source>%1 is too large for the file system on %2, which holds files of up to %3.</source>
        <translation>%1 è troppo grande per il file system su %2, che accetta file fino a %3.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 new files and folders on %2, which has room for %3.</source>
        <translation>I file di questa installazione richiedono %1 nuovi file e cartelle su %2, che ha spazio per %3.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 entries in the top folder of %2, which has %3 free.</source>
        <translation>I file di questa installazione richiedono %1 voci nella cartella radice di %2, che ne ha %3 libere.</translation>
    </message>
    <message>
        <source>%1 exists already, though no installation of %2 is there to have written it. Move it elsewhere, and start the installation again.</source>
        <translation>%1 esiste già, benché non sia presente alcuna installazione di %2 che possa averlo scritto. Spostarlo altrove e avviare di nuovo l&apos;installazione.</translation>
    </message>
</context>
<context>
    <name>brinvaleui</name>
    <message>
        <source>Select from a list of supported distributions</source>
        <translation>Sceglie da un elenco di distribuzioni supportate</translation>
    </message>
    <message>
        <source>&amp;Distribution</source>
        <translation>&amp;Distribuzione</translation>
    </message>
    <message>
        <source>Select the distribution version</source>
        <translation>Seleziona la versione della distribuzione</translation>
    </message>
    <message>
        <source>Specify a disk image file to load</source>
        <translation>Specifica un file immagine disco da caricare</translation>
    </message>
    <message>
        <source>Disk&amp;image</source>
        <translation>&amp;Immagine disco</translation>
    </message>
    <message>
        <source>Manually specify a kernel and initrd to load</source>
        <translation>Specifica manualmente un kernel e un initrd da caricare</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>&amp;Personalizzata</translation>
    </message>
    <message>
        <source>Select the disk image type</source>
        <translation>Seleziona il tipo di immagine disco</translation>
    </message>
    <message>
        <source>Specify a kernel file to load</source>
        <translation>Specifica un file del kernel da caricare</translation>
    </message>
    <message>
        <source>&amp;Kernel:</source>
        <translation>&amp;Kernel:</translation>
    </message>
    <message>
        <source>Specify parameters and options to pass to the kernel</source>
        <translation>Specifica i parametri e le opzioni da passare al kernel</translation>
    </message>
    <message>
        <source>&amp;Options:</source>
        <translation>&amp;Opzioni:</translation>
    </message>
    <message>
        <source>Specify a floppy/hard disk image, or CD image (ISO) file to load</source>
        <translation>Specifica un&apos;immagine di floppy, di disco fisso o di CD (ISO) da caricare</translation>
    </message>
    <message>
        <source>Select kernel file</source>
        <translation>Seleziona il file del kernel</translation>
    </message>
    <message>
        <source>Specify an initrd file to load</source>
        <translation>Specifica un file initrd da caricare</translation>
    </message>
    <message>
        <source>Init&amp;rd:</source>
        <translation>Init&amp;rd:</translation>
    </message>
    <message>
        <source>Select disk image file</source>
        <translation>Seleziona il file immagine disco</translation>
    </message>
    <message>
        <source>Select initrd file</source>
        <translation>Seleziona il file initrd</translation>
    </message>
    <message>
        <source>Select syslinux.cfg or isolinux.cfg file</source>
        <translation>Seleziona il file syslinux.cfg o isolinux.cfg</translation>
    </message>
    <message>
        <source>Space to reserve for user files which are preserved across reboots. Works only for LiveUSBs for Ubuntu and derivatives. If value exceeds drive capacity, the maximum space available will be used.</source>
        <translation>Spazio da riservare ai file dell&apos;utente che vengono conservati tra un riavvio e l&apos;altro. Funziona solo con le LiveUSB di Ubuntu e derivate. Se il valore supera la capacità dell&apos;unità, verrà usato tutto lo spazio disponibile.</translation>
    </message>
    <message>
        <source>Space used to preserve files across reboots (Ubuntu only):</source>
        <translation>Spazio per conservare i file tra i riavvii (solo Ubuntu):</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Select the installation target type</source>
        <translation>Seleziona il tipo di destinazione dell&apos;installazione</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>&amp;Tipo:</translation>
    </message>
    <message>
        <source>Select the target drive to install to</source>
        <translation>Seleziona l&apos;unità su cui installare</translation>
    </message>
    <message>
        <source>Dri&amp;ve:</source>
        <translation>&amp;Unità:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>1. Downloading Files</source>
        <translation>1. Scaricamento dei file</translation>
    </message>
    <message>
        <source>2. Extracting and Copying Files</source>
        <translation>2. Estrazione e copia dei file</translation>
    </message>
    <message>
        <source>3. Installing Bootloader</source>
        <translation>3. Installazione del boot loader</translation>
    </message>
    <message>
        <source>4. Installation Complete</source>
        <translation>4. Installazione completata</translation>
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
        <translation>È richiesta l&apos;esecuzione come root</translation>
    </message>
    <message>
        <source>%2 must be run as root. Close it, and re-run using either:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;or:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</source>
        <translation>%2 deve essere eseguito come root. Chiuderlo e avviarlo di nuovo con:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;oppure:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Uninstaller</source>
        <translation>Disinstallazione di %1</translation>
    </message>
    <message>
        <source>%1 is currently installed. Remove the existing version?</source>
        <translation>%1 è già installato. Rimuovere la versione esistente?</translation>
    </message>
    <message>
        <source>Uninstallation Complete</source>
        <translation>Disinstallazione completata</translation>
    </message>
    <message>
        <source>%1 has been uninstalled.</source>
        <translation>%1 è stato disinstallato.</translation>
    </message>
    <message>
        <source>%1 could not be removed completely. Start it again for another try.</source>
        <translation>Impossibile rimuovere completamente %1. Avviarlo di nuovo per riprovare.</translation>
    </message>
    <message>
        <source>To use %1 without removing the installation, delete the file %2.</source>
        <translation>Per usare %1 senza rimuovere l&apos;installazione, eliminare il file %2.</translation>
    </message>
    <message>
        <source>The installed files were not found in /boot. If /boot is a partition of its own, mount it and start %1 again.</source>
        <translation>I file installati non sono stati trovati in /boot. Se /boot è una partizione separata, montarla e avviare di nuovo %1.</translation>
    </message>
</context>
</TS>
