<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro">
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
        <translation>Deschide un fișier imagine de disc</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Toate fișierele</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Floppy</source>
        <translation>Dischetă</translation>
    </message>
    <message>
        <source>Open Kernel File</source>
        <translation>Deschide un fișier de nucleu</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Toate fișierele (*)</translation>
    </message>
    <message>
        <source>Open Initrd File</source>
        <translation>Deschide un fișier initrd</translation>
    </message>
    <message>
        <source>Open Bootloader Config File</source>
        <translation>Deschide un fișier de configurare a încărcătorului de sistem</translation>
    </message>
    <message>
        <source>Insert a USB flash drive</source>
        <translation>Introduceți un stick USB</translation>
    </message>
    <message>
        <source>No USB flash drives were found. If you have already inserted a USB drive, try reformatting it as FAT32.</source>
        <translation>Nu s-a găsit niciun stick USB. Dacă ați introdus deja unul, încercați să îl reformatați ca FAT32.</translation>
    </message>
    <message>
        <source>%1 not mounted</source>
        <translation>%1 nu este montat</translation>
    </message>
    <message>
        <source>You must first mount the USB drive %1 to a mountpoint. Most distributions will do this automatically after you remove and reinsert the USB drive.</source>
        <translation>Mai întâi trebuie să montați unitatea USB %1 într-un punct de montare. Majoritatea distribuțiilor fac acest lucru automat după ce scoateți și reintroduceți unitatea.</translation>
    </message>
    <message>
        <source>Select a distro</source>
        <translation>Selectați o distribuție</translation>
    </message>
    <message>
        <source>You must select a distribution to load.</source>
        <translation>Trebuie să selectați o distribuție de încărcat.</translation>
    </message>
    <message>
        <source>Select a disk image file</source>
        <translation>Selectați un fișier imagine de disc</translation>
    </message>
    <message>
        <source>You must select a disk image file to load.</source>
        <translation>Trebuie să selectați un fișier imagine de disc de încărcat.</translation>
    </message>
    <message>
        <source>Select a kernel and/or initrd file</source>
        <translation>Selectați un fișier de nucleu și/sau initrd</translation>
    </message>
    <message>
        <source>You must select a kernel and/or initrd file to load.</source>
        <translation>Trebuie să selectați un fișier de nucleu și/sau un fișier initrd de încărcat.</translation>
    </message>
    <message>
        <source>Diskimage file not found</source>
        <translation>Fișierul imagine de disc nu a fost găsit</translation>
    </message>
    <message>
        <source>The specified diskimage file %1 does not exist.</source>
        <translation>Fișierul imagine de disc indicat, %1, nu există.</translation>
    </message>
    <message>
        <source>Kernel file not found</source>
        <translation>Fișierul de nucleu nu a fost găsit</translation>
    </message>
    <message>
        <source>The specified kernel file %1 does not exist.</source>
        <translation>Fișierul de nucleu indicat, %1, nu există.</translation>
    </message>
    <message>
        <source>Initrd file not found</source>
        <translation>Fișierul initrd nu a fost găsit</translation>
    </message>
    <message>
        <source>The specified initrd file %1 does not exist.</source>
        <translation>Fișierul initrd indicat, %1, nu există.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Descărcat:&lt;/b&gt; %1 din %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Copiat:&lt;/b&gt; %1 din %2</translation>
    </message>
    <message>
        <source>(Current)</source>
        <translation>(în curs)</translation>
    </message>
    <message>
        <source>(Done)</source>
        <translation>(gata)</translation>
    </message>
    <message>
        <source>%1 exists, overwrite?</source>
        <translation>%1 există deja. Îl suprascrieți?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Press &apos;Yes to All&apos; to overwrite it and not be prompted again, &apos;Yes&apos; to overwrite files on an individual basis, and &apos;No&apos; to retain your existing version. If in doubt, press &apos;Yes to All&apos;.</source>
        <translation>Fișierul %1 există deja. Apăsați „Da pentru toate” (Yes to All) pentru a-l suprascrie fără alte întrebări, „Da” (Yes) pentru a suprascrie fișierele unul câte unul sau „Nu” (No) pentru a păstra versiunea existentă. Dacă aveți îndoieli, apăsați „Da pentru toate”.</translation>
    </message>
    <message>
        <source>%1 is out of space, abort installation?</source>
        <translation>Nu mai este spațiu în %1. Abandonați instalarea?</translation>
    </message>
    <message>
        <source>The directory %1 is out of space. Press &apos;Yes&apos; to abort installation, &apos;No&apos; to ignore this error and attempt to continue installation, and &apos;No to All&apos; to ignore all out-of-space errors.</source>
        <translation>Nu mai este spațiu în dosarul %1. Apăsați „Da” (Yes) pentru a abandona instalarea, „Nu” (No) pentru a ignora această eroare și a încerca să continuați sau „Nu pentru toate” (No to All) pentru a ignora toate erorile de spațiu insuficient.</translation>
    </message>
    <message>
        <source>either</source>
        <translation>oricare dintre cele două moduri de instalare</translation>
    </message>
    <message>
        <source>LiveUSB persistence</source>
        <translation>modul de instalare LiveUSB cu persistență</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>%1 nu a fost găsit</translation>
    </message>
    <message>
        <source>%1 not found. This is required for %2 install mode.
Install the &quot;%3&quot; package or your distribution&apos;s equivalent.</source>
        <translation>%1 nu a fost găsit. Este necesar pentru %2.
Instalați pachetul „%3” sau echivalentul său din distribuția dumneavoastră.</translation>
    </message>
    <message>
        <source>== Select Version ==</source>
        <translation>== Selectați versiunea ==</translation>
    </message>
    <message>
        <source>Welcome to &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt;, the Live Drive Maker. Usage:&lt;ol&gt;&lt;li&gt;Select a distribution and version to download from the list above, or manually specify files to load below.&lt;/li&gt;&lt;li&gt;Select an installation type, and press OK to begin installing.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>Bun venit la &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt;, creatorul de unități live. Mod de utilizare:&lt;ol&gt;&lt;li&gt;Alegeți din lista de mai sus distribuția și versiunea de descărcat sau indicați manual mai jos fișierele de încărcat.&lt;/li&gt;&lt;li&gt;Alegeți un tip de instalare și apăsați OK pentru a începe.&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>== Select Distribution ==</source>
        <translation>== Selectați distribuția ==</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>Unitate USB</translation>
    </message>
    <message>
        <source>Hard Disk</source>
        <translation>Hard disk</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracting compressed iso:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Se extrage imaginea ISO comprimată:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>Extracting bootloader configuration</source>
        <translation>Se extrage configurația încărcătorului de sistem</translation>
    </message>
    <message>
        <source>Locating kernel file in %1</source>
        <translation>Se caută fișierul de nucleu în %1</translation>
    </message>
    <message>
        <source>Locating initrd file in %1</source>
        <translation>Se caută fișierul initrd în %1</translation>
    </message>
    <message>
        <source>Copying kernel file from %1</source>
        <translation>Se copiază fișierul de nucleu din %1</translation>
    </message>
    <message>
        <source>Copying initrd file from %1</source>
        <translation>Se copiază fișierul initrd din %1</translation>
    </message>
    <message>
        <source>The disk image %1 holds an unsafe file name: %2</source>
        <translation>Imaginea de disc %1 conține un nume de fișier nesigur: %2</translation>
    </message>
    <message>
        <source>Could not read the disk image %1.</source>
        <translation>Nu s-a putut citi imaginea de disc %1.</translation>
    </message>
    <message>
        <source>Extracting files, please wait...</source>
        <translation>Se extrag fișierele, așteptați…</translation>
    </message>
    <message>
        <source>&lt;b&gt;Archive:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Arhivă:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Sursă:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Destinație:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; 0 of %1 files</source>
        <translation>&lt;b&gt;Fișiere extrase:&lt;/b&gt; 0 din %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; %1 (%2)</source>
        <translation>&lt;b&gt;Sursă:&lt;/b&gt; %1 (%2)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1%2</source>
        <translation>&lt;b&gt;Destinație:&lt;/b&gt; %1%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files</source>
        <translation>&lt;b&gt;Fișiere extrase:&lt;/b&gt; %1 din %2</translation>
    </message>
    <message>
        <source>Setting up persistence</source>
        <translation>Se configurează persistența</translation>
    </message>
    <message>
        <source>Could not format the persistence file %1.</source>
        <translation>Nu s-a putut formata fișierul de persistență %1.</translation>
    </message>
    <message>
        <source>Syncing filesystems</source>
        <translation>Se sincronizează sistemele de fișiere</translation>
    </message>
    <message>
        <source>After rebooting, select the Brinvale menu entry to boot.%1</source>
        <translation>După repornire, alegeți intrarea Brinvale din meniul de pornire.%1</translation>
    </message>
    <message>
        <source>After rebooting, select the USB boot option in the BIOS boot menu.%1</source>
        <translation>După repornire, alegeți opțiunea USB din meniul de pornire al BIOS-ului.%1</translation>
    </message>
    <message>
        <source>This computer does not start with GRUB: %1 does not exist.</source>
        <translation>Acest calculator nu pornește cu GRUB: %1 nu există.</translation>
    </message>
    <message>
        <source>Configuring grub2 on %1</source>
        <translation>Se configurează grub2 pe %1</translation>
    </message>
    <message>
        <source>Configuring grub on %1</source>
        <translation>Se configurează grub pe %1</translation>
    </message>
    <message>
        <source>Could not mark the partition %1 as active.</source>
        <translation>Nu s-a putut marca partiția %1 ca activă.</translation>
    </message>
    <message>
        <source>%1 has a GPT partition table, but an MBR partition table is needed.</source>
        <translation>%1 are o tabelă de partiții GPT, dar este necesară o tabelă de partiții MBR.</translation>
    </message>
    <message>
        <source>Could not write the boot code to %1.</source>
        <translation>Nu s-a putut scrie codul de pornire pe %1.</translation>
    </message>
    <message>
        <source>Installing extlinux to %1</source>
        <translation>Se instalează extlinux pe %1</translation>
    </message>
    <message>
        <source>Could not install the boot loader on %1.</source>
        <translation>Nu s-a putut instala încărcătorul de sistem pe %1.</translation>
    </message>
    <message>
        <source>Installing syslinux to %1</source>
        <translation>Se instalează syslinux pe %1</translation>
    </message>
    <message>
        <source>Downloading files, please wait...</source>
        <translation>Se descarcă fișierele, așteptați…</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;b&gt;Sursă:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Destinație:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Descărcat:&lt;/b&gt; 0 octeți</translation>
    </message>
    <message>
        <source>The file is too small: %1</source>
        <translation>Fișierul este prea mic: %1</translation>
    </message>
    <message>
        <source>Searching in &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>Se caută în &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>%1/%2 matches in &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</source>
        <translation>%1/%2 potriviri în &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</translation>
    </message>
    <message>
        <source>No entry of the boot menu has its kernel on %1.</source>
        <translation>Nicio intrare din meniul de pornire nu își are nucleul pe %1.</translation>
    </message>
    <message>
        <source>These files could not be written to %1: %2</source>
        <translation>Aceste fișiere nu au putut fi scrise în %1: %2</translation>
    </message>
    <message>
        <source>Download of %1 %2 from %3 failed. Please try downloading the ISO file from the website directly and supply it via the diskimage option.</source>
        <translation>Descărcarea %1 %2 de la %3 a eșuat. Încercați să descărcați fișierul ISO direct de pe site și să îl indicați prin opțiunea „Imagine de disc”.</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2.</source>
        <translation>Nu s-a putut copia %1 în %2.</translation>
    </message>
    <message>
        <source>Copying file, please wait...</source>
        <translation>Se copiază fișierul, așteptați…</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Copiat:&lt;/b&gt; 0 octeți</translation>
    </message>
    <message>
        <source>Could not read %1.</source>
        <translation>Nu s-a putut citi %1.</translation>
    </message>
    <message>
        <source>Could not write %1.</source>
        <translation>Nu s-a putut scrie %1.</translation>
    </message>
    <message>
        <source>Could not remove %1.</source>
        <translation>Nu s-a putut șterge %1.</translation>
    </message>
    <message>
        <source>The installation was aborted because %1 is out of space.</source>
        <translation>Instalarea a fost abandonată deoarece nu mai este spațiu în %1.</translation>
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
        <translation>Imaginea poate fi incompletă, deteriorată sau criptată. Descărcați-o din nou sau alegeți alta.</translation>
    </message>
    <message>
        <source>%1 is on the disk that this system runs from. Choose another drive.</source>
        <translation>%1 se află pe discul de pe care rulează acest sistem. Alegeți altă unitate.</translation>
    </message>
    <message>
        <source>Choose another drive, or copy your files off this one and set it up anew with an MBR partition table and a FAT32 partition.</source>
        <translation>Alegeți altă unitate sau copiați-vă fișierele de pe aceasta în alt loc și pregătiți-o din nou cu o tabelă de partiții MBR și o partiție FAT32.</translation>
    </message>
    <message>
        <source>%1 holds a file system of type %2, but FAT32, ext2, ext3 or ext4 is needed.</source>
        <translation>%1 conține un sistem de fișiere de tip %2, dar este necesar FAT32, ext2, ext3 sau ext4.</translation>
    </message>
    <message>
        <source>No mirror has a matching file.</source>
        <translation>Niciun server oglindă nu are un fișier corespunzător.</translation>
    </message>
    <message>
        <source>No server is known for this entry.</source>
        <translation>Nu se cunoaște niciun server pentru această intrare.</translation>
    </message>
    <message>
        <source>The server sent a web page in place of the file.</source>
        <translation>Serverul a trimis o pagină web în locul fișierului.</translation>
    </message>
    <message>
        <source>%1 was unmounted during the installation. Mount it again, and start the installation anew.</source>
        <translation>%1 a fost demontat în timpul instalării. Montați-l din nou și reporniți instalarea de la început.</translation>
    </message>
    <message>
        <source>Not a file</source>
        <translation>Nu este un fișier</translation>
    </message>
    <message>
        <source>%1 is a pipe or a device, which cannot be read as a file. Choose a file.</source>
        <translation>%1 este o conductă (pipe) sau un dispozitiv și nu poate fi citit ca fișier. Alegeți un fișier.</translation>
    </message>
    <message>
        <source>The start option %1 needs a value.</source>
        <translation>Opțiunea de pornire %1 necesită o valoare.</translation>
    </message>
    <message>
        <source>The start option %1 does not take the value &quot;%2&quot;.</source>
        <translation>Opțiunea de pornire %1 nu acceptă valoarea „%2”.</translation>
    </message>
    <message>
        <source>Give one of these: %1.</source>
        <translation>Indicați una dintre aceste valori: %1.</translation>
    </message>
    <message>
        <source>Unknown start option value</source>
        <translation>Valoare necunoscută pentru o opțiune de pornire</translation>
    </message>
    <message>
        <source>The start option action=listdistros lists the values there are.</source>
        <translation>Opțiunea de pornire action=listdistros afișează valorile disponibile.</translation>
    </message>
    <message>
        <source>Put it after the start option distribution.</source>
        <translation>Puneți-o după opțiunea de pornire distribution.</translation>
    </message>
    <message>
        <source>Give the path of a boot configuration file.</source>
        <translation>Indicați calea unui fișier de configurare a încărcătorului de sistem.</translation>
    </message>
    <message>
        <source>Could not read the file %1 of the start option %2.</source>
        <translation>Nu s-a putut citi fișierul %1 indicat în opțiunea de pornire %2.</translation>
    </message>
    <message>
        <source>Give a partition, such as /dev/sdb1.</source>
        <translation>Indicați o partiție, de exemplu /dev/sdb1.</translation>
    </message>
    <message>
        <source>Give a whole number of MB from 0 to %1.</source>
        <translation>Indicați un număr întreg de MB între 0 și %1.</translation>
    </message>
    <message>
        <source>The image&apos;s default entry starts a multiboot kernel, such as Xen, through a module of its own boot loader, and that cannot start from the drive. Choose another image.</source>
        <translation>Intrarea implicită a imaginii pornește un nucleu multiboot, cum ar fi Xen, printr-un modul al propriului încărcător de sistem al imaginii, iar acesta nu poate porni de pe unitate. Alegeți altă imagine.</translation>
    </message>
    <message>
        <source>The GRUB menu %1 is a link to %2, which does not exist. Mount the file system that holds it, and start the installation again.</source>
        <translation>Meniul GRUB %1 este o legătură către %2, care nu există. Montați sistemul de fișiere care îl conține și porniți instalarea din nou.</translation>
    </message>
    <message>
        <source>There is no GRUB menu to add the entries to: neither %1 nor %2 exists.</source>
        <translation>Nu există niciun meniu GRUB în care să fie adăugate intrările: nu există nici %1, nici %2.</translation>
    </message>
    <message>
        <source>%1 lies on %2, which is not a plain disk partition. LVM, RAID and encrypted volumes are not supported.</source>
        <translation>%1 se află pe %2, care nu este o partiție de disc obișnuită. Volumele LVM, RAID și cele criptate nu sunt acceptate.</translation>
    </message>
    <message>
        <source>/boot holds the files of an earlier installation of %1, but the file %2 that marks it is missing. To remove that installation first, write the two lines &quot;[General]&quot; and &quot;Location=/&quot; into %2, and start %1 again.</source>
        <translation>/boot conține fișierele unei instalări anterioare a programului %1, dar lipsește fișierul %2 care o marchează. Pentru a elimina mai întâi acea instalare, scrieți cele două linii „[General]” și „Location=/” în %2 și porniți %1 din nou.</translation>
    </message>
    <message>
        <source>The FAT file system on %1 has sectors of %2 bytes, but the boot loader needs sectors of %3 bytes, as the drive has.</source>
        <translation>Sistemul de fișiere FAT de pe %1 are sectoare de %2 octeți, dar încărcătorul de sistem are nevoie de sectoare de %3 octeți, la fel ca ale unității.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew with the usual settings.</source>
        <translation>Copiați-vă fișierele de pe unitate în alt loc și formatați-o din nou cu setările obișnuite.</translation>
    </message>
    <message>
        <source>The FAT32 file system on %1 has fewer clusters than the boot loader needs.</source>
        <translation>Sistemul de fișiere FAT32 de pe %1 are mai puține clustere decât îi trebuie încărcătorului de sistem.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew as FAT16, or as FAT32 with smaller clusters.</source>
        <translation>Copiați-vă fișierele de pe unitate în alt loc și formatați-o din nou ca FAT16 sau ca FAT32 cu clustere mai mici.</translation>
    </message>
    <message>
        <source>The file system on %1 uses bigalloc, which the boot loader cannot read.</source>
        <translation>Sistemul de fișiere de pe %1 folosește bigalloc, pe care încărcătorul de sistem nu îl poate citi.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew without bigalloc.</source>
        <translation>Copiați-vă fișierele de pe unitate în alt loc și formatați-o din nou fără bigalloc.</translation>
    </message>
    <message>
        <source>Another installation is writing to %1. Wait until it has ended, then start this one again.</source>
        <translation>O altă instalare scrie pe %1. Așteptați până se încheie, apoi porniți din nou această instalare.</translation>
    </message>
    <message>
        <source>Another program keeps writing to %1. Let it finish, then start the installation again.</source>
        <translation>Un alt program continuă să scrie în %1. Lăsați-l să termine, apoi porniți din nou instalarea.</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>Nu este un fișier obișnuit.</translation>
    </message>
    <message>
        <source>The image&apos;s default entry runs a module of its own boot loader that picks another entry by what it finds on the PC, and which entry it picks cannot be told beforehand. Choose another image.</source>
        <translation>Intrarea implicită a imaginii rulează un modul al propriului încărcător de sistem al imaginii, care alege altă intrare în funcție de ce găsește pe calculator, iar ce intrare va alege nu se poate ști dinainte. Alegeți altă imagine.</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image in a way that cannot be unpacked here. Choose another image.</source>
        <translation>%1 este stocat comprimat în imagine într-un mod care nu poate fi decomprimat aici. Alegeți altă imagine.</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image, and its data is damaged.</source>
        <translation>%1 este stocat comprimat în imagine, iar datele sale sunt deteriorate.</translation>
    </message>
    <message>
        <source>A process that this program started to keep %1 safe was stopped while the drive was written. Start the installation again.</source>
        <translation>Un proces pe care acest program l-a pornit pentru a proteja %1 a fost oprit în timp ce se scria pe unitate. Porniți instalarea din nou.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 on %2, which has %3 free.</source>
        <translation>Fișierele acestei instalări au nevoie de %1 în %2, unde spațiul liber este de %3.</translation>
    </message>
    <message>
        <source>The installation was stopped before it was finished.</source>
        <translation>Instalarea a fost oprită înainte de a se termina.</translation>
    </message>
    <message>
        <source>The image&apos;s boot menu %1 is larger than 1 MiB, so it was not read, and what the image starts cannot be told. Choose another image.</source>
        <translation>Meniul de pornire %1 al imaginii este mai mare de 1 MiB, așa că nu a fost citit și nu se poate ști ce pornește imaginea. Alegeți altă imagine.</translation>
    </message>
    <message>
        <source>%1 exists already. A hard-disk installation replaces no file in /boot: move it elsewhere, or install without persistence.</source>
        <translation>%1 există deja. O instalare pe hard disk nu înlocuiește niciun fișier din /boot: mutați-l în altă parte sau instalați fără persistență.</translation>
    </message>
    <message>
        <source>The FAT file system on %1 claims more room than its partition has.</source>
        <translation>Sistemul de fișiere FAT de pe %1 declară mai mult spațiu decât are partiția sa.</translation>
    </message>
    <message>
        <source>The FAT16 file system on %1 has more clusters than the boot loader reads as FAT16.</source>
        <translation>Sistemul de fișiere FAT16 de pe %1 are mai multe clustere decât citește încărcătorul de sistem ca FAT16.</translation>
    </message>
    <message>
        <source>%1 is too large for the file system on %2, which holds files of up to %3.</source>
        <translation>%1 este prea mare pentru sistemul de fișiere de pe %2, care păstrează fișiere de cel mult %3.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 new files and folders on %2, which has room for %3.</source>
        <translation>Fișierele acestei instalări au nevoie de %1 fișiere și dosare noi în %2, care are loc pentru %3.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 entries in the top folder of %2, which has %3 free.</source>
        <translation>Fișierele acestei instalări au nevoie de %1 intrări în dosarul rădăcină de pe %2, unde sunt libere %3.</translation>
    </message>
    <message>
        <source>%1 exists already, though no installation of %2 is there to have written it. Move it elsewhere, and start the installation again.</source>
        <translation>%1 există deja, deși nu există nicio instalare a programului %2 care l-ar fi putut scrie. Mutați-l în altă parte și porniți instalarea din nou.</translation>
    </message>
</context>
<context>
    <name>brinvaleui</name>
    <message>
        <source>Select from a list of supported distributions</source>
        <translation>Alegeți dintr-o listă de distribuții acceptate</translation>
    </message>
    <message>
        <source>&amp;Distribution</source>
        <translation>&amp;Distribuție</translation>
    </message>
    <message>
        <source>Select the distribution version</source>
        <translation>Selectați versiunea distribuției</translation>
    </message>
    <message>
        <source>Specify a disk image file to load</source>
        <translation>Indicați un fișier imagine de disc de încărcat</translation>
    </message>
    <message>
        <source>Disk&amp;image</source>
        <translation>&amp;Imagine de disc</translation>
    </message>
    <message>
        <source>Manually specify a kernel and initrd to load</source>
        <translation>Indicați manual un nucleu și un initrd de încărcat</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>&amp;Personalizat</translation>
    </message>
    <message>
        <source>Select the disk image type</source>
        <translation>Selectați tipul imaginii de disc</translation>
    </message>
    <message>
        <source>Specify a kernel file to load</source>
        <translation>Indicați un fișier de nucleu de încărcat</translation>
    </message>
    <message>
        <source>&amp;Kernel:</source>
        <translation>&amp;Nucleu:</translation>
    </message>
    <message>
        <source>Specify parameters and options to pass to the kernel</source>
        <translation>Indicați parametrii și opțiunile de transmis nucleului</translation>
    </message>
    <message>
        <source>&amp;Options:</source>
        <translation>&amp;Opțiuni:</translation>
    </message>
    <message>
        <source>Specify a floppy/hard disk image, or CD image (ISO) file to load</source>
        <translation>Indicați o imagine de dischetă, de hard disk sau de CD (ISO) de încărcat</translation>
    </message>
    <message>
        <source>Select kernel file</source>
        <translation>Selectați fișierul de nucleu</translation>
    </message>
    <message>
        <source>Specify an initrd file to load</source>
        <translation>Indicați un fișier initrd de încărcat</translation>
    </message>
    <message>
        <source>Init&amp;rd:</source>
        <translation>Init&amp;rd:</translation>
    </message>
    <message>
        <source>Select disk image file</source>
        <translation>Selectați fișierul imagine de disc</translation>
    </message>
    <message>
        <source>Select initrd file</source>
        <translation>Selectați fișierul initrd</translation>
    </message>
    <message>
        <source>Select syslinux.cfg or isolinux.cfg file</source>
        <translation>Selectați fișierul syslinux.cfg sau isolinux.cfg</translation>
    </message>
    <message>
        <source>Space to reserve for user files which are preserved across reboots. Works only for LiveUSBs for Ubuntu and derivatives. If value exceeds drive capacity, the maximum space available will be used.</source>
        <translation>Spațiul rezervat fișierelor utilizatorului care se păstrează între reporniri. Funcționează doar pentru unitățile LiveUSB cu Ubuntu și derivatele sale. Dacă valoarea depășește capacitatea unității, se va folosi tot spațiul disponibil.</translation>
    </message>
    <message>
        <source>Space used to preserve files across reboots (Ubuntu only):</source>
        <translation>Spațiu pentru fișiere păstrate la repornire (doar Ubuntu):</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Select the installation target type</source>
        <translation>Selectați tipul destinației de instalare</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>&amp;Tip:</translation>
    </message>
    <message>
        <source>Select the target drive to install to</source>
        <translation>Selectați unitatea pe care se va face instalarea</translation>
    </message>
    <message>
        <source>Dri&amp;ve:</source>
        <translation>&amp;Unitate:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ieșire</translation>
    </message>
    <message>
        <source>1. Downloading Files</source>
        <translation>1. Descărcarea fișierelor</translation>
    </message>
    <message>
        <source>2. Extracting and Copying Files</source>
        <translation>2. Extragerea și copierea fișierelor</translation>
    </message>
    <message>
        <source>3. Installing Bootloader</source>
        <translation>3. Instalarea încărcătorului de sistem</translation>
    </message>
    <message>
        <source>4. Installation Complete</source>
        <translation>4. Instalare încheiată</translation>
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
        <translation>Trebuie rulat ca root</translation>
    </message>
    <message>
        <source>%2 must be run as root. Close it, and re-run using either:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;or:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</source>
        <translation>%2 trebuie rulat ca root. Închideți-l și porniți-l din nou cu:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;sau:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Uninstaller</source>
        <translation>Dezinstalare %1</translation>
    </message>
    <message>
        <source>%1 is currently installed. Remove the existing version?</source>
        <translation>%1 este deja instalat. Eliminați versiunea existentă?</translation>
    </message>
    <message>
        <source>Uninstallation Complete</source>
        <translation>Dezinstalare încheiată</translation>
    </message>
    <message>
        <source>%1 has been uninstalled.</source>
        <translation>%1 a fost dezinstalat.</translation>
    </message>
    <message>
        <source>%1 could not be removed completely. Start it again for another try.</source>
        <translation>%1 nu a putut fi eliminat complet. Porniți-l din nou pentru a reîncerca.</translation>
    </message>
    <message>
        <source>To use %1 without removing the installation, delete the file %2.</source>
        <translation>Pentru a folosi %1 fără a elimina instalarea, ștergeți fișierul %2.</translation>
    </message>
    <message>
        <source>The installed files were not found in /boot. If /boot is a partition of its own, mount it and start %1 again.</source>
        <translation>Fișierele instalate nu au fost găsite în /boot. Dacă /boot este o partiție separată, montați-o și porniți %1 din nou.</translation>
    </message>
</context>
</TS>
