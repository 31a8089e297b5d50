<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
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
        <translation>Disk Kalıbı Dosyası Aç</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tüm Dosyalar</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Floppy</source>
        <translation>Disket</translation>
    </message>
    <message>
        <source>Open Kernel File</source>
        <translation>Çekirdek Dosyası Aç</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tüm Dosyalar (*)</translation>
    </message>
    <message>
        <source>Open Initrd File</source>
        <translation>Initrd Dosyası Aç</translation>
    </message>
    <message>
        <source>Open Bootloader Config File</source>
        <translation>Önyükleyici Yapılandırma Dosyası Aç</translation>
    </message>
    <message>
        <source>Insert a USB flash drive</source>
        <translation>Bir USB bellek takın</translation>
    </message>
    <message>
        <source>No USB flash drives were found. If you have already inserted a USB drive, try reformatting it as FAT32.</source>
        <translation>USB bellek bulunamadı. Zaten bir USB bellek taktıysanız FAT32 olarak yeniden biçimlendirmeyi deneyin.</translation>
    </message>
    <message>
        <source>%1 not mounted</source>
        <translation>%1 bağlanmamış</translation>
    </message>
    <message>
        <source>You must first mount the USB drive %1 to a mountpoint. Most distributions will do this automatically after you remove and reinsert the USB drive.</source>
        <translation>Önce %1 USB sürücüsünü bir bağlama noktasına bağlamalısınız. Çoğu dağıtım, USB sürücüsünü çıkarıp yeniden taktığınızda bunu kendiliğinden yapar.</translation>
    </message>
    <message>
        <source>Select a distro</source>
        <translation>Bir dağıtım seçin</translation>
    </message>
    <message>
        <source>You must select a distribution to load.</source>
        <translation>Yüklenecek bir dağıtım seçmelisiniz.</translation>
    </message>
    <message>
        <source>Select a disk image file</source>
        <translation>Bir disk kalıbı dosyası seçin</translation>
    </message>
    <message>
        <source>You must select a disk image file to load.</source>
        <translation>Yüklenecek bir disk kalıbı dosyası seçmelisiniz.</translation>
    </message>
    <message>
        <source>Select a kernel and/or initrd file</source>
        <translation>Bir çekirdek ve/veya initrd dosyası seçin</translation>
    </message>
    <message>
        <source>You must select a kernel and/or initrd file to load.</source>
        <translation>Yüklenecek bir çekirdek ve/veya initrd dosyası seçmelisiniz.</translation>
    </message>
    <message>
        <source>Diskimage file not found</source>
        <translation>Disk kalıbı dosyası bulunamadı</translation>
    </message>
    <message>
        <source>The specified diskimage file %1 does not exist.</source>
        <translation>Belirtilen %1 disk kalıbı dosyası yok.</translation>
    </message>
    <message>
        <source>Kernel file not found</source>
        <translation>Çekirdek dosyası bulunamadı</translation>
    </message>
    <message>
        <source>The specified kernel file %1 does not exist.</source>
        <translation>Belirtilen %1 çekirdek dosyası yok.</translation>
    </message>
    <message>
        <source>Initrd file not found</source>
        <translation>Initrd dosyası bulunamadı</translation>
    </message>
    <message>
        <source>The specified initrd file %1 does not exist.</source>
        <translation>Belirtilen %1 initrd dosyası yok.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;İndirilen:&lt;/b&gt; %1 / %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Kopyalanan:&lt;/b&gt; %1 / %2</translation>
    </message>
    <message>
        <source>(Current)</source>
        <translation>(Sürüyor)</translation>
    </message>
    <message>
        <source>(Done)</source>
        <translation>(Bitti)</translation>
    </message>
    <message>
        <source>%1 exists, overwrite?</source>
        <translation>%1 zaten var, üzerine yazılsın mı?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Press &apos;Yes to All&apos; to overwrite it and not be prompted again, &apos;Yes&apos; to overwrite files on an individual basis, and &apos;No&apos; to retain your existing version. If in doubt, press &apos;Yes to All&apos;.</source>
        <translation>%1 dosyası zaten var. Üzerine yazmak ve bu soruyu bir daha görmemek için “Tümüne Evet”, dosyaların üzerine tek tek yazmak için “Evet”, var olan sürümü korumak için “Hayır” düğmesine basın. Emin değilseniz “Tümüne Evet” düğmesine basın.</translation>
    </message>
    <message>
        <source>%1 is out of space, abort installation?</source>
        <translation>%1 üzerinde yer kalmadı, kurulum durdurulsun mu?</translation>
    </message>
    <message>
        <source>The directory %1 is out of space. Press &apos;Yes&apos; to abort installation, &apos;No&apos; to ignore this error and attempt to continue installation, and &apos;No to All&apos; to ignore all out-of-space errors.</source>
        <translation>%1 dizininde yer kalmadı. Kurulumu durdurmak için “Evet”, bu hatayı yok sayıp kurulumu sürdürmeyi denemek için “Hayır”, tüm yetersiz alan hatalarını yok saymak için “Tümüne Hayır” düğmesine basın.</translation>
    </message>
    <message>
        <source>either</source>
        <translation>her iki</translation>
    </message>
    <message>
        <source>LiveUSB persistence</source>
        <translation>kalıcı depolamalı LiveUSB</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>%1 bulunamadı</translation>
    </message>
    <message>
        <source>%1 not found. This is required for %2 install mode.
Install the &quot;%3&quot; package or your distribution&apos;s equivalent.</source>
        <translation>%1 bulunamadı. Bu, %2 kurulum kipi için gereklidir.
“%3” paketini veya dağıtımınızdaki karşılığını kurun.</translation>
    </message>
    <message>
        <source>== Select Version ==</source>
        <translation>== Sürüm Seçin ==</translation>
    </message>
    <message>
        <source>Welcome to &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt;, the Live Drive Maker. Usage:&lt;ol&gt;&lt;li&gt;Select a distribution and version to download from the list above, or manually specify files to load below.&lt;/li&gt;&lt;li&gt;Select an installation type, and press OK to begin installing.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>Canlı Sürücü Oluşturucu &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt; uygulamasına hoş geldiniz. Kullanım:&lt;ol&gt;&lt;li&gt;Yukarıdaki listeden indirilecek dağıtımı ve sürümü seçin veya yüklenecek dosyaları aşağıda elle belirtin.&lt;/li&gt;&lt;li&gt;Bir kurulum türü seçin ve kurulumu başlatmak için Tamam düğmesine basın.&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>== Select Distribution ==</source>
        <translation>== Dağıtım Seçin ==</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>USB Sürücü</translation>
    </message>
    <message>
        <source>Hard Disk</source>
        <translation>Sabit Disk</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracting compressed iso:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Sıkıştırılmış ISO çıkarılıyor:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>Extracting bootloader configuration</source>
        <translation>Önyükleyici yapılandırması çıkarılıyor</translation>
    </message>
    <message>
        <source>Locating kernel file in %1</source>
        <translation>%1 içinde çekirdek dosyası aranıyor</translation>
    </message>
    <message>
        <source>Locating initrd file in %1</source>
        <translation>%1 içinde initrd dosyası aranıyor</translation>
    </message>
    <message>
        <source>Copying kernel file from %1</source>
        <translation>Çekirdek dosyası %1 konumundan kopyalanıyor</translation>
    </message>
    <message>
        <source>Copying initrd file from %1</source>
        <translation>Initrd dosyası %1 konumundan kopyalanıyor</translation>
    </message>
    <message>
        <source>The disk image %1 holds an unsafe file name: %2</source>
        <translation>%1 disk kalıbı güvenli olmayan bir dosya adı içeriyor: %2</translation>
    </message>
    <message>
        <source>Could not read the disk image %1.</source>
        <translation>%1 disk kalıbı okunamadı.</translation>
    </message>
    <message>
        <source>Extracting files, please wait...</source>
        <translation>Dosyalar çıkarılıyor, lütfen bekleyin…</translation>
    </message>
    <message>
        <source>&lt;b&gt;Archive:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Arşiv:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Kaynak:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Hedef:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; 0 of %1 files</source>
        <translation>&lt;b&gt;Çıkarılan:&lt;/b&gt; 0 / %1 dosya</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; %1 (%2)</source>
        <translation>&lt;b&gt;Kaynak:&lt;/b&gt; %1 (%2)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1%2</source>
        <translation>&lt;b&gt;Hedef:&lt;/b&gt; %1%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files</source>
        <translation>&lt;b&gt;Çıkarılan:&lt;/b&gt; %1 / %2 dosya</translation>
    </message>
    <message>
        <source>Setting up persistence</source>
        <translation>Kalıcı depolama ayarlanıyor</translation>
    </message>
    <message>
        <source>Could not format the persistence file %1.</source>
        <translation>%1 kalıcı depolama dosyası biçimlendirilemedi.</translation>
    </message>
    <message>
        <source>Syncing filesystems</source>
        <translation>Dosya sistemleri eşitleniyor</translation>
    </message>
    <message>
        <source>After rebooting, select the Brinvale menu entry to boot.%1</source>
        <translation>Yeniden başlattıktan sonra önyükleme menüsünden Brinvale girdisini seçin.%1</translation>
    </message>
    <message>
        <source>After rebooting, select the USB boot option in the BIOS boot menu.%1</source>
        <translation>Yeniden başlattıktan sonra BIOS önyükleme menüsünden USB seçeneğini seçin.%1</translation>
    </message>
    <message>
        <source>This computer does not start with GRUB: %1 does not exist.</source>
        <translation>Bu bilgisayar GRUB ile açılmıyor: %1 yok.</translation>
    </message>
    <message>
        <source>Configuring grub2 on %1</source>
        <translation>%1 üzerinde grub2 yapılandırılıyor</translation>
    </message>
    <message>
        <source>Configuring grub on %1</source>
        <translation>%1 üzerinde grub yapılandırılıyor</translation>
    </message>
    <message>
        <source>Could not mark the partition %1 as active.</source>
        <translation>%1 bölümü etkin olarak işaretlenemedi.</translation>
    </message>
    <message>
        <source>%1 has a GPT partition table, but an MBR partition table is needed.</source>
        <translation>%1 üzerinde GPT bölüm tablosu var, ancak MBR bölüm tablosu gerekiyor.</translation>
    </message>
    <message>
        <source>Could not write the boot code to %1.</source>
        <translation>Önyükleme kodu %1 üzerine yazılamadı.</translation>
    </message>
    <message>
        <source>Installing extlinux to %1</source>
        <translation>%1 üzerine extlinux kuruluyor</translation>
    </message>
    <message>
        <source>Could not install the boot loader on %1.</source>
        <translation>Önyükleyici %1 üzerine kurulamadı.</translation>
    </message>
    <message>
        <source>Installing syslinux to %1</source>
        <translation>%1 üzerine syslinux kuruluyor</translation>
    </message>
    <message>
        <source>Downloading files, please wait...</source>
        <translation>Dosyalar indiriliyor, lütfen bekleyin…</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;b&gt;Kaynak:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Hedef:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;İndirilen:&lt;/b&gt; 0 bayt</translation>
    </message>
    <message>
        <source>The file is too small: %1</source>
        <translation>Dosya çok küçük: %1</translation>
    </message>
    <message>
        <source>Searching in &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt; içinde aranıyor</translation>
    </message>
    <message>
        <source>%1/%2 matches in &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt; içinde %1/%2 eşleşme</translation>
    </message>
    <message>
        <source>No entry of the boot menu has its kernel on %1.</source>
        <translation>Önyükleme menüsündeki hiçbir girdinin çekirdeği %1 üzerinde değil.</translation>
    </message>
    <message>
        <source>These files could not be written to %1: %2</source>
        <translation>Şu dosyalar %1 dizinine yazılamadı: %2</translation>
    </message>
    <message>
        <source>Download of %1 %2 from %3 failed. Please try downloading the ISO file from the website directly and supply it via the diskimage option.</source>
        <translation>%1 %2, %3 adresinden indirilemedi. Lütfen ISO dosyasını doğrudan web sitesinden indirip “Disk kalıbı” seçeneğiyle belirtmeyi deneyin.</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2.</source>
        <translation>%1, %2 konumuna kopyalanamadı.</translation>
    </message>
    <message>
        <source>Copying file, please wait...</source>
        <translation>Dosya kopyalanıyor, lütfen bekleyin…</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Kopyalanan:&lt;/b&gt; 0 bayt</translation>
    </message>
    <message>
        <source>Could not read %1.</source>
        <translation>%1 okunamadı.</translation>
    </message>
    <message>
        <source>Could not write %1.</source>
        <translation>%1 yazılamadı.</translation>
    </message>
    <message>
        <source>Could not remove %1.</source>
        <translation>%1 kaldırılamadı.</translation>
    </message>
    <message>
        <source>The installation was aborted because %1 is out of space.</source>
        <translation>%1 üzerinde yer kalmadığı için kurulum durduruldu.</translation>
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
        <translation>Kalıp eksik, bozuk veya şifreli olabilir. Yeniden indirin ya da başka bir kalıp seçin.</translation>
    </message>
    <message>
        <source>%1 is on the disk that this system runs from. Choose another drive.</source>
        <translation>%1, bu sistemin çalıştığı disk üzerinde bulunuyor. Başka bir sürücü seçin.</translation>
    </message>
    <message>
        <source>Choose another drive, or copy your files off this one and set it up anew with an MBR partition table and a FAT32 partition.</source>
        <translation>Başka bir sürücü seçin ya da bu sürücüdeki dosyalarınızı başka bir yere kopyalayıp sürücüyü MBR bölüm tablosu ve bir FAT32 bölümüyle yeniden hazırlayın.</translation>
    </message>
    <message>
        <source>%1 holds a file system of type %2, but FAT32, ext2, ext3 or ext4 is needed.</source>
        <translation>%1 üzerinde %2 türünde bir dosya sistemi var, ancak FAT32, ext2, ext3 veya ext4 gerekiyor.</translation>
    </message>
    <message>
        <source>No mirror has a matching file.</source>
        <translation>Hiçbir yansı sunucusunda eşleşen dosya yok.</translation>
    </message>
    <message>
        <source>No server is known for this entry.</source>
        <translation>Bu girdi için bilinen bir sunucu yok.</translation>
    </message>
    <message>
        <source>The server sent a web page in place of the file.</source>
        <translation>Sunucu, dosya yerine bir web sayfası gönderdi.</translation>
    </message>
    <message>
        <source>%1 was unmounted during the installation. Mount it again, and start the installation anew.</source>
        <translation>%1 kurulum sırasında ayrıldı. Yeniden bağlayın ve kurulumu baştan başlatın.</translation>
    </message>
    <message>
        <source>Not a file</source>
        <translation>Dosya değil</translation>
    </message>
    <message>
        <source>%1 is a pipe or a device, which cannot be read as a file. Choose a file.</source>
        <translation>%1 bir boru (pipe) ya da aygıt olduğundan dosya olarak okunamaz. Bir dosya seçin.</translation>
    </message>
    <message>
        <source>The start option %1 needs a value.</source>
        <translation>%1 başlatma seçeneği bir değer gerektiriyor.</translation>
    </message>
    <message>
        <source>The start option %1 does not take the value &quot;%2&quot;.</source>
        <translation>%1 başlatma seçeneği “%2” değerini kabul etmiyor.</translation>
    </message>
    <message>
        <source>Give one of these: %1.</source>
        <translation>Şu değerlerden birini girin: %1.</translation>
    </message>
    <message>
        <source>Unknown start option value</source>
        <translation>Bilinmeyen başlatma seçeneği değeri</translation>
    </message>
    <message>
        <source>The start option action=listdistros lists the values there are.</source>
        <translation>action=listdistros başlatma seçeneği, kullanılabilecek değerleri listeler.</translation>
    </message>
    <message>
        <source>Put it after the start option distribution.</source>
        <translation>Bunu distribution başlatma seçeneğinden sonra yazın.</translation>
    </message>
    <message>
        <source>Give the path of a boot configuration file.</source>
        <translation>Bir önyükleyici yapılandırma dosyasının yolunu girin.</translation>
    </message>
    <message>
        <source>Could not read the file %1 of the start option %2.</source>
        <translation>%2 başlatma seçeneğinde verilen %1 dosyası okunamadı.</translation>
    </message>
    <message>
        <source>Give a partition, such as /dev/sdb1.</source>
        <translation>/dev/sdb1 gibi bir bölüm girin.</translation>
    </message>
    <message>
        <source>Give a whole number of MB from 0 to %1.</source>
        <translation>0 ile %1 arasında tam sayı olarak bir MB değeri girin.</translation>
    </message>
    <message>
        <source>The image&apos;s default entry starts a multiboot kernel, such as Xen, through a module of its own boot loader, and that cannot start from the drive. Choose another image.</source>
        <translation>Kalıbın varsayılan girdisi, Xen gibi bir multiboot çekirdeğini kalıbın kendi önyükleyicisinin bir modülüyle başlatıyor ve bu, sürücüden başlatılamaz. Başka bir kalıp seçin.</translation>
    </message>
    <message>
        <source>The GRUB menu %1 is a link to %2, which does not exist. Mount the file system that holds it, and start the installation again.</source>
        <translation>%1 GRUB menüsü, var olmayan %2 dosyasına bir bağlantıdır. Bu dosyayı içeren dosya sistemini bağlayın ve kurulumu yeniden başlatın.</translation>
    </message>
    <message>
        <source>There is no GRUB menu to add the entries to: neither %1 nor %2 exists.</source>
        <translation>Girdilerin ekleneceği bir GRUB menüsü yok: ne %1 ne de %2 var.</translation>
    </message>
    <message>
        <source>%1 lies on %2, which is not a plain disk partition. LVM, RAID and encrypted volumes are not supported.</source>
        <translation>%1, normal bir disk bölümü olmayan %2 üzerinde bulunuyor. LVM, RAID ve şifreli birimler desteklenmiyor.</translation>
    </message>
    <message>
        <source>/boot holds the files of an earlier installation of %1, but the file %2 that marks it is missing. To remove that installation first, write the two lines &quot;[General]&quot; and &quot;Location=/&quot; into %2, and start %1 again.</source>
        <translation>/boot, %1 uygulamasının önceki bir kurulumuna ait dosyaları içeriyor, ancak bu kurulumu belirten %2 dosyası eksik. Önce bu kurulumu kaldırmak için %2 dosyasına “[General]” ve “Location=/” satırlarını yazın ve %1 uygulamasını yeniden başlatın.</translation>
    </message>
    <message>
        <source>The FAT file system on %1 has sectors of %2 bytes, but the boot loader needs sectors of %3 bytes, as the drive has.</source>
        <translation>%1 üzerindeki FAT dosya sisteminin sektörleri %2 baytlık, ancak önyükleyici, sürücünün kendi sektörleri gibi %3 baytlık sektörler gerektiriyor.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew with the usual settings.</source>
        <translation>Dosyalarınızı sürücüden başka bir yere kopyalayın ve sürücüyü varsayılan ayarlarla yeniden biçimlendirin.</translation>
    </message>
    <message>
        <source>The FAT32 file system on %1 has fewer clusters than the boot loader needs.</source>
        <translation>%1 üzerindeki FAT32 dosya sisteminde önyükleyicinin gerektirdiğinden daha az küme var.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew as FAT16, or as FAT32 with smaller clusters.</source>
        <translation>Dosyalarınızı sürücüden başka bir yere kopyalayın ve sürücüyü FAT16 olarak ya da daha küçük kümelerle FAT32 olarak yeniden biçimlendirin.</translation>
    </message>
    <message>
        <source>The file system on %1 uses bigalloc, which the boot loader cannot read.</source>
        <translation>%1 üzerindeki dosya sistemi bigalloc kullanıyor ve önyükleyici bunu okuyamaz.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew without bigalloc.</source>
        <translation>Dosyalarınızı sürücüden başka bir yere kopyalayın ve sürücüyü bigalloc olmadan yeniden biçimlendirin.</translation>
    </message>
    <message>
        <source>Another installation is writing to %1. Wait until it has ended, then start this one again.</source>
        <translation>Başka bir kurulum şu anda %1 üzerinde yazma işlemi yapıyor. Bitmesini bekleyin, ardından bu kurulumu yeniden başlatın.</translation>
    </message>
    <message>
        <source>Another program keeps writing to %1. Let it finish, then start the installation again.</source>
        <translation>Başka bir program %1 konumuna yazmaya devam ediyor. İşini bitirmesini bekleyin, ardından kurulumu yeniden başlatın.</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>Normal bir dosya değil.</translation>
    </message>
    <message>
        <source>The image&apos;s default entry runs a module of its own boot loader that picks another entry by what it finds on the PC, and which entry it picks cannot be told beforehand. Choose another image.</source>
        <translation>Kalıbın varsayılan girdisi, kalıbın kendi önyükleyicisinin bir modülünü çalıştırıyor; bu modül bilgisayarda bulduklarına göre başka bir girdi seçiyor ve hangi girdiyi seçeceği önceden bilinemez. Başka bir kalıp seçin.</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image in a way that cannot be unpacked here. Choose another image.</source>
        <translation>%1, kalıpta burada açılamayan bir biçimde sıkıştırılmış olarak saklanıyor. Başka bir kalıp seçin.</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image, and its data is damaged.</source>
        <translation>%1, kalıpta sıkıştırılmış olarak saklanıyor ve verisi bozuk.</translation>
    </message>
    <message>
        <source>A process that this program started to keep %1 safe was stopped while the drive was written. Start the installation again.</source>
        <translation>Bu programın %1 konumunu korumak için başlattığı bir işlem, sürücüye yazılırken durduruldu. Kurulumu yeniden başlatın.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 on %2, which has %3 free.</source>
        <translation>Bu kurulumun dosyaları için %2 konumunda %1 gerekiyor, ancak orada %3 boş alan var.</translation>
    </message>
    <message>
        <source>The installation was stopped before it was finished.</source>
        <translation>Kurulum tamamlanmadan durduruldu.</translation>
    </message>
    <message>
        <source>The image&apos;s boot menu %1 is larger than 1 MiB, so it was not read, and what the image starts cannot be told. Choose another image.</source>
        <translation>Kalıbın %1 önyükleme menüsü 1 MiB sınırını aştığı için okunmadı ve kalıbın neyi başlattığı anlaşılamıyor. Başka bir kalıp seçin.</translation>
    </message>
    <message>
        <source>%1 exists already. A hard-disk installation replaces no file in /boot: move it elsewhere, or install without persistence.</source>
        <translation>%1 zaten mevcut. Sabit diske kurulum, /boot içindeki hiçbir dosyanın üzerine yazmaz: bunu başka bir yere taşıyın ya da kalıcı depolama olmadan kurun.</translation>
    </message>
    <message>
        <source>The FAT file system on %1 claims more room than its partition has.</source>
        <translation>%1 üzerindeki FAT dosya sistemi, bölümünün sahip olduğundan daha fazla alan bildiriyor.</translation>
    </message>
    <message>
        <source>The FAT16 file system on %1 has more clusters than the boot loader reads as FAT16.</source>
        <translation>%1 üzerindeki FAT16 dosya sisteminde, önyükleyicinin FAT16 olarak okuduğundan daha fazla küme var.</translation>
    </message>
    <message>
        <source>%1 is too large for the file system on %2, which holds files of up to %3.</source>
        <translation>%1, %2 üzerindeki dosya sistemi için çok büyük; bu dosya sistemi en fazla %3 boyutunda dosyaları tutabilir.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 new files and folders on %2, which has room for %3.</source>
        <translation>Bu kurulumun dosyaları için %2 konumunda %1 yeni dosya ve dizin gerekiyor, ancak orada yalnızca %3 tanesine yer var.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 entries in the top folder of %2, which has %3 free.</source>
        <translation>Bu kurulumun dosyaları için %2 konumunun kök dizininde %1 girdi gerekiyor, ancak orada %3 boş girdi var.</translation>
    </message>
    <message>
        <source>%1 exists already, though no installation of %2 is there to have written it. Move it elsewhere, and start the installation again.</source>
        <translation>%1 zaten mevcut, ancak onu yazmış olabilecek bir %2 kurulumu yok. Bunu başka bir yere taşıyın ve kurulumu yeniden başlatın.</translation>
    </message>
</context>
<context>
    <name>brinvaleui</name>
    <message>
        <source>Select from a list of supported distributions</source>
        <translation>Desteklenen dağıtımlar listesinden seçin</translation>
    </message>
    <message>
        <source>&amp;Distribution</source>
        <translation>&amp;Dağıtım</translation>
    </message>
    <message>
        <source>Select the distribution version</source>
        <translation>Dağıtımın sürümünü seçin</translation>
    </message>
    <message>
        <source>Specify a disk image file to load</source>
        <translation>Yüklenecek disk kalıbı dosyasını belirtin</translation>
    </message>
    <message>
        <source>Disk&amp;image</source>
        <translation>Disk &amp;kalıbı</translation>
    </message>
    <message>
        <source>Manually specify a kernel and initrd to load</source>
        <translation>Yüklenecek çekirdeği ve initrd dosyasını elle belirtin</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>Ö&amp;zel</translation>
    </message>
    <message>
        <source>Select the disk image type</source>
        <translation>Disk kalıbının türünü seçin</translation>
    </message>
    <message>
        <source>Specify a kernel file to load</source>
        <translation>Yüklenecek çekirdek dosyasını belirtin</translation>
    </message>
    <message>
        <source>&amp;Kernel:</source>
        <translation>Ç&amp;ekirdek:</translation>
    </message>
    <message>
        <source>Specify parameters and options to pass to the kernel</source>
        <translation>Çekirdeğe aktarılacak parametreleri ve seçenekleri belirtin</translation>
    </message>
    <message>
        <source>&amp;Options:</source>
        <translation>&amp;Seçenekler:</translation>
    </message>
    <message>
        <source>Specify a floppy/hard disk image, or CD image (ISO) file to load</source>
        <translation>Yüklenecek disket/sabit disk kalıbı veya CD kalıbı (ISO) dosyasını belirtin</translation>
    </message>
    <message>
        <source>Select kernel file</source>
        <translation>Çekirdek dosyasını seç</translation>
    </message>
    <message>
        <source>Specify an initrd file to load</source>
        <translation>Yüklenecek initrd dosyasını belirtin</translation>
    </message>
    <message>
        <source>Init&amp;rd:</source>
        <translation>Init&amp;rd:</translation>
    </message>
    <message>
        <source>Select disk image file</source>
        <translation>Disk kalıbı dosyasını seç</translation>
    </message>
    <message>
        <source>Select initrd file</source>
        <translation>Initrd dosyasını seç</translation>
    </message>
    <message>
        <source>Select syslinux.cfg or isolinux.cfg file</source>
        <translation>syslinux.cfg veya isolinux.cfg dosyasını seç</translation>
    </message>
    <message>
        <source>Space to reserve for user files which are preserved across reboots. Works only for LiveUSBs for Ubuntu and derivatives. If value exceeds drive capacity, the maximum space available will be used.</source>
        <translation>Yeniden başlatmalar arasında korunan kullanıcı dosyaları için ayrılacak alan. Yalnızca Ubuntu ve türevlerinin LiveUSB&apos;lerinde çalışır. Değer sürücünün kapasitesini aşarsa kullanılabilir alanın tamamı kullanılır.</translation>
    </message>
    <message>
        <source>Space used to preserve files across reboots (Ubuntu only):</source>
        <translation>Kalıcı dosyalar için ayrılan alan (yalnızca Ubuntu):</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Select the installation target type</source>
        <translation>Kurulum hedefinin türünü seçin</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>&amp;Tür:</translation>
    </message>
    <message>
        <source>Select the target drive to install to</source>
        <translation>Kurulumun yapılacağı sürücüyü seçin</translation>
    </message>
    <message>
        <source>Dri&amp;ve:</source>
        <translation>Sürü&amp;cü:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çık</translation>
    </message>
    <message>
        <source>1. Downloading Files</source>
        <translation>1. Dosyaları İndirme</translation>
    </message>
    <message>
        <source>2. Extracting and Copying Files</source>
        <translation>2. Dosyaları Çıkarma ve Kopyalama</translation>
    </message>
    <message>
        <source>3. Installing Bootloader</source>
        <translation>3. Önyükleyiciyi Kurma</translation>
    </message>
    <message>
        <source>4. Installation Complete</source>
        <translation>4. Kurulum Tamamlandı</translation>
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
        <translation>root olarak çalıştırılmalı</translation>
    </message>
    <message>
        <source>%2 must be run as root. Close it, and re-run using either:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;or:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</source>
        <translation>%2, root olarak çalıştırılmalıdır. Uygulamayı kapatın ve şu komutlardan biriyle yeniden çalıştırın:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;veya:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Uninstaller</source>
        <translation>%1 Kaldırma Aracı</translation>
    </message>
    <message>
        <source>%1 is currently installed. Remove the existing version?</source>
        <translation>%1 şu anda kurulu. Var olan sürüm kaldırılsın mı?</translation>
    </message>
    <message>
        <source>Uninstallation Complete</source>
        <translation>Kaldırma Tamamlandı</translation>
    </message>
    <message>
        <source>%1 has been uninstalled.</source>
        <translation>%1 kaldırıldı.</translation>
    </message>
    <message>
        <source>%1 could not be removed completely. Start it again for another try.</source>
        <translation>%1 tümüyle kaldırılamadı. Bir kez daha denemek için uygulamayı yeniden başlatın.</translation>
    </message>
    <message>
        <source>To use %1 without removing the installation, delete the file %2.</source>
        <translation>Kurulumu kaldırmadan %1 uygulamasını kullanmak için %2 dosyasını silin.</translation>
    </message>
    <message>
        <source>The installed files were not found in /boot. If /boot is a partition of its own, mount it and start %1 again.</source>
        <translation>Kurulan dosyalar /boot içinde bulunamadı. /boot ayrı bir bölümse bu bölümü bağlayın ve %1 uygulamasını yeniden başlatın.</translation>
    </message>
</context>
</TS>
