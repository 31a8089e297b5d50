<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fo">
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
        <translation>Lat diskmyndafílu upp</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Allar fílur</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Floppy</source>
        <translation>Diskil</translation>
    </message>
    <message>
        <source>Open Kernel File</source>
        <translation>Lat kjarnafílu upp</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Allar fílur (*)</translation>
    </message>
    <message>
        <source>Open Initrd File</source>
        <translation>Lat initrd-fílu upp</translation>
    </message>
    <message>
        <source>Open Bootloader Config File</source>
        <translation>Lat uppsetingarfílu til byrjanarforrit upp</translation>
    </message>
    <message>
        <source>Insert a USB flash drive</source>
        <translation>Set ein USB-lykil í</translation>
    </message>
    <message>
        <source>No USB flash drives were found. If you have already inserted a USB drive, try reformatting it as FAT32.</source>
        <translation>Eingin USB-lykil varð funnin. Hevur tú longu sett eitt USB-drev í, kanst tú royna at forsniða tað av nýggjum sum FAT32.</translation>
    </message>
    <message>
        <source>%1 not mounted</source>
        <translation>%1 er ikki ísett</translation>
    </message>
    <message>
        <source>You must first mount the USB drive %1 to a mountpoint. Most distributions will do this automatically after you remove and reinsert the USB drive.</source>
        <translation>Tú mást fyrst knýta USB-drevið %1 at einum ísetingarstaði. Flestu útgávur gera hetta sjálvvirkandi, tá ið tú tekur drevið úr og setur tað í aftur.</translation>
    </message>
    <message>
        <source>Select a distro</source>
        <translation>Vel eina útgávu</translation>
    </message>
    <message>
        <source>You must select a distribution to load.</source>
        <translation>Tú mást velja eina útgávu at lesa inn.</translation>
    </message>
    <message>
        <source>Select a disk image file</source>
        <translation>Vel eina diskmyndafílu</translation>
    </message>
    <message>
        <source>You must select a disk image file to load.</source>
        <translation>Tú mást velja eina diskmyndafílu at lesa inn.</translation>
    </message>
    <message>
        <source>Select a kernel and/or initrd file</source>
        <translation>Vel eina kjarna- og/ella initrd-fílu</translation>
    </message>
    <message>
        <source>You must select a kernel and/or initrd file to load.</source>
        <translation>Tú mást velja eina kjarna- og/ella initrd-fílu at lesa inn.</translation>
    </message>
    <message>
        <source>Diskimage file not found</source>
        <translation>Diskmyndafílan varð ikki funnin</translation>
    </message>
    <message>
        <source>The specified diskimage file %1 does not exist.</source>
        <translation>Valda diskmyndafílan %1 er ikki til.</translation>
    </message>
    <message>
        <source>Kernel file not found</source>
        <translation>Kjarnafílan varð ikki funnin</translation>
    </message>
    <message>
        <source>The specified kernel file %1 does not exist.</source>
        <translation>Valda kjarnafílan %1 er ikki til.</translation>
    </message>
    <message>
        <source>Initrd file not found</source>
        <translation>Initrd-fílan varð ikki funnin</translation>
    </message>
    <message>
        <source>The specified initrd file %1 does not exist.</source>
        <translation>Valda initrd-fílan %1 er ikki til.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Tikið niður:&lt;/b&gt; %1 av %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Avritað:&lt;/b&gt; %1 av %2</translation>
    </message>
    <message>
        <source>(Current)</source>
        <translation>(í gongd)</translation>
    </message>
    <message>
        <source>(Done)</source>
        <translation>(liðugt)</translation>
    </message>
    <message>
        <source>%1 exists, overwrite?</source>
        <translation>%1 er longu til. Skriva yvir?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Press &apos;Yes to All&apos; to overwrite it and not be prompted again, &apos;Yes&apos; to overwrite files on an individual basis, and &apos;No&apos; to retain your existing version. If in doubt, press &apos;Yes to All&apos;.</source>
        <translation>Fílan %1 er longu til. Trýst á &quot;Ja til alt&quot; (Yes to All) fyri at skriva yvir hana og sleppa undan fleiri spurningum, &quot;Ja&quot; (Yes) fyri at taka støðu til eina fílu í senn ella &quot;Nei&quot; (No) fyri at varðveita verandi fílu. Ivast tú, so trýst á &quot;Ja til alt&quot;.</translation>
    </message>
    <message>
        <source>%1 is out of space, abort installation?</source>
        <translation>Einki pláss er eftir á %1. Steðga innleggingini?</translation>
    </message>
    <message>
        <source>The directory %1 is out of space. Press &apos;Yes&apos; to abort installation, &apos;No&apos; to ignore this error and attempt to continue installation, and &apos;No to All&apos; to ignore all out-of-space errors.</source>
        <translation>Einki pláss er eftir í mappuni %1. Trýst á &quot;Ja&quot; (Yes) fyri at steðga innleggingini, &quot;Nei&quot; (No) fyri at síggja burtur frá hesum feili og royna at halda fram ella &quot;Nei til alt&quot; (No to All) fyri at síggja burtur frá øllum feilum um plásstrot.</translation>
    </message>
    <message>
        <source>either</source>
        <translation>báðar innleggingarhættirnar</translation>
    </message>
    <message>
        <source>LiveUSB persistence</source>
        <translation>LiveUSB-innlegging við varandi goymslu</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>Fann ikki %1</translation>
    </message>
    <message>
        <source>%1 not found. This is required for %2 install mode.
Install the &quot;%3&quot; package or your distribution&apos;s equivalent.</source>
        <translation>Fann ikki %1. Hetta er neyðugt fyri %2.
Legg inn pakkan &quot;%3&quot; ella samsvarandi pakka í tíni útgávu.</translation>
    </message>
    <message>
        <source>== Select Version ==</source>
        <translation>== Vel versjón ==</translation>
    </message>
    <message>
        <source>Welcome to &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt;, the Live Drive Maker. Usage:&lt;ol&gt;&lt;li&gt;Select a distribution and version to download from the list above, or manually specify files to load below.&lt;/li&gt;&lt;li&gt;Select an installation type, and press OK to begin installing.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>Vælkomin til &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt;, forritið ið ger live-drev. Soleiðis gert tú:&lt;ol&gt;&lt;li&gt;Vel eina útgávu og versjón at taka niður í listanum omanfyri, ella tilskila niðanfyri, hvørjar fílur skulu lesast inn.&lt;/li&gt;&lt;li&gt;Vel eitt innleggingarslag, og trýst á Í lagi fyri at byrja innleggingina.&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>== Select Distribution ==</source>
        <translation>== Vel útgávu ==</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>USB-drev</translation>
    </message>
    <message>
        <source>Hard Disk</source>
        <translation>Harðdiskur</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracting compressed iso:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Pakkar út samantrýsta ISO-fílu:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>Extracting bootloader configuration</source>
        <translation>Pakkar út uppsetingina hjá byrjanarforritinum</translation>
    </message>
    <message>
        <source>Locating kernel file in %1</source>
        <translation>Leitar eftir kjarnafílu í %1</translation>
    </message>
    <message>
        <source>Locating initrd file in %1</source>
        <translation>Leitar eftir initrd-fílu í %1</translation>
    </message>
    <message>
        <source>Copying kernel file from %1</source>
        <translation>Avritar kjarnafílu úr %1</translation>
    </message>
    <message>
        <source>Copying initrd file from %1</source>
        <translation>Avritar initrd-fílu úr %1</translation>
    </message>
    <message>
        <source>The disk image %1 holds an unsafe file name: %2</source>
        <translation>Diskmyndin %1 inniheldur eitt ótrygt fílunavn: %2</translation>
    </message>
    <message>
        <source>Could not read the disk image %1.</source>
        <translation>Tað bar ikki til at lesa diskmyndina %1.</translation>
    </message>
    <message>
        <source>Extracting files, please wait...</source>
        <translation>Pakkar fílur út, vinarliga bíða...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Archive:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Savn:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Kelda:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Mál:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; 0 of %1 files</source>
        <translation>&lt;b&gt;Pakkað út:&lt;/b&gt; 0 av %1 fílum</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; %1 (%2)</source>
        <translation>&lt;b&gt;Kelda:&lt;/b&gt; %1 (%2)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1%2</source>
        <translation>&lt;b&gt;Mál:&lt;/b&gt; %1%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files</source>
        <translation>&lt;b&gt;Pakkað út:&lt;/b&gt; %1 av %2 fílum</translation>
    </message>
    <message>
        <source>Setting up persistence</source>
        <translation>Setur upp varandi goymslu</translation>
    </message>
    <message>
        <source>Could not format the persistence file %1.</source>
        <translation>Tað bar ikki til at forsniða fíluna %1 til varandi goymslu.</translation>
    </message>
    <message>
        <source>Syncing filesystems</source>
        <translation>Samstillar fíluskipanir</translation>
    </message>
    <message>
        <source>After rebooting, select the Brinvale menu entry to boot.%1</source>
        <translation>Vel Brinvale í byrjanarvalmyndini, tá ið teldan er endurbyrjað.%1</translation>
    </message>
    <message>
        <source>After rebooting, select the USB boot option in the BIOS boot menu.%1</source>
        <translation>Vel byrjan frá USB í byrjanarvalmyndini í BIOS, tá ið teldan er endurbyrjað.%1</translation>
    </message>
    <message>
        <source>This computer does not start with GRUB: %1 does not exist.</source>
        <translation>Henda teldan byrjar ikki við GRUB: %1 er ikki til.</translation>
    </message>
    <message>
        <source>Configuring grub2 on %1</source>
        <translation>Setur upp grub2 á %1</translation>
    </message>
    <message>
        <source>Configuring grub on %1</source>
        <translation>Setur upp grub á %1</translation>
    </message>
    <message>
        <source>Could not mark the partition %1 as active.</source>
        <translation>Tað bar ikki til at merkja diskpartin %1 sum virknan.</translation>
    </message>
    <message>
        <source>%1 has a GPT partition table, but an MBR partition table is needed.</source>
        <translation>%1 hevur eina GPT-diskpartatalvu, men tørvur er á eini MBR-diskpartatalvu.</translation>
    </message>
    <message>
        <source>Could not write the boot code to %1.</source>
        <translation>Tað bar ikki til at skriva byrjanarkotuna á %1.</translation>
    </message>
    <message>
        <source>Installing extlinux to %1</source>
        <translation>Leggur extlinux inn á %1</translation>
    </message>
    <message>
        <source>Could not install the boot loader on %1.</source>
        <translation>Tað bar ikki til at leggja byrjanarforritið inn á %1.</translation>
    </message>
    <message>
        <source>Installing syslinux to %1</source>
        <translation>Leggur syslinux inn á %1</translation>
    </message>
    <message>
        <source>Downloading files, please wait...</source>
        <translation>Tekur fílur niður, vinarliga bíða...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;b&gt;Kelda:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Mál:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Tikið niður:&lt;/b&gt; 0 být</translation>
    </message>
    <message>
        <source>The file is too small: %1</source>
        <translation>Fílan er ov lítil: %1</translation>
    </message>
    <message>
        <source>Searching in &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>Leitar í &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>%1/%2 matches in &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</source>
        <translation>%1/%2 samsvar í &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</translation>
    </message>
    <message>
        <source>No entry of the boot menu has its kernel on %1.</source>
        <translation>Einki val í byrjanarvalmyndini hevur sín kjarna á %1.</translation>
    </message>
    <message>
        <source>These files could not be written to %1: %2</source>
        <translation>Tað bar ikki til at skriva hesar fílurnar í %1: %2</translation>
    </message>
    <message>
        <source>Download of %1 %2 from %3 failed. Please try downloading the ISO file from the website directly and supply it via the diskimage option.</source>
        <translation>Tað eydnaðist ikki at taka %1 %2 niður frá %3. Royn at taka ISO-fíluna niður beinleiðis av heimasíðuni og velja hana undir &quot;Diskmynd&quot;.</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2.</source>
        <translation>Tað bar ikki til at avrita %1 til %2.</translation>
    </message>
    <message>
        <source>Copying file, please wait...</source>
        <translation>Avritar fílu, vinarliga bíða...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Avritað:&lt;/b&gt; 0 být</translation>
    </message>
    <message>
        <source>Could not read %1.</source>
        <translation>Tað bar ikki til at lesa %1.</translation>
    </message>
    <message>
        <source>Could not write %1.</source>
        <translation>Tað bar ikki til at skriva %1.</translation>
    </message>
    <message>
        <source>Could not remove %1.</source>
        <translation>Tað bar ikki til at strika %1.</translation>
    </message>
    <message>
        <source>The installation was aborted because %1 is out of space.</source>
        <translation>Innleggingin varð steðgað, tí at einki pláss er eftir á %1.</translation>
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
        <translation>Diskmyndin kann vera ófullfíggjað, skadd ella bronglað. Tak hana niður aftur, ella vel eina aðra.</translation>
    </message>
    <message>
        <source>%1 is on the disk that this system runs from. Choose another drive.</source>
        <translation>%1 liggur á tí diskinum, sum henda skipanin koyrir frá. Vel eitt annað drev.</translation>
    </message>
    <message>
        <source>Choose another drive, or copy your files off this one and set it up anew with an MBR partition table and a FAT32 partition.</source>
        <translation>Vel eitt annað drev, ella avrita tínar fílur av hesum drevinum til eitt annað stað og set tað upp av nýggjum við eini MBR-diskpartatalvu og einum FAT32-diskparti.</translation>
    </message>
    <message>
        <source>%1 holds a file system of type %2, but FAT32, ext2, ext3 or ext4 is needed.</source>
        <translation>%1 hevur eina fíluskipan av slagnum %2, men tørvur er á FAT32, ext2, ext3 ella ext4.</translation>
    </message>
    <message>
        <source>No mirror has a matching file.</source>
        <translation>Eingin spegilsambætari hevur eina fílu, ið passar.</translation>
    </message>
    <message>
        <source>No server is known for this entry.</source>
        <translation>Eingin ambætari er kendur til hetta valið.</translation>
    </message>
    <message>
        <source>The server sent a web page in place of the file.</source>
        <translation>Ambætarin sendi eina vevsíðu í staðin fyri fíluna.</translation>
    </message>
    <message>
        <source>%1 was unmounted during the installation. Mount it again, and start the installation anew.</source>
        <translation>%1 varð tikið úr meðan innleggingin fór fram. Set tað í aftur, og byrja innleggingina av nýggjum.</translation>
    </message>
    <message>
        <source>Not a file</source>
        <translation>Ikki ein fíla</translation>
    </message>
    <message>
        <source>%1 is a pipe or a device, which cannot be read as a file. Choose a file.</source>
        <translation>%1 er eitt rør ella ein eind, sum ikki kann lesast sum fíla. Vel eina fílu.</translation>
    </message>
    <message>
        <source>The start option %1 needs a value.</source>
        <translation>Byrjanarstillingin %1 krevur eitt virði.</translation>
    </message>
    <message>
        <source>The start option %1 does not take the value &quot;%2&quot;.</source>
        <translation>Byrjanarstillingin %1 góðtekur ikki virðið &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Give one of these: %1.</source>
        <translation>Gev eitt av hesum virðunum: %1.</translation>
    </message>
    <message>
        <source>Unknown start option value</source>
        <translation>Ókent virði í byrjanarstilling</translation>
    </message>
    <message>
        <source>The start option action=listdistros lists the values there are.</source>
        <translation>Byrjanarstillingin action=listdistros vísir, hvørji virði eru til.</translation>
    </message>
    <message>
        <source>Put it after the start option distribution.</source>
        <translation>Set hana aftan á byrjanarstillingina distribution.</translation>
    </message>
    <message>
        <source>Give the path of a boot configuration file.</source>
        <translation>Gev slóðina til eina uppsetingarfílu til byrjanarforritið.</translation>
    </message>
    <message>
        <source>Could not read the file %1 of the start option %2.</source>
        <translation>Tað bar ikki til at lesa fíluna %1 í byrjanarstillingini %2.</translation>
    </message>
    <message>
        <source>Give a partition, such as /dev/sdb1.</source>
        <translation>Gev ein diskpart, til dømis /dev/sdb1.</translation>
    </message>
    <message>
        <source>Give a whole number of MB from 0 to %1.</source>
        <translation>Gev eitt heiltal av MB frá 0 til %1.</translation>
    </message>
    <message>
        <source>The image&apos;s default entry starts a multiboot kernel, such as Xen, through a module of its own boot loader, and that cannot start from the drive. Choose another image.</source>
        <translation>Forvalda valið í diskmyndini byrjar ein multiboot-kjarna, til dømis Xen, gjøgnum eitt modul í byrjanarforritinum hjá diskmyndini sjálvari, og eitt slíkt val kann ikki byrja frá drevinum. Vel eina aðra diskmynd.</translation>
    </message>
    <message>
        <source>The GRUB menu %1 is a link to %2, which does not exist. Mount the file system that holds it, and start the installation again.</source>
        <translation>GRUB-valmyndin %1 er ein leinkja til %2, sum ikki er til. Knýt ta fíluskipan at, sum málið hjá leinkjuni liggur á, og byrja innleggingina av nýggjum.</translation>
    </message>
    <message>
        <source>There is no GRUB menu to add the entries to: neither %1 nor %2 exists.</source>
        <translation>Eingin GRUB-valmynd er til at leggja valini afturat: hvørki %1 ella %2 er til.</translation>
    </message>
    <message>
        <source>%1 lies on %2, which is not a plain disk partition. LVM, RAID and encrypted volumes are not supported.</source>
        <translation>%1 liggur á %2, sum ikki er ein vanligur diskpartur. LVM, RAID og bronglaðar goymslueindir verða ikki stuðlað.</translation>
    </message>
    <message>
        <source>/boot holds the files of an earlier installation of %1, but the file %2 that marks it is missing. To remove that installation first, write the two lines &quot;[General]&quot; and &quot;Location=/&quot; into %2, and start %1 again.</source>
        <translation>/boot hevur fílurnar frá eini eldri innlegging av %1, men fílan %2, sum merkir hana, manglar. Vilt tú fyrst taka ta innleggingina burtur, so skriva tær báðar reglurnar &quot;[General]&quot; og &quot;Location=/&quot; í %2, og byrja %1 av nýggjum.</translation>
    </message>
    <message>
        <source>The FAT file system on %1 has sectors of %2 bytes, but the boot loader needs sectors of %3 bytes, as the drive has.</source>
        <translation>FAT-fíluskipanin á %1 hevur geirar á %2 být, men byrjanarforritið hevur tørv á geirum á %3 být, líka sum drevið hevur.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew with the usual settings.</source>
        <translation>Avrita tínar fílur av drevinum til eitt annað stað, og forsnið tað av nýggjum við vanligu stillingunum.</translation>
    </message>
    <message>
        <source>The FAT32 file system on %1 has fewer clusters than the boot loader needs.</source>
        <translation>FAT32-fíluskipanin á %1 hevur færri klasar, enn byrjanarforritið hevur tørv á.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew as FAT16, or as FAT32 with smaller clusters.</source>
        <translation>Avrita tínar fílur av drevinum til eitt annað stað, og forsnið tað av nýggjum sum FAT16, ella sum FAT32 við minni klasum.</translation>
    </message>
    <message>
        <source>The file system on %1 uses bigalloc, which the boot loader cannot read.</source>
        <translation>Fíluskipanin á %1 brúkar bigalloc, sum byrjanarforritið ikki kann lesa.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew without bigalloc.</source>
        <translation>Avrita tínar fílur av drevinum til eitt annað stað, og forsnið tað av nýggjum uttan bigalloc.</translation>
    </message>
    <message>
        <source>Another installation is writing to %1. Wait until it has ended, then start this one again.</source>
        <translation>Ein onnur innlegging skrivar á %1. Bíð, til hon er liðug, og byrja so hesa innleggingina av nýggjum.</translation>
    </message>
    <message>
        <source>Another program keeps writing to %1. Let it finish, then start the installation again.</source>
        <translation>Eitt annað forrit heldur fram at skriva á %1. Lat tað gera seg liðugt, og byrja so innleggingina av nýggjum.</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>Tað er ikki ein vanlig fíla.</translation>
    </message>
    <message>
        <source>The image&apos;s default entry runs a module of its own boot loader that picks another entry by what it finds on the PC, and which entry it picks cannot be told beforehand. Choose another image.</source>
        <translation>Forvalda valið í diskmyndini koyrir eitt modul í byrjanarforritinum hjá diskmyndini sjálvari, sum velur eitt annað val eftir tí, ið tað finnur á telduni, og hvat val tað velur, kann ikki sigast frammanundan. Vel eina aðra diskmynd.</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image in a way that cannot be unpacked here. Choose another image.</source>
        <translation>%1 er goymt samantrýst í diskmyndini á ein hátt, sum ikki kann pakkast út her. Vel eina aðra diskmynd.</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image, and its data is damaged.</source>
        <translation>%1 er goymt samantrýst í diskmyndini, og dáturnar í tí eru skaddar.</translation>
    </message>
    <message>
        <source>A process that this program started to keep %1 safe was stopped while the drive was written. Start the installation again.</source>
        <translation>Ein tilgongd, sum hetta forritið byrjaði fyri at verja %1, varð steðgað, meðan skrivað varð á drevið. Byrja innleggingina av nýggjum.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 on %2, which has %3 free.</source>
        <translation>Fílurnar í hesi innleggingini krevja %1 á %2, har %3 er leyst.</translation>
    </message>
    <message>
        <source>The installation was stopped before it was finished.</source>
        <translation>Innleggingin varð steðgað, áðrenn hon var liðug.</translation>
    </message>
    <message>
        <source>The image&apos;s boot menu %1 is larger than 1 MiB, so it was not read, and what the image starts cannot be told. Choose another image.</source>
        <translation>Byrjanarvalmyndin %1 í diskmyndini er størri enn 1 MiB, so hon varð ikki lisin, og tað ber ikki til at siga, hvat diskmyndin byrjar. Vel eina aðra diskmynd.</translation>
    </message>
    <message>
        <source>%1 exists already. A hard-disk installation replaces no file in /boot: move it elsewhere, or install without persistence.</source>
        <translation>%1 er longu til. Ein innlegging á harðdisk skiftir onga fílu út í /boot: flyt hana annað, ella legg inn uttan varandi goymslu.</translation>
    </message>
    <message>
        <source>The FAT file system on %1 claims more room than its partition has.</source>
        <translation>FAT-fíluskipanin á %1 sigur seg taka meira pláss, enn diskparturin hjá henni hevur.</translation>
    </message>
    <message>
        <source>The FAT16 file system on %1 has more clusters than the boot loader reads as FAT16.</source>
        <translation>FAT16-fíluskipanin á %1 hevur fleiri klasar, enn byrjanarforritið lesur sum FAT16.</translation>
    </message>
    <message>
        <source>%1 is too large for the file system on %2, which holds files of up to %3.</source>
        <translation>Fílan %1 er ov stór fyri fíluskipanina á %2, sum rúmar fílum upp til %3.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 new files and folders on %2, which has room for %3.</source>
        <translation>Fílurnar í hesi innleggingini krevja %1 nýggjar fílur og mappur á %2, har pláss er fyri %3.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 entries in the top folder of %2, which has %3 free.</source>
        <translation>Fílurnar í hesi innleggingini krevja %1 postar í rótmappuni á %2, har %3 eru leysir.</translation>
    </message>
    <message>
        <source>%1 exists already, though no installation of %2 is there to have written it. Move it elsewhere, and start the installation again.</source>
        <translation>%1 er longu til, hóast eingin innlegging av %2 er har, sum kann hava skrivað hana. Flyt hana annað, og byrja innleggingina av nýggjum.</translation>
    </message>
</context>
<context>
    <name>brinvaleui</name>
    <message>
        <source>Select from a list of supported distributions</source>
        <translation>Vel úr einum lista við stuðlaðum útgávum</translation>
    </message>
    <message>
        <source>&amp;Distribution</source>
        <translation>Út&amp;gáva</translation>
    </message>
    <message>
        <source>Select the distribution version</source>
        <translation>Vel versjón av útgávuni</translation>
    </message>
    <message>
        <source>Specify a disk image file to load</source>
        <translation>Tilskila eina diskmyndafílu at lesa inn</translation>
    </message>
    <message>
        <source>Disk&amp;image</source>
        <translation>Disk&amp;mynd</translation>
    </message>
    <message>
        <source>Manually specify a kernel and initrd to load</source>
        <translation>Tilskila við hond ein kjarna og initrd at lesa inn</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>&amp;Tillagað</translation>
    </message>
    <message>
        <source>Select the disk image type</source>
        <translation>Vel slag av diskmynd</translation>
    </message>
    <message>
        <source>Specify a kernel file to load</source>
        <translation>Tilskila eina kjarnafílu at lesa inn</translation>
    </message>
    <message>
        <source>&amp;Kernel:</source>
        <translation>&amp;Kjarni:</translation>
    </message>
    <message>
        <source>Specify parameters and options to pass to the kernel</source>
        <translation>Tilskila ávirki og stillingar, ið skulu latast kjarnanum</translation>
    </message>
    <message>
        <source>&amp;Options:</source>
        <translation>Sti&amp;llingar:</translation>
    </message>
    <message>
        <source>Specify a floppy/hard disk image, or CD image (ISO) file to load</source>
        <translation>Tilskila eina diskmynd av diskli, harðdiski ella fløgu (ISO) at lesa inn</translation>
    </message>
    <message>
        <source>Select kernel file</source>
        <translation>Vel kjarnafílu</translation>
    </message>
    <message>
        <source>Specify an initrd file to load</source>
        <translation>Tilskila eina initrd-fílu at lesa inn</translation>
    </message>
    <message>
        <source>Init&amp;rd:</source>
        <translation>&amp;Initrd:</translation>
    </message>
    <message>
        <source>Select disk image file</source>
        <translation>Vel diskmyndafílu</translation>
    </message>
    <message>
        <source>Select initrd file</source>
        <translation>Vel initrd-fílu</translation>
    </message>
    <message>
        <source>Select syslinux.cfg or isolinux.cfg file</source>
        <translation>Vel fíluna syslinux.cfg ella isolinux.cfg</translation>
    </message>
    <message>
        <source>Space to reserve for user files which are preserved across reboots. Works only for LiveUSBs for Ubuntu and derivatives. If value exceeds drive capacity, the maximum space available will be used.</source>
        <translation>Pláss at seta av til brúkarafílur, ið verða varðveittar eftir endurbyrjan. Virkar bert á LiveUSB-drevum við Ubuntu og útgávum, ið byggja á Ubuntu. Er virðið størri, enn drevið rúmar, verður alt tøkt pláss brúkt.</translation>
    </message>
    <message>
        <source>Space used to preserve files across reboots (Ubuntu only):</source>
        <translation>Pláss at varðveita fílur eftir endurbyrjan (bert Ubuntu):</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Select the installation target type</source>
        <translation>Vel, hvat slag av drevi leggjast skal inn á</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>&amp;Slag:</translation>
    </message>
    <message>
        <source>Select the target drive to install to</source>
        <translation>Vel drevið, ið leggjast skal inn á</translation>
    </message>
    <message>
        <source>Dri&amp;ve:</source>
        <translation>&amp;Drev:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Í lagi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avlýs</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Gevst</translation>
    </message>
    <message>
        <source>1. Downloading Files</source>
        <translation>1. Tekur fílur niður</translation>
    </message>
    <message>
        <source>2. Extracting and Copying Files</source>
        <translation>2. Pakkar út og avritar fílur</translation>
    </message>
    <message>
        <source>3. Installing Bootloader</source>
        <translation>3. Leggur byrjanarforrit inn</translation>
    </message>
    <message>
        <source>4. Installation Complete</source>
        <translation>4. Innleggingin er liðug</translation>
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
        <translation>Má koyrast sum root</translation>
    </message>
    <message>
        <source>%2 must be run as root. Close it, and re-run using either:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;or:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</source>
        <translation>%2 má koyrast sum root. Lat forritið aftur, og koyr tað av nýggjum við antin:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;ella:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Uninstaller</source>
        <translation>Tak %1 burtur</translation>
    </message>
    <message>
        <source>%1 is currently installed. Remove the existing version?</source>
        <translation>%1 er longu lagt inn. Skal verandi versjón takast burtur?</translation>
    </message>
    <message>
        <source>Uninstallation Complete</source>
        <translation>Liðugt at taka burtur</translation>
    </message>
    <message>
        <source>%1 has been uninstalled.</source>
        <translation>%1 er tikið burtur.</translation>
    </message>
    <message>
        <source>%1 could not be removed completely. Start it again for another try.</source>
        <translation>Tað bar ikki til at taka %1 heilt burtur. Byrja forritið av nýggjum fyri at royna aftur.</translation>
    </message>
    <message>
        <source>To use %1 without removing the installation, delete the file %2.</source>
        <translation>Fyri at brúka %1 uttan at taka innleggingina burtur skalt tú strika fíluna %2.</translation>
    </message>
    <message>
        <source>The installed files were not found in /boot. If /boot is a partition of its own, mount it and start %1 again.</source>
        <translation>Tær innløgdu fílurnar vórðu ikki funnar í /boot. Um /boot er ein serstakur diskpartur, skalt tú knýta hann at og byrja %1 av nýggjum.</translation>
    </message>
</context>
</TS>
