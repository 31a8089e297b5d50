<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr">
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
        <translation>Otvori datoteku slike diska</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Sve datoteke</translation>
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
        <translation>Otvori datoteku jezgre</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Sve datoteke (*)</translation>
    </message>
    <message>
        <source>Open Initrd File</source>
        <translation>Otvori initrd datoteku</translation>
    </message>
    <message>
        <source>Open Bootloader Config File</source>
        <translation>Otvori konfiguracijsku datoteku pokretača sustava</translation>
    </message>
    <message>
        <source>Insert a USB flash drive</source>
        <translation>Priključite USB memoriju</translation>
    </message>
    <message>
        <source>No USB flash drives were found. If you have already inserted a USB drive, try reformatting it as FAT32.</source>
        <translation>Nije pronađena nijedna USB memorija. Ako ste je već priključili, pokušajte je ponovno formatirati kao FAT32.</translation>
    </message>
    <message>
        <source>%1 not mounted</source>
        <translation>Pogon %1 nije montiran</translation>
    </message>
    <message>
        <source>You must first mount the USB drive %1 to a mountpoint. Most distributions will do this automatically after you remove and reinsert the USB drive.</source>
        <translation>Najprije morate montirati USB pogon %1. Većina distribucija to će učiniti automatski kad ga izvadite i ponovno priključite.</translation>
    </message>
    <message>
        <source>Select a distro</source>
        <translation>Odaberite distribuciju</translation>
    </message>
    <message>
        <source>You must select a distribution to load.</source>
        <translation>Morate odabrati distribuciju za učitavanje.</translation>
    </message>
    <message>
        <source>Select a disk image file</source>
        <translation>Odaberite datoteku slike diska</translation>
    </message>
    <message>
        <source>You must select a disk image file to load.</source>
        <translation>Morate odabrati datoteku slike diska za učitavanje.</translation>
    </message>
    <message>
        <source>Select a kernel and/or initrd file</source>
        <translation>Odaberite datoteku jezgre i/ili initrd datoteku</translation>
    </message>
    <message>
        <source>You must select a kernel and/or initrd file to load.</source>
        <translation>Morate odabrati datoteku jezgre i/ili initrd datoteku za učitavanje.</translation>
    </message>
    <message>
        <source>Diskimage file not found</source>
        <translation>Datoteka slike diska nije pronađena</translation>
    </message>
    <message>
        <source>The specified diskimage file %1 does not exist.</source>
        <translation>Navedena datoteka slike diska %1 ne postoji.</translation>
    </message>
    <message>
        <source>Kernel file not found</source>
        <translation>Datoteka jezgre nije pronađena</translation>
    </message>
    <message>
        <source>The specified kernel file %1 does not exist.</source>
        <translation>Navedena datoteka jezgre %1 ne postoji.</translation>
    </message>
    <message>
        <source>Initrd file not found</source>
        <translation>Initrd datoteka nije pronađena</translation>
    </message>
    <message>
        <source>The specified initrd file %1 does not exist.</source>
        <translation>Navedena initrd datoteka %1 ne postoji.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Preuzeto:&lt;/b&gt; %1 od %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Kopirano:&lt;/b&gt; %1 od %2</translation>
    </message>
    <message>
        <source>(Current)</source>
        <translation>(u tijeku)</translation>
    </message>
    <message>
        <source>(Done)</source>
        <translation>(gotovo)</translation>
    </message>
    <message>
        <source>%1 exists, overwrite?</source>
        <translation>%1 već postoji. Prebrisati?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Press &apos;Yes to All&apos; to overwrite it and not be prompted again, &apos;Yes&apos; to overwrite files on an individual basis, and &apos;No&apos; to retain your existing version. If in doubt, press &apos;Yes to All&apos;.</source>
        <translation>Datoteka %1 već postoji. Pritisnite „Da, za sve” kako biste je prebrisali bez daljnjih upita, „Da” kako biste odlučivali za svaku datoteku zasebno ili „Ne” kako biste zadržali postojeću inačicu. Ako niste sigurni, pritisnite „Da, za sve”.</translation>
    </message>
    <message>
        <source>%1 is out of space, abort installation?</source>
        <translation>U %1 nema više prostora. Prekinuti instalaciju?</translation>
    </message>
    <message>
        <source>The directory %1 is out of space. Press &apos;Yes&apos; to abort installation, &apos;No&apos; to ignore this error and attempt to continue installation, and &apos;No to All&apos; to ignore all out-of-space errors.</source>
        <translation>U direktoriju %1 nema više prostora. Pritisnite „Da” za prekid instalacije, „Ne” za zanemarivanje ove pogreške i pokušaj nastavka instalacije ili „Ne, za sve” za zanemarivanje svih pogrešaka zbog nedostatka prostora.</translation>
    </message>
    <message>
        <source>either</source>
        <translation>oba načina instalacije</translation>
    </message>
    <message>
        <source>LiveUSB persistence</source>
        <translation>instalaciju LiveUSB-a s trajnom pohranom</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>Nije moguće pronaći %1</translation>
    </message>
    <message>
        <source>%1 not found. This is required for %2 install mode.
Install the &quot;%3&quot; package or your distribution&apos;s equivalent.</source>
        <translation>Nije moguće pronaći %1. Ta je komponenta potrebna za %2.
Instalirajte paket „%3” ili odgovarajući paket svoje distribucije.</translation>
    </message>
    <message>
        <source>== Select Version ==</source>
        <translation>== Odaberite inačicu ==</translation>
    </message>
    <message>
        <source>Welcome to &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt;, the Live Drive Maker. Usage:&lt;ol&gt;&lt;li&gt;Select a distribution and version to download from the list above, or manually specify files to load below.&lt;/li&gt;&lt;li&gt;Select an installation type, and press OK to begin installing.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>Dobro došli u &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt;, program za izradu pogona s live sustavom. Upute:&lt;ol&gt;&lt;li&gt;S gornjeg popisa odaberite distribuciju i inačicu za preuzimanje ili u nastavku ručno navedite datoteke za učitavanje.&lt;/li&gt;&lt;li&gt;Odaberite vrstu instalacije i pritisnite „U redu” za početak.&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>== Select Distribution ==</source>
        <translation>== Odaberite distribuciju ==</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>USB pogon</translation>
    </message>
    <message>
        <source>Hard Disk</source>
        <translation>Tvrdi disk</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracting compressed iso:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Raspakiravanje sažete ISO slike:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>Extracting bootloader configuration</source>
        <translation>Raspakiravanje konfiguracije pokretača sustava</translation>
    </message>
    <message>
        <source>Locating kernel file in %1</source>
        <translation>Traženje datoteke jezgre u %1</translation>
    </message>
    <message>
        <source>Locating initrd file in %1</source>
        <translation>Traženje initrd datoteke u %1</translation>
    </message>
    <message>
        <source>Copying kernel file from %1</source>
        <translation>Kopiranje datoteke jezgre iz %1</translation>
    </message>
    <message>
        <source>Copying initrd file from %1</source>
        <translation>Kopiranje initrd datoteke iz %1</translation>
    </message>
    <message>
        <source>The disk image %1 holds an unsafe file name: %2</source>
        <translation>Slika diska %1 sadrži nesiguran naziv datoteke: %2</translation>
    </message>
    <message>
        <source>Could not read the disk image %1.</source>
        <translation>Nije moguće pročitati sliku diska %1.</translation>
    </message>
    <message>
        <source>Extracting files, please wait...</source>
        <translation>Raspakiravanje datoteka, pričekajte...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Archive:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Arhiva:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Izvor:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Odredište:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; 0 of %1 files</source>
        <translation>&lt;b&gt;Raspakirano datoteka:&lt;/b&gt; 0 od %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; %1 (%2)</source>
        <translation>&lt;b&gt;Izvor:&lt;/b&gt; %1 (%2)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1%2</source>
        <translation>&lt;b&gt;Odredište:&lt;/b&gt; %1%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files</source>
        <translation>&lt;b&gt;Raspakirano datoteka:&lt;/b&gt; %1 od %2</translation>
    </message>
    <message>
        <source>Setting up persistence</source>
        <translation>Postavljanje trajne pohrane</translation>
    </message>
    <message>
        <source>Could not format the persistence file %1.</source>
        <translation>Nije moguće formatirati datoteku trajne pohrane %1.</translation>
    </message>
    <message>
        <source>Syncing filesystems</source>
        <translation>Sinkronizacija datotečnih sustava</translation>
    </message>
    <message>
        <source>After rebooting, select the Brinvale menu entry to boot.%1</source>
        <translation>Nakon ponovnog pokretanja u izborniku za pokretanje odaberite stavku Brinvale.%1</translation>
    </message>
    <message>
        <source>After rebooting, select the USB boot option in the BIOS boot menu.%1</source>
        <translation>Nakon ponovnog pokretanja u izborniku BIOS-a odaberite pokretanje s USB-a.%1</translation>
    </message>
    <message>
        <source>This computer does not start with GRUB: %1 does not exist.</source>
        <translation>Ovo se računalo ne pokreće GRUB-om: %1 ne postoji.</translation>
    </message>
    <message>
        <source>Configuring grub2 on %1</source>
        <translation>Konfigurira se grub2 na %1</translation>
    </message>
    <message>
        <source>Configuring grub on %1</source>
        <translation>Konfigurira se grub na %1</translation>
    </message>
    <message>
        <source>Could not mark the partition %1 as active.</source>
        <translation>Nije moguće označiti particiju %1 kao aktivnu.</translation>
    </message>
    <message>
        <source>%1 has a GPT partition table, but an MBR partition table is needed.</source>
        <translation>%1 ima particijsku tablicu GPT, a potrebna je particijska tablica MBR.</translation>
    </message>
    <message>
        <source>Could not write the boot code to %1.</source>
        <translation>Nije moguće zapisati kôd za pokretanje na %1.</translation>
    </message>
    <message>
        <source>Installing extlinux to %1</source>
        <translation>Instalira se extlinux na %1</translation>
    </message>
    <message>
        <source>Could not install the boot loader on %1.</source>
        <translation>Nije moguće instalirati pokretač sustava na %1.</translation>
    </message>
    <message>
        <source>Installing syslinux to %1</source>
        <translation>Instalira se syslinux na %1</translation>
    </message>
    <message>
        <source>Downloading files, please wait...</source>
        <translation>Preuzimanje datoteka, pričekajte...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;b&gt;Izvor:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Odredište:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Preuzeto:&lt;/b&gt; 0 bajtova</translation>
    </message>
    <message>
        <source>The file is too small: %1</source>
        <translation>Datoteka je premala: %1</translation>
    </message>
    <message>
        <source>Searching in &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>Traženje u &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>%1/%2 matches in &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</source>
        <translation>Podudaranja u &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;: %1/%2</translation>
    </message>
    <message>
        <source>No entry of the boot menu has its kernel on %1.</source>
        <translation>Nijedna stavka izbornika za pokretanje nema svoju jezgru na %1.</translation>
    </message>
    <message>
        <source>These files could not be written to %1: %2</source>
        <translation>Ove datoteke nije bilo moguće zapisati u %1: %2</translation>
    </message>
    <message>
        <source>Download of %1 %2 from %3 failed. Please try downloading the ISO file from the website directly and supply it via the diskimage option.</source>
        <translation>Preuzimanje distribucije %1 %2 s adrese %3 nije uspjelo. Pokušajte preuzeti ISO datoteku izravno s web-stranice i navesti je pomoću opcije „Slika diska”.</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2.</source>
        <translation>Nije moguće kopirati %1 u %2.</translation>
    </message>
    <message>
        <source>Copying file, please wait...</source>
        <translation>Kopiranje datoteke, pričekajte...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Kopirano:&lt;/b&gt; 0 bajtova</translation>
    </message>
    <message>
        <source>Could not read %1.</source>
        <translation>Nije moguće pročitati %1.</translation>
    </message>
    <message>
        <source>Could not write %1.</source>
        <translation>Nije moguće zapisati %1.</translation>
    </message>
    <message>
        <source>Could not remove %1.</source>
        <translation>Nije moguće ukloniti %1.</translation>
    </message>
    <message>
        <source>The installation was aborted because %1 is out of space.</source>
        <translation>Instalacija je prekinuta jer u %1 nema više prostora.</translation>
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
        <translation>Slika je možda nepotpuna, oštećena ili šifrirana. Ponovno je preuzmite ili odaberite drugu.</translation>
    </message>
    <message>
        <source>%1 is on the disk that this system runs from. Choose another drive.</source>
        <translation>%1 se nalazi na disku s kojeg je pokrenut ovaj sustav. Odaberite drugi pogon.</translation>
    </message>
    <message>
        <source>Choose another drive, or copy your files off this one and set it up anew with an MBR partition table and a FAT32 partition.</source>
        <translation>Odaberite drugi pogon ili kopirajte svoje datoteke s ovoga na drugo mjesto pa ga iznova pripremite s particijskom tablicom MBR i particijom FAT32.</translation>
    </message>
    <message>
        <source>%1 holds a file system of type %2, but FAT32, ext2, ext3 or ext4 is needed.</source>
        <translation>%1 ima datotečni sustav vrste %2, a potreban je FAT32, ext2, ext3 ili ext4.</translation>
    </message>
    <message>
        <source>No mirror has a matching file.</source>
        <translation>Nijedan zrcalni poslužitelj nema odgovarajuću datoteku.</translation>
    </message>
    <message>
        <source>No server is known for this entry.</source>
        <translation>Za ovu stavku nije poznat nijedan poslužitelj.</translation>
    </message>
    <message>
        <source>The server sent a web page in place of the file.</source>
        <translation>Poslužitelj je umjesto datoteke poslao web-stranicu.</translation>
    </message>
    <message>
        <source>%1 was unmounted during the installation. Mount it again, and start the installation anew.</source>
        <translation>Pogon %1 demontiran je tijekom instalacije. Ponovno ga montirajte i pokrenite instalaciju ispočetka.</translation>
    </message>
    <message>
        <source>Not a file</source>
        <translation>Nije datoteka</translation>
    </message>
    <message>
        <source>%1 is a pipe or a device, which cannot be read as a file. Choose a file.</source>
        <translation>%1 je cjevovod ili uređaj, koji se ne može čitati kao datoteka. Odaberite datoteku.</translation>
    </message>
    <message>
        <source>The start option %1 needs a value.</source>
        <translation>Opcija pokretanja %1 zahtijeva vrijednost.</translation>
    </message>
    <message>
        <source>The start option %1 does not take the value &quot;%2&quot;.</source>
        <translation>Opcija pokretanja %1 ne prihvaća vrijednost „%2”.</translation>
    </message>
    <message>
        <source>Give one of these: %1.</source>
        <translation>Navedite jednu od ovih vrijednosti: %1.</translation>
    </message>
    <message>
        <source>Unknown start option value</source>
        <translation>Nepoznata vrijednost opcije pokretanja</translation>
    </message>
    <message>
        <source>The start option action=listdistros lists the values there are.</source>
        <translation>Opcija pokretanja action=listdistros ispisuje dostupne vrijednosti.</translation>
    </message>
    <message>
        <source>Put it after the start option distribution.</source>
        <translation>Navedite je nakon opcije pokretanja distribution.</translation>
    </message>
    <message>
        <source>Give the path of a boot configuration file.</source>
        <translation>Navedite putanju do konfiguracijske datoteke za pokretanje sustava.</translation>
    </message>
    <message>
        <source>Could not read the file %1 of the start option %2.</source>
        <translation>Nije moguće pročitati datoteku %1 iz opcije pokretanja %2.</translation>
    </message>
    <message>
        <source>Give a partition, such as /dev/sdb1.</source>
        <translation>Navedite particiju, primjerice /dev/sdb1.</translation>
    </message>
    <message>
        <source>Give a whole number of MB from 0 to %1.</source>
        <translation>Navedite cijeli broj MB od 0 do %1.</translation>
    </message>
    <message>
        <source>The image&apos;s default entry starts a multiboot kernel, such as Xen, through a module of its own boot loader, and that cannot start from the drive. Choose another image.</source>
        <translation>Zadana stavka slike pokreće multiboot jezgru, kao što je Xen, putem modula vlastitog pokretača sustava te slike, a takva se stavka ne može pokrenuti s pogona. Odaberite drugu sliku.</translation>
    </message>
    <message>
        <source>The GRUB menu %1 is a link to %2, which does not exist. Mount the file system that holds it, and start the installation again.</source>
        <translation>Izbornik GRUB %1 poveznica je na %2, a taj cilj ne postoji. Montirajte datotečni sustav na kojem se cilj nalazi i ponovno pokrenite instalaciju.</translation>
    </message>
    <message>
        <source>There is no GRUB menu to add the entries to: neither %1 nor %2 exists.</source>
        <translation>Ne postoji izbornik GRUB u koji bi se dodale stavke: ne postoji ni %1 ni %2.</translation>
    </message>
    <message>
        <source>%1 lies on %2, which is not a plain disk partition. LVM, RAID and encrypted volumes are not supported.</source>
        <translation>%1 se nalazi na %2, što nije obična particija diska. LVM, RAID i šifrirani volumeni nisu podržani.</translation>
    </message>
    <message>
        <source>/boot holds the files of an earlier installation of %1, but the file %2 that marks it is missing. To remove that installation first, write the two lines &quot;[General]&quot; and &quot;Location=/&quot; into %2, and start %1 again.</source>
        <translation>/boot sadrži datoteke prethodne instalacije programa %1, ali nedostaje datoteka %2 koja je označava. Da biste najprije uklonili tu instalaciju, upišite dva retka „[General]” i „Location=/” u %2 i ponovno pokrenite %1.</translation>
    </message>
    <message>
        <source>The FAT file system on %1 has sectors of %2 bytes, but the boot loader needs sectors of %3 bytes, as the drive has.</source>
        <translation>Datotečni sustav FAT na %1 ima sektore od %2 bajtova, ali pokretaču sustava potrebni su sektori od %3 bajtova, kakve ima i pogon.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew with the usual settings.</source>
        <translation>Kopirajte svoje datoteke s pogona na drugo mjesto pa ga iznova formatirajte s uobičajenim postavkama.</translation>
    </message>
    <message>
        <source>The FAT32 file system on %1 has fewer clusters than the boot loader needs.</source>
        <translation>Datotečni sustav FAT32 na %1 ima manje klastera nego što je potrebno pokretaču sustava.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew as FAT16, or as FAT32 with smaller clusters.</source>
        <translation>Kopirajte svoje datoteke s pogona na drugo mjesto pa ga iznova formatirajte kao FAT16 ili kao FAT32 s manjim klasterima.</translation>
    </message>
    <message>
        <source>The file system on %1 uses bigalloc, which the boot loader cannot read.</source>
        <translation>Datotečni sustav na %1 koristi značajku bigalloc, koju pokretač sustava ne može čitati.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew without bigalloc.</source>
        <translation>Kopirajte svoje datoteke s pogona na drugo mjesto pa ga iznova formatirajte bez značajke bigalloc.</translation>
    </message>
    <message>
        <source>Another installation is writing to %1. Wait until it has ended, then start this one again.</source>
        <translation>Druga instalacija upravo zapisuje na %1. Pričekajte da završi, a zatim ponovno pokrenite ovu instalaciju.</translation>
    </message>
    <message>
        <source>Another program keeps writing to %1. Let it finish, then start the installation again.</source>
        <translation>Drugi program neprestano zapisuje na %1. Pustite ga da završi, a zatim ponovno pokrenite instalaciju.</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>Nije obična datoteka.</translation>
    </message>
    <message>
        <source>The image&apos;s default entry runs a module of its own boot loader that picks another entry by what it finds on the PC, and which entry it picks cannot be told beforehand. Choose another image.</source>
        <translation>Zadana stavka slike pokreće modul vlastitog pokretača sustava te slike koji odabire drugu stavku prema onome što pronađe na računalu, a koju će stavku odabrati, ne može se unaprijed znati. Odaberite drugu sliku.</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image in a way that cannot be unpacked here. Choose another image.</source>
        <translation>%1 je u slici pohranjen sažeto na način koji se ovdje ne može raspakirati. Odaberite drugu sliku.</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image, and its data is damaged.</source>
        <translation>%1 je u slici pohranjen sažeto, a njegovi su podaci oštećeni.</translation>
    </message>
    <message>
        <source>A process that this program started to keep %1 safe was stopped while the drive was written. Start the installation again.</source>
        <translation>Proces koji je ovaj program pokrenuo radi zaštite %1 zaustavljen je tijekom zapisivanja na pogon. Ponovno pokrenite instalaciju.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 on %2, which has %3 free.</source>
        <translation>Datoteke ove instalacije trebaju %1 na %2, gdje je slobodno %3.</translation>
    </message>
    <message>
        <source>The installation was stopped before it was finished.</source>
        <translation>Instalacija je zaustavljena prije nego što je dovršena.</translation>
    </message>
    <message>
        <source>The image&apos;s boot menu %1 is larger than 1 MiB, so it was not read, and what the image starts cannot be told. Choose another image.</source>
        <translation>Izbornik za pokretanje %1 u slici veći je od 1 MiB, pa nije pročitan i ne može se znati što slika pokreće. Odaberite drugu sliku.</translation>
    </message>
    <message>
        <source>%1 exists already. A hard-disk installation replaces no file in /boot: move it elsewhere, or install without persistence.</source>
        <translation>%1 već postoji. Instalacija na tvrdi disk ne zamjenjuje nijednu datoteku u /boot: premjestite je drugamo ili instalirajte bez trajne pohrane.</translation>
    </message>
    <message>
        <source>The FAT file system on %1 claims more room than its partition has.</source>
        <translation>Datotečni sustav FAT na %1 navodi da zauzima više prostora nego što ga ima njegova particija.</translation>
    </message>
    <message>
        <source>The FAT16 file system on %1 has more clusters than the boot loader reads as FAT16.</source>
        <translation>Datotečni sustav FAT16 na %1 ima više klastera nego što ih pokretač sustava čita kao FAT16.</translation>
    </message>
    <message>
        <source>%1 is too large for the file system on %2, which holds files of up to %3.</source>
        <translation>%1 je prevelik za datotečni sustav na %2, koji prima datoteke do %3.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 new files and folders on %2, which has room for %3.</source>
        <translation>Datoteke ove instalacije trebaju %1 novih datoteka i direktorija na %2, gdje ima mjesta za %3.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 entries in the top folder of %2, which has %3 free.</source>
        <translation>Datoteke ove instalacije trebaju %1 unosa u korijenskom direktoriju %2, gdje je slobodno %3.</translation>
    </message>
    <message>
        <source>%1 exists already, though no installation of %2 is there to have written it. Move it elsewhere, and start the installation again.</source>
        <translation>%1 već postoji, iako ne postoji instalacija programa %2 koja ju je mogla zapisati. Premjestite je drugamo i ponovno pokrenite instalaciju.</translation>
    </message>
</context>
<context>
    <name>brinvaleui</name>
    <message>
        <source>Select from a list of supported distributions</source>
        <translation>Odaberite s popisa podržanih distribucija</translation>
    </message>
    <message>
        <source>&amp;Distribution</source>
        <translation>&amp;Distribucija</translation>
    </message>
    <message>
        <source>Select the distribution version</source>
        <translation>Odaberite inačicu distribucije</translation>
    </message>
    <message>
        <source>Specify a disk image file to load</source>
        <translation>Navedite datoteku slike diska za učitavanje</translation>
    </message>
    <message>
        <source>Disk&amp;image</source>
        <translation>&amp;Slika diska</translation>
    </message>
    <message>
        <source>Manually specify a kernel and initrd to load</source>
        <translation>Ručno navedite jezgru i initrd za učitavanje</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>&amp;Ručno</translation>
    </message>
    <message>
        <source>Select the disk image type</source>
        <translation>Odaberite vrstu slike diska</translation>
    </message>
    <message>
        <source>Specify a kernel file to load</source>
        <translation>Navedite datoteku jezgre za učitavanje</translation>
    </message>
    <message>
        <source>&amp;Kernel:</source>
        <translation>&amp;Jezgra:</translation>
    </message>
    <message>
        <source>Specify parameters and options to pass to the kernel</source>
        <translation>Navedite parametre i opcije koji se prosljeđuju jezgri</translation>
    </message>
    <message>
        <source>&amp;Options:</source>
        <translation>&amp;Opcije:</translation>
    </message>
    <message>
        <source>Specify a floppy/hard disk image, or CD image (ISO) file to load</source>
        <translation>Navedite datoteku slike diskete, tvrdog diska ili CD-a (ISO) za učitavanje</translation>
    </message>
    <message>
        <source>Select kernel file</source>
        <translation>Odaberite datoteku jezgre</translation>
    </message>
    <message>
        <source>Specify an initrd file to load</source>
        <translation>Navedite initrd datoteku za učitavanje</translation>
    </message>
    <message>
        <source>Init&amp;rd:</source>
        <translation>&amp;Initrd:</translation>
    </message>
    <message>
        <source>Select disk image file</source>
        <translation>Odaberite datoteku slike diska</translation>
    </message>
    <message>
        <source>Select initrd file</source>
        <translation>Odaberite initrd datoteku</translation>
    </message>
    <message>
        <source>Select syslinux.cfg or isolinux.cfg file</source>
        <translation>Odaberite datoteku syslinux.cfg ili isolinux.cfg</translation>
    </message>
    <message>
        <source>Space to reserve for user files which are preserved across reboots. Works only for LiveUSBs for Ubuntu and derivatives. If value exceeds drive capacity, the maximum space available will be used.</source>
        <translation>Prostor za korisničke datoteke koje ostaju sačuvane nakon ponovnog pokretanja. Radi samo za LiveUSB s Ubuntuom i njegovim izvedenicama. Ako vrijednost premašuje kapacitet pogona, upotrijebit će se sav dostupan prostor.</translation>
    </message>
    <message>
        <source>Space used to preserve files across reboots (Ubuntu only):</source>
        <translation>Prostor za trajnu pohranu datoteka (samo Ubuntu):</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Select the installation target type</source>
        <translation>Odaberite vrstu odredišta instalacije</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>&amp;Vrsta:</translation>
    </message>
    <message>
        <source>Select the target drive to install to</source>
        <translation>Odaberite odredišni pogon za instalaciju</translation>
    </message>
    <message>
        <source>Dri&amp;ve:</source>
        <translation>&amp;Pogon:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Izađi</translation>
    </message>
    <message>
        <source>1. Downloading Files</source>
        <translation>1. Preuzimanje datoteka</translation>
    </message>
    <message>
        <source>2. Extracting and Copying Files</source>
        <translation>2. Raspakiravanje i kopiranje datoteka</translation>
    </message>
    <message>
        <source>3. Installing Bootloader</source>
        <translation>3. Instaliranje pokretača sustava</translation>
    </message>
    <message>
        <source>4. Installation Complete</source>
        <translation>4. Instalacija je dovršena</translation>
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
        <translation>Potrebne su root ovlasti</translation>
    </message>
    <message>
        <source>%2 must be run as root. Close it, and re-run using either:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;or:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</source>
        <translation>%2 morate pokrenuti kao root. Zatvorite program i ponovno ga pokrenite naredbom:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;ili:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Uninstaller</source>
        <translation>Deinstalacija programa %1</translation>
    </message>
    <message>
        <source>%1 is currently installed. Remove the existing version?</source>
        <translation>Program %1 već je instaliran. Ukloniti postojeću inačicu?</translation>
    </message>
    <message>
        <source>Uninstallation Complete</source>
        <translation>Deinstalacija je dovršena</translation>
    </message>
    <message>
        <source>%1 has been uninstalled.</source>
        <translation>Program %1 je deinstaliran.</translation>
    </message>
    <message>
        <source>%1 could not be removed completely. Start it again for another try.</source>
        <translation>Program %1 nije bilo moguće potpuno ukloniti. Ponovno ga pokrenite za novi pokušaj.</translation>
    </message>
    <message>
        <source>To use %1 without removing the installation, delete the file %2.</source>
        <translation>Da biste koristili %1 bez uklanjanja instalacije, izbrišite datoteku %2.</translation>
    </message>
    <message>
        <source>The installed files were not found in /boot. If /boot is a partition of its own, mount it and start %1 again.</source>
        <translation>Instalirane datoteke nisu pronađene u /boot. Ako je /boot zasebna particija, montirajte je i ponovno pokrenite %1.</translation>
    </message>
</context>
</TS>
