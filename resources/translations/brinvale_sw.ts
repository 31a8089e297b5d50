<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sw">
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
        <translation>Fungua Faili ya Taswira ya Diski</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Faili Zote</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Floppy</source>
        <translation>Disketi</translation>
    </message>
    <message>
        <source>Open Kernel File</source>
        <translation>Fungua Faili ya Kerneli</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Faili Zote (*)</translation>
    </message>
    <message>
        <source>Open Initrd File</source>
        <translation>Fungua Faili ya Initrd</translation>
    </message>
    <message>
        <source>Open Bootloader Config File</source>
        <translation>Fungua Faili ya Usanidi wa Kipakiaji cha Kuwasha</translation>
    </message>
    <message>
        <source>Insert a USB flash drive</source>
        <translation>Chomeka hifadhi ya USB</translation>
    </message>
    <message>
        <source>No USB flash drives were found. If you have already inserted a USB drive, try reformatting it as FAT32.</source>
        <translation>Hakuna hifadhi ya USB iliyopatikana. Ikiwa tayari umechomeka hifadhi ya USB, jaribu kuiumbiza upya kama FAT32.</translation>
    </message>
    <message>
        <source>%1 not mounted</source>
        <translation>%1 haijapachikwa</translation>
    </message>
    <message>
        <source>You must first mount the USB drive %1 to a mountpoint. Most distributions will do this automatically after you remove and reinsert the USB drive.</source>
        <translation>Lazima kwanza upachike hifadhi ya USB %1 kwenye sehemu ya kupachikia. Mifumo mingi ya Linux hufanya hivyo kiotomatiki ukichomoa hifadhi ya USB na kuichomeka tena.</translation>
    </message>
    <message>
        <source>Select a distro</source>
        <translation>Chagua usambazaji</translation>
    </message>
    <message>
        <source>You must select a distribution to load.</source>
        <translation>Lazima uchague usambazaji wa kupakia.</translation>
    </message>
    <message>
        <source>Select a disk image file</source>
        <translation>Chagua faili ya taswira ya diski</translation>
    </message>
    <message>
        <source>You must select a disk image file to load.</source>
        <translation>Lazima uchague faili ya taswira ya diski ya kupakia.</translation>
    </message>
    <message>
        <source>Select a kernel and/or initrd file</source>
        <translation>Chagua faili ya kerneli na/au initrd</translation>
    </message>
    <message>
        <source>You must select a kernel and/or initrd file to load.</source>
        <translation>Lazima uchague faili ya kerneli na/au initrd ya kupakia.</translation>
    </message>
    <message>
        <source>Diskimage file not found</source>
        <translation>Faili ya taswira ya diski haikupatikana</translation>
    </message>
    <message>
        <source>The specified diskimage file %1 does not exist.</source>
        <translation>Faili ya taswira ya diski iliyobainishwa, %1, haipo.</translation>
    </message>
    <message>
        <source>Kernel file not found</source>
        <translation>Faili ya kerneli haikupatikana</translation>
    </message>
    <message>
        <source>The specified kernel file %1 does not exist.</source>
        <translation>Faili ya kerneli iliyobainishwa, %1, haipo.</translation>
    </message>
    <message>
        <source>Initrd file not found</source>
        <translation>Faili ya initrd haikupatikana</translation>
    </message>
    <message>
        <source>The specified initrd file %1 does not exist.</source>
        <translation>Faili ya initrd iliyobainishwa, %1, haipo.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Imepakuliwa:&lt;/b&gt; %1 kati ya %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Imenakiliwa:&lt;/b&gt; %1 kati ya %2</translation>
    </message>
    <message>
        <source>(Current)</source>
        <translation>(Inaendelea)</translation>
    </message>
    <message>
        <source>(Done)</source>
        <translation>(Imekamilika)</translation>
    </message>
    <message>
        <source>%1 exists, overwrite?</source>
        <translation>%1 tayari ipo. Uandike juu yake?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Press &apos;Yes to All&apos; to overwrite it and not be prompted again, &apos;Yes&apos; to overwrite files on an individual basis, and &apos;No&apos; to retain your existing version. If in doubt, press &apos;Yes to All&apos;.</source>
        <translation>Faili %1 tayari ipo. Bofya &apos;Ndiyo kwa Zote&apos; (Yes to All) ili kuandika juu yake bila kuulizwa tena, &apos;Ndiyo&apos; (Yes) ili kuandika juu ya faili moja moja, au &apos;Hapana&apos; (No) ili kubaki na toleo lililopo. Ikiwa huna uhakika, bofya &apos;Ndiyo kwa Zote&apos;.</translation>
    </message>
    <message>
        <source>%1 is out of space, abort installation?</source>
        <translation>%1 imeishiwa na nafasi. Usitishe usakinishaji?</translation>
    </message>
    <message>
        <source>The directory %1 is out of space. Press &apos;Yes&apos; to abort installation, &apos;No&apos; to ignore this error and attempt to continue installation, and &apos;No to All&apos; to ignore all out-of-space errors.</source>
        <translation>Folda %1 imeishiwa na nafasi. Bofya &apos;Ndiyo&apos; (Yes) ili kusitisha usakinishaji, &apos;Hapana&apos; (No) ili kupuuza hitilafu hii na kujaribu kuendelea, au &apos;Hapana kwa Zote&apos; (No to All) ili kupuuza hitilafu zote za kuishiwa na nafasi.</translation>
    </message>
    <message>
        <source>either</source>
        <translation>hali zote mbili za usakinishaji</translation>
    </message>
    <message>
        <source>LiveUSB persistence</source>
        <translation>hali ya usakinishaji ya LiveUSB yenye hifadhi ya kudumu</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>%1 haikupatikana</translation>
    </message>
    <message>
        <source>%1 not found. This is required for %2 install mode.
Install the &quot;%3&quot; package or your distribution&apos;s equivalent.</source>
        <translation>%1 haikupatikana. Inahitajika kwa ajili ya %2.
Sakinisha kifurushi cha &quot;%3&quot; au kinacholingana nacho katika usambazaji wako.</translation>
    </message>
    <message>
        <source>== Select Version ==</source>
        <translation>== Chagua Toleo ==</translation>
    </message>
    <message>
        <source>Welcome to &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt;, the Live Drive Maker. Usage:&lt;ol&gt;&lt;li&gt;Select a distribution and version to download from the list above, or manually specify files to load below.&lt;/li&gt;&lt;li&gt;Select an installation type, and press OK to begin installing.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>Karibu kwenye &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt;, Kiunda Hifadhi za Live. Jinsi ya kutumia:&lt;ol&gt;&lt;li&gt;Chagua usambazaji na toleo la kupakua kutoka kwenye orodha iliyo juu, au bainisha mwenyewe faili za kupakia hapa chini.&lt;/li&gt;&lt;li&gt;Chagua aina ya usakinishaji, kisha ubofye Sawa ili kuanza kusakinisha.&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>== Select Distribution ==</source>
        <translation>== Chagua Usambazaji ==</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>Hifadhi ya USB</translation>
    </message>
    <message>
        <source>Hard Disk</source>
        <translation>Diski Kuu</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracting compressed iso:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Inatoa ISO iliyobanwa:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>Extracting bootloader configuration</source>
        <translation>Inatoa usanidi wa kipakiaji cha kuwasha</translation>
    </message>
    <message>
        <source>Locating kernel file in %1</source>
        <translation>Inatafuta faili ya kerneli katika %1</translation>
    </message>
    <message>
        <source>Locating initrd file in %1</source>
        <translation>Inatafuta faili ya initrd katika %1</translation>
    </message>
    <message>
        <source>Copying kernel file from %1</source>
        <translation>Inanakili faili ya kerneli kutoka %1</translation>
    </message>
    <message>
        <source>Copying initrd file from %1</source>
        <translation>Inanakili faili ya initrd kutoka %1</translation>
    </message>
    <message>
        <source>The disk image %1 holds an unsafe file name: %2</source>
        <translation>Taswira ya diski %1 ina jina la faili lisilo salama: %2</translation>
    </message>
    <message>
        <source>Could not read the disk image %1.</source>
        <translation>Imeshindwa kusoma taswira ya diski %1.</translation>
    </message>
    <message>
        <source>Extracting files, please wait...</source>
        <translation>Inatoa faili, tafadhali subiri…</translation>
    </message>
    <message>
        <source>&lt;b&gt;Archive:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Kumbukumbu:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Chanzo:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Lengwa:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; 0 of %1 files</source>
        <translation>&lt;b&gt;Zilizotolewa:&lt;/b&gt; faili 0 kati ya %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; %1 (%2)</source>
        <translation>&lt;b&gt;Chanzo:&lt;/b&gt; %1 (%2)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1%2</source>
        <translation>&lt;b&gt;Lengwa:&lt;/b&gt; %1%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files</source>
        <translation>&lt;b&gt;Zilizotolewa:&lt;/b&gt; faili %1 kati ya %2</translation>
    </message>
    <message>
        <source>Setting up persistence</source>
        <translation>Inaandaa hifadhi ya kudumu</translation>
    </message>
    <message>
        <source>Could not format the persistence file %1.</source>
        <translation>Imeshindwa kuumbiza faili ya hifadhi ya kudumu %1.</translation>
    </message>
    <message>
        <source>Syncing filesystems</source>
        <translation>Inasawazisha mifumo ya faili</translation>
    </message>
    <message>
        <source>After rebooting, select the Brinvale menu entry to boot.%1</source>
        <translation>Baada ya kuwasha upya, chagua Brinvale kwenye menyu ya kuwasha.%1</translation>
    </message>
    <message>
        <source>After rebooting, select the USB boot option in the BIOS boot menu.%1</source>
        <translation>Baada ya kuwasha upya, teua chaguo la USB kwenye menyu ya kuwasha ya BIOS.%1</translation>
    </message>
    <message>
        <source>This computer does not start with GRUB: %1 does not exist.</source>
        <translation>Kompyuta hii haiwaki kwa kutumia GRUB: %1 haipo.</translation>
    </message>
    <message>
        <source>Configuring grub2 on %1</source>
        <translation>Inasanidi grub2 kwenye %1</translation>
    </message>
    <message>
        <source>Configuring grub on %1</source>
        <translation>Inasanidi grub kwenye %1</translation>
    </message>
    <message>
        <source>Could not mark the partition %1 as active.</source>
        <translation>Imeshindwa kuweka kigawe %1 kuwa amilifu.</translation>
    </message>
    <message>
        <source>%1 has a GPT partition table, but an MBR partition table is needed.</source>
        <translation>%1 ina jedwali la vigawe la GPT, lakini jedwali la vigawe la MBR linahitajika.</translation>
    </message>
    <message>
        <source>Could not write the boot code to %1.</source>
        <translation>Imeshindwa kuandika msimbo wa kuwasha kwenye %1.</translation>
    </message>
    <message>
        <source>Installing extlinux to %1</source>
        <translation>Inasakinisha extlinux kwenye %1</translation>
    </message>
    <message>
        <source>Could not install the boot loader on %1.</source>
        <translation>Imeshindwa kusakinisha kipakiaji cha kuwasha kwenye %1.</translation>
    </message>
    <message>
        <source>Installing syslinux to %1</source>
        <translation>Inasakinisha syslinux kwenye %1</translation>
    </message>
    <message>
        <source>Downloading files, please wait...</source>
        <translation>Inapakua faili, tafadhali subiri…</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;b&gt;Chanzo:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Lengwa:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Imepakuliwa:&lt;/b&gt; baiti 0</translation>
    </message>
    <message>
        <source>The file is too small: %1</source>
        <translation>Faili ni ndogo mno: %1</translation>
    </message>
    <message>
        <source>Searching in &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>Inatafuta katika &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>%1/%2 matches in &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</source>
        <translation>%1/%2 zinalingana katika &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</translation>
    </message>
    <message>
        <source>No entry of the boot menu has its kernel on %1.</source>
        <translation>Hakuna kipengee cha menyu ya kuwasha ambacho kerneli yake iko kwenye %1.</translation>
    </message>
    <message>
        <source>These files could not be written to %1: %2</source>
        <translation>Faili hizi hazikuweza kuandikwa kwenye %1: %2</translation>
    </message>
    <message>
        <source>Download of %1 %2 from %3 failed. Please try downloading the ISO file from the website directly and supply it via the diskimage option.</source>
        <translation>Imeshindwa kupakua %1 %2 kutoka %3. Tafadhali jaribu kupakua faili ya ISO moja kwa moja kutoka kwenye tovuti, kisha uiweke kupitia chaguo la &apos;Taswira ya diski&apos;.</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2.</source>
        <translation>Imeshindwa kunakili %1 kwenda %2.</translation>
    </message>
    <message>
        <source>Copying file, please wait...</source>
        <translation>Inanakili faili, tafadhali subiri…</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Imenakiliwa:&lt;/b&gt; baiti 0</translation>
    </message>
    <message>
        <source>Could not read %1.</source>
        <translation>Imeshindwa kusoma %1.</translation>
    </message>
    <message>
        <source>Could not write %1.</source>
        <translation>Imeshindwa kuandika %1.</translation>
    </message>
    <message>
        <source>Could not remove %1.</source>
        <translation>Imeshindwa kuondoa %1.</translation>
    </message>
    <message>
        <source>The installation was aborted because %1 is out of space.</source>
        <translation>Usakinishaji umesitishwa kwa sababu %1 imeishiwa na nafasi.</translation>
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
        <translation>Huenda taswira haijakamilika, imeharibika au imesimbwa kwa njia fiche. Ipakue tena, au uchague nyingine.</translation>
    </message>
    <message>
        <source>%1 is on the disk that this system runs from. Choose another drive.</source>
        <translation>%1 iko kwenye diski ambayo mfumo huu unaendeshwa kutoka kwayo. Chagua hifadhi nyingine.</translation>
    </message>
    <message>
        <source>Choose another drive, or copy your files off this one and set it up anew with an MBR partition table and a FAT32 partition.</source>
        <translation>Chagua hifadhi nyingine, au nakili faili zako kutoka kwenye hii hadi mahali pengine kisha uiandae upya kwa jedwali la vigawe la MBR na kigawe cha FAT32.</translation>
    </message>
    <message>
        <source>%1 holds a file system of type %2, but FAT32, ext2, ext3 or ext4 is needed.</source>
        <translation>%1 ina mfumo wa faili wa aina ya %2, lakini FAT32, ext2, ext3 au ext4 inahitajika.</translation>
    </message>
    <message>
        <source>No mirror has a matching file.</source>
        <translation>Hakuna seva kioo iliyo na faili inayolingana.</translation>
    </message>
    <message>
        <source>No server is known for this entry.</source>
        <translation>Hakuna seva inayojulikana kwa kipengee hiki.</translation>
    </message>
    <message>
        <source>The server sent a web page in place of the file.</source>
        <translation>Seva imetuma ukurasa wa wavuti badala ya faili.</translation>
    </message>
    <message>
        <source>%1 was unmounted during the installation. Mount it again, and start the installation anew.</source>
        <translation>%1 imebanduliwa wakati wa usakinishaji. Ipachike tena, kisha uanze usakinishaji upya.</translation>
    </message>
    <message>
        <source>Not a file</source>
        <translation>Si faili</translation>
    </message>
    <message>
        <source>%1 is a pipe or a device, which cannot be read as a file. Choose a file.</source>
        <translation>%1 ni paipu au kifaa, ambacho hakiwezi kusomwa kama faili. Chagua faili.</translation>
    </message>
    <message>
        <source>The start option %1 needs a value.</source>
        <translation>Chaguo la kuanzisha %1 linahitaji thamani.</translation>
    </message>
    <message>
        <source>The start option %1 does not take the value &quot;%2&quot;.</source>
        <translation>Chaguo la kuanzisha %1 halikubali thamani &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Give one of these: %1.</source>
        <translation>Weka mojawapo ya thamani hizi: %1.</translation>
    </message>
    <message>
        <source>Unknown start option value</source>
        <translation>Thamani ya chaguo la kuanzisha haijulikani</translation>
    </message>
    <message>
        <source>The start option action=listdistros lists the values there are.</source>
        <translation>Chaguo la kuanzisha action=listdistros huorodhesha thamani zilizopo.</translation>
    </message>
    <message>
        <source>Put it after the start option distribution.</source>
        <translation>Liweke baada ya chaguo la kuanzisha distribution.</translation>
    </message>
    <message>
        <source>Give the path of a boot configuration file.</source>
        <translation>Weka njia ya faili ya usanidi wa kipakiaji cha kuwasha.</translation>
    </message>
    <message>
        <source>Could not read the file %1 of the start option %2.</source>
        <translation>Imeshindwa kusoma faili %1 ya chaguo la kuanzisha %2.</translation>
    </message>
    <message>
        <source>Give a partition, such as /dev/sdb1.</source>
        <translation>Weka kigawe, kama vile /dev/sdb1.</translation>
    </message>
    <message>
        <source>Give a whole number of MB from 0 to %1.</source>
        <translation>Weka namba kamili ya MB kuanzia 0 hadi %1.</translation>
    </message>
    <message>
        <source>The image&apos;s default entry starts a multiboot kernel, such as Xen, through a module of its own boot loader, and that cannot start from the drive. Choose another image.</source>
        <translation>Kipengee chaguomsingi cha taswira huanzisha kerneli ya multiboot, kama vile Xen, kupitia moduli ya kipakiaji cha kuwasha cha taswira yenyewe, na hilo haliwezi kuwaka kutoka kwenye hifadhi. Chagua taswira nyingine.</translation>
    </message>
    <message>
        <source>The GRUB menu %1 is a link to %2, which does not exist. Mount the file system that holds it, and start the installation again.</source>
        <translation>Menyu ya GRUB %1 ni kiungo cha %2, ambacho hakipo. Pachika mfumo wa faili ulio nacho, kisha uanze usakinishaji upya.</translation>
    </message>
    <message>
        <source>There is no GRUB menu to add the entries to: neither %1 nor %2 exists.</source>
        <translation>Hakuna menyu ya GRUB ya kuongezea vipengee: %1 wala %2 haipo.</translation>
    </message>
    <message>
        <source>%1 lies on %2, which is not a plain disk partition. LVM, RAID and encrypted volumes are not supported.</source>
        <translation>%1 iko kwenye %2, ambayo si kigawe cha kawaida cha diski. LVM, RAID na hifadhi zilizosimbwa kwa njia fiche haziwezi kutumika.</translation>
    </message>
    <message>
        <source>/boot holds the files of an earlier installation of %1, but the file %2 that marks it is missing. To remove that installation first, write the two lines &quot;[General]&quot; and &quot;Location=/&quot; into %2, and start %1 again.</source>
        <translation>/boot ina faili za usakinishaji wa awali wa %1, lakini faili %2 inayoutambulisha haipo. Ili kuondoa usakinishaji huo kwanza, andika mistari miwili &quot;[General]&quot; na &quot;Location=/&quot; ndani ya %2, kisha uanzishe %1 upya.</translation>
    </message>
    <message>
        <source>The FAT file system on %1 has sectors of %2 bytes, but the boot loader needs sectors of %3 bytes, as the drive has.</source>
        <translation>Mfumo wa faili wa FAT kwenye %1 una sekta za baiti %2, lakini kipakiaji cha kuwasha kinahitaji sekta za baiti %3, kama zile za hifadhi yenyewe.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew with the usual settings.</source>
        <translation>Nakili faili zako kutoka kwenye hifadhi hadi mahali pengine, kisha uiumbize upya kwa mipangilio ya kawaida.</translation>
    </message>
    <message>
        <source>The FAT32 file system on %1 has fewer clusters than the boot loader needs.</source>
        <translation>Mfumo wa faili wa FAT32 kwenye %1 una klasta chache kuliko kipakiaji cha kuwasha kinavyohitaji.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew as FAT16, or as FAT32 with smaller clusters.</source>
        <translation>Nakili faili zako kutoka kwenye hifadhi hadi mahali pengine, kisha uiumbize upya kama FAT16, au kama FAT32 yenye klasta ndogo zaidi.</translation>
    </message>
    <message>
        <source>The file system on %1 uses bigalloc, which the boot loader cannot read.</source>
        <translation>Mfumo wa faili kwenye %1 unatumia bigalloc, ambayo kipakiaji cha kuwasha hakiwezi kuisoma.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew without bigalloc.</source>
        <translation>Nakili faili zako kutoka kwenye hifadhi hadi mahali pengine, kisha uiumbize upya bila bigalloc.</translation>
    </message>
    <message>
        <source>Another installation is writing to %1. Wait until it has ended, then start this one again.</source>
        <translation>Usakinishaji mwingine unaandika kwenye %1. Subiri hadi ukamilike, kisha uanze usakinishaji huu tena.</translation>
    </message>
    <message>
        <source>Another program keeps writing to %1. Let it finish, then start the installation again.</source>
        <translation>Programu nyingine inaendelea kuandika kwenye %1. Iache imalize, kisha uanze usakinishaji tena.</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>Hii si faili ya kawaida.</translation>
    </message>
    <message>
        <source>The image&apos;s default entry runs a module of its own boot loader that picks another entry by what it finds on the PC, and which entry it picks cannot be told beforehand. Choose another image.</source>
        <translation>Kipengee chaguomsingi cha taswira huendesha moduli ya kipakiaji cha kuwasha cha taswira yenyewe ambayo huchagua kipengee kingine kulingana na inachokipata kwenye kompyuta, na haiwezekani kujua mapema itachagua kipengee kipi. Chagua taswira nyingine.</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image in a way that cannot be unpacked here. Choose another image.</source>
        <translation>%1 imehifadhiwa katika taswira ikiwa imebanwa kwa njia isiyoweza kufunguliwa hapa. Chagua taswira nyingine.</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image, and its data is damaged.</source>
        <translation>%1 imehifadhiwa katika taswira ikiwa imebanwa, na data yake imeharibika.</translation>
    </message>
    <message>
        <source>A process that this program started to keep %1 safe was stopped while the drive was written. Start the installation again.</source>
        <translation>Mchakato ambao programu hii iliuanzisha ili kulinda %1 ulisimamishwa wakati hifadhi ilipokuwa ikiandikwa. Anza usakinishaji tena.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 on %2, which has %3 free.</source>
        <translation>Faili za usakinishaji huu zinahitaji %1 kwenye %2, ambayo ina nafasi tupu ya %3.</translation>
    </message>
    <message>
        <source>The installation was stopped before it was finished.</source>
        <translation>Usakinishaji ulisimamishwa kabla haujakamilika.</translation>
    </message>
    <message>
        <source>The image&apos;s boot menu %1 is larger than 1 MiB, so it was not read, and what the image starts cannot be told. Choose another image.</source>
        <translation>Menyu ya kuwasha ya taswira %1 ni kubwa kuliko 1 MiB, kwa hivyo haikusomwa, na haiwezekani kujua taswira inaanzisha nini. Chagua taswira nyingine.</translation>
    </message>
    <message>
        <source>%1 exists already. A hard-disk installation replaces no file in /boot: move it elsewhere, or install without persistence.</source>
        <translation>%1 tayari ipo. Usakinishaji kwenye diski kuu haubadilishi faili yoyote katika /boot: ihamishe mahali pengine, au sakinisha bila hifadhi ya kudumu.</translation>
    </message>
    <message>
        <source>The FAT file system on %1 claims more room than its partition has.</source>
        <translation>Mfumo wa faili wa FAT kwenye %1 unadai nafasi kubwa kuliko ile iliyo kwenye kigawe chake.</translation>
    </message>
    <message>
        <source>The FAT16 file system on %1 has more clusters than the boot loader reads as FAT16.</source>
        <translation>Mfumo wa faili wa FAT16 kwenye %1 una klasta nyingi kuliko kipakiaji cha kuwasha kinavyosoma kama FAT16.</translation>
    </message>
    <message>
        <source>%1 is too large for the file system on %2, which holds files of up to %3.</source>
        <translation>%1 ni kubwa mno kwa mfumo wa faili kwenye %2, ambao huhifadhi faili za hadi %3.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 new files and folders on %2, which has room for %3.</source>
        <translation>Faili za usakinishaji huu zinahitaji faili na folda mpya %1 kwenye %2, ambayo ina nafasi ya %3 pekee.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 entries in the top folder of %2, which has %3 free.</source>
        <translation>Faili za usakinishaji huu zinahitaji maingizo %1 katika folda ya juu kabisa ya %2, ambayo ina maingizo %3 yaliyo wazi.</translation>
    </message>
    <message>
        <source>%1 exists already, though no installation of %2 is there to have written it. Move it elsewhere, and start the installation again.</source>
        <translation>%1 tayari ipo, ingawa hakuna usakinishaji wa %2 ambao ungeweza kuiandika. Ihamishe mahali pengine, kisha uanze usakinishaji tena.</translation>
    </message>
</context>
<context>
    <name>brinvaleui</name>
    <message>
        <source>Select from a list of supported distributions</source>
        <translation>Chagua kutoka kwenye orodha ya usambazaji unaoweza kutumika</translation>
    </message>
    <message>
        <source>&amp;Distribution</source>
        <translation>&amp;Usambazaji</translation>
    </message>
    <message>
        <source>Select the distribution version</source>
        <translation>Chagua toleo la usambazaji</translation>
    </message>
    <message>
        <source>Specify a disk image file to load</source>
        <translation>Bainisha faili ya taswira ya diski ya kupakia</translation>
    </message>
    <message>
        <source>Disk&amp;image</source>
        <translation>&amp;Taswira ya diski</translation>
    </message>
    <message>
        <source>Manually specify a kernel and initrd to load</source>
        <translation>Bainisha mwenyewe kerneli na initrd za kupakia</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>&amp;Maalum</translation>
    </message>
    <message>
        <source>Select the disk image type</source>
        <translation>Chagua aina ya taswira ya diski</translation>
    </message>
    <message>
        <source>Specify a kernel file to load</source>
        <translation>Bainisha faili ya kerneli ya kupakia</translation>
    </message>
    <message>
        <source>&amp;Kernel:</source>
        <translation>&amp;Kerneli:</translation>
    </message>
    <message>
        <source>Specify parameters and options to pass to the kernel</source>
        <translation>Bainisha vigezo na chaguo za kupitisha kwa kerneli</translation>
    </message>
    <message>
        <source>&amp;Options:</source>
        <translation>&amp;Chaguo:</translation>
    </message>
    <message>
        <source>Specify a floppy/hard disk image, or CD image (ISO) file to load</source>
        <translation>Bainisha faili ya taswira ya disketi, diski kuu au CD (ISO) ya kupakia</translation>
    </message>
    <message>
        <source>Select kernel file</source>
        <translation>Chagua faili ya kerneli</translation>
    </message>
    <message>
        <source>Specify an initrd file to load</source>
        <translation>Bainisha faili ya initrd ya kupakia</translation>
    </message>
    <message>
        <source>Init&amp;rd:</source>
        <translation>Init&amp;rd:</translation>
    </message>
    <message>
        <source>Select disk image file</source>
        <translation>Chagua faili ya taswira ya diski</translation>
    </message>
    <message>
        <source>Select initrd file</source>
        <translation>Chagua faili ya initrd</translation>
    </message>
    <message>
        <source>Select syslinux.cfg or isolinux.cfg file</source>
        <translation>Chagua faili ya syslinux.cfg au isolinux.cfg</translation>
    </message>
    <message>
        <source>Space to reserve for user files which are preserved across reboots. Works only for LiveUSBs for Ubuntu and derivatives. If value exceeds drive capacity, the maximum space available will be used.</source>
        <translation>Nafasi ya kutengwa kwa ajili ya faili za mtumiaji zinazobaki baada ya kuwasha upya. Hufanya kazi tu kwa LiveUSB za Ubuntu na mifumo inayotokana nayo. Thamani ikizidi ukubwa wa hifadhi, nafasi yote iliyopo itatumika.</translation>
    </message>
    <message>
        <source>Space used to preserve files across reboots (Ubuntu only):</source>
        <translation>Nafasi ya faili zinazobaki ukiwasha upya (Ubuntu pekee):</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Select the installation target type</source>
        <translation>Chagua aina ya mahali pa kusakinisha</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>&amp;Aina:</translation>
    </message>
    <message>
        <source>Select the target drive to install to</source>
        <translation>Chagua hifadhi ambamo utasakinisha</translation>
    </message>
    <message>
        <source>Dri&amp;ve:</source>
        <translation>&amp;Hifadhi:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Sawa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ghairi</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ondoka</translation>
    </message>
    <message>
        <source>1. Downloading Files</source>
        <translation>1. Kupakua Faili</translation>
    </message>
    <message>
        <source>2. Extracting and Copying Files</source>
        <translation>2. Kutoa na Kunakili Faili</translation>
    </message>
    <message>
        <source>3. Installing Bootloader</source>
        <translation>3. Kusakinisha Kipakiaji cha Kuwasha</translation>
    </message>
    <message>
        <source>4. Installation Complete</source>
        <translation>4. Usakinishaji Umekamilika</translation>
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
        <translation>Lazima iendeshwe kama root</translation>
    </message>
    <message>
        <source>%2 must be run as root. Close it, and re-run using either:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;or:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</source>
        <translation>%2 lazima iendeshwe kama root. Ifunge, kisha uiendeshe tena kwa kutumia:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;au:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Uninstaller</source>
        <translation>Kiondoaji cha %1</translation>
    </message>
    <message>
        <source>%1 is currently installed. Remove the existing version?</source>
        <translation>%1 tayari imesakinishwa. Ungependa kuondoa toleo lililopo?</translation>
    </message>
    <message>
        <source>Uninstallation Complete</source>
        <translation>Uondoaji Umekamilika</translation>
    </message>
    <message>
        <source>%1 has been uninstalled.</source>
        <translation>%1 imeondolewa.</translation>
    </message>
    <message>
        <source>%1 could not be removed completely. Start it again for another try.</source>
        <translation>%1 haikuweza kuondolewa kabisa. Ianzishe upya ili ujaribu tena.</translation>
    </message>
    <message>
        <source>To use %1 without removing the installation, delete the file %2.</source>
        <translation>Ili kutumia %1 bila kuondoa usakinishaji, futa faili %2.</translation>
    </message>
    <message>
        <source>The installed files were not found in /boot. If /boot is a partition of its own, mount it and start %1 again.</source>
        <translation>Faili zilizosakinishwa hazikupatikana katika /boot. Ikiwa /boot ni kigawe kinachojitegemea, kipachike kisha uanzishe %1 upya.</translation>
    </message>
</context>
</TS>
