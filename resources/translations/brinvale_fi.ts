<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi">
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
        <translation>Avaa levykuvatiedosto</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Kaikki tiedostot</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Floppy</source>
        <translation>Levyke</translation>
    </message>
    <message>
        <source>Open Kernel File</source>
        <translation>Avaa ydintiedosto</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Kaikki tiedostot (*)</translation>
    </message>
    <message>
        <source>Open Initrd File</source>
        <translation>Avaa initrd-tiedosto</translation>
    </message>
    <message>
        <source>Open Bootloader Config File</source>
        <translation>Avaa käynnistyslataimen asetustiedosto</translation>
    </message>
    <message>
        <source>Insert a USB flash drive</source>
        <translation>Kytke USB-muistitikku</translation>
    </message>
    <message>
        <source>No USB flash drives were found. If you have already inserted a USB drive, try reformatting it as FAT32.</source>
        <translation>USB-muistitikkuja ei löytynyt. Jos olet jo kytkenyt USB-aseman, kokeile alustaa se uudelleen FAT32-muotoon.</translation>
    </message>
    <message>
        <source>%1 not mounted</source>
        <translation>Asemaa %1 ei ole liitetty</translation>
    </message>
    <message>
        <source>You must first mount the USB drive %1 to a mountpoint. Most distributions will do this automatically after you remove and reinsert the USB drive.</source>
        <translation>USB-asema %1 on ensin liitettävä liitospisteeseen. Useimmat jakelut tekevät sen automaattisesti, kun irrotat aseman ja kytket sen uudelleen.</translation>
    </message>
    <message>
        <source>Select a distro</source>
        <translation>Valitse jakelu</translation>
    </message>
    <message>
        <source>You must select a distribution to load.</source>
        <translation>Ladattava jakelu on valittava.</translation>
    </message>
    <message>
        <source>Select a disk image file</source>
        <translation>Valitse levykuvatiedosto</translation>
    </message>
    <message>
        <source>You must select a disk image file to load.</source>
        <translation>Ladattava levykuvatiedosto on valittava.</translation>
    </message>
    <message>
        <source>Select a kernel and/or initrd file</source>
        <translation>Valitse ydin- ja/tai initrd-tiedosto</translation>
    </message>
    <message>
        <source>You must select a kernel and/or initrd file to load.</source>
        <translation>Ladattava ydin- ja/tai initrd-tiedosto on valittava.</translation>
    </message>
    <message>
        <source>Diskimage file not found</source>
        <translation>Levykuvatiedostoa ei löytynyt</translation>
    </message>
    <message>
        <source>The specified diskimage file %1 does not exist.</source>
        <translation>Annettua levykuvatiedostoa %1 ei ole olemassa.</translation>
    </message>
    <message>
        <source>Kernel file not found</source>
        <translation>Ydintiedostoa ei löytynyt</translation>
    </message>
    <message>
        <source>The specified kernel file %1 does not exist.</source>
        <translation>Annettua ydintiedostoa %1 ei ole olemassa.</translation>
    </message>
    <message>
        <source>Initrd file not found</source>
        <translation>Initrd-tiedostoa ei löytynyt</translation>
    </message>
    <message>
        <source>The specified initrd file %1 does not exist.</source>
        <translation>Annettua initrd-tiedostoa %1 ei ole olemassa.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Ladattu:&lt;/b&gt; %1 / %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Kopioitu:&lt;/b&gt; %1 / %2</translation>
    </message>
    <message>
        <source>(Current)</source>
        <translation>(käynnissä)</translation>
    </message>
    <message>
        <source>(Done)</source>
        <translation>(valmis)</translation>
    </message>
    <message>
        <source>%1 exists, overwrite?</source>
        <translation>%1 on jo olemassa. Korvataanko se?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Press &apos;Yes to All&apos; to overwrite it and not be prompted again, &apos;Yes&apos; to overwrite files on an individual basis, and &apos;No&apos; to retain your existing version. If in doubt, press &apos;Yes to All&apos;.</source>
        <translation>Tiedosto %1 on jo olemassa. Valitse ”Kyllä kaikkiin”, jos haluat korvata sen ilman lisäkysymyksiä, ”Kyllä”, jos haluat päättää korvaamisesta tiedosto kerrallaan, tai ”Ei”, jos haluat säilyttää nykyisen version. Jos olet epävarma, valitse ”Kyllä kaikkiin”.</translation>
    </message>
    <message>
        <source>%1 is out of space, abort installation?</source>
        <translation>%1 on täynnä. Keskeytetäänkö asennus?</translation>
    </message>
    <message>
        <source>The directory %1 is out of space. Press &apos;Yes&apos; to abort installation, &apos;No&apos; to ignore this error and attempt to continue installation, and &apos;No to All&apos; to ignore all out-of-space errors.</source>
        <translation>Kansiossa %1 ei ole enää tilaa. Valitse ”Kyllä”, jos haluat keskeyttää asennuksen, ”Ei”, jos haluat ohittaa tämän virheen ja yrittää jatkaa asennusta, tai ”Ei kaikkiin”, jos haluat ohittaa kaikki tilan loppumisesta johtuvat virheet.</translation>
    </message>
    <message>
        <source>either</source>
        <translation>kummassakin asennustavassa</translation>
    </message>
    <message>
        <source>LiveUSB persistence</source>
        <translation>pysyvää tallennustilaa käyttävässä LiveUSB-asennuksessa</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>Ohjelmaa %1 ei löytynyt</translation>
    </message>
    <message>
        <source>%1 not found. This is required for %2 install mode.
Install the &quot;%3&quot; package or your distribution&apos;s equivalent.</source>
        <translation>Ohjelmaa %1 ei löytynyt. Sitä tarvitaan %2.
Asenna paketti ”%3” tai jakelusi vastaava paketti.</translation>
    </message>
    <message>
        <source>== Select Version ==</source>
        <translation>== Valitse versio ==</translation>
    </message>
    <message>
        <source>Welcome to &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt;, the Live Drive Maker. Usage:&lt;ol&gt;&lt;li&gt;Select a distribution and version to download from the list above, or manually specify files to load below.&lt;/li&gt;&lt;li&gt;Select an installation type, and press OK to begin installing.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>Tämä on &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt;, live-asemien luontityökalu. Tervetuloa! Toimi näin:&lt;ol&gt;&lt;li&gt;Valitse ladattava jakelu ja versio yllä olevasta luettelosta tai määritä ladattavat tiedostot itse alla.&lt;/li&gt;&lt;li&gt;Valitse asennustyyppi ja aloita asennus painamalla OK.&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>== Select Distribution ==</source>
        <translation>== Valitse jakelu ==</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>USB-asema</translation>
    </message>
    <message>
        <source>Hard Disk</source>
        <translation>Kiintolevy</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracting compressed iso:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Puretaan pakattua ISO-tiedostoa:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>Extracting bootloader configuration</source>
        <translation>Puretaan käynnistyslataimen asetuksia</translation>
    </message>
    <message>
        <source>Locating kernel file in %1</source>
        <translation>Etsitään ydintiedostoa kohteesta %1</translation>
    </message>
    <message>
        <source>Locating initrd file in %1</source>
        <translation>Etsitään initrd-tiedostoa kohteesta %1</translation>
    </message>
    <message>
        <source>Copying kernel file from %1</source>
        <translation>Kopioidaan ydintiedostoa kohteesta %1</translation>
    </message>
    <message>
        <source>Copying initrd file from %1</source>
        <translation>Kopioidaan initrd-tiedostoa kohteesta %1</translation>
    </message>
    <message>
        <source>The disk image %1 holds an unsafe file name: %2</source>
        <translation>Levykuva %1 sisältää vaarallisen tiedostonimen: %2</translation>
    </message>
    <message>
        <source>Could not read the disk image %1.</source>
        <translation>Levykuvaa %1 ei voitu lukea.</translation>
    </message>
    <message>
        <source>Extracting files, please wait...</source>
        <translation>Puretaan tiedostoja, odota hetki...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Archive:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Arkisto:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Lähde:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Kohde:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; 0 of %1 files</source>
        <translation>&lt;b&gt;Purettu:&lt;/b&gt; 0 / %1 tiedostoa</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; %1 (%2)</source>
        <translation>&lt;b&gt;Lähde:&lt;/b&gt; %1 (%2)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1%2</source>
        <translation>&lt;b&gt;Kohde:&lt;/b&gt; %1%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files</source>
        <translation>&lt;b&gt;Purettu:&lt;/b&gt; %1 / %2 tiedostoa</translation>
    </message>
    <message>
        <source>Setting up persistence</source>
        <translation>Luodaan pysyvää tallennustilaa</translation>
    </message>
    <message>
        <source>Could not format the persistence file %1.</source>
        <translation>Pysyvän tallennustilan tiedostoa %1 ei voitu alustaa.</translation>
    </message>
    <message>
        <source>Syncing filesystems</source>
        <translation>Synkronoidaan tiedostojärjestelmiä</translation>
    </message>
    <message>
        <source>After rebooting, select the Brinvale menu entry to boot.%1</source>
        <translation>Valitse uudelleenkäynnistyksen jälkeen käynnistysvalikosta kohta Brinvale.%1</translation>
    </message>
    <message>
        <source>After rebooting, select the USB boot option in the BIOS boot menu.%1</source>
        <translation>Valitse uudelleenkäynnistyksen jälkeen BIOSin käynnistysvalikosta USB-käynnistys.%1</translation>
    </message>
    <message>
        <source>This computer does not start with GRUB: %1 does not exist.</source>
        <translation>Tämän tietokoneen käynnistyslatain ei ole GRUB: kohdetta %1 ei ole olemassa.</translation>
    </message>
    <message>
        <source>Configuring grub2 on %1</source>
        <translation>Määritetään grub2-asetuksia asemalle %1</translation>
    </message>
    <message>
        <source>Configuring grub on %1</source>
        <translation>Määritetään grub-asetuksia asemalle %1</translation>
    </message>
    <message>
        <source>Could not mark the partition %1 as active.</source>
        <translation>Osiota %1 ei voitu merkitä aktiiviseksi.</translation>
    </message>
    <message>
        <source>%1 has a GPT partition table, but an MBR partition table is needed.</source>
        <translation>Asemalla %1 on GPT-osiotaulu, mutta tarvitaan MBR-osiotaulu.</translation>
    </message>
    <message>
        <source>Could not write the boot code to %1.</source>
        <translation>Käynnistyskoodia ei voitu kirjoittaa asemalle %1.</translation>
    </message>
    <message>
        <source>Installing extlinux to %1</source>
        <translation>Asennetaan extlinux asemalle %1</translation>
    </message>
    <message>
        <source>Could not install the boot loader on %1.</source>
        <translation>Käynnistyslatainta ei voitu asentaa asemalle %1.</translation>
    </message>
    <message>
        <source>Installing syslinux to %1</source>
        <translation>Asennetaan syslinux asemalle %1</translation>
    </message>
    <message>
        <source>Downloading files, please wait...</source>
        <translation>Ladataan tiedostoja, odota hetki...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;b&gt;Lähde:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Kohde:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Ladattu:&lt;/b&gt; 0 tavua</translation>
    </message>
    <message>
        <source>The file is too small: %1</source>
        <translation>Tiedosto on liian pieni: %1</translation>
    </message>
    <message>
        <source>Searching in &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>Etsitään osoitteesta &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>%1/%2 matches in &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</source>
        <translation>%1/%2 osumaa osoitteessa &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</translation>
    </message>
    <message>
        <source>No entry of the boot menu has its kernel on %1.</source>
        <translation>Minkään käynnistysvalikon kohdan ydin ei ole asemalla %1.</translation>
    </message>
    <message>
        <source>These files could not be written to %1: %2</source>
        <translation>Näitä tiedostoja ei voitu kirjoittaa kansioon %1: %2</translation>
    </message>
    <message>
        <source>Download of %1 %2 from %3 failed. Please try downloading the ISO file from the website directly and supply it via the diskimage option.</source>
        <translation>Jakelun %1 %2 lataaminen osoitteesta %3 epäonnistui. Kokeile ladata ISO-tiedosto suoraan verkkosivustolta ja valita se kohdassa ”Levykuva”.</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2.</source>
        <translation>Tiedostoa %1 ei voitu kopioida kohteeseen %2.</translation>
    </message>
    <message>
        <source>Copying file, please wait...</source>
        <translation>Kopioidaan tiedostoa, odota hetki...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Kopioitu:&lt;/b&gt; 0 tavua</translation>
    </message>
    <message>
        <source>Could not read %1.</source>
        <translation>Kohdetta %1 ei voitu lukea.</translation>
    </message>
    <message>
        <source>Could not write %1.</source>
        <translation>Kohteeseen %1 ei voitu kirjoittaa.</translation>
    </message>
    <message>
        <source>Could not remove %1.</source>
        <translation>Kohdetta %1 ei voitu poistaa.</translation>
    </message>
    <message>
        <source>The installation was aborted because %1 is out of space.</source>
        <translation>Asennus keskeytettiin, koska %1 on täynnä.</translation>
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
        <translation>Levykuva voi olla puutteellinen, vioittunut tai salattu. Lataa se uudelleen tai valitse toinen.</translation>
    </message>
    <message>
        <source>%1 is on the disk that this system runs from. Choose another drive.</source>
        <translation>%1 on levyllä, jolta tämä järjestelmä on käynnissä. Valitse toinen asema.</translation>
    </message>
    <message>
        <source>Choose another drive, or copy your files off this one and set it up anew with an MBR partition table and a FAT32 partition.</source>
        <translation>Valitse toinen asema tai kopioi tiedostosi tältä asemalta muualle ja luo sille uusi MBR-osiotaulu ja FAT32-osio.</translation>
    </message>
    <message>
        <source>%1 holds a file system of type %2, but FAT32, ext2, ext3 or ext4 is needed.</source>
        <translation>Laitteen %1 tiedostojärjestelmän tyyppi on %2, mutta tarvitaan FAT32, ext2, ext3 tai ext4.</translation>
    </message>
    <message>
        <source>No mirror has a matching file.</source>
        <translation>Yhdelläkään peilipalvelimella ei ole vastaavaa tiedostoa.</translation>
    </message>
    <message>
        <source>No server is known for this entry.</source>
        <translation>Tälle kohdalle ei ole tiedossa palvelinta.</translation>
    </message>
    <message>
        <source>The server sent a web page in place of the file.</source>
        <translation>Palvelin lähetti tiedoston sijaan verkkosivun.</translation>
    </message>
    <message>
        <source>%1 was unmounted during the installation. Mount it again, and start the installation anew.</source>
        <translation>Aseman %1 liitos irrotettiin asennuksen aikana. Liitä asema uudelleen ja aloita asennus alusta.</translation>
    </message>
    <message>
        <source>Not a file</source>
        <translation>Kohde ei ole tiedosto</translation>
    </message>
    <message>
        <source>%1 is a pipe or a device, which cannot be read as a file. Choose a file.</source>
        <translation>%1 on putki tai laite, jota ei voi lukea tiedostona. Valitse tiedosto.</translation>
    </message>
    <message>
        <source>The start option %1 needs a value.</source>
        <translation>Käynnistysvalitsin %1 vaatii arvon.</translation>
    </message>
    <message>
        <source>The start option %1 does not take the value &quot;%2&quot;.</source>
        <translation>Käynnistysvalitsin %1 ei hyväksy arvoa ”%2”.</translation>
    </message>
    <message>
        <source>Give one of these: %1.</source>
        <translation>Anna jokin näistä: %1.</translation>
    </message>
    <message>
        <source>Unknown start option value</source>
        <translation>Tuntematon käynnistysvalitsimen arvo</translation>
    </message>
    <message>
        <source>The start option action=listdistros lists the values there are.</source>
        <translation>Käynnistysvalitsin action=listdistros luettelee käytettävissä olevat arvot.</translation>
    </message>
    <message>
        <source>Put it after the start option distribution.</source>
        <translation>Anna se käynnistysvalitsimen distribution jälkeen.</translation>
    </message>
    <message>
        <source>Give the path of a boot configuration file.</source>
        <translation>Anna käynnistyksen asetustiedoston polku.</translation>
    </message>
    <message>
        <source>Could not read the file %1 of the start option %2.</source>
        <translation>Käynnistysvalitsimen %2 tiedostoa %1 ei voitu lukea.</translation>
    </message>
    <message>
        <source>Give a partition, such as /dev/sdb1.</source>
        <translation>Anna osio, esimerkiksi /dev/sdb1.</translation>
    </message>
    <message>
        <source>Give a whole number of MB from 0 to %1.</source>
        <translation>Anna kokonainen MB-määrä väliltä 0–%1.</translation>
    </message>
    <message>
        <source>The image&apos;s default entry starts a multiboot kernel, such as Xen, through a module of its own boot loader, and that cannot start from the drive. Choose another image.</source>
        <translation>Levykuvan oletuskohta käynnistää multiboot-ytimen (esimerkiksi Xen) oman käynnistyslataimensa moduulin kautta, eikä sitä voi käynnistää asemalta. Valitse toinen levykuva.</translation>
    </message>
    <message>
        <source>The GRUB menu %1 is a link to %2, which does not exist. Mount the file system that holds it, and start the installation again.</source>
        <translation>GRUB-valikko %1 on linkki kohteeseen %2, jota ei ole olemassa. Liitä tiedostojärjestelmä, jolla se sijaitsee, ja aloita asennus uudelleen.</translation>
    </message>
    <message>
        <source>There is no GRUB menu to add the entries to: neither %1 nor %2 exists.</source>
        <translation>GRUB-valikkoa, johon kohdat lisättäisiin, ei ole: ei %1 eikä %2 ole olemassa.</translation>
    </message>
    <message>
        <source>%1 lies on %2, which is not a plain disk partition. LVM, RAID and encrypted volumes are not supported.</source>
        <translation>%1 sijaitsee laitteella %2, joka ei ole tavallinen levyosio. LVM- ja RAID-taltioita tai salattuja taltioita ei tueta.</translation>
    </message>
    <message>
        <source>/boot holds the files of an earlier installation of %1, but the file %2 that marks it is missing. To remove that installation first, write the two lines &quot;[General]&quot; and &quot;Location=/&quot; into %2, and start %1 again.</source>
        <translation>/boot sisältää ohjelman %1 aiemman asennuksen tiedostot, mutta tiedosto %2, joka merkitsee sen, puuttuu. Jos haluat ensin poistaa tämän asennuksen, kirjoita tiedostoon %2 kaksi riviä ”[General]” ja ”Location=/” ja käynnistä %1 uudelleen.</translation>
    </message>
    <message>
        <source>The FAT file system on %1 has sectors of %2 bytes, but the boot loader needs sectors of %3 bytes, as the drive has.</source>
        <translation>Laitteen %1 FAT-tiedostojärjestelmässä on %2 tavun sektorit, mutta käynnistyslatain tarvitsee aseman sektoreiden kokoiset %3 tavun sektorit.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew with the usual settings.</source>
        <translation>Kopioi tiedostosi asemalta muualle ja alusta asema uudelleen tavallisilla asetuksilla.</translation>
    </message>
    <message>
        <source>The FAT32 file system on %1 has fewer clusters than the boot loader needs.</source>
        <translation>Laitteen %1 FAT32-tiedostojärjestelmässä on vähemmän klustereita kuin käynnistyslatain tarvitsee.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew as FAT16, or as FAT32 with smaller clusters.</source>
        <translation>Kopioi tiedostosi asemalta muualle ja alusta asema uudelleen FAT16-muotoon tai pienemmillä klustereilla FAT32-muotoon.</translation>
    </message>
    <message>
        <source>The file system on %1 uses bigalloc, which the boot loader cannot read.</source>
        <translation>Laitteen %1 tiedostojärjestelmä käyttää bigalloc-ominaisuutta, joten käynnistyslatain ei pysty lukemaan sitä.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew without bigalloc.</source>
        <translation>Kopioi tiedostosi asemalta muualle ja alusta asema uudelleen ilman bigalloc-ominaisuutta.</translation>
    </message>
    <message>
        <source>Another installation is writing to %1. Wait until it has ended, then start this one again.</source>
        <translation>Toinen asennus kirjoittaa parhaillaan asemalle %1. Odota, kunnes se on päättynyt, ja aloita sitten tämä asennus uudelleen.</translation>
    </message>
    <message>
        <source>Another program keeps writing to %1. Let it finish, then start the installation again.</source>
        <translation>Jokin toinen ohjelma kirjoittaa yhä asemalle %1. Anna sen lopettaa ja aloita sitten asennus uudelleen.</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>Kohde ei ole tavallinen tiedosto.</translation>
    </message>
    <message>
        <source>The image&apos;s default entry runs a module of its own boot loader that picks another entry by what it finds on the PC, and which entry it picks cannot be told beforehand. Choose another image.</source>
        <translation>Levykuvan oletuskohta suorittaa oman käynnistyslataimensa moduulin, joka valitsee toisen kohdan sen mukaan, mitä se löytää tietokoneelta, eikä valittavaa kohtaa voi tietää etukäteen. Valitse toinen levykuva.</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image in a way that cannot be unpacked here. Choose another image.</source>
        <translation>%1 on tallennettu levykuvaan pakattuna tavalla, jota ei voi purkaa tässä. Valitse toinen levykuva.</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image, and its data is damaged.</source>
        <translation>%1 on tallennettu levykuvaan pakattuna, ja sen tiedot ovat vioittuneet.</translation>
    </message>
    <message>
        <source>A process that this program started to keep %1 safe was stopped while the drive was written. Start the installation again.</source>
        <translation>Prosessi, jonka tämä ohjelma käynnisti suojaamaan kansiota %1, pysäytettiin, kun asemalle kirjoitettiin. Aloita asennus uudelleen.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 on %2, which has %3 free.</source>
        <translation>Tämän asennuksen tiedostot tarvitsevat %1 tilaa kohteessa %2, jossa on vapaana %3.</translation>
    </message>
    <message>
        <source>The installation was stopped before it was finished.</source>
        <translation>Asennus pysäytettiin ennen kuin se oli valmis.</translation>
    </message>
    <message>
        <source>The image&apos;s boot menu %1 is larger than 1 MiB, so it was not read, and what the image starts cannot be told. Choose another image.</source>
        <translation>Levykuvan käynnistysvalikko %1 on suurempi kuin 1 MiB, joten sitä ei luettu, eikä voida tietää, mitä levykuva käynnistää. Valitse toinen levykuva.</translation>
    </message>
    <message>
        <source>%1 exists already. A hard-disk installation replaces no file in /boot: move it elsewhere, or install without persistence.</source>
        <translation>%1 on jo olemassa. Kiintolevyasennus ei korvaa yhtään tiedostoa hakemistossa /boot: siirrä se muualle tai asenna ilman pysyvää tallennustilaa.</translation>
    </message>
    <message>
        <source>The FAT file system on %1 claims more room than its partition has.</source>
        <translation>Laitteen %1 FAT-tiedostojärjestelmä väittää vievänsä enemmän tilaa kuin sen osiossa on.</translation>
    </message>
    <message>
        <source>The FAT16 file system on %1 has more clusters than the boot loader reads as FAT16.</source>
        <translation>Laitteen %1 FAT16-tiedostojärjestelmässä on enemmän klustereita kuin käynnistyslatain lukee FAT16:na.</translation>
    </message>
    <message>
        <source>%1 is too large for the file system on %2, which holds files of up to %3.</source>
        <translation>%1 on liian suuri kohteen %2 tiedostojärjestelmälle, jonka tiedostojen enimmäiskoko on %3.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 new files and folders on %2, which has room for %3.</source>
        <translation>Tämän asennuksen tiedostot tarvitsevat %1 uutta tiedostoa ja kansiota kohteessa %2, johon mahtuu %3.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 entries in the top folder of %2, which has %3 free.</source>
        <translation>Tämän asennuksen tiedostot tarvitsevat %1 merkintää kohteen %2 juurikansiossa, jossa on vapaana %3.</translation>
    </message>
    <message>
        <source>%1 exists already, though no installation of %2 is there to have written it. Move it elsewhere, and start the installation again.</source>
        <translation>%1 on jo olemassa, vaikka ohjelman %2 asennusta, joka olisi voinut kirjoittaa sen, ei ole. Siirrä se muualle ja aloita asennus uudelleen.</translation>
    </message>
</context>
<context>
    <name>brinvaleui</name>
    <message>
        <source>Select from a list of supported distributions</source>
        <translation>Valitse tuettujen jakelujen luettelosta</translation>
    </message>
    <message>
        <source>&amp;Distribution</source>
        <translation>&amp;Jakelu</translation>
    </message>
    <message>
        <source>Select the distribution version</source>
        <translation>Valitse jakelun versio</translation>
    </message>
    <message>
        <source>Specify a disk image file to load</source>
        <translation>Määritä ladattava levykuvatiedosto</translation>
    </message>
    <message>
        <source>Disk&amp;image</source>
        <translation>&amp;Levykuva</translation>
    </message>
    <message>
        <source>Manually specify a kernel and initrd to load</source>
        <translation>Määritä ladattava ydin ja initrd itse</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>&amp;Mukautettu</translation>
    </message>
    <message>
        <source>Select the disk image type</source>
        <translation>Valitse levykuvan tyyppi</translation>
    </message>
    <message>
        <source>Specify a kernel file to load</source>
        <translation>Määritä ladattava ydintiedosto</translation>
    </message>
    <message>
        <source>&amp;Kernel:</source>
        <translation>&amp;Ydin:</translation>
    </message>
    <message>
        <source>Specify parameters and options to pass to the kernel</source>
        <translation>Määritä ytimelle välitettävät parametrit ja valitsimet</translation>
    </message>
    <message>
        <source>&amp;Options:</source>
        <translation>&amp;Valitsimet:</translation>
    </message>
    <message>
        <source>Specify a floppy/hard disk image, or CD image (ISO) file to load</source>
        <translation>Määritä ladattava levykkeen, kiintolevyn tai CD:n (ISO) levykuva</translation>
    </message>
    <message>
        <source>Select kernel file</source>
        <translation>Valitse ydintiedosto</translation>
    </message>
    <message>
        <source>Specify an initrd file to load</source>
        <translation>Määritä ladattava initrd-tiedosto</translation>
    </message>
    <message>
        <source>Init&amp;rd:</source>
        <translation>&amp;Initrd:</translation>
    </message>
    <message>
        <source>Select disk image file</source>
        <translation>Valitse levykuvatiedosto</translation>
    </message>
    <message>
        <source>Select initrd file</source>
        <translation>Valitse initrd-tiedosto</translation>
    </message>
    <message>
        <source>Select syslinux.cfg or isolinux.cfg file</source>
        <translation>Valitse tiedosto syslinux.cfg tai isolinux.cfg</translation>
    </message>
    <message>
        <source>Space to reserve for user files which are preserved across reboots. Works only for LiveUSBs for Ubuntu and derivatives. If value exceeds drive capacity, the maximum space available will be used.</source>
        <translation>Tila, joka varataan uudelleenkäynnistysten yli säilyville käyttäjän tiedostoille. Toimii vain Ubuntun ja sen johdannaisten LiveUSB-asemilla. Jos arvo ylittää aseman koon, käytetään kaikki vapaana oleva tila.</translation>
    </message>
    <message>
        <source>Space used to preserve files across reboots (Ubuntu only):</source>
        <translation>Tiedostojen pysyvä tallennustila (vain Ubuntu):</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>Mt</translation>
    </message>
    <message>
        <source>Select the installation target type</source>
        <translation>Valitse asennuskohteen tyyppi</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>&amp;Tyyppi:</translation>
    </message>
    <message>
        <source>Select the target drive to install to</source>
        <translation>Valitse asema, jolle asennetaan</translation>
    </message>
    <message>
        <source>Dri&amp;ve:</source>
        <translation>&amp;Asema:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peru</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Lopeta</translation>
    </message>
    <message>
        <source>1. Downloading Files</source>
        <translation>1. Tiedostojen lataus</translation>
    </message>
    <message>
        <source>2. Extracting and Copying Files</source>
        <translation>2. Tiedostojen purku ja kopiointi</translation>
    </message>
    <message>
        <source>3. Installing Bootloader</source>
        <translation>3. Käynnistyslataimen asennus</translation>
    </message>
    <message>
        <source>4. Installation Complete</source>
        <translation>4. Asennus on valmis</translation>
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
        <translation>Suoritettava root-käyttäjänä</translation>
    </message>
    <message>
        <source>%2 must be run as root. Close it, and re-run using either:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;or:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</source>
        <translation>%2 on suoritettava root-käyttäjänä. Sulje ohjelma ja käynnistä se uudelleen komennolla:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;tai:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Uninstaller</source>
        <translation>%1 – asennuksen poisto</translation>
    </message>
    <message>
        <source>%1 is currently installed. Remove the existing version?</source>
        <translation>%1 on jo asennettu. Poistetaanko nykyinen versio?</translation>
    </message>
    <message>
        <source>Uninstallation Complete</source>
        <translation>Asennuksen poisto on valmis</translation>
    </message>
    <message>
        <source>%1 has been uninstalled.</source>
        <translation>%1 on poistettu.</translation>
    </message>
    <message>
        <source>%1 could not be removed completely. Start it again for another try.</source>
        <translation>Ohjelmaa %1 ei voitu poistaa kokonaan. Yritä uudelleen käynnistämällä se uudestaan.</translation>
    </message>
    <message>
        <source>To use %1 without removing the installation, delete the file %2.</source>
        <translation>Jos haluat käyttää ohjelmaa %1 poistamatta asennusta, poista tiedosto %2.</translation>
    </message>
    <message>
        <source>The installed files were not found in /boot. If /boot is a partition of its own, mount it and start %1 again.</source>
        <translation>Asennettuja tiedostoja ei löytynyt hakemistosta /boot. Jos /boot on oma osionsa, liitä se ja käynnistä %1 uudelleen.</translation>
    </message>
</context>
</TS>
