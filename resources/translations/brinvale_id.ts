<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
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
        <translation>Buka Berkas Citra Diska</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Semua Berkas</translation>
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
        <translation>Buka Berkas Kernel</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Semua Berkas (*)</translation>
    </message>
    <message>
        <source>Open Initrd File</source>
        <translation>Buka Berkas Initrd</translation>
    </message>
    <message>
        <source>Open Bootloader Config File</source>
        <translation>Buka Berkas Konfigurasi Pemuat Boot</translation>
    </message>
    <message>
        <source>Insert a USB flash drive</source>
        <translation>Tancapkan diska lepas USB</translation>
    </message>
    <message>
        <source>No USB flash drives were found. If you have already inserted a USB drive, try reformatting it as FAT32.</source>
        <translation>Tidak ditemukan diska lepas USB. Jika Anda sudah menancapkannya, coba format ulang sebagai FAT32.</translation>
    </message>
    <message>
        <source>%1 not mounted</source>
        <translation>%1 belum dikaitkan</translation>
    </message>
    <message>
        <source>You must first mount the USB drive %1 to a mountpoint. Most distributions will do this automatically after you remove and reinsert the USB drive.</source>
        <translation>Anda harus mengaitkan kandar USB %1 ke suatu titik kait terlebih dahulu. Sebagian besar distribusi melakukannya secara otomatis setelah kandar USB dicabut lalu ditancapkan kembali.</translation>
    </message>
    <message>
        <source>Select a distro</source>
        <translation>Pilih distribusi</translation>
    </message>
    <message>
        <source>You must select a distribution to load.</source>
        <translation>Anda harus memilih distribusi yang akan dimuat.</translation>
    </message>
    <message>
        <source>Select a disk image file</source>
        <translation>Pilih berkas citra diska</translation>
    </message>
    <message>
        <source>You must select a disk image file to load.</source>
        <translation>Anda harus memilih berkas citra diska yang akan dimuat.</translation>
    </message>
    <message>
        <source>Select a kernel and/or initrd file</source>
        <translation>Pilih berkas kernel dan/atau initrd</translation>
    </message>
    <message>
        <source>You must select a kernel and/or initrd file to load.</source>
        <translation>Anda harus memilih berkas kernel dan/atau initrd yang akan dimuat.</translation>
    </message>
    <message>
        <source>Diskimage file not found</source>
        <translation>Berkas citra diska tidak ditemukan</translation>
    </message>
    <message>
        <source>The specified diskimage file %1 does not exist.</source>
        <translation>Berkas citra diska yang ditentukan, %1, tidak ada.</translation>
    </message>
    <message>
        <source>Kernel file not found</source>
        <translation>Berkas kernel tidak ditemukan</translation>
    </message>
    <message>
        <source>The specified kernel file %1 does not exist.</source>
        <translation>Berkas kernel yang ditentukan, %1, tidak ada.</translation>
    </message>
    <message>
        <source>Initrd file not found</source>
        <translation>Berkas initrd tidak ditemukan</translation>
    </message>
    <message>
        <source>The specified initrd file %1 does not exist.</source>
        <translation>Berkas initrd yang ditentukan, %1, tidak ada.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Terunduh:&lt;/b&gt; %1 dari %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Tersalin:&lt;/b&gt; %1 dari %2</translation>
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
        <translation>%1 sudah ada. Timpa?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Press &apos;Yes to All&apos; to overwrite it and not be prompted again, &apos;Yes&apos; to overwrite files on an individual basis, and &apos;No&apos; to retain your existing version. If in doubt, press &apos;Yes to All&apos;.</source>
        <translation>Berkas %1 sudah ada. Tekan &apos;Ya untuk Semua&apos; (Yes to All) untuk menimpanya tanpa ditanya lagi, &apos;Ya&apos; (Yes) untuk menimpa berkas satu per satu, atau &apos;Tidak&apos; (No) untuk mempertahankan versi yang ada. Jika ragu, tekan &apos;Ya untuk Semua&apos;.</translation>
    </message>
    <message>
        <source>%1 is out of space, abort installation?</source>
        <translation>%1 kehabisan ruang. Batalkan pemasangan?</translation>
    </message>
    <message>
        <source>The directory %1 is out of space. Press &apos;Yes&apos; to abort installation, &apos;No&apos; to ignore this error and attempt to continue installation, and &apos;No to All&apos; to ignore all out-of-space errors.</source>
        <translation>Direktori %1 kehabisan ruang. Tekan &apos;Ya&apos; (Yes) untuk membatalkan pemasangan, &apos;Tidak&apos; (No) untuk mengabaikan galat ini dan mencoba melanjutkan pemasangan, atau &apos;Tidak untuk Semua&apos; (No to All) untuk mengabaikan semua galat kehabisan ruang.</translation>
    </message>
    <message>
        <source>either</source>
        <translation>mana pun</translation>
    </message>
    <message>
        <source>LiveUSB persistence</source>
        <translation>LiveUSB dengan persistensi</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>%1 tidak ditemukan</translation>
    </message>
    <message>
        <source>%1 not found. This is required for %2 install mode.
Install the &quot;%3&quot; package or your distribution&apos;s equivalent.</source>
        <translation>%1 tidak ditemukan. Ini diperlukan untuk mode pemasangan %2.
Pasang paket &quot;%3&quot; atau padanannya di distribusi Anda.</translation>
    </message>
    <message>
        <source>== Select Version ==</source>
        <translation>== Pilih Versi ==</translation>
    </message>
    <message>
        <source>Welcome to &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt;, the Live Drive Maker. Usage:&lt;ol&gt;&lt;li&gt;Select a distribution and version to download from the list above, or manually specify files to load below.&lt;/li&gt;&lt;li&gt;Select an installation type, and press OK to begin installing.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>Selamat datang di &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt;, Pembuat Kandar Live. Cara pakai:&lt;ol&gt;&lt;li&gt;Pilih distribusi dan versi yang akan diunduh dari daftar di atas, atau tentukan sendiri berkas yang akan dimuat di bawah.&lt;/li&gt;&lt;li&gt;Pilih jenis pemasangan, lalu tekan Oke untuk mulai memasang.&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>== Select Distribution ==</source>
        <translation>== Pilih Distribusi ==</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>Kandar USB</translation>
    </message>
    <message>
        <source>Hard Disk</source>
        <translation>Diska Keras</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracting compressed iso:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Mengekstrak ISO terkompresi:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>Extracting bootloader configuration</source>
        <translation>Mengekstrak konfigurasi pemuat boot</translation>
    </message>
    <message>
        <source>Locating kernel file in %1</source>
        <translation>Mencari berkas kernel di %1</translation>
    </message>
    <message>
        <source>Locating initrd file in %1</source>
        <translation>Mencari berkas initrd di %1</translation>
    </message>
    <message>
        <source>Copying kernel file from %1</source>
        <translation>Menyalin berkas kernel dari %1</translation>
    </message>
    <message>
        <source>Copying initrd file from %1</source>
        <translation>Menyalin berkas initrd dari %1</translation>
    </message>
    <message>
        <source>The disk image %1 holds an unsafe file name: %2</source>
        <translation>Citra diska %1 berisi nama berkas yang tidak aman: %2</translation>
    </message>
    <message>
        <source>Could not read the disk image %1.</source>
        <translation>Tidak dapat membaca citra diska %1.</translation>
    </message>
    <message>
        <source>Extracting files, please wait...</source>
        <translation>Mengekstrak berkas, harap tunggu…</translation>
    </message>
    <message>
        <source>&lt;b&gt;Archive:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Arsip:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Sumber:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Tujuan:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; 0 of %1 files</source>
        <translation>&lt;b&gt;Terekstrak:&lt;/b&gt; 0 dari %1 berkas</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; %1 (%2)</source>
        <translation>&lt;b&gt;Sumber:&lt;/b&gt; %1 (%2)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1%2</source>
        <translation>&lt;b&gt;Tujuan:&lt;/b&gt; %1%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files</source>
        <translation>&lt;b&gt;Terekstrak:&lt;/b&gt; %1 dari %2 berkas</translation>
    </message>
    <message>
        <source>Setting up persistence</source>
        <translation>Menyiapkan persistensi</translation>
    </message>
    <message>
        <source>Could not format the persistence file %1.</source>
        <translation>Tidak dapat memformat berkas persistensi %1.</translation>
    </message>
    <message>
        <source>Syncing filesystems</source>
        <translation>Menyinkronkan sistem berkas</translation>
    </message>
    <message>
        <source>After rebooting, select the Brinvale menu entry to boot.%1</source>
        <translation>Setelah komputer dinyalakan ulang, pilih entri Brinvale di menu boot.%1</translation>
    </message>
    <message>
        <source>After rebooting, select the USB boot option in the BIOS boot menu.%1</source>
        <translation>Setelah komputer dinyalakan ulang, pilih opsi USB di menu boot BIOS.%1</translation>
    </message>
    <message>
        <source>This computer does not start with GRUB: %1 does not exist.</source>
        <translation>Komputer ini tidak melakukan boot dengan GRUB: %1 tidak ada.</translation>
    </message>
    <message>
        <source>Configuring grub2 on %1</source>
        <translation>Mengonfigurasi grub2 di %1</translation>
    </message>
    <message>
        <source>Configuring grub on %1</source>
        <translation>Mengonfigurasi grub di %1</translation>
    </message>
    <message>
        <source>Could not mark the partition %1 as active.</source>
        <translation>Tidak dapat menandai partisi %1 sebagai aktif.</translation>
    </message>
    <message>
        <source>%1 has a GPT partition table, but an MBR partition table is needed.</source>
        <translation>%1 memiliki tabel partisi GPT, padahal yang diperlukan adalah tabel partisi MBR.</translation>
    </message>
    <message>
        <source>Could not write the boot code to %1.</source>
        <translation>Tidak dapat menulis kode boot ke %1.</translation>
    </message>
    <message>
        <source>Installing extlinux to %1</source>
        <translation>Memasang extlinux ke %1</translation>
    </message>
    <message>
        <source>Could not install the boot loader on %1.</source>
        <translation>Tidak dapat memasang pemuat boot di %1.</translation>
    </message>
    <message>
        <source>Installing syslinux to %1</source>
        <translation>Memasang syslinux ke %1</translation>
    </message>
    <message>
        <source>Downloading files, please wait...</source>
        <translation>Mengunduh berkas, harap tunggu…</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;b&gt;Sumber:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Tujuan:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Terunduh:&lt;/b&gt; 0 bita</translation>
    </message>
    <message>
        <source>The file is too small: %1</source>
        <translation>Berkas terlalu kecil: %1</translation>
    </message>
    <message>
        <source>Searching in &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>Mencari di &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>%1/%2 matches in &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</source>
        <translation>%1/%2 kecocokan di &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</translation>
    </message>
    <message>
        <source>No entry of the boot menu has its kernel on %1.</source>
        <translation>Tidak ada entri menu boot yang kernelnya berada di %1.</translation>
    </message>
    <message>
        <source>These files could not be written to %1: %2</source>
        <translation>Berkas-berkas ini tidak dapat ditulis ke %1: %2</translation>
    </message>
    <message>
        <source>Download of %1 %2 from %3 failed. Please try downloading the ISO file from the website directly and supply it via the diskimage option.</source>
        <translation>Gagal mengunduh %1 %2 dari %3. Coba unduh berkas ISO langsung dari situs webnya, lalu pilih berkas itu melalui opsi &apos;Citra diska&apos;.</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2.</source>
        <translation>Tidak dapat menyalin %1 ke %2.</translation>
    </message>
    <message>
        <source>Copying file, please wait...</source>
        <translation>Menyalin berkas, harap tunggu…</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Tersalin:&lt;/b&gt; 0 bita</translation>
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
        <translation>Tidak dapat menghapus %1.</translation>
    </message>
    <message>
        <source>The installation was aborted because %1 is out of space.</source>
        <translation>Pemasangan dibatalkan karena %1 kehabisan ruang.</translation>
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
        <translation>Citra mungkin tidak lengkap, rusak, atau terenkripsi. Unduh kembali, atau pilih citra lain.</translation>
    </message>
    <message>
        <source>%1 is on the disk that this system runs from. Choose another drive.</source>
        <translation>%1 berada di diska tempat sistem ini berjalan. Pilih kandar lain.</translation>
    </message>
    <message>
        <source>Choose another drive, or copy your files off this one and set it up anew with an MBR partition table and a FAT32 partition.</source>
        <translation>Pilih kandar lain, atau salin berkas Anda dari kandar ini ke tempat lain, lalu siapkan ulang kandar ini dengan tabel partisi MBR dan sebuah partisi FAT32.</translation>
    </message>
    <message>
        <source>%1 holds a file system of type %2, but FAT32, ext2, ext3 or ext4 is needed.</source>
        <translation>%1 memiliki sistem berkas bertipe %2, padahal yang diperlukan adalah FAT32, ext2, ext3, atau ext4.</translation>
    </message>
    <message>
        <source>No mirror has a matching file.</source>
        <translation>Tidak ada server cermin yang memiliki berkas yang cocok.</translation>
    </message>
    <message>
        <source>No server is known for this entry.</source>
        <translation>Tidak ada server yang diketahui untuk entri ini.</translation>
    </message>
    <message>
        <source>The server sent a web page in place of the file.</source>
        <translation>Server mengirim halaman web sebagai ganti berkasnya.</translation>
    </message>
    <message>
        <source>%1 was unmounted during the installation. Mount it again, and start the installation anew.</source>
        <translation>%1 dilepas kaitnya selama pemasangan. Kaitkan kembali, lalu mulai pemasangan dari awal.</translation>
    </message>
    <message>
        <source>Not a file</source>
        <translation>Bukan berkas</translation>
    </message>
    <message>
        <source>%1 is a pipe or a device, which cannot be read as a file. Choose a file.</source>
        <translation>%1 adalah pipa atau perangkat, yang tidak dapat dibaca sebagai berkas. Pilih sebuah berkas.</translation>
    </message>
    <message>
        <source>The start option %1 needs a value.</source>
        <translation>Opsi mulai %1 memerlukan nilai.</translation>
    </message>
    <message>
        <source>The start option %1 does not take the value &quot;%2&quot;.</source>
        <translation>Opsi mulai %1 tidak menerima nilai &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Give one of these: %1.</source>
        <translation>Berikan salah satu nilai berikut: %1.</translation>
    </message>
    <message>
        <source>Unknown start option value</source>
        <translation>Nilai opsi mulai tidak dikenal</translation>
    </message>
    <message>
        <source>The start option action=listdistros lists the values there are.</source>
        <translation>Opsi mulai action=listdistros menampilkan daftar nilai yang tersedia.</translation>
    </message>
    <message>
        <source>Put it after the start option distribution.</source>
        <translation>Letakkan opsi ini setelah opsi mulai distribution.</translation>
    </message>
    <message>
        <source>Give the path of a boot configuration file.</source>
        <translation>Berikan jalur ke sebuah berkas konfigurasi boot.</translation>
    </message>
    <message>
        <source>Could not read the file %1 of the start option %2.</source>
        <translation>Tidak dapat membaca berkas %1 dari opsi mulai %2.</translation>
    </message>
    <message>
        <source>Give a partition, such as /dev/sdb1.</source>
        <translation>Berikan sebuah partisi, misalnya /dev/sdb1.</translation>
    </message>
    <message>
        <source>Give a whole number of MB from 0 to %1.</source>
        <translation>Berikan bilangan bulat dalam MB dari 0 sampai %1.</translation>
    </message>
    <message>
        <source>The image&apos;s default entry starts a multiboot kernel, such as Xen, through a module of its own boot loader, and that cannot start from the drive. Choose another image.</source>
        <translation>Entri bawaan citra ini menjalankan kernel multiboot, seperti Xen, melalui modul dari pemuat boot milik citra itu sendiri, dan entri seperti itu tidak dapat dijalankan dari kandar. Pilih citra lain.</translation>
    </message>
    <message>
        <source>The GRUB menu %1 is a link to %2, which does not exist. Mount the file system that holds it, and start the installation again.</source>
        <translation>Menu GRUB %1 adalah tautan ke %2, yang tidak ada. Kaitkan sistem berkas yang memuat tujuan tautan itu, lalu mulai pemasangan kembali.</translation>
    </message>
    <message>
        <source>There is no GRUB menu to add the entries to: neither %1 nor %2 exists.</source>
        <translation>Tidak ada menu GRUB untuk ditambahi entri: baik %1 maupun %2 tidak ada.</translation>
    </message>
    <message>
        <source>%1 lies on %2, which is not a plain disk partition. LVM, RAID and encrypted volumes are not supported.</source>
        <translation>%1 berada di %2, yang bukan partisi diska biasa. LVM, RAID, dan volume terenkripsi tidak didukung.</translation>
    </message>
    <message>
        <source>/boot holds the files of an earlier installation of %1, but the file %2 that marks it is missing. To remove that installation first, write the two lines &quot;[General]&quot; and &quot;Location=/&quot; into %2, and start %1 again.</source>
        <translation>/boot berisi berkas dari pemasangan %1 sebelumnya, tetapi berkas %2 yang menandainya tidak ada. Untuk menghapus pemasangan itu terlebih dahulu, tulis dua baris &quot;[General]&quot; dan &quot;Location=/&quot; ke dalam %2, lalu jalankan kembali %1.</translation>
    </message>
    <message>
        <source>The FAT file system on %1 has sectors of %2 bytes, but the boot loader needs sectors of %3 bytes, as the drive has.</source>
        <translation>Sistem berkas FAT di %1 memiliki sektor berukuran %2 bita, padahal pemuat boot memerlukan sektor berukuran %3 bita, sama seperti kandarnya.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew with the usual settings.</source>
        <translation>Salin berkas Anda dari kandar ke tempat lain, lalu format ulang kandar itu dengan pengaturan yang biasa.</translation>
    </message>
    <message>
        <source>The FAT32 file system on %1 has fewer clusters than the boot loader needs.</source>
        <translation>Sistem berkas FAT32 di %1 memiliki lebih sedikit klaster daripada yang diperlukan pemuat boot.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew as FAT16, or as FAT32 with smaller clusters.</source>
        <translation>Salin berkas Anda dari kandar ke tempat lain, lalu format ulang kandar itu sebagai FAT16, atau sebagai FAT32 dengan klaster yang lebih kecil.</translation>
    </message>
    <message>
        <source>The file system on %1 uses bigalloc, which the boot loader cannot read.</source>
        <translation>Sistem berkas di %1 memakai bigalloc, yang tidak dapat dibaca oleh pemuat boot.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew without bigalloc.</source>
        <translation>Salin berkas Anda dari kandar ke tempat lain, lalu format ulang kandar itu tanpa bigalloc.</translation>
    </message>
    <message>
        <source>Another installation is writing to %1. Wait until it has ended, then start this one again.</source>
        <translation>Pemasangan lain sedang menulis ke %1. Tunggu hingga selesai, lalu mulai kembali pemasangan ini.</translation>
    </message>
    <message>
        <source>Another program keeps writing to %1. Let it finish, then start the installation again.</source>
        <translation>Program lain terus menulis ke %1. Biarkan program itu selesai, lalu mulai pemasangan kembali.</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>Ini bukan berkas biasa.</translation>
    </message>
    <message>
        <source>The image&apos;s default entry runs a module of its own boot loader that picks another entry by what it finds on the PC, and which entry it picks cannot be told beforehand. Choose another image.</source>
        <translation>Entri bawaan citra ini menjalankan modul dari pemuat boot milik citra itu sendiri yang memilih entri lain berdasarkan apa yang ditemukannya di komputer, dan entri mana yang akan dipilihnya tidak dapat diketahui sebelumnya. Pilih citra lain.</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image in a way that cannot be unpacked here. Choose another image.</source>
        <translation>%1 disimpan terkompresi di dalam citra dengan cara yang tidak dapat diekstrak di sini. Pilih citra lain.</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image, and its data is damaged.</source>
        <translation>%1 disimpan terkompresi di dalam citra, dan datanya rusak.</translation>
    </message>
    <message>
        <source>A process that this program started to keep %1 safe was stopped while the drive was written. Start the installation again.</source>
        <translation>Sebuah proses yang dijalankan program ini untuk mengamankan %1 dihentikan saat kandar sedang ditulisi. Mulai pemasangan kembali.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 on %2, which has %3 free.</source>
        <translation>Berkas-berkas pemasangan ini memerlukan %1 di %2, yang memiliki ruang kosong %3.</translation>
    </message>
    <message>
        <source>The installation was stopped before it was finished.</source>
        <translation>Pemasangan dihentikan sebelum selesai.</translation>
    </message>
    <message>
        <source>The image&apos;s boot menu %1 is larger than 1 MiB, so it was not read, and what the image starts cannot be told. Choose another image.</source>
        <translation>Menu boot citra %1 berukuran lebih dari 1 MiB, sehingga tidak dibaca, dan apa yang dijalankan citra ini tidak dapat diketahui. Pilih citra lain.</translation>
    </message>
    <message>
        <source>%1 exists already. A hard-disk installation replaces no file in /boot: move it elsewhere, or install without persistence.</source>
        <translation>%1 sudah ada. Pemasangan ke diska keras tidak menimpa berkas apa pun di /boot: pindahkan berkas itu ke tempat lain, atau pasang tanpa persistensi.</translation>
    </message>
    <message>
        <source>The FAT file system on %1 claims more room than its partition has.</source>
        <translation>Sistem berkas FAT di %1 menyatakan ruang yang lebih besar daripada yang dimiliki partisinya.</translation>
    </message>
    <message>
        <source>The FAT16 file system on %1 has more clusters than the boot loader reads as FAT16.</source>
        <translation>Sistem berkas FAT16 di %1 memiliki lebih banyak klaster daripada yang dibaca pemuat boot sebagai FAT16.</translation>
    </message>
    <message>
        <source>%1 is too large for the file system on %2, which holds files of up to %3.</source>
        <translation>%1 terlalu besar untuk sistem berkas di %2, yang hanya dapat menampung berkas berukuran hingga %3.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 new files and folders on %2, which has room for %3.</source>
        <translation>Berkas-berkas pemasangan ini memerlukan %1 berkas dan direktori baru di %2, yang hanya memiliki ruang untuk %3.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 entries in the top folder of %2, which has %3 free.</source>
        <translation>Berkas-berkas pemasangan ini memerlukan %1 entri di direktori akar %2, yang memiliki %3 entri kosong.</translation>
    </message>
    <message>
        <source>%1 exists already, though no installation of %2 is there to have written it. Move it elsewhere, and start the installation again.</source>
        <translation>%1 sudah ada, padahal tidak ada pemasangan %2 yang mungkin telah menulisnya. Pindahkan berkas itu ke tempat lain, lalu mulai pemasangan kembali.</translation>
    </message>
</context>
<context>
    <name>brinvaleui</name>
    <message>
        <source>Select from a list of supported distributions</source>
        <translation>Pilih dari daftar distribusi yang didukung</translation>
    </message>
    <message>
        <source>&amp;Distribution</source>
        <translation>&amp;Distribusi</translation>
    </message>
    <message>
        <source>Select the distribution version</source>
        <translation>Pilih versi distribusi</translation>
    </message>
    <message>
        <source>Specify a disk image file to load</source>
        <translation>Tentukan berkas citra diska yang akan dimuat</translation>
    </message>
    <message>
        <source>Disk&amp;image</source>
        <translation>&amp;Citra diska</translation>
    </message>
    <message>
        <source>Manually specify a kernel and initrd to load</source>
        <translation>Tentukan sendiri kernel dan initrd yang akan dimuat</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>K&amp;husus</translation>
    </message>
    <message>
        <source>Select the disk image type</source>
        <translation>Pilih jenis citra diska</translation>
    </message>
    <message>
        <source>Specify a kernel file to load</source>
        <translation>Tentukan berkas kernel yang akan dimuat</translation>
    </message>
    <message>
        <source>&amp;Kernel:</source>
        <translation>&amp;Kernel:</translation>
    </message>
    <message>
        <source>Specify parameters and options to pass to the kernel</source>
        <translation>Tentukan parameter dan opsi yang akan diteruskan ke kernel</translation>
    </message>
    <message>
        <source>&amp;Options:</source>
        <translation>&amp;Opsi:</translation>
    </message>
    <message>
        <source>Specify a floppy/hard disk image, or CD image (ISO) file to load</source>
        <translation>Tentukan berkas citra disket/diska keras atau citra CD (ISO) yang akan dimuat</translation>
    </message>
    <message>
        <source>Select kernel file</source>
        <translation>Pilih berkas kernel</translation>
    </message>
    <message>
        <source>Specify an initrd file to load</source>
        <translation>Tentukan berkas initrd yang akan dimuat</translation>
    </message>
    <message>
        <source>Init&amp;rd:</source>
        <translation>Init&amp;rd:</translation>
    </message>
    <message>
        <source>Select disk image file</source>
        <translation>Pilih berkas citra diska</translation>
    </message>
    <message>
        <source>Select initrd file</source>
        <translation>Pilih berkas initrd</translation>
    </message>
    <message>
        <source>Select syslinux.cfg or isolinux.cfg file</source>
        <translation>Pilih berkas syslinux.cfg atau isolinux.cfg</translation>
    </message>
    <message>
        <source>Space to reserve for user files which are preserved across reboots. Works only for LiveUSBs for Ubuntu and derivatives. If value exceeds drive capacity, the maximum space available will be used.</source>
        <translation>Ruang yang disisihkan untuk berkas pengguna yang tetap tersimpan setelah komputer dinyalakan ulang. Hanya berlaku untuk LiveUSB Ubuntu dan turunannya. Jika nilainya melebihi kapasitas kandar, seluruh ruang yang tersedia akan digunakan.</translation>
    </message>
    <message>
        <source>Space used to preserve files across reboots (Ubuntu only):</source>
        <translation>Ruang agar berkas bertahan setelah boot ulang (hanya Ubuntu):</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Select the installation target type</source>
        <translation>Pilih jenis tujuan pemasangan</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>&amp;Jenis:</translation>
    </message>
    <message>
        <source>Select the target drive to install to</source>
        <translation>Pilih kandar tujuan pemasangan</translation>
    </message>
    <message>
        <source>Dri&amp;ve:</source>
        <translation>K&amp;andar:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Oke</translation>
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
        <translation>1. Mengunduh Berkas</translation>
    </message>
    <message>
        <source>2. Extracting and Copying Files</source>
        <translation>2. Mengekstrak dan Menyalin Berkas</translation>
    </message>
    <message>
        <source>3. Installing Bootloader</source>
        <translation>3. Memasang Pemuat Boot</translation>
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
        <translation>Harus dijalankan sebagai root</translation>
    </message>
    <message>
        <source>%2 must be run as root. Close it, and re-run using either:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;or:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</source>
        <translation>%2 harus dijalankan sebagai root. Tutup, lalu jalankan kembali dengan:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;atau:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Uninstaller</source>
        <translation>Pencopot %1</translation>
    </message>
    <message>
        <source>%1 is currently installed. Remove the existing version?</source>
        <translation>%1 saat ini sudah terpasang. Hapus versi yang ada?</translation>
    </message>
    <message>
        <source>Uninstallation Complete</source>
        <translation>Pencopotan Selesai</translation>
    </message>
    <message>
        <source>%1 has been uninstalled.</source>
        <translation>%1 telah dicopot.</translation>
    </message>
    <message>
        <source>%1 could not be removed completely. Start it again for another try.</source>
        <translation>%1 tidak dapat dihapus sepenuhnya. Jalankan kembali untuk mencoba lagi.</translation>
    </message>
    <message>
        <source>To use %1 without removing the installation, delete the file %2.</source>
        <translation>Untuk menggunakan %1 tanpa mencopot pemasangan, hapus berkas %2.</translation>
    </message>
    <message>
        <source>The installed files were not found in /boot. If /boot is a partition of its own, mount it and start %1 again.</source>
        <translation>Berkas yang terpasang tidak ditemukan di /boot. Jika /boot merupakan partisi tersendiri, kaitkan partisi itu lalu jalankan kembali %1.</translation>
    </message>
</context>
</TS>
