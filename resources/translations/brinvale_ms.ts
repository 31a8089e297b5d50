<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ms">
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
        <translation>Buka Fail Imej Cakera</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Semua Fail</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Floppy</source>
        <translation>Cakera Liut</translation>
    </message>
    <message>
        <source>Open Kernel File</source>
        <translation>Buka Fail Kernel</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Semua Fail (*)</translation>
    </message>
    <message>
        <source>Open Initrd File</source>
        <translation>Buka Fail Initrd</translation>
    </message>
    <message>
        <source>Open Bootloader Config File</source>
        <translation>Buka Fail Konfigurasi Pemuat But</translation>
    </message>
    <message>
        <source>Insert a USB flash drive</source>
        <translation>Masukkan pemacu kilat USB</translation>
    </message>
    <message>
        <source>No USB flash drives were found. If you have already inserted a USB drive, try reformatting it as FAT32.</source>
        <translation>Tiada pemacu kilat USB ditemui. Jika anda sudah memasukkan pemacu USB, cuba formatkannya semula sebagai FAT32.</translation>
    </message>
    <message>
        <source>%1 not mounted</source>
        <translation>%1 tidak dilekapkan</translation>
    </message>
    <message>
        <source>You must first mount the USB drive %1 to a mountpoint. Most distributions will do this automatically after you remove and reinsert the USB drive.</source>
        <translation>Anda perlu melekapkan pemacu USB %1 pada titik lekap terlebih dahulu. Kebanyakan edaran melakukannya secara automatik selepas anda mencabut dan memasukkan semula pemacu USB itu.</translation>
    </message>
    <message>
        <source>Select a distro</source>
        <translation>Pilih edaran</translation>
    </message>
    <message>
        <source>You must select a distribution to load.</source>
        <translation>Anda mesti memilih edaran untuk dimuatkan.</translation>
    </message>
    <message>
        <source>Select a disk image file</source>
        <translation>Pilih fail imej cakera</translation>
    </message>
    <message>
        <source>You must select a disk image file to load.</source>
        <translation>Anda mesti memilih fail imej cakera untuk dimuatkan.</translation>
    </message>
    <message>
        <source>Select a kernel and/or initrd file</source>
        <translation>Pilih fail kernel dan/atau initrd</translation>
    </message>
    <message>
        <source>You must select a kernel and/or initrd file to load.</source>
        <translation>Anda mesti memilih fail kernel dan/atau initrd untuk dimuatkan.</translation>
    </message>
    <message>
        <source>Diskimage file not found</source>
        <translation>Fail imej cakera tidak ditemui</translation>
    </message>
    <message>
        <source>The specified diskimage file %1 does not exist.</source>
        <translation>Fail imej cakera yang dinyatakan, %1, tidak wujud.</translation>
    </message>
    <message>
        <source>Kernel file not found</source>
        <translation>Fail kernel tidak ditemui</translation>
    </message>
    <message>
        <source>The specified kernel file %1 does not exist.</source>
        <translation>Fail kernel yang dinyatakan, %1, tidak wujud.</translation>
    </message>
    <message>
        <source>Initrd file not found</source>
        <translation>Fail initrd tidak ditemui</translation>
    </message>
    <message>
        <source>The specified initrd file %1 does not exist.</source>
        <translation>Fail initrd yang dinyatakan, %1, tidak wujud.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Dimuat turun:&lt;/b&gt; %1 daripada %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Disalin:&lt;/b&gt; %1 daripada %2</translation>
    </message>
    <message>
        <source>(Current)</source>
        <translation>(Sedang berjalan)</translation>
    </message>
    <message>
        <source>(Done)</source>
        <translation>(Selesai)</translation>
    </message>
    <message>
        <source>%1 exists, overwrite?</source>
        <translation>%1 sudah wujud. Tulis ganti?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Press &apos;Yes to All&apos; to overwrite it and not be prompted again, &apos;Yes&apos; to overwrite files on an individual basis, and &apos;No&apos; to retain your existing version. If in doubt, press &apos;Yes to All&apos;.</source>
        <translation>Fail %1 sudah wujud. Tekan &apos;Ya untuk Semua&apos; (Yes to All) untuk menulis gantinya tanpa ditanya lagi, &apos;Ya&apos; (Yes) untuk menulis ganti fail satu demi satu, atau &apos;Tidak&apos; (No) untuk mengekalkan versi sedia ada. Jika tidak pasti, tekan &apos;Ya untuk Semua&apos;.</translation>
    </message>
    <message>
        <source>%1 is out of space, abort installation?</source>
        <translation>%1 kehabisan ruang. Hentikan pemasangan?</translation>
    </message>
    <message>
        <source>The directory %1 is out of space. Press &apos;Yes&apos; to abort installation, &apos;No&apos; to ignore this error and attempt to continue installation, and &apos;No to All&apos; to ignore all out-of-space errors.</source>
        <translation>Direktori %1 kehabisan ruang. Tekan &apos;Ya&apos; (Yes) untuk menghentikan pemasangan, &apos;Tidak&apos; (No) untuk mengabaikan ralat ini dan cuba meneruskan pemasangan, atau &apos;Tidak untuk Semua&apos; (No to All) untuk mengabaikan semua ralat kehabisan ruang.</translation>
    </message>
    <message>
        <source>either</source>
        <translation>kedua-dua mod pemasangan</translation>
    </message>
    <message>
        <source>LiveUSB persistence</source>
        <translation>mod pemasangan LiveUSB dengan storan kekal</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>%1 tidak ditemui</translation>
    </message>
    <message>
        <source>%1 not found. This is required for %2 install mode.
Install the &quot;%3&quot; package or your distribution&apos;s equivalent.</source>
        <translation>%1 tidak ditemui. Ia diperlukan untuk %2.
Pasang pakej &quot;%3&quot; atau pakej yang setara dalam edaran anda.</translation>
    </message>
    <message>
        <source>== Select Version ==</source>
        <translation>== Pilih Versi ==</translation>
    </message>
    <message>
        <source>Welcome to &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt;, the Live Drive Maker. Usage:&lt;ol&gt;&lt;li&gt;Select a distribution and version to download from the list above, or manually specify files to load below.&lt;/li&gt;&lt;li&gt;Select an installation type, and press OK to begin installing.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>Selamat datang ke &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt;, Pembuat Pemacu Live. Cara penggunaan:&lt;ol&gt;&lt;li&gt;Pilih edaran dan versi untuk dimuat turun daripada senarai di atas, atau nyatakan sendiri fail yang hendak dimuatkan di bawah.&lt;/li&gt;&lt;li&gt;Pilih jenis pemasangan, kemudian tekan OK untuk mula memasang.&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>== Select Distribution ==</source>
        <translation>== Pilih Edaran ==</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>Pemacu USB</translation>
    </message>
    <message>
        <source>Hard Disk</source>
        <translation>Cakera Keras</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracting compressed iso:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Mengekstrak ISO termampat:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>Extracting bootloader configuration</source>
        <translation>Mengekstrak konfigurasi pemuat but</translation>
    </message>
    <message>
        <source>Locating kernel file in %1</source>
        <translation>Mencari fail kernel dalam %1</translation>
    </message>
    <message>
        <source>Locating initrd file in %1</source>
        <translation>Mencari fail initrd dalam %1</translation>
    </message>
    <message>
        <source>Copying kernel file from %1</source>
        <translation>Menyalin fail kernel dari %1</translation>
    </message>
    <message>
        <source>Copying initrd file from %1</source>
        <translation>Menyalin fail initrd dari %1</translation>
    </message>
    <message>
        <source>The disk image %1 holds an unsafe file name: %2</source>
        <translation>Imej cakera %1 mengandungi nama fail yang tidak selamat: %2</translation>
    </message>
    <message>
        <source>Could not read the disk image %1.</source>
        <translation>Tidak dapat membaca imej cakera %1.</translation>
    </message>
    <message>
        <source>Extracting files, please wait...</source>
        <translation>Mengekstrak fail, sila tunggu…</translation>
    </message>
    <message>
        <source>&lt;b&gt;Archive:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Arkib:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Sumber:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Destinasi:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; 0 of %1 files</source>
        <translation>&lt;b&gt;Diekstrak:&lt;/b&gt; 0 daripada %1 fail</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; %1 (%2)</source>
        <translation>&lt;b&gt;Sumber:&lt;/b&gt; %1 (%2)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1%2</source>
        <translation>&lt;b&gt;Destinasi:&lt;/b&gt; %1%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files</source>
        <translation>&lt;b&gt;Diekstrak:&lt;/b&gt; %1 daripada %2 fail</translation>
    </message>
    <message>
        <source>Setting up persistence</source>
        <translation>Menyediakan storan kekal</translation>
    </message>
    <message>
        <source>Could not format the persistence file %1.</source>
        <translation>Tidak dapat memformat fail storan kekal %1.</translation>
    </message>
    <message>
        <source>Syncing filesystems</source>
        <translation>Menyegerakkan sistem fail</translation>
    </message>
    <message>
        <source>After rebooting, select the Brinvale menu entry to boot.%1</source>
        <translation>Selepas but semula, pilih entri Brinvale dalam menu but.%1</translation>
    </message>
    <message>
        <source>After rebooting, select the USB boot option in the BIOS boot menu.%1</source>
        <translation>Selepas but semula, pilih pilihan USB dalam menu but BIOS.%1</translation>
    </message>
    <message>
        <source>This computer does not start with GRUB: %1 does not exist.</source>
        <translation>Komputer ini tidak dimulakan dengan GRUB: %1 tidak wujud.</translation>
    </message>
    <message>
        <source>Configuring grub2 on %1</source>
        <translation>Mengkonfigurasi grub2 pada %1</translation>
    </message>
    <message>
        <source>Configuring grub on %1</source>
        <translation>Mengkonfigurasi grub pada %1</translation>
    </message>
    <message>
        <source>Could not mark the partition %1 as active.</source>
        <translation>Tidak dapat menandakan sekatan %1 sebagai aktif.</translation>
    </message>
    <message>
        <source>%1 has a GPT partition table, but an MBR partition table is needed.</source>
        <translation>%1 mempunyai jadual sekatan GPT, tetapi jadual sekatan MBR diperlukan.</translation>
    </message>
    <message>
        <source>Could not write the boot code to %1.</source>
        <translation>Tidak dapat menulis kod but ke %1.</translation>
    </message>
    <message>
        <source>Installing extlinux to %1</source>
        <translation>Memasang extlinux pada %1</translation>
    </message>
    <message>
        <source>Could not install the boot loader on %1.</source>
        <translation>Tidak dapat memasang pemuat but pada %1.</translation>
    </message>
    <message>
        <source>Installing syslinux to %1</source>
        <translation>Memasang syslinux pada %1</translation>
    </message>
    <message>
        <source>Downloading files, please wait...</source>
        <translation>Memuat turun fail, sila tunggu…</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;b&gt;Sumber:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Destinasi:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Dimuat turun:&lt;/b&gt; 0 bait</translation>
    </message>
    <message>
        <source>The file is too small: %1</source>
        <translation>Fail terlalu kecil: %1</translation>
    </message>
    <message>
        <source>Searching in &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>Mencari dalam &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>%1/%2 matches in &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</source>
        <translation>%1/%2 padanan dalam &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</translation>
    </message>
    <message>
        <source>No entry of the boot menu has its kernel on %1.</source>
        <translation>Tiada entri menu but yang mempunyai kernelnya pada %1.</translation>
    </message>
    <message>
        <source>These files could not be written to %1: %2</source>
        <translation>Fail berikut tidak dapat ditulis ke %1: %2</translation>
    </message>
    <message>
        <source>Download of %1 %2 from %3 failed. Please try downloading the ISO file from the website directly and supply it via the diskimage option.</source>
        <translation>Muat turun %1 %2 dari %3 gagal. Sila cuba muat turun fail ISO terus dari laman webnya dan pilih fail itu melalui pilihan &apos;Imej cakera&apos;.</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2.</source>
        <translation>Tidak dapat menyalin %1 ke %2.</translation>
    </message>
    <message>
        <source>Copying file, please wait...</source>
        <translation>Menyalin fail, sila tunggu…</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Disalin:&lt;/b&gt; 0 bait</translation>
    </message>
    <message>
        <source>Could not read %1.</source>
        <translation>Tidak dapat membaca %1.</translation>
    </message>
    <message>
        <source>Could not write %1.</source>
        <translation>Tidak dapat menulis %1.</translation>
    </message>
    <message>
        <source>Could not remove %1.</source>
        <translation>Tidak dapat membuang %1.</translation>
    </message>
    <message>
        <source>The installation was aborted because %1 is out of space.</source>
        <translation>Pemasangan dihentikan kerana %1 kehabisan ruang.</translation>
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
        <translation>Imej itu mungkin tidak lengkap, rosak atau disulitkan. Muat turunnya semula, atau pilih imej lain.</translation>
    </message>
    <message>
        <source>%1 is on the disk that this system runs from. Choose another drive.</source>
        <translation>%1 terletak pada cakera yang menjalankan sistem ini. Pilih pemacu lain.</translation>
    </message>
    <message>
        <source>Choose another drive, or copy your files off this one and set it up anew with an MBR partition table and a FAT32 partition.</source>
        <translation>Pilih pemacu lain, atau salin fail anda dari pemacu ini ke tempat lain dan sediakannya semula dengan jadual sekatan MBR dan sekatan FAT32.</translation>
    </message>
    <message>
        <source>%1 holds a file system of type %2, but FAT32, ext2, ext3 or ext4 is needed.</source>
        <translation>%1 mengandungi sistem fail jenis %2, tetapi FAT32, ext2, ext3 atau ext4 diperlukan.</translation>
    </message>
    <message>
        <source>No mirror has a matching file.</source>
        <translation>Tiada pelayan cermin yang mempunyai fail yang sepadan.</translation>
    </message>
    <message>
        <source>No server is known for this entry.</source>
        <translation>Tiada pelayan yang diketahui untuk entri ini.</translation>
    </message>
    <message>
        <source>The server sent a web page in place of the file.</source>
        <translation>Pelayan menghantar halaman web dan bukannya fail itu.</translation>
    </message>
    <message>
        <source>%1 was unmounted during the installation. Mount it again, and start the installation anew.</source>
        <translation>%1 telah dinyahlekapkan semasa pemasangan. Lekapkannya semula, kemudian mulakan semula pemasangan dari awal.</translation>
    </message>
    <message>
        <source>Not a file</source>
        <translation>Bukan fail</translation>
    </message>
    <message>
        <source>%1 is a pipe or a device, which cannot be read as a file. Choose a file.</source>
        <translation>%1 ialah paip atau peranti, yang tidak boleh dibaca sebagai fail. Pilih sebuah fail.</translation>
    </message>
    <message>
        <source>The start option %1 needs a value.</source>
        <translation>Pilihan permulaan %1 memerlukan nilai.</translation>
    </message>
    <message>
        <source>The start option %1 does not take the value &quot;%2&quot;.</source>
        <translation>Pilihan permulaan %1 tidak menerima nilai &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Give one of these: %1.</source>
        <translation>Berikan salah satu daripada nilai ini: %1.</translation>
    </message>
    <message>
        <source>Unknown start option value</source>
        <translation>Nilai pilihan permulaan tidak diketahui</translation>
    </message>
    <message>
        <source>The start option action=listdistros lists the values there are.</source>
        <translation>Pilihan permulaan action=listdistros menyenaraikan nilai yang tersedia.</translation>
    </message>
    <message>
        <source>Put it after the start option distribution.</source>
        <translation>Letakkan pilihan ini selepas pilihan permulaan distribution.</translation>
    </message>
    <message>
        <source>Give the path of a boot configuration file.</source>
        <translation>Berikan laluan sebuah fail konfigurasi but.</translation>
    </message>
    <message>
        <source>Could not read the file %1 of the start option %2.</source>
        <translation>Tidak dapat membaca fail %1 bagi pilihan permulaan %2.</translation>
    </message>
    <message>
        <source>Give a partition, such as /dev/sdb1.</source>
        <translation>Berikan sebuah sekatan, contohnya /dev/sdb1.</translation>
    </message>
    <message>
        <source>Give a whole number of MB from 0 to %1.</source>
        <translation>Berikan nombor bulat dalam MB dari 0 hingga %1.</translation>
    </message>
    <message>
        <source>The image&apos;s default entry starts a multiboot kernel, such as Xen, through a module of its own boot loader, and that cannot start from the drive. Choose another image.</source>
        <translation>Entri lalai imej ini memulakan kernel multiboot, seperti Xen, melalui modul pemuat but imej itu sendiri, dan entri sedemikian tidak boleh dimulakan dari pemacu. Pilih imej lain.</translation>
    </message>
    <message>
        <source>The GRUB menu %1 is a link to %2, which does not exist. Mount the file system that holds it, and start the installation again.</source>
        <translation>Menu GRUB %1 ialah pautan ke %2, yang tidak wujud. Lekapkan sistem fail yang mengandungi sasaran pautan itu, kemudian mulakan semula pemasangan.</translation>
    </message>
    <message>
        <source>There is no GRUB menu to add the entries to: neither %1 nor %2 exists.</source>
        <translation>Tiada menu GRUB untuk ditambah entri: %1 dan %2 kedua-duanya tidak wujud.</translation>
    </message>
    <message>
        <source>%1 lies on %2, which is not a plain disk partition. LVM, RAID and encrypted volumes are not supported.</source>
        <translation>%1 terletak pada %2, yang bukan sekatan cakera biasa. LVM, RAID dan volum yang disulitkan tidak disokong.</translation>
    </message>
    <message>
        <source>/boot holds the files of an earlier installation of %1, but the file %2 that marks it is missing. To remove that installation first, write the two lines &quot;[General]&quot; and &quot;Location=/&quot; into %2, and start %1 again.</source>
        <translation>/boot mengandungi fail daripada pemasangan %1 yang terdahulu, tetapi fail %2 yang menandakannya tiada. Untuk membuang pemasangan itu terlebih dahulu, tulis dua baris &quot;[General]&quot; dan &quot;Location=/&quot; ke dalam %2, kemudian mulakan %1 semula.</translation>
    </message>
    <message>
        <source>The FAT file system on %1 has sectors of %2 bytes, but the boot loader needs sectors of %3 bytes, as the drive has.</source>
        <translation>Sistem fail FAT pada %1 mempunyai sektor bersaiz %2 bait, tetapi pemuat but memerlukan sektor bersaiz %3 bait, sama seperti pemacu itu.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew with the usual settings.</source>
        <translation>Salin fail anda dari pemacu ini ke tempat lain dan formatkannya semula dengan tetapan biasa.</translation>
    </message>
    <message>
        <source>The FAT32 file system on %1 has fewer clusters than the boot loader needs.</source>
        <translation>Sistem fail FAT32 pada %1 mempunyai kluster yang lebih sedikit daripada yang diperlukan oleh pemuat but.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew as FAT16, or as FAT32 with smaller clusters.</source>
        <translation>Salin fail anda dari pemacu ini ke tempat lain dan formatkannya semula sebagai FAT16, atau sebagai FAT32 dengan kluster yang lebih kecil.</translation>
    </message>
    <message>
        <source>The file system on %1 uses bigalloc, which the boot loader cannot read.</source>
        <translation>Sistem fail pada %1 menggunakan bigalloc, yang tidak dapat dibaca oleh pemuat but.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew without bigalloc.</source>
        <translation>Salin fail anda dari pemacu ini ke tempat lain dan formatkannya semula tanpa bigalloc.</translation>
    </message>
    <message>
        <source>Another installation is writing to %1. Wait until it has ended, then start this one again.</source>
        <translation>Pemasangan lain sedang menulis ke %1. Tunggu sehingga ia selesai, kemudian mulakan semula pemasangan ini.</translation>
    </message>
    <message>
        <source>Another program keeps writing to %1. Let it finish, then start the installation again.</source>
        <translation>Program lain terus menulis ke %1. Biarkan ia selesai, kemudian mulakan semula pemasangan.</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>Ini bukan fail biasa.</translation>
    </message>
    <message>
        <source>The image&apos;s default entry runs a module of its own boot loader that picks another entry by what it finds on the PC, and which entry it picks cannot be told beforehand. Choose another image.</source>
        <translation>Entri lalai imej ini menjalankan modul pemuat but imej itu sendiri yang memilih entri lain berdasarkan apa yang ditemuinya pada komputer, dan entri mana yang akan dipilihnya tidak dapat diketahui terlebih dahulu. Pilih imej lain.</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image in a way that cannot be unpacked here. Choose another image.</source>
        <translation>%1 disimpan dalam keadaan termampat di dalam imej dengan cara yang tidak dapat dinyahmampat di sini. Pilih imej lain.</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image, and its data is damaged.</source>
        <translation>%1 disimpan dalam keadaan termampat di dalam imej, dan datanya rosak.</translation>
    </message>
    <message>
        <source>A process that this program started to keep %1 safe was stopped while the drive was written. Start the installation again.</source>
        <translation>Satu proses yang dimulakan oleh program ini untuk melindungi %1 telah dihentikan semasa pemacu sedang ditulis. Mulakan semula pemasangan.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 on %2, which has %3 free.</source>
        <translation>Fail pemasangan ini memerlukan %1 pada %2, yang mempunyai %3 ruang kosong.</translation>
    </message>
    <message>
        <source>The installation was stopped before it was finished.</source>
        <translation>Pemasangan telah dihentikan sebelum selesai.</translation>
    </message>
    <message>
        <source>The image&apos;s boot menu %1 is larger than 1 MiB, so it was not read, and what the image starts cannot be told. Choose another image.</source>
        <translation>Menu but imej %1 lebih besar daripada 1 MiB, jadi ia tidak dibaca, dan apa yang dimulakan oleh imej itu tidak dapat diketahui. Pilih imej lain.</translation>
    </message>
    <message>
        <source>%1 exists already. A hard-disk installation replaces no file in /boot: move it elsewhere, or install without persistence.</source>
        <translation>%1 sudah wujud. Pemasangan cakera keras tidak menggantikan sebarang fail dalam /boot: alihkannya ke tempat lain, atau pasang tanpa storan kekal.</translation>
    </message>
    <message>
        <source>The FAT file system on %1 claims more room than its partition has.</source>
        <translation>Sistem fail FAT pada %1 menyatakan ruang yang lebih besar daripada yang ada pada sekatannya.</translation>
    </message>
    <message>
        <source>The FAT16 file system on %1 has more clusters than the boot loader reads as FAT16.</source>
        <translation>Sistem fail FAT16 pada %1 mempunyai lebih banyak kluster daripada yang dibaca oleh pemuat but sebagai FAT16.</translation>
    </message>
    <message>
        <source>%1 is too large for the file system on %2, which holds files of up to %3.</source>
        <translation>%1 terlalu besar untuk sistem fail pada %2, yang hanya boleh menyimpan fail bersaiz sehingga %3.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 new files and folders on %2, which has room for %3.</source>
        <translation>Fail pemasangan ini memerlukan %1 fail dan direktori baharu pada %2, yang hanya mempunyai ruang untuk %3.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 entries in the top folder of %2, which has %3 free.</source>
        <translation>Fail pemasangan ini memerlukan %1 entri dalam direktori teratas %2, yang mempunyai %3 entri kosong.</translation>
    </message>
    <message>
        <source>%1 exists already, though no installation of %2 is there to have written it. Move it elsewhere, and start the installation again.</source>
        <translation>%1 sudah wujud, walaupun tiada pemasangan %2 yang mungkin telah menulisnya. Alihkannya ke tempat lain, kemudian mulakan semula pemasangan.</translation>
    </message>
</context>
<context>
    <name>brinvaleui</name>
    <message>
        <source>Select from a list of supported distributions</source>
        <translation>Pilih daripada senarai edaran yang disokong</translation>
    </message>
    <message>
        <source>&amp;Distribution</source>
        <translation>&amp;Edaran</translation>
    </message>
    <message>
        <source>Select the distribution version</source>
        <translation>Pilih versi edaran</translation>
    </message>
    <message>
        <source>Specify a disk image file to load</source>
        <translation>Nyatakan fail imej cakera untuk dimuatkan</translation>
    </message>
    <message>
        <source>Disk&amp;image</source>
        <translation>&amp;Imej cakera</translation>
    </message>
    <message>
        <source>Manually specify a kernel and initrd to load</source>
        <translation>Nyatakan sendiri kernel dan initrd untuk dimuatkan</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>&amp;Tersuai</translation>
    </message>
    <message>
        <source>Select the disk image type</source>
        <translation>Pilih jenis imej cakera</translation>
    </message>
    <message>
        <source>Specify a kernel file to load</source>
        <translation>Nyatakan fail kernel untuk dimuatkan</translation>
    </message>
    <message>
        <source>&amp;Kernel:</source>
        <translation>&amp;Kernel:</translation>
    </message>
    <message>
        <source>Specify parameters and options to pass to the kernel</source>
        <translation>Nyatakan parameter dan pilihan untuk dihantar kepada kernel</translation>
    </message>
    <message>
        <source>&amp;Options:</source>
        <translation>&amp;Pilihan:</translation>
    </message>
    <message>
        <source>Specify a floppy/hard disk image, or CD image (ISO) file to load</source>
        <translation>Nyatakan fail imej cakera liut/cakera keras atau imej CD (ISO) untuk dimuatkan</translation>
    </message>
    <message>
        <source>Select kernel file</source>
        <translation>Pilih fail kernel</translation>
    </message>
    <message>
        <source>Specify an initrd file to load</source>
        <translation>Nyatakan fail initrd untuk dimuatkan</translation>
    </message>
    <message>
        <source>Init&amp;rd:</source>
        <translation>Init&amp;rd:</translation>
    </message>
    <message>
        <source>Select disk image file</source>
        <translation>Pilih fail imej cakera</translation>
    </message>
    <message>
        <source>Select initrd file</source>
        <translation>Pilih fail initrd</translation>
    </message>
    <message>
        <source>Select syslinux.cfg or isolinux.cfg file</source>
        <translation>Pilih fail syslinux.cfg atau isolinux.cfg</translation>
    </message>
    <message>
        <source>Space to reserve for user files which are preserved across reboots. Works only for LiveUSBs for Ubuntu and derivatives. If value exceeds drive capacity, the maximum space available will be used.</source>
        <translation>Ruang yang dikhaskan untuk fail pengguna yang dikekalkan selepas but semula. Hanya berfungsi untuk LiveUSB Ubuntu dan terbitannya. Jika nilainya melebihi kapasiti pemacu, seluruh ruang yang tersedia akan digunakan.</translation>
    </message>
    <message>
        <source>Space used to preserve files across reboots (Ubuntu only):</source>
        <translation>Ruang untuk fail yang kekal selepas but semula (Ubuntu sahaja):</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Select the installation target type</source>
        <translation>Pilih jenis sasaran pemasangan</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>&amp;Jenis:</translation>
    </message>
    <message>
        <source>Select the target drive to install to</source>
        <translation>Pilih pemacu sasaran untuk pemasangan</translation>
    </message>
    <message>
        <source>Dri&amp;ve:</source>
        <translation>Pe&amp;macu:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Keluar</translation>
    </message>
    <message>
        <source>1. Downloading Files</source>
        <translation>1. Memuat Turun Fail</translation>
    </message>
    <message>
        <source>2. Extracting and Copying Files</source>
        <translation>2. Mengekstrak dan Menyalin Fail</translation>
    </message>
    <message>
        <source>3. Installing Bootloader</source>
        <translation>3. Memasang Pemuat But</translation>
    </message>
    <message>
        <source>4. Installation Complete</source>
        <translation>4. Pemasangan Selesai</translation>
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
        <translation>Mesti dijalankan sebagai root</translation>
    </message>
    <message>
        <source>%2 must be run as root. Close it, and re-run using either:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;or:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</source>
        <translation>%2 mesti dijalankan sebagai root. Tutupnya, kemudian jalankan semula dengan:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;atau:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Uninstaller</source>
        <translation>Penyahpasang %1</translation>
    </message>
    <message>
        <source>%1 is currently installed. Remove the existing version?</source>
        <translation>%1 sudah dipasang. Buang versi sedia ada?</translation>
    </message>
    <message>
        <source>Uninstallation Complete</source>
        <translation>Penyahpasangan Selesai</translation>
    </message>
    <message>
        <source>%1 has been uninstalled.</source>
        <translation>%1 telah dinyahpasang.</translation>
    </message>
    <message>
        <source>%1 could not be removed completely. Start it again for another try.</source>
        <translation>%1 tidak dapat dibuang sepenuhnya. Mulakannya semula untuk mencuba sekali lagi.</translation>
    </message>
    <message>
        <source>To use %1 without removing the installation, delete the file %2.</source>
        <translation>Untuk menggunakan %1 tanpa membuang pemasangan itu, padamkan fail %2.</translation>
    </message>
    <message>
        <source>The installed files were not found in /boot. If /boot is a partition of its own, mount it and start %1 again.</source>
        <translation>Fail yang dipasang tidak ditemui dalam /boot. Jika /boot ialah sekatan yang berasingan, lekapkannya dan mulakan %1 semula.</translation>
    </message>
</context>
</TS>
